/*
 * Checks how actors take hits, die, flash and pause, and which enemies a stomp reaches. The tests
 * create actors in the fixture's world, hand them their data through Initialize and then call
 * Damage or run frames. Initialize comes before the hits because it sets the hit points and
 * whether the actor can be hurt at all. Falling to the kill height is noticed only while frames
 * run, whereas a hit takes effect within the call.
 */
#include "KitFixture.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "halvo/kit/EnemyChecker.h"
#include "halvo/kit/IFrameManager.h"

using namespace KitTesting;
using Halvo::HalvoActor;

namespace {

/// Counts its deaths.
class CountingActor : public HalvoActor {
public:
    void Die() override {
        // Counted before the base class decides anything, so this is the number of calls to Die,
        // including those on an actor that is dead already.
        ++deaths;
        HalvoActor::Die();
    }
    int deaths = 0;
};

}  // namespace

// With 2 hit points the hits go 2, 1, 0 and the next one kills. The count of 2 comes from that hit
// and the direct call to Die; the hit on the dead actor in between adds nothing.
TEST_F(KitFixture, AnActorTakesHpPlusOneHitsAndDiesOnlyOnce) {
    auto& actor = Actor<CountingActor>();
    actor.Initialize(*loader, Data(2));
    actor.Damage(false);
    actor.Damage(false);
    EXPECT_FALSE(actor.IsDead()) << "two hits leave it standing";
    EXPECT_EQ(actor.HP(), 0);
    actor.Damage(false);
    EXPECT_TRUE(actor.IsDead()) << "the third hit kills";
    actor.Damage(false);
    actor.Die();
    EXPECT_EQ(actor.deaths, 2) << "later calls arrive";
    actor.GetObject().SetPosition({0, -10, 0});
    Frames(3);
    EXPECT_EQ(actor.deaths, 2) << "below the kill height a dead actor does not die again";
}

TEST_F(KitFixture, AtTheKillHeightALivingActorDiesAndUnkillableOnesIgnoreHits) {
    auto& faller = Actor<CountingActor>({0, 0});
    faller.Initialize(*loader, Data(5));
    Frames(1);
    EXPECT_EQ(faller.deaths, 1) << "height 0 is at the kill height 0";
    auto& rock = Actor();
    // With 0 hit points a single hit would kill, so surviving it is due to the invincibility
    // alone.
    rock.Initialize(*loader, Data(0, false));
    EXPECT_TRUE(rock.Invincible());
    rock.Damage(false);
    EXPECT_FALSE(rock.IsDead());
}

TEST_F(KitFixture, InvincibleFramesIgnoreHitsThenRunOut) {
    auto& actor = Actor();
    actor.Initialize(*loader, Data(1, true, true));
    actor.Damage(false);
    actor.Damage(false);
    EXPECT_EQ(actor.HP(), 0) << "the second hit falls inside the flash";
    Frames(40);
    EXPECT_FALSE(actor.Invincible()) << "0.6 s later it can be hurt again";
    actor.Damage(false);
    EXPECT_TRUE(actor.IsDead());
}

TEST_F(KitFixture, InitialisingAKeptActorAgainReusesWhatItAdded) {
    auto& actor = Actor();
    auto data = Data(1, true, true, true);
    actor.Initialize(*loader, data);
    actor.Initialize(*loader, data);
    EXPECT_EQ(actor.GetObject().GetComponents<Halvo::DamageObject>().size(), 1u);
    EXPECT_EQ(actor.GetObject().GetComponents<Halvo::IFrameManager>().size(), 1u);
}

TEST_F(KitFixture, AnActorMadeWhileThePauseIsSetStandsStillToo) {
    Core::PauseManager::SetPause(true);
    auto& actor = Actor();
    auto& anim = actor.GetObject().AddComponent<Engine::Animator>();
    SetField(actor, "_anim", Engine::Ref<Engine::Animator>(anim));
    actor.GetObject().AddComponent<Engine::Rigidbody2D>();
    EXPECT_TRUE(actor.IsPaused()) << "it missed the pause event but follows the flag";
    actor.Initialize(*loader, Data(1));
    EXPECT_EQ(anim.Speed(), 0) << "initialised during the pause, its animator stays stopped";
    Core::PauseManager::SetPause(false);
    EXPECT_FALSE(actor.IsPaused());
    EXPECT_EQ(anim.Speed(), 1);
}

TEST_F(KitFixture, AStompPassesOverTheDeadTheInvincibleAndItself) {
    // Without gravity the actors stay where they are placed while the frame runs, so the overlap
    // is the same each time.
    Engine::Physics2D::SetGravity({0, 0});
    auto& hero = Actor({0, 2});
    hero.Initialize(*loader, Data(2));
    auto& checker = hero.GetObject().AddComponent<Halvo::EnemyChecker>();
    SetField(checker, "_ignoreActor", Engine::Ref<HalvoActor>(hero));
    auto make = [&](float x, std::shared_ptr<Halvo::HalvoActorData> data) -> HalvoActor& {
        HalvoActor& enemy = Actor({x, 1.2f});
        enemy.GetObject().AddComponent<Engine::BoxCollider2D>();
        enemy.Initialize(*loader, std::move(data));
        return enemy;
    };
    HalvoActor& dead = make(0, Data(0));
    dead.Die();
    // All three enemies stand at the same height within 0.2 of the hero's centre line, so the
    // stomp could reach any of them. One is dead, one cannot be hurt, and only the third counts.
    HalvoActor& shielded = make(0.2f, Data(0, false));
    HalvoActor& slug = make(-0.2f, Data(0));
    // The hero gets a collider as well, so its own body can turn up in the check and has to be
    // passed over as the ignored actor.
    hero.GetObject().AddComponent<Engine::BoxCollider2D>();
    Frames(1);
    int hits = 0;
    checker.HandleEnemyCheck([&] { ++hits; });
    EXPECT_EQ(hits, 1);
    EXPECT_TRUE(slug.IsDead());
    EXPECT_FALSE(shielded.IsDead());
    EXPECT_FALSE(hero.IsDead());
    EXPECT_EQ(console->rumbles, 1);
}
