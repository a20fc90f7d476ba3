/*
 * Passes a pointer click on to the level-up screen with this card's index; the screen decides what
 * it means.
 */
#include "game/ui/LevelUpCard.h"

#include "game/ui/LevelUpScreen.h"

namespace Morvanthel {

void LevelUpCard::Describe(Engine::Schema<LevelUpCard>& type) {
    type.Field("_screen", &LevelUpCard::_screen).Field("_index", &LevelUpCard::_index);
}

void LevelUpCard::OnPointerClick() {
    if (LevelUpScreen* screen = _screen.Get()) screen->ClickCard(_index);
}

}  // namespace Morvanthel
