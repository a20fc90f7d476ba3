/*
 * Shows the button image on press, hides it on release, and while it is held asks the player to
 * shoot on each update.
 */
#include "game/session/CharacterStick.h"

#include "engine/ui/Image.h"
#include "game/avatar/Player.h"

namespace Morvanthel {

void CharacterStick::Describe(Engine::Schema<CharacterStick>& type) {
    type.Field("_image", &CharacterStick::_image)
        .Field("_doesShoot", &CharacterStick::_doesShoot)
        .Field("_player", &CharacterStick::_player);
}

void CharacterStick::Start() { Show(false); }

void CharacterStick::OnPointerDown(glm::vec2) { Show(true); }
void CharacterStick::OnPointerUp(glm::vec2) { Show(false); }

void CharacterStick::Show(bool down) {
    // Only the alpha changes, 1 when held and 0 when not; a missing image does not stop the held
    // state from being recorded.
    if (auto* image = _image.Get()) image->SetColor(Engine::Color{1, 1, 1, down ? 1.0f : 0.0f});
    _isDown = down;
}

void CharacterStick::Update() {
    if (!_doesShoot || !_isDown) return;
    if (auto* player = _player.Get()) player->Shoot(false);
}

}  // namespace Morvanthel
