#include "game/audience/AvatarFollower.h"

#include "engine/scene/Object.h"
#include "game/actors/ActorRun.h"

namespace Morvanthel {

void AvatarFollower::LateUpdate() {
    if (ActorRun* run = ActorRun::Current()) {
        glm::vec3 avatar = run->Avatar().Position();
        GetObject().SetPosition({avatar.x, avatar.y, GetObject().Position().z});
    }
}

}  // namespace Morvanthel
