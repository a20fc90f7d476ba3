// The horde in the game: the bench run (run manager, clock, pools and the real avatar), enemies
// from the game's enemy template chasing the circling avatar, and shots of the avatar's pool.
#include <cstdio>
#include <memory>

#include "Horde.h"
#include "engine/EngineTypes.h"
#include "engine/data/Assets.h"
#include "engine/data/Content.h"
#include "engine/data/Random.h"
#include "engine/host/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "foundation/FoundationTypes.h"
#include "foundation/core/PauseManager.h"
#include "game/GameTypes.h"
#include "game/actors/ActorData.h"
#include "game/actors/Enemy.h"
#include "game/avatar/Player.h"
#include "game/run/RoundManager.h"
#include "game/run/ScoreManager.h"
#include "game/weapons/BulletData.h"
#include "game/weapons/ObjectPoolManager.h"
#include "game/weapons/Projectile.h"

namespace Bench {

namespace {

constexpr int ShotDamage = 20;
constexpr int UnendingHits = 1 << 30;
constexpr float UnendingLife = 1e9f;
constexpr int AvatarHp = 1 << 30;  ///< The avatar only watches: touches never end the run.
constexpr int UnendingHp = 1 << 30;

void Prepare() {
    static bool registered = false;
    if (!registered) {
        registered = true;
        Engine::RegisterEngineTypes();
        RegisterFoundationTypes();
        Morvanthel::RegisterGameTypes();
        // Score popups and effects are drawn things: the horde runs without their managers, and
        // their notes about it would only measure the terminal.
        Engine::Log::SetEchoLevel(Engine::LogLevel::Warning);
    }
    Engine::World::Shutdown();
    Engine::Layers::LoadFromContent();
    Engine::Time::Reset();
    Engine::Time::SetTimeScale(1);
    Engine::Random::InjectSeed(7);
    Core::PauseManager::ResetPause();
    auto& world = Engine::World::Get();
    world.SetBuildScenes({"Menu", "Hub", "Run"});
    world.LoadSceneNow("Bench");
}

glm::vec3 Ring(glm::vec3 centre, float spread) {
    auto& random = Engine::Random::Gameplay();
    glm::vec2 direction = random.OnUnitCircle();
    float distance = HordeSpec::StartDistance + random.Range(0.0f, spread);
    return centre + glm::vec3(direction * distance, 0);
}

/// Tells the bench that its enemy has gone (killed, or removed on touching the avatar), so that
/// the bench need not look at every enemy each frame to find the few it must replace.
class Watcher : public Engine::Component {
public:
    std::vector<size_t>* gone = nullptr;
    size_t slot = 0;

protected:
    void OnDestroy() override { gone->push_back(slot); }
};

/// Objects in one instance: an object and everything under it.
size_t CountObjects(const Engine::Object& object) {
    size_t count = 1;
    for (size_t i = 0; i < object.ChildCount(); ++i) count += CountObjects(object.Child(i));
    return count;
}

}  // namespace

FrameStats RunGameHorde(const HordeSpec& spec) {
    using namespace Morvanthel;
    Prepare();
    auto& world = Engine::World::Get();
    Engine::Content::Instantiate("run/bench_run");
    RoundManager* run = RoundManager::Instance();
    Player* player = run->Player();
    Engine::Object& avatar = player->GetObject();
    avatar.SetPosition({HordeSpec::AvatarOrbit, 0, 0});

    // Three shots kill: the record's hit points are two shots and a bit. A packed crowd lives.
    auto data = std::make_shared<ActorData>(*Engine::Assets::Load<ActorData>("data/world/horde_grunt"));
    data->_hp = spec.packed ? UnendingHp : (HordeSpec::HitsToKill - 1) * ShotDamage + 1;
    // An enemy's chase speed climbs by Enemy::SpeedRecovery a frame for as long as it is not above
    // the record's speed, so it settles on the first multiple of that step above it: with the
    // record at the horde's speed, a crowd would chase at 3 units a second. So the record stands a
    // hair under the horde's step, and each enemy starts with the knockback that makes its first
    // climb end on that step exactly.
    const float step = HordeSpec::EnemySpeed * Engine::Time::FixedDeltaTime;
    constexpr float Hair = 1e-6f;
    data->_speed = step - Hair;
    const float startKnockback = Enemy::SpeedRecovery - step;
    auto enemyTemplate = Engine::Content::LoadTemplate("run/horde_enemy");
    std::vector<Engine::Ref<Enemy>> enemies(size_t(spec.enemies));
    std::vector<size_t> gone, replacing;
    size_t objectsPerEnemy = 0;
    long spawned = 0;
    auto spawn = [&](size_t slot) {
        Engine::Object& object = Engine::Content::Instantiate(*enemyTemplate, nullptr,
                                                              Ring(avatar.Position(), spec.StartSpread()));
        Enemy* enemy = object.GetComponent<Enemy>();
        enemy->Initialize(data);
        enemy->AddKnockback(startKnockback);
        auto& watcher = object.AddComponent<Watcher>();
        watcher.gone = &gone;
        watcher.slot = slot;
        enemies[slot] = Engine::Ref<Enemy>(enemy);
        objectsPerEnemy = CountObjects(object);
        ++spawned;
    };
    for (size_t slot = 0; slot < enemies.size(); ++slot) spawn(slot);

    // Shots go out as a gun fires them: taken from the avatar's pool, set up with one record,
    // and given back once they are out of range.
    auto record = std::make_shared<BulletData>();
    record->_damage = ShotDamage;
    record->_hits = UnendingHits;
    record->_bulletKillTime = UnendingLife;
    record->_speed = HordeSpec::ShotSpeed;
    record->_knockback = 1;
    auto pool = run->ObjectPoolManager()->ProjectilePool;
    auto fire = [&](Engine::Ref<Projectile>& slot) {
        slot = pool->Take();
        Engine::Object& object = slot->GetObject();
        object.SetPosition(avatar.Position());
        object.SetRotationZ(Engine::Random::Gameplay().Range(0.0f, 360.0f));
        slot->Setup(record, {}, pool, nullptr);
    };
    std::vector<Engine::Ref<Projectile>> shots(size_t(spec.ShotCount()));
    for (auto& shot : shots) fire(shot);
    // The shot's size gives its collider the radius the bare crowd's shots have.
    if (!shots.empty()) {
        float templateRadius = shots[0]->GetObject().GetComponent<Engine::CircleCollider2D>()->Radius();
        record->_projectileSize = HordeSpec::ShotRadius / templateRadius;
    }
    for (auto& shot : shots) shot->Setup(record, {}, pool, nullptr);

    std::vector<double> frames;
    float time = 0;
    uint64_t createdBefore = 0;
    long spawnedBefore = 0, orbsBefore = 0;
    auto orbs = run->ObjectPoolManager()->XpPool;
    long hits = 0;
    for (int frame = 0; frame < HordeSpec::WarmupFrames + HordeSpec::MeasuredFrames; ++frame) {
        if (frame == HordeSpec::WarmupFrames) {
            createdBefore = world.CreatedObjectCount();
            spawnedBefore = spawned;
            orbsBefore = orbs->CountAll();
        }
        double start = ThreadMs();
        time += Engine::Time::FixedDeltaTime;
        avatar.SetPosition(glm::vec3(spec.AvatarAt(time), 0));
        player->HP = AvatarHp;
        std::swap(gone, replacing);
        for (size_t slot : replacing) spawn(slot);
        replacing.clear();
        for (auto& shot : shots) {
            if (glm::distance(shot->GetObject().Position(), avatar.Position()) <= HordeSpec::ShotRange)
                continue;
            hits += UnendingHits - shot->Hits;
            shot->Break();
            fire(shot);
        }
        world.Frame();
        if (frame >= HordeSpec::WarmupFrames) frames.push_back(ThreadMs() - start);
    }
    for (auto& shot : shots) hits += UnendingHits - shot->Hits;
    std::vector<glm::vec2> centres;
    for (auto& slot : enemies)
        if (slot) centres.push_back(glm::vec2(slot->GetObject().Position()));
    // Whatever was made in the measured frames beyond the enemies that replaced the dead and the
    // experience orbs they dropped, which lie where nobody collects them.
    long orbsMade = orbs->CountAll() - orbsBefore;
    long made = long(world.CreatedObjectCount() - createdBefore) -
                (spawned - spawnedBefore) * long(objectsPerEnemy) - orbsMade;
    b2World& physics = Engine::PhysicsWorld2D::Get().Box2D();
    std::fprintf(stderr,
                 "game horde n=%d: %d kills, %ld hits, %ld orbs lying, %ld objects made by shots and hits, "
                 "%d bodies, %d contacts\n",
                 spec.enemies, run->ScoreManager()->EnemiesKilled, hits, long(orbs->ActiveCount()), made,
                 physics.GetBodyCount(), physics.GetContactCount());
    Engine::World::Shutdown();
    FrameStats stats = FrameStats::Of(std::move(frames));
    stats.objectsMade = made;
    stats.overlap = MeanOverlap(centres, HordeSpec::EnemyRadius);
    return stats;
}

}  // namespace Bench
