#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/EngineTypes.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Assets.h"
#include "engine/data/Content.h"
#include "engine/host/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "foundation/FoundationTypes.h"
#include "foundation/core/PauseManager.h"
#include "game/GameTypes.h"
#include "game/actors/BiomeDetector.h"
#include "game/actors/Enemy.h"
#include "game/actors/Obstacle.h"
#include "game/avatar/Player.h"
#include "game/run/DeathPointObject.h"
#include "game/run/RoundManager.h"
#include "game/run/ScoreManager.h"
#include "game/session/GameManager.h"
#include "game/skills/PickupSkill.h"
#include "game/spawning/Evergaol.h"
#include "game/spawning/ObstacleRandomizer.h"
#include "game/spawning/Spawner.h"
#include "game/weapons/BulletData.h"
#include "game/weapons/Gun.h"
#include "game/world/CorruptionOrb.h"

namespace {

using namespace Morvanthel;

/// How far left of an arena's centre the walk starts (the trigger is 8 units wide), how many
/// frames it takes to reach the centre, and the frames past the arena's one-second entrance.
constexpr float ArenaApproach = 8;
constexpr int WalkFrames = 80;
constexpr int ReleaseFrames = 70;
/// Frames that the warden is held on the wanderer.
constexpr int ContactFrames = 30;

// The shipped run scene starts in its fixed order and plays: the run is registered before the
// avatar, the camera sits on the avatar, the clock runs, only the ground near the avatar is on, and
// every ground type is there.
// Starts the shipped run the way the game does: the title first, which leaves the game manager
// and the audio master behind.
Engine::World& LoadRun(const std::function<void()>& beforeRun = {}) {
    Engine::RegisterEngineTypes();
    RegisterFoundationTypes();
    RegisterGameTypes();
    Engine::World::Shutdown();
    Engine::Layers::LoadFromContent();
    Engine::Time::Reset();
    Core::PauseManager::ResetPause();
    auto& world = Engine::World::Get();
    world.SetBuildScenes({"Menu", "Hub", "Run"});
    Engine::Content::InstallSceneLoader();
    world.LoadSceneNow("Menu");
    if (beforeRun) beforeRun();
    world.LoadSceneNow("Run");
    return world;
}

TEST(RunScene, TheShippedRunStartsAndStreamsItsGround) {
    std::vector<std::string> exceptions;
    int listener = Engine::Log::AddListener([&](const Engine::LogEntry& entry) {
        if (entry.level == Engine::LogLevel::Exception) exceptions.push_back(entry.message);
    });
    Engine::World& world = LoadRun();

    RoundManager* run = RoundManager::Instance();
    ASSERT_NE(run, nullptr);
    ASSERT_NE(run->Player(), nullptr);
    ASSERT_NE(run->ScoreManager(), nullptr);
    EXPECT_EQ(RunServices::Current(), run);
    for (int frame = 0; frame < 120; ++frame) world.Frame();
    EXPECT_GT(run->ScoreManager()->TimeSurvived, 1.9f);
    glm::vec3 avatar = run->Player()->GetObject().Position();
    glm::vec3 camera = Engine::Camera::Main()->GetObject().Position();
    EXPECT_LT(glm::distance(glm::vec2(avatar), glm::vec2(camera)), 2.0f);

    int on = 0, off = 0;
    std::vector<BiomeType> kinds;
    world.ForEachObject([&](Engine::Object& object) {
        if (auto* biome = object.GetComponent<Biome>()) {
            kinds.push_back(biome->GetBiomeType());
            (object.Parent()->ActiveSelf() ? on : off) += 1;
        }
    });
    // From the middle of the world every area but the far south-west corner is within reach.
    EXPECT_EQ(on, 8);
    EXPECT_EQ(off, 1);
    std::sort(kinds.begin(), kinds.end());
    kinds.erase(std::unique(kinds.begin(), kinds.end()), kinds.end());
    EXPECT_EQ(kinds, (std::vector<BiomeType>{BiomeType::Normal, BiomeType::Swamp, BiomeType::Snow,
                                             BiomeType::Bricks, BiomeType::MagicTiles}));
    Engine::Log::RemoveListener(listener);
    EXPECT_TRUE(exceptions.empty()) << exceptions.front();
    Engine::World::Shutdown();
}

// The wanderer of the shipped run walks over the edge of the first arena: the wall rises at
// once and, a second later, the warden comes out at the arena's centre and holds the arena.
TEST(RunScene, WalkingIntoAnArenaSealsItAndReleasesTheWarden) {
    Engine::World& world = LoadRun();
    RoundManager* run = RoundManager::Instance();
    ASSERT_NE(run, nullptr);
    ASSERT_NE(run->Player(), nullptr);
    Engine::Object* arena = world.ActiveScene()->Find("World/Arenas/Arena 1");
    ASSERT_NE(arena, nullptr);
    auto* gaol = arena->GetComponent<Evergaol>();
    ASSERT_NE(gaol, nullptr);
    Engine::Object& wall = *arena->Find("Wall");
    ASSERT_EQ(gaol->State(), Evergaol::EverGaolState::Primed);

    Engine::Object& avatar = run->Player()->GetObject();
    glm::vec3 centre = arena->Position();
    glm::vec3 from = centre - glm::vec3(ArenaApproach, 0, 0);
    avatar.SetPosition(from);
    world.Frame();
    EXPECT_EQ(gaol->State(), Evergaol::EverGaolState::Primed) << "sealed from outside";
    for (int step = 1; step <= WalkFrames && gaol->State() == Evergaol::EverGaolState::Primed; ++step) {
        avatar.SetPosition(from + (centre - from) * (float(step) / WalkFrames));
        world.Frame();
    }
    EXPECT_EQ(gaol->State(), Evergaol::EverGaolState::Entrance);
    EXPECT_TRUE(wall.ActiveSelf());
    for (int frame = 0; frame < ReleaseFrames; ++frame) world.Frame();
    EXPECT_EQ(gaol->State(), Evergaol::EverGaolState::Active);
    ASSERT_TRUE(gaol->ArenaEnemy().IsAlive());
    glm::vec3 warden = gaol->ArenaEnemy()->GetObject().Position();
    EXPECT_LT(glm::distance(glm::vec2(warden), glm::vec2(centre)), 3.0f);

    // The warden is a boss: it shows its bar, and its touch hurts the wanderer without removing
    // it, so the arena stays sealed until the warden falls.
    EXPECT_TRUE(gaol->ArenaEnemy()->IsBoss());
    int hp = run->Player()->HP;
    for (int frame = 0; frame < ContactFrames; ++frame) {
        gaol->ArenaEnemy()->GetObject().SetPosition(avatar.Position());
        world.Frame();
    }
    EXPECT_LT(run->Player()->HP, hp) << "the warden's touch did no harm";
    EXPECT_TRUE(gaol->ArenaEnemy().IsAlive());
    EXPECT_EQ(gaol->State(), Evergaol::EverGaolState::Active);
    EXPECT_TRUE(wall.ActiveSelf());
    Engine::World::Shutdown();
}

// A roll switches the wanderer's contact trigger off: a roll that ends inside the arena seals it
// as soon as the trigger is back.
TEST(RunScene, AnArenaSealsForAWandererThatRollsIn) {
    Engine::World& world = LoadRun();
    RoundManager* run = RoundManager::Instance();
    ASSERT_NE(run, nullptr);
    auto* gaol = world.ActiveScene()->Find("World/Arenas/Arena 1")->GetComponent<Evergaol>();
    ASSERT_NE(gaol, nullptr);
    Engine::Object& avatar = run->Player()->GetObject();
    auto* trigger = avatar.GetComponent<Engine::CircleCollider2D>();
    ASSERT_NE(trigger, nullptr);
    trigger->SetEnabled(false);
    avatar.SetPosition(gaol->GetObject().Position());
    for (int frame = 0; frame < 5; ++frame) world.Frame();
    EXPECT_EQ(gaol->State(), Evergaol::EverGaolState::Primed) << "sealed by a switched-off trigger";
    trigger->SetEnabled(true);
    world.Frame();
    world.Frame();
    EXPECT_EQ(gaol->State(), Evergaol::EverGaolState::Entrance);
    Engine::World::Shutdown();
}

// Every arena of the shipped run holds a boss: a warden that a touch or a fence removed would open
// its arena at once.
TEST(RunScene, EveryArenaReleasesABoss) {
    Engine::World& world = LoadRun();
    int arenas = 0;
    std::vector<Evergaol*> gaols;
    world.ForEachObject([&](Engine::Object& object) {
        if (auto* gaol = object.GetComponent<Evergaol>()) gaols.push_back(gaol);
    });
    for (Evergaol* gaol : gaols) {
        gaol->SpawnEnemy();
        ASSERT_TRUE(gaol->ArenaEnemy().IsAlive()) << gaol->GetObject().Name();
        EXPECT_TRUE(gaol->ArenaEnemy()->IsBoss()) << gaol->GetObject().Name();
        ++arenas;
    }
    EXPECT_EQ(arenas, 9);
    Engine::World::Shutdown();
}

// Every prop spot of the shipped world has become one breakable prop of its ground's season, in
// its ground area (so it streams with it), and no spot is left behind.
TEST(RunScene, PropSpotsTurnIntoBreakablePropsOfTheirSeason) {
    Engine::World& world = LoadRun();
    world.Frame();  // the spots are removed at the end of the first frame
    int spotsLeft = 0;
    world.ForEachObject(
        [&](Engine::Object& object) { spotsLeft += object.GetComponent<ObstacleRandomizer>() ? 1 : 0; });
    EXPECT_EQ(spotsLeft, 0);

    const std::vector<std::string> summer{"Rock", "Stump", "Grave"};
    const std::vector<std::string> winter{"Frosted Rock", "Frozen Stump", "Grave"};
    const std::vector<std::string> winterAreas{"Snowfield", "Frozen Road", "Frost Hollow"};
    auto has = [](const std::vector<std::string>& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    Engine::Object* areas = world.ActiveScene()->Find("World");
    ASSERT_NE(areas, nullptr);
    int areasWithProps = 0, winterProps = 0;
    for (const char* name : {"Meadow", "Snowfield", "Swamp", "Old Road", "Hexed Ground", "Frozen Road",
                             "Sunken Road", "Hexed Marsh", "Frost Hollow"}) {
        Engine::Object* area = areas->Find(name);
        ASSERT_NE(area, nullptr) << name;
        bool isWinter = has(winterAreas, name);
        const auto& allowed = isWinter ? winter : summer;
        // Hand-placed props carry a number in their name; picked ones keep their template's name.
        int picked = 0;
        for (size_t i = 0; i < area->ChildCount(); ++i) {
            Engine::Object* child = &area->Child(i);
            if (!has(summer, child->Name()) && !has(winter, child->Name())) continue;
            ++picked;
            EXPECT_TRUE(has(allowed, child->Name())) << child->Name() << " in " << name;
            EXPECT_NE(child->GetComponent<Obstacle>(), nullptr) << child->Name();
            glm::vec2 local = glm::vec2(child->Position() - area->Position());
            EXPECT_TRUE(local.x > 0 && local.x < 100 && local.y > 0 && local.y < 100) << name;
            if (child->Name() != "Grave") winterProps += isWinter ? 1 : 0;
        }
        areasWithProps += picked > 0 ? 1 : 0;
    }
    EXPECT_EQ(areasWithProps, 9);
    EXPECT_GT(winterProps, 0) << "the snowfields pick frosted rocks and stumps";
    Engine::World::Shutdown();
}

// A stored death point shatters into corruption sparks that burst out, home in on the standing
// wanderer and go out on arrival; the marker's points are taken once.
TEST(RunScene, AShatteredDeathPointSendsItsCorruptionToTheWanderer) {
    Engine::World& world = LoadRun([] {
        GameManager::Instance()->SaveData._deathPoint = DeathPoint(450, {4, 5}, 0);
    });
    RoundManager* run = RoundManager::Instance();
    ASSERT_NE(run, nullptr);
    DeathPointObject* marker = nullptr;
    world.ForEachObject([&](Engine::Object& object) {
        if (auto* found = object.GetComponent<DeathPointObject>()) marker = found;
    });
    ASSERT_NE(marker, nullptr);
    world.Frame();
    ASSERT_TRUE(marker->DeathPointPlaced());

    Engine::Object& shards = *marker->GetObject().Find("Shards");
    std::vector<CorruptionOrb*> sparks;
    for (size_t i = 0; i < shards.ChildCount(); ++i)
        if (auto* spark = shards.Child(i).GetComponent<CorruptionOrb>()) sparks.push_back(spark);
    ASSERT_FALSE(sparks.empty());
    glm::vec2 avatar(run->Player()->GetObject().Position());
    glm::vec2 origin(sparks.front()->GetObject().Position());

    marker->Deactivate();
    EXPECT_EQ(run->CollectedDeathPoints, 450);
    world.Frame();
    for (CorruptionOrb* spark : sparks) {
        EXPECT_TRUE(spark->GetObject().ActiveInHierarchy());
        EXPECT_TRUE(spark->GetObject().GetComponent<Engine::TrailRenderer>()->Enabled());
    }
    float start = glm::distance(origin, avatar);
    float farthest = 0;
    for (int frame = 0; frame < 20; ++frame) {
        world.Frame();
        for (CorruptionOrb* spark : sparks)
            farthest = std::max(farthest, glm::distance(glm::vec2(spark->GetObject().Position()), avatar));
    }
    EXPECT_GT(farthest, start + 2) << "the sparks fly outwards first";
    for (int frame = 0; frame < 120; ++frame) world.Frame();
    for (CorruptionOrb* spark : sparks)
        EXPECT_FALSE(spark->GetObject().ActiveSelf()) << "arrived and went out";
    EXPECT_EQ(run->CollectedDeathPoints, 450);
}

/// The sources of the world now sounding the clip.
int Sounding(Engine::World& world, const std::string& key) {
    auto clip = Engine::Assets::Load<Engine::AudioClip>(key);
    int count = 0;
    world.ForEachObject([&](Engine::Object& object) {
        if (auto* source = object.GetComponent<Engine::AudioSource>(); source && source->Clip() == clip)
            count += source->IsPlaying();
    });
    return count;
}

// Each moment of a shipped run that a player expects to hear sounds its own clip, through the
// game's own paths: arriving, a boss stepping out, enemy shots and deaths, the wanderer hurt
// and its shield breaking, experience, the death marker chipped and shattered, a level-up and
// a pickup.
TEST(RunScene, EveryMomentOfTheRunIsHeard) {
    Engine::World& world = LoadRun();
    RoundManager* run = RoundManager::Instance();
    ASSERT_NE(run, nullptr);
    Player& player = *run->Player();
    EXPECT_EQ(Sounding(world, "audio/sfx/portal"), 1) << "stepping out of the portal";
    for (int frame = 0; frame < 30; ++frame) world.Frame();  // the effect pools fill
    glm::vec3 at = player.GetObject().Position();
    auto& spawner = world.CreateObject("Point").AddComponent<Spawner>();
    spawner.GetObject().SetPosition(at + glm::vec3(6, 0, 0));

    struct Moment {
        const char* what;
        const char* clip;
        std::function<void()> act;
    };
    Enemy *boss = nullptr, *caster = nullptr;
    DeathPointObject* marker = nullptr;
    Engine::Object& shot = world.CreateObject("Shot");
    shot.SetTag("Projectile");
    auto& shotCollider = shot.AddComponent<Engine::CircleCollider2D>();
    const std::vector<Moment> moments = {
        {"a boss appears", "audio/sfx/boss_roar",
         [&] { boss = &spawner.SpawnEnemy(Engine::Assets::Load<ActorData>("data/actors/elder_golem")); }},
        {"an enemy shoots", "audio/sfx/shot",
         [&] {
             boss->InstaKill();  // it would trample the wanderer during the rest
             caster = &spawner.SpawnEnemy(Engine::Assets::Load<ActorData>("data/actors/hex_caster"));
             world.Frame();  // its gun is set up
             caster->GetObject().Find("Bolts")->GetComponent<Gun>()->FireNonPlayer(BulletData{});
         }},
        {"an enemy dies", "audio/sfx/enemy_death", [&] { caster->Damage(100000, Ailments::None, false); }},
        {"the wanderer is hurt", "audio/sfx/hurt", [&] { player.Damage(1, nullptr); }},
        {"its shield breaks", "audio/sfx/shield_break",
         [&] {
             player.SetShield(true);
             player.Damage(1, nullptr);
         }},
        {"the death marker is chipped", "audio/sfx/death_marker_hit",
         [&] {
             marker = Engine::Content::Instantiate("run/death_point").GetComponent<DeathPointObject>();
             marker->OnTriggerEnter2D(shotCollider);
         }},
        {"the death marker shatters", "audio/sfx/corruption",
         [&] {
             for (int hit = 0; hit < 3; ++hit) marker->OnTriggerEnter2D(shotCollider);
         }},
        {"experience is gathered", "audio/sfx/pickup_xp",
         [&] {
             run->SpawnXp(player.GetObject().Position());
             for (int frame = 0; frame < 60 && !Sounding(world, "audio/sfx/pickup_xp"); ++frame)
                 world.Frame();
         }},
        {"a level is gained", "audio/sfx/level_up",
         [&] {
             for (int orb = 0; orb < 200 && player.Level() == 1; ++orb) {
                 run->SpawnXp(player.GetObject().Position());
                 for (int frame = 0; frame < 3; ++frame) world.Frame();
             }
         }},
        // Taken while the level-up screen is up: its own screen waits, its sound does not.
        {"a scroll is taken", "audio/sfx/pickup",
         [&] {
             Engine::Object& scroll = Engine::Content::Instantiate("world/skill_pickup");
             player.AddPickupSkill(*scroll.GetComponent<PickupSkill>());
         }},
    };
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.what);
        EXPECT_EQ(Sounding(world, moment.clip), 0) << "heard before the moment";
        moment.act();
        world.Frame();
        EXPECT_GE(Sounding(world, moment.clip), 1);
    }
    EXPECT_GT(player.Level(), 1);
    Engine::World::Shutdown();
}

}  // namespace
