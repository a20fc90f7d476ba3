#include <gtest/gtest.h>

#include "engine/EngineTypes.h"
#include "engine/data/Content.h"
#include "engine/host/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "foundation/FoundationTypes.h"
#include "foundation/core/PauseManager.h"
#include "game/GameTypes.h"
#include "game/actors/BiomeDetector.h"
#include "game/actors/Enemy.h"
#include "game/avatar/Player.h"
#include "game/run/RoundManager.h"
#include "game/run/ScoreManager.h"
#include "game/spawning/Evergaol.h"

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
Engine::World& LoadRun() {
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

}  // namespace
