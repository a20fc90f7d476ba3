#pragma once
#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

namespace Addressable {

/// Marks an instance made by the asset loader: when its object is destroyed, what the
/// instance holds loaded is released.
class SelfCleanup : public Engine::Component {
public:
    static void Describe(Engine::Schema<SelfCleanup>&) {}

private:
    void OnDestroy() override;
};

}  // namespace Addressable
