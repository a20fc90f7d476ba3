#include <gtest/gtest.h>

#include "engine/data/Content.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "foundation/core/PauseManager.h"
#include "game/avatar/Stats.h"
#include "game/avatar/XpOrb.h"
#include "game/skills/Experience.h"
#include "game/skills/PickupSkill.h"
#include "game/skills/RunDataTypes.h"

using namespace Morvanthel;
using Engine::World;

namespace {

struct OrbTest : ::testing::Test {
    void SetUp() override {
        World::Shutdown();
        auto& world = World::Get();
        player = &world.CreateObject("Avatar");
        stats = &player->AddComponent<Stats>();
        stats->SetStats(CharacterData{}, GunData{});  // magnet 3
        auto& object = world.CreateObject("Orb");
        orb = &object.AddComponent<XpOrb>();
        orb->Setup();
    }
    void TearDown() override { World::Shutdown(); }
    Engine::Object* player = nullptr;
    Stats* stats = nullptr;
    XpOrb* orb = nullptr;
};

TEST_F(OrbTest, EachOrbCountsOnceAndSetupMakesItNewAgain) {
    Experience bar;
    bar.Reset();
    EXPECT_EQ(bar.AddOrb(*orb, *stats, GameMode::Short), Experience::OrbOutcome::Gained);
    EXPECT_EQ(bar.Xp(), 180);
    EXPECT_TRUE(orb->IsTaken);
    EXPECT_FALSE(orb->GetObject().ActiveSelf());
    EXPECT_EQ(bar.AddOrb(*orb, *stats, GameMode::Short), Experience::OrbOutcome::Ignored);
    EXPECT_EQ(bar.Xp(), 180);

    orb->Setup();
    EXPECT_FALSE(orb->IsTaken);
    EXPECT_TRUE(orb->GetObject().ActiveSelf());
    bar.Add(800);
    EXPECT_EQ(bar.AddOrb(*orb, *stats, GameMode::Long), Experience::OrbOutcome::LevelUp);
}

struct PickupSkillTest : ::testing::Test {
    void SetUp() override {
        World::Shutdown();
        RegisterRunDataTypes();
        Engine::Content::SetRoot(MORVANTHEL_SOURCE_DIR "/tests/game/skills/fixtures/content");
    }
    void TearDown() override { World::Shutdown(); }
    /// Frames until the object is gone (at most `limit`).
    static int FramesToVanish(const Engine::Ref<Engine::Object>& object, int limit) {
        int frames = 0;
        while (object.IsAlive() && frames < limit) {
            World::Get().Frame();
            ++frames;
        }
        return frames;
    }
};

TEST_F(PickupSkillTest, TimedPickupVanishesAfterItsTimeTakenOrNotAlsoWhilePaused) {
    Core::PauseManager::SetPause(true);
    Engine::Ref<Engine::Object> pickup(Engine::Content::Instantiate("pickups/timed"));
    int frames = FramesToVanish(pickup, 100);
    EXPECT_GE(frames, 30) << "half a second of frames";
    EXPECT_LE(frames, 31);
    Core::PauseManager::ResetPause();

    Engine::Ref<Engine::Object> taken(Engine::Content::Instantiate("pickups/timed"));
    taken->GetComponent<PickupSkill>()->TakePickup();
    EXPECT_EQ(FramesToVanish(taken, 100), frames);
}

TEST_F(PickupSkillTest, TakingRaisesTheDesignersActionsAndDestroysAfterTheDelay) {
    Engine::Ref<Engine::Object> pickup(Engine::Content::Instantiate("pickups/chained"));
    auto* partner = pickup->Find("Partner")->GetComponent<PickupSkill>();
    auto* own = pickup->GetComponent<PickupSkill>();
    own->TakePickup();
    EXPECT_TRUE(own->Taken());
    EXPECT_TRUE(partner->Taken()) << "the pickup actions ran";
    own->Respawn();
    EXPECT_FALSE(own->Taken());
    EXPECT_FALSE(partner->Taken()) << "the respawn actions ran";
    own->TakePickup();
    int frames = FramesToVanish(pickup, 100);
    EXPECT_GE(frames, 15);
    EXPECT_LE(frames, 17) << "a quarter of a second after the take";
}

}  // namespace
