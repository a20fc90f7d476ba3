#pragma once
#include <vector>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

namespace Morvanthel {

/// Extra panels a scene's controls may show and hide by index.
class ApocryphaUI : public Engine::Component {
public:
    static void Describe(Engine::Schema<ApocryphaUI>& type);
    void EnableApocrypha(int index, bool on);

private:
    std::vector<Engine::Ref<Engine::Object>> _apocrypha;
};

}  // namespace Morvanthel
