#pragma once
#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

namespace Morvanthel {

/// Keeps its object on the run's avatar, so that the spawn points under it ring the avatar
/// wherever it walks (the invaders come in from the edge of the view).
class AvatarFollower : public Engine::Component {
public:
    static void Describe(Engine::Schema<AvatarFollower>&) {}

protected:
    void LateUpdate() override;
};

}  // namespace Morvanthel
