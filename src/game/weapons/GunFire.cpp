/*
 * Drives a Gun without a player: Start readies it with one mouth, and Update turns the turret and
 * then fires whenever its own timer has run out.
 */
#include "game/weapons/GunFire.h"

#include <cmath>

#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "foundation/core/PauseManager.h"
#include "game/avatar/Player.h"
#include "game/avatar/RunInterfaces.h"
#include "game/weapons/Gun.h"

namespace Morvanthel {

void GunFire::Describe(Engine::Schema<GunFire>& type) {
    type.Field("_fireAtPlayer", &GunFire::_fireAtPlayer)
        .Field("_frequency", &GunFire::_frequency)
        .Field("_gun", &GunFire::_gun)
        .Field("bullet", &GunFire::bullet);
}

void GunFire::Start() {
    if (Gun* gun = _gun.Get()) {
        // Gun tests each of these empty actions before calling it.
        gun->Initialize(nullptr, {}, {}, {});
        gun->SetFanning(1, 0, MouthDistance);
    }
}

void GunFire::Update() {
    if (Core::PauseManager::Pause) return;
    Engine::Object& self = GetObject();
    if (_fireAtPlayer) {
        RunServices* run = RunServices::Current();
        if (Player* player = run ? run->RunPlayer() : nullptr) {
            glm::vec2 toAvatar = glm::vec2(player->GetObject().Position() - self.Position());
            // The angle turns the up axis, not the right axis, to the avatar: an offset of (1, 0)
            // gives -90 degrees. An avatar right on top of the turret leaves the rotation alone.
            if (glm::length(toAvatar) >= 1e-5f)
                self.SetRotationZ(glm::degrees(std::atan2(-toAvatar.x, toAvatar.y)));
        }
    }
    // The timer starts at 0, which still counts as waiting, so the first shot comes on a later
    // update.
    if (_timer >= 0) {
        _timer -= Engine::Time::DeltaTime();
        return;
    }
    _timer = _frequency;
    if (Gun* gun = _gun.Get()) gun->FireNonPlayer(bullet);
}

}  // namespace Morvanthel
