/*
 * Fires pooled projectiles from a fan of mouths and runs the magazine, the fire interval and the
 * reload. Initialize must come first, since both fire methods and Update do nothing before it. A
 * shot passes the checks, counts a bullet, acquires one record and sends it through
 * FireProjectilePool for each mouth. Update counts the timers down and drives HandleReload, which
 * ends in Reload; _isReloading blocks shots in between.
 */
#include "game/weapons/Gun.h"

#include <fmt/format.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "foundation/debugtool/Log.h"
#include "foundation/effects/EffectData.h"
#include "foundation/effects/EffectsManager.h"
#include "game/avatar/Player.h"
#include "game/avatar/RunInterfaces.h"
#include "game/avatar/Stats.h"
#include "game/weapons/ObjectPoolManager.h"

namespace Morvanthel {

void Gun::Describe(Engine::Schema<Gun>& type) {
    type.Field("_effectData", &Gun::_effectData)
        .Field("_reload", &Gun::_reload)
        .Field("_enemyGun", &Gun::_enemyGun)
        .Field("_actor", &Gun::_actor)
        .Field("_gunMouths", &Gun::_gunMouths)
        .Field("_player", &Gun::_player)
        .Field("_fireRateTimer", &Gun::_fireRateTimer)
        .Field("_reloadTimer", &Gun::_reloadTimer)
        .Field("_isReloading", &Gun::_isReloading)
        .Field("_init", &Gun::_init)
        .Field("_reloadSfxPlayed", &Gun::_reloadSfxPlayed)
        .Field("_isEffectDataNotNull", &Gun::_isEffectDataNotNull)
        .Field("Bullets", &Gun::Bullets);
}

void Gun::Initialize(Player* player, FireAction onFire, ReloadBarAction setReloadBar,
                     BulletsAction setBullets) {
    _player = Engine::Ref<Player>(player);
    _onFire = std::move(onFire);
    _setReloadBar = std::move(setReloadBar);
    _setBullets = std::move(setBullets);
    // The gun starts in a reload with an empty magazine. With _reloadTimer at 0, the first Update
    // takes it below 0 and Reload fills the magazine from the player's stats.
    _isReloading = true;
    _init = true;
    _isEffectDataNotNull = _effectData != nullptr;
    Engine::Ref<Gun> self(this);
    // Projectiles keep this action and may outlast the gun, so it holds a Ref and looks the gun up
    // at each call instead of capturing a bare pointer.
    _hitAction = [self] {
        if (Gun* gun = self.Get(); gun && gun->_onHit) gun->_onHit();
    };
    RunServices* run = RunServices::Current();
    ObjectPoolManager* pools = run ? run->RunObjectPoolManager() : nullptr;
    if (!pools) {
        DebugTool::Log::DebugMessage(DebugTool::DebugGroup::Avatar, "A gun found no projectile pools.",
                                     Engine::Ref<Engine::Entity>(this));
        // The gun still counts as initialised here: it can fire, spend bullets and play its muzzle
        // effect, but no projectile leaves it while _pool is empty.
        return;
    }
    _pool = _enemyGun ? pools->RedProjectilePool : pools->ProjectilePool;
}

void Gun::SetFanning(int mouths, float spread, float distance) {
    for (auto& mouth : _gunMouths)
        if (Engine::Object* object = mouth.Get()) Engine::Destroy(*object);
    _gunMouths.clear();
    // The fan is centred on the gun's up axis: 3 mouths over 30 degrees give a step of 15 and
    // angles of -15, 0 and 15. A single mouth takes the fixed step because mouths - 1 would divide
    // by zero.
    float step = mouths == 1 ? SingleMouthStep : spread / float(mouths - 1);
    auto& world = Engine::World::Get();
    for (int i = 0; i < mouths; ++i) {
        Engine::Object& mouth = world.CreateObject(fmt::format("Gunmouth {}", i), &GetObject());
        float angle = step * float(i) - spread * 0.5f;
        glm::quat turn = glm::angleAxis(glm::radians(angle), glm::vec3(0, 0, 1));
        mouth.SetLocalRotation(turn);
        // Turning the offset as well as the mouth sets the mouths on an arc around the gun, each
        // facing outwards.
        mouth.SetLocalPosition(turn * glm::vec3(0, distance, 0));
        _gunMouths.emplace_back(mouth);
    }
}

void Gun::Fire(bool) {
    if (!_init || _isReloading || _fireRateTimer > 0) return;
    Player* player = _player.Get();
    Stats* stats = player ? player->Stats.Get() : nullptr;
    if (!stats) return;
    Bullets -= 1;
    if (_setBullets) _setBullets(Bullets, stats->ProjectileCount());
    // The last bullet starts the reload before this shot leaves; _isReloading is tested only on
    // entry, so the shot itself still goes out.
    if (Bullets == 0) StartReload();
    if (_onFire) _onFire();
    _fireRateTimer = stats->FireRate();
    // The stats are read once per shot, so later stat changes do not reach projectiles already
    // launched with this record.
    auto record = _records.Acquire(BulletData(
        stats->ProjectileLifetime(), stats->Damage(), stats->ProjectilePiercing(),
        stats->ProjectileKnockback(), stats->ProjectileSpeed(), stats->Fire, stats->Earth, stats->Water,
        stats->Air, stats->ProjectileRipple, stats->ProjectileSize(), stats->ExplosiveRate()));
    for (auto& mouth : _gunMouths)
        if (Engine::Object* object = mouth.Get()) FireProjectilePool(*object, record);
    _shotTimer = RecentShotSeconds;
}

void Gun::FireNonPlayer(const BulletData& bullet) {
    if (!_init || _isReloading || _fireRateTimer > 0) return;
    int old = Bullets;
    Bullets = old - 1;
    // Only the step from 1 to 0 starts a reload. A turret whose count begins at 0 goes on to -1,
    // -2 and so on, and never reloads.
    if (old == 1) StartReload();
    if (_onFire) _onFire();
    // No interval is kept here; the caller sets the pace, as GunFire does with its own timer.
    _fireRateTimer = 0;
    auto record = _records.Acquire(bullet);
    for (auto& mouth : _gunMouths)
        if (Engine::Object* object = mouth.Get()) FireProjectilePool(*object, record);
    _shotTimer = 0;
}

void Gun::FireProjectilePool(Engine::Object& mouth, const std::shared_ptr<BulletData>& record) {
    if (_isEffectDataNotNull)
        Effects::EffectsManager::SpawnEffect(_effectData->GetFullID(), mouth.Position(),
                                             Engine::Ref<Engine::Object>(mouth));
    // The muzzle effect above does not depend on the pool, so it plays even when no projectile can
    // be launched.
    if (!_pool) return;
    Engine::Ref<Projectile> taken = _pool->Take();
    Projectile* projectile = taken.Get();
    if (!projectile) return;
    Engine::Object& object = projectile->GetObject();
    // Position and rotation are set before Setup, because Setup activates the projectile and it
    // must not appear where its last flight ended.
    object.SetPosition(mouth.Position());
    object.SetRotation(mouth.Rotation());
    RunActor* actor = _actor.Get();
    projectile->Setup(record, _hitAction, _pool, actor ? actor->CreatorData() : nullptr);
}

void Gun::StartReload() {
    _isReloading = true;
    // Without a player the timer keeps its old value; once that is at or below 0, the next Update
    // ends the reload.
    if (Player* player = _player.Get(); player && player->Stats) _reloadTimer = player->Stats->ReloadSpeed();
    OnReload.Raise();
}

void Gun::HandleReload() {
    Player* player = _player.Get();
    Stats* stats = player ? player->Stats.Get() : nullptr;
    float reloadSpeed = stats ? stats->ReloadSpeed() : 0.0f;
    // The bar shows the share of time left: with a reload speed of 2 and 0.5 on the timer it gets
    // 0.25. A reload speed of 0 gives 0 instead of a division by zero.
    if (stats && _setReloadBar) _setReloadBar(true, reloadSpeed > 0 ? _reloadTimer / reloadSpeed : 0.0f);
    _reloadTimer -= Engine::Time::DeltaTime();
    // The sound plays once per reload, in its second half; the flag stays set until Reload clears
    // it.
    if (stats && _reloadTimer < reloadSpeed * 0.5f && !_reloadSfxPlayed) {
        _reloadSfxPlayed = true;
        if (auto* sound = _reload.Get()) sound->Play();
    }
    if (_reloadTimer < 0) Reload();
}

void Gun::Reload() {
    _isReloading = false;
    Player* player = _player.Get();
    Stats* stats = player ? player->Stats.Get() : nullptr;
    // Without stats the count is left as it is, but the reload still ends and OnReloaded is
    // raised.
    if (stats) Bullets = stats->ProjectileCount();
    if (_setReloadBar) _setReloadBar(false, 0);
    if (stats && _setBullets) _setBullets(Bullets, stats->ProjectileCount());
    // Ends the recent-shot mark early, so a finished reload also clears the last shot.
    _shotTimer = -1;
    _reloadSfxPlayed = false;
    OnReloaded.Raise();
}

void Gun::InstantReload() {
    // Outside a reload this does nothing, so it cannot top up a half-empty magazine.
    if (_isReloading) Reload();
}

void Gun::Reset() {
    _fireRateTimer = 0;
    _reloadTimer = 0;
    _isReloading = true;
}

void Gun::Update() {
    if (!_init) return;
    float dt = Engine::Time::DeltaTime();
    if (_fireRateTimer > 0) _fireRateTimer -= dt;
    if (_shotTimer > 0) _shotTimer -= dt;
    if (_isReloading) HandleReload();
}

}  // namespace Morvanthel
