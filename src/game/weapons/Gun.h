#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "game/weapons/BulletData.h"
#include "game/weapons/Projectile.h"

namespace Effects {
class EffectData;
}
namespace Engine {
class AudioSource;
}

namespace Morvanthel {

class Player;
class RunActor;

/// A fan of gun mouths with a magazine, a fire interval and a short timer that marks a recent
/// shot. Each avatar shot builds one record from the stat block and launches one pooled
/// projectile per mouth; turrets fire records of their own.
class Gun : public Engine::Component {
public:
    using FireAction = std::function<void()>;
    using ReloadBarAction = std::function<void(bool show, float fraction)>;
    using BulletsAction = std::function<void(int bullets, int maxBullets)>;

    static constexpr float RecentShotSeconds = 0.3f;  ///< How long a shot slows the avatar's walk.
    static constexpr float SingleMouthStep = 10;      ///< The fan step that a single mouth uses.

    static void Describe(Engine::Schema<Gun>& type);

    /// Readies the gun for `player` (null for a turret) and takes its pool from the run.
    void Initialize(Player* player, FireAction onFire, ReloadBarAction setReloadBar,
                    BulletsAction setBullets);
    /// Replaces the mouths by `mouths` spread over `spread` degrees, `distance` from the gun.
    void SetFanning(int mouths, float spread, float distance);
    /// The avatar's shot.
    void Fire(bool ignored = false);
    /// A turret's shot with its own record.
    void FireNonPlayer(const BulletData& bullet);
    void StartReload();
    void HandleReload();
    void Reload();
    /// Finishes a running reload at once.
    void InstantReload();
    /// Timers to 0, reloading (so the next step finishes an empty reload).
    void Reset();

    bool IsReloading() const { return _isReloading; }
    bool Initialized() const { return _init; }
    float FireRateTimer() const { return _fireRateTimer; }
    float ReloadTimer() const { return _reloadTimer; }
    float ShotTimer() const { return _shotTimer; }
    const std::vector<Engine::Ref<Engine::Object>>& GunMouths() const { return _gunMouths; }
    const std::shared_ptr<ProjectileObjectPool>& Pool() const { return _pool; }

    Engine::Event<> OnReload;
    Engine::Event<> OnReloaded;
    int Bullets = 0;

protected:
    void Update() override;

private:
    void FireProjectilePool(Engine::Object& mouth, const std::shared_ptr<BulletData>& record);

    std::shared_ptr<Effects::EffectData> _effectData;
    Engine::Ref<Engine::AudioSource> _reload;
    bool _enemyGun = false;
    Engine::Ref<RunActor> _actor;

    FireAction _onFire;
    FireAction _onHit;
    std::vector<Engine::Ref<Engine::Object>> _gunMouths;
    Engine::Ref<Player> _player;
    float _fireRateTimer = 0;
    float _reloadTimer = 0;
    bool _isReloading = false;
    bool _init = false;
    bool _reloadSfxPlayed = false;
    std::shared_ptr<ProjectileObjectPool> _pool;
    bool _isEffectDataNotNull = false;
    ReloadBarAction _setReloadBar;
    BulletsAction _setBullets;
    float _shotTimer = 0;
    Projectile::HitAction _hitAction;  ///< Made once, handed to every projectile.
    BulletRecords _records;
};

}  // namespace Morvanthel
