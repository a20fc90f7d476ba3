#pragma once
#include <glm/glm.hpp>
#include <memory>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"
#include "engine/scene/Pool.h"
#include "game/weapons/Projectile.h"

namespace Engine {
class Template;
}

namespace Morvanthel {

class XpOrb;
class OrbField;
class Player;
using XpOrbPool = Engine::ObjectPool<Engine::Ref<XpOrb>>;

/// The run's three pools: experience orbs, the avatar's projectiles and the red enemy
/// projectiles. It wakes before the avatar, whose guns take their pools when initialised.
class ObjectPoolManager : public Engine::Component {
public:
    static constexpr int XpStartCapacity = 50;
    static constexpr int XpMaxCapacity = 500;
    static constexpr int ProjectileStartCapacity = 10;
    static constexpr int ProjectileMaxCapacity = 200;

    static void Describe(Engine::Schema<ObjectPoolManager>& type);

    /// Sets the three templates in code (tests, tools), before the manager wakes.
    void SetTemplates(std::shared_ptr<const Engine::Template> xpOrb,
                      std::shared_ptr<const Engine::Template> bullet,
                      std::shared_ptr<const Engine::Template> redBullet);
    /// Takes an orb and places it at a position.
    void SpawnXp(glm::vec3 position);

    std::shared_ptr<XpOrbPool> XpPool;
    std::shared_ptr<ProjectileObjectPool> ProjectilePool;
    std::shared_ptr<ProjectileObjectPool> RedProjectilePool;

    /// The orbs that lie uncaught (none before the first orb is made).
    const OrbField* LyingOrbs() const { return _orbField.get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Lets the avatar's magnet catch the lying orbs.
    void Update() override;

private:
    std::shared_ptr<OrbField> FieldFor(Player& player);
    std::shared_ptr<ProjectileObjectPool> MakeProjectilePool(const std::shared_ptr<Engine::Template>& source);

    std::shared_ptr<Engine::Template> _xpOrb;
    std::shared_ptr<Engine::Template> _bulletTemplate;
    std::shared_ptr<Engine::Template> _redBulletTemplate;
    std::shared_ptr<OrbField> _orbField;
};

}  // namespace Morvanthel
