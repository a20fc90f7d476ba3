/*
 * Follows experience orbs from lying on the ground to being caught and counted, and pickups from
 * their creation to their removal. An orb is bound to the avatar and its stats and then set up; it
 * looks for the avatar itself or, when it belongs to an attended field, lets the field do so. The
 * tests advance the world by whole frames and compare exact paths or frame counts. The pause is
 * global, so tests that set it also reset it.
 */
#include <gtest/gtest.h>

#include "SourceDir.h"
#include "engine/data/Content.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "foundation/core/PauseManager.h"
#include "game/avatar/Stats.h"
#include "game/skills/Experience.h"
#include "game/skills/PickupSkill.h"
#include "game/skills/RunDataTypes.h"
#include "game/skills/XpOrb.h"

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
        // Counting the calls shows whether an orb is handed back exactly once, even when it is
        // offered to the bar twice.
        orb->Bind(*player, *stats, [this](XpOrb&) { ++released; });
        // Setup follows Bind and is also what makes a used orb ready again, so it can run many
        // times for one binding.
        orb->Setup();
    }
    void TearDown() override { World::Shutdown(); }
    Engine::Object* player = nullptr;
    Stats* stats = nullptr;
    XpOrb* orb = nullptr;
    int released = 0;
};

TEST_F(OrbTest, CaughtOrbBacksAwayThenSpeedsToTheAvatarAlsoWhilePaused) {
    // The avatar stands at the origin with a magnet of 3, so an x of 3.5 is already out of reach.
    orb->GetObject().SetPosition({3.5f, 0, 2});
    World::Get().Frame();
    EXPECT_FALSE(orb->IsSeen()) << "outside the magnet";
    EXPECT_EQ(orb->GetObject().Position(), glm::vec3(3.5f, 0, 2));

    Core::PauseManager::SetPause(true);
    orb->GetObject().SetPosition({2, 0, 2});
    std::vector<float> xs;
    for (int frame = 0; frame < 12; ++frame) {
        World::Get().Frame();
        xs.push_back(orb->GetObject().Position().x);
    }
    // Reset before the checks, because a failed ASSERT leaves the test early and would keep the
    // pause on for later tests.
    Core::PauseManager::ResetPause();
    EXPECT_TRUE(orb->IsSeen());
    EXPECT_EQ(orb->GetObject().Position().z, 0) << "the orb moves in the ground plane";
    // The steps change by 0.1 a frame: the orb backs away by 0.5, 0.4 and so on down to 0, then
    // comes in by 0.1, 0.2 and up to 0.6, which brings it to 1.4.
    std::vector<float> expected = {2.5f, 2.9f, 3.2f, 3.4f, 3.5f, 3.5f, 3.4f, 3.2f, 2.9f, 2.5f, 2.0f, 1.4f};
    ASSERT_EQ(xs.size(), expected.size());
    for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], expected[i], 1e-4) << "frame " << i;
    // From 1.4 a step of 0.7 leaves 0.7, and the next step of 0.8 would overshoot, so the orb
    // stops on the avatar; the third frame shows that it stays there.
    for (int frame = 0; frame < 3; ++frame) World::Get().Frame();
    EXPECT_EQ(orb->GetObject().Position(), glm::vec3(0)) << "a step past the avatar lands on it";
}

/// Lets the avatar's magnet look over a field of lying orbs each frame, as the pools do.
struct FieldKeeper : Engine::Component {
    // Update uses the pointer without a check, so it must be assigned before the first frame runs.
    std::shared_ptr<OrbField> field;
    void Update() override { field->Attract(); }
};

