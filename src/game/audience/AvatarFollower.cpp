/*
 * Copies the avatar's x and y onto its object in LateUpdate, keeping the object's own z; without
 * an avatar it stays put.
 */
#include "game/audience/AvatarFollower.h"

#include "engine/scene/Object.h"
#include "game/avatar/Player.h"
#include "game/ui/GUI.h"

namespace Morvanthel {

void AvatarFollower::LateUpdate() {
    if (Player* player = RunPlayer()) {
        glm::vec3 avatar = player->GetObject().Position();
        GetObject().SetPosition({avatar.x, avatar.y, GetObject().Position().z});
    }
}

}  // namespace Morvanthel
