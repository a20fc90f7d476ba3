#pragma once
#include "engine/data/Schema.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiEvents.h"

namespace Morvanthel {

class LevelUpScreen;

/// One card of the level-up screen under the pointer: a click or tap highlights it, a second
/// one takes it. Cards are not selectables, so that the keys and sticks move the screen's own
/// highlight and the canvas keeps its selection on the confirm button.
class LevelUpCard : public Engine::Component, public Engine::PointerHandler {
public:
    static void Describe(Engine::Schema<LevelUpCard>& type);
    void OnPointerClick() override;

private:
    Engine::Ref<LevelUpScreen> _screen;
    int _index = 0;
};

}  // namespace Morvanthel
