/*
 * Takes arenas through their states by moving the run's object onto them, stepping frames and
 * killing or removing the enemy they release. Each broken arena reports to a shared
 * EvergaolManager, whose count primes further arenas. Private links and starting states are
 * written with SetField, so a test can begin in the state it needs. The last test covers the
 * randomizer that swaps itself for a prop.
 */
#include "game/actors/ActorFixture.h"
#include "game/actors/Enemy.h"
#include "game/spawning/Evergaol.h"
#include "game/spawning/ObstacleRandomizer.h"

namespace ActorTest {

using State = Evergaol::EverGaolState;

struct ArenaTest : ActorFixture {
    void SetUp() override {
        ActorFixture::SetUp();
        manager = &Engine::World::Get().CreateObject("Gaols").AddComponent<EvergaolManager>();
    }
    // The arena must be tied to this test's manager, or its breaking would not show in
    // EvergaolsBroken. By default it starts primed, so a single Walk enters it.
    Evergaol& Arena(glm::vec2 at, State state = State::Primed) {
        auto& gaol = *Make("arena", at).GetComponent<Evergaol>();
        SetField<Engine::Ref<EvergaolManager>>(gaol, "_evergaolManager",
                                               Engine::Ref<EvergaolManager>(manager));
        SetField<State>(gaol, "_state", state);
        return gaol;
    }
    // The move is a jump, and the one frame after it lets the arena notice who stands there.
    void Walk(glm::vec2 to) {
        run->GetObject().SetPosition(glm::vec3(to, 0));
        Frames(1);
    }
    EvergaolManager* manager = nullptr;
};

TEST_F(ArenaTest, EnteringSealsReleasesOneEnemyAndItsDeathOpensTheArena) {
    Evergaol& gaol = Arena({30, 0});
    Engine::Object& wall = *gaol.GetObject().Find("Wall");
    Walk({30, 0});
    EXPECT_EQ(gaol.State(), State::Entrance);
    EXPECT_TRUE(wall.ActiveSelf());
    // Walk has already run one frame, so these make 60, one second; the two after the check carry
    // the arena past its release.
    Frames(59);
    EXPECT_FALSE(gaol.ArenaEnemy().IsAlive()) << "a second before the release";
    Frames(2);
    EXPECT_EQ(gaol.State(), State::Active);
    ASSERT_TRUE(gaol.ArenaEnemy().IsAlive());
    gaol.ArenaEnemy()->Damage(1000, Ailments::None, false);
    EXPECT_EQ(gaol.State(), State::Broken);
    EXPECT_EQ(manager->EvergaolsBroken(), 1);
    // The wall outlasts the break by about two seconds: it still stands after 119 frames and is
    // gone after 121.
    Frames(119);
    EXPECT_TRUE(wall.ActiveSelf());
    Frames(2);
    EXPECT_EQ(gaol.State(), State::Destroyed);
    EXPECT_FALSE(wall.ActiveSelf());
    Walk({0, 0});
    Walk({30, 0});
    EXPECT_EQ(gaol.State(), State::Destroyed) << "no second entry";
}

TEST_F(ArenaTest, AnEnemyRemovedWithoutDyingStillBreaksTheArena) {
    Evergaol& gaol = Arena({30, 0});
    Walk({30, 0});
    Frames(61);
    ASSERT_TRUE(gaol.ArenaEnemy().IsAlive());
    // Here the arena learns of the loss in the next frame, whereas death by damage breaks it
    // within the Damage call.
    gaol.ArenaEnemy()->InstaKill();
    Frames(1);
    EXPECT_EQ(gaol.State(), State::Broken);
    EXPECT_EQ(manager->EvergaolsBroken(), 1);
    Frames(121);
    EXPECT_FALSE(gaol.GetObject().Find("Wall")->ActiveSelf());
}

TEST_F(ArenaTest, OnlyAPrimedArenaCanBeEntered) {
    Evergaol& closed = Arena({30, 0}, State::Inactive);
    Walk({30, 0});
    // Seventy frames are more than a primed arena needs to release its enemy, so a late start
    // would show too.
    Frames(70);
    EXPECT_EQ(closed.State(), State::Inactive);
    EXPECT_FALSE(closed.GetObject().Find("Wall")->ActiveSelf());
}

// The fourth broken arena primes the second ring, the eighth the final one; other counts do nothing.
TEST_F(ArenaTest, BrokenCountsPrimeTheSecondRingThenTheFinalArena) {
    std::vector<Engine::Ref<Evergaol>> ring;
    ring.reserve(4);
    for (int i = 0; i < 4; ++i) ring.emplace_back(Arena({100.0f + 10 * i, 0}, State::Inactive));
    Evergaol& final = Arena({200, 0}, State::Inactive);
    SetField<std::vector<Engine::Ref<Evergaol>>>(*manager, "_secondGaols", ring);
    SetField<Engine::Ref<Evergaol>>(*manager, "_finalGaol", Engine::Ref<Evergaol>(final));
    for (int broken = 1; broken <= 9; ++broken) {
        manager->EvergaolBroken();
        for (size_t i = 0; i < ring.size(); ++i) {
            // The first is closed again after the fourth: later counts must not prime it anew.
            bool primed = broken >= 4 && !(i == 0 && broken > 4);
            EXPECT_EQ(ring[i]->State() == State::Primed, primed) << broken;
        }
        EXPECT_EQ(final.State() == State::Primed, broken >= 8) << broken;
        // Closing it after this round's checks keeps it primed for count four and closed from five
        // on, which would expose a manager that primes at "four or more".
        if (broken == 4) SetField<State>(*ring[0], "_state", State::Inactive);
    }
}

TEST_F(ArenaTest, RandomizerPutsOnePropNearItselfFromTheRightSetAndGoes) {
    for (bool winter : {false, true}) {
        Engine::Object& parent = Engine::World::Get().CreateObject("Row");
        parent.SetPosition({5, 5, 0});
        Engine::World::Get().BeginBatch();
        Engine::Object& props = Engine::Content::Instantiate("props", &parent, glm::vec3(1, 0, 0));
        // The flag has to be in place before the randomizer chooses, so it is set while the batch
        // is still open.
        SetField<bool>(*props.GetComponent<ObstacleRandomizer>(), "_isWinter", winter);
        Engine::World::Get().EndBatch();
        Frames(1);
        // One child means both that a prop was placed and that the randomizer's own object has
        // gone.
        ASSERT_EQ(parent.ChildCount(), 1u);
        Engine::Object& prop = parent.Child(0);
        if (winter)
            EXPECT_EQ(prop.Name(), "prop_snow");
        else
            EXPECT_TRUE(prop.Name() == "prop_a" || prop.Name() == "prop_b") << prop.Name();
        // The parent stands at (5, 5, 0) and the props at (1, 0, 0) within it, so the prop may
        // stray up to 0.5 per axis from (6, 5, 0).
        glm::vec3 offset = prop.Position() - glm::vec3(6, 5, 0);
        for (int axis = 0; axis < 3; ++axis) EXPECT_LE(std::abs(offset[axis]), 0.5f);
    }
}

}  // namespace ActorTest