TEST_F(OrbTest, AnOrbLyingInAFieldIsCaughtInTheSameFrameAndFliesTheSameWay) {
    auto field = std::make_shared<OrbField>(*player, *stats);
    field->SetAttended(true);
    World::Get().CreateObject("Keeper").AddComponent<FieldKeeper>().field = field;
    auto& object = World::Get().CreateObject("Lying orb");
    auto* lying = &object.AddComponent<XpOrb>();
    lying->Bind(
        *player, *stats, [](XpOrb&) {}, field);
    lying->Setup();
    // The spot is about 5.4 from the avatar at the origin, so neither orb is caught yet.
    for (XpOrb* each : {orb, lying}) each->GetObject().SetPosition({-4.5f, 3, 0});
    World::Get().Frame();
    World::Get().Frame();
    // Only the second orb is counted, since the fixture's orb was bound without a field.
    EXPECT_EQ(field->LyingCount(), 1u);
    EXPECT_FALSE(lying->IsSeen());

    // The avatar walks up to them: both are caught in the same frame and stay together.
    player->SetPosition({-3, 2, 0});
    // The avatar at (-3, 2) is now about 1.8 from both orbs, inside the magnet. Positions are
    // compared exactly and in every frame, so the field may not delay the catch or alter the path
    // even slightly.
    for (int frame = 0; frame < 20; ++frame) {
        World::Get().Frame();
        ASSERT_EQ(lying->IsSeen(), orb->IsSeen()) << "frame " << frame;
        ASSERT_EQ(lying->GetObject().Position(), orb->GetObject().Position()) << "frame " << frame;
    }
    EXPECT_TRUE(lying->IsSeen());
    EXPECT_EQ(field->LyingCount(), 0u);

    // Taken while lying, it leaves the field; set up again it lies where the pool puts it.
    lying->Setup();
    // The orb is placed after Setup and before the frame, far outside the magnet, so that it lies
    // down at its final spot.
    lying->GetObject().SetPosition({40, 0, 0});
    World::Get().Frame();
    EXPECT_EQ(field->LyingCount(), 1u);
    lying->Kill();
    EXPECT_EQ(field->LyingCount(), 0u);

    // With nobody attending the field, orbs look for the avatar themselves.
    lying->Setup();
    lying->GetObject().SetPosition({40, 0, 0});
    World::Get().Frame();
    // No frame runs before the count is read: dismissing the keeper must empty the field at once.
    field->SetAttended(false);
    EXPECT_EQ(field->LyingCount(), 0u);
    // One unit away is within the magnet. The keeper still calls Attract each frame, but the field
    // is empty, so the orb must notice the avatar by itself.
    player->SetPosition({39, 0, 0});
    World::Get().Frame();
    EXPECT_TRUE(lying->IsSeen());
}

TEST_F(OrbTest, EachOrbCountsOnceAndSetupMakesItNewAgain) {
    Experience bar;
    bar.Reset();
    EXPECT_EQ(bar.AddOrb(*orb, *stats, GameMode::Short), Experience::OrbOutcome::Gained);
    EXPECT_EQ(bar.Xp(), 180);
    EXPECT_TRUE(orb->IsTaken);
    EXPECT_FALSE(orb->GetObject().ActiveSelf());
    // The first call marked the orb as taken, so this one must change neither the experience nor
    // the release count.
    EXPECT_EQ(bar.AddOrb(*orb, *stats, GameMode::Short), Experience::OrbOutcome::Ignored);
    EXPECT_EQ(bar.Xp(), 180);
    EXPECT_EQ(released, 1);

    orb->Setup();
    EXPECT_FALSE(orb->IsTaken);
    EXPECT_TRUE(orb->GetObject().ActiveSelf());
    EXPECT_EQ(orb->Speed(), XpOrb::StartSpeed);
    // The bar goes from 180 to 980 of 1000, and the 75 of a long run then fills it.
    bar.Add(800);
    EXPECT_EQ(bar.AddOrb(*orb, *stats, GameMode::Long), Experience::OrbOutcome::LevelUp);
}

struct PickupSkillTest : ::testing::Test {
    void SetUp() override {
        World::Shutdown();
        // The pickup components must be registered before content that uses them is instantiated.
        RegisterRunDataTypes();
        Engine::Content::SetRoot(MORVANTHEL_SOURCE_DIR "/tests/game/skills/fixtures/content");
    }
    void TearDown() override { World::Shutdown(); }
    /// Frames until the object is gone (at most `limit`).
    static int FramesToVanish(const Engine::Ref<Engine::Object>& object, int limit) {
        int frames = 0;
        // The Ref goes dead when the object is destroyed, which ends the loop. A result equal to
        // the limit can also mean that the object never vanished.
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
    // Half a second at 60 frames a second is 30 frames, and one more is allowed.
    EXPECT_GE(frames, 30) << "half a second of frames";
    EXPECT_LE(frames, 31);
    Core::PauseManager::ResetPause();

    Engine::Ref<Engine::Object> taken(Engine::Content::Instantiate("pickups/timed"));
    taken->GetComponent<PickupSkill>()->TakePickup();
    // The same count as for the untouched pickup shows that taking it neither shortens nor extends
    // its time.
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
    // No frame has passed since the first take, so the quarter second, 15 frames at 60 a second,
    // is in effect counted from here.
    own->TakePickup();
    int frames = FramesToVanish(pickup, 100);
    EXPECT_GE(frames, 15);
    EXPECT_LE(frames, 17) << "a quarter of a second after the take";
}

}  // namespace
