#pragma once
#include "engine/data/Schema.h"
#include "engine/scene/Component.h"
#include "game/weapons/BulletData.h"

namespace Morvanthel {

class Gun;

/// A turret: a one-mouth gun that fires a record of its own at a steady interval, turned
/// towards the avatar when asked. It stands still during the pause.
class GunFire : public Engine::Component {
public:
    static constexpr float MouthDistance = 0.8f;

    static void Describe(Engine::Schema<GunFire>& type);

    BulletData bullet{10, 1, 1, 1, 3.5f, false, false, false, false, 0, 0.8f, 0};

protected:
    void Start() override;
    void Update() override;

private:
    bool _fireAtPlayer = false;
    float _frequency = 0;  ///< Seconds between shots.
    Engine::Ref<Gun> _gun;
    float _timer = 0;
};

}  // namespace Morvanthel
