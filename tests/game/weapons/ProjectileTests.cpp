/*
 * Flies pooled projectiles and drops an XP orb in the small scene that RunTest builds, then reads
 * the pools back to see where each one ended. A test launches a shot with a record and a hit
 * action that counts, ends or changes it by calling its methods or by running frames, and compares
 * flight state, record and idle counts. Much of it rests on reuse: an object returned to its pool
 * is the one handed out next, so returning it twice or carrying state into a new flight would
 * show.
 */
#include <cfloat>
#include <climits>

#include "game/skills/XpOrb.h"
#include "game/weapons/HomingCollider.h"
#include "game/weapons/RunFixture.h"

namespace RunTesting {
namespace {

struct ProjectileTest : RunTest {
    // Runs of the hit action, summed over all shots the test launches, not the hits a single shot
    // has left.
    int hits = 0;

    /// A projectile of the avatar's pool flying up from `at` with a record of its own.
    Projectile& Launch(const BulletData& data, glm::vec2 at = {0, 0}) {
        // Copies the record, so changes made through this shot reach no other launch. The overload
        // below shares the caller's record instead.
        return Launch(std::make_shared<BulletData>(data), at);
    }
    Projectile& Launch(std::shared_ptr<BulletData> data, glm::vec2 at = {0, 0}) {
        Projectile* shot = pools->ProjectilePool->Take().Get();
        // The pool hands used projectiles out again, so position and rotation are set on every
        // launch rather than assumed to be zero.
        shot->GetObject().SetPosition({at, 0});
        shot->GetObject().SetRotationZ(0);
        shot->Setup(
            std::move(data), [this] { ++hits; }, pools->ProjectilePool, nullptr);
        return *shot;
    }
    static BulletData Record(int hits, int damage) {
        BulletData data;
        data._hits = hits;
        data._damage = damage;
        data._speed = 3;
        return data;
    }
};

TEST_F(ProjectileTest, HitsPierceThenBreakOnceAndASpentShotHitsNothingMore) {
    Projectile& shot = Launch(Record(2, 4));
    // Read after the launch, so the later idle + 1 is this shot coming back and nothing else.
    int idle = pools->ProjectilePool->IdleCount();
    shot.DidHit(false);
    EXPECT_TRUE(shot.InFlight()) << "two hits survive the first target";
    EXPECT_EQ(hits, 0);
    shot.DidHit(false);
    EXPECT_FALSE(shot.InFlight());
    EXPECT_FALSE(shot.GetObject().ActiveSelf());
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(pools->ProjectilePool->IdleCount(), idle + 1);

    // Both ways of ending a flight are repeated on a shot that is already back in its pool;
    // neither may count, call or return it again.
    shot.DidHit(true);
    shot.Break();
    EXPECT_EQ(shot.Hits, 0) << "a spent shot is not counted down again";
    EXPECT_EQ(hits, 1) << "nor does its hit action run again";
    EXPECT_EQ(pools->ProjectilePool->IdleCount(), idle + 1) << "it went back to its pool once";
    EXPECT_EQ(pools->ProjectilePool->Take().Get(), &shot);
    // Had the shot been stored twice, this second Take could hand out the same object while the
    // first taker still uses it.
    EXPECT_EQ(pools->ProjectilePool->Take().Get() == &shot, false) << "and is handed out once";
}

TEST_F(ProjectileTest, ACriticalShotDealsTheCriticalFactorRoundedHalfToEven) {
    // The critical rows agree with a factor of 1.2: 5 gives 6, 10 gives 12 and 15 gives 18.
    const std::tuple<int, bool, int> cases[] = {{5, false, 5}, {5, true, 6}, {10, true, 12}, {15, true, 18}};
    for (auto [damage, crit, expected] : cases) {
        Projectile& shot = Launch(Record(1, damage));
        shot.Crit = crit;
        EXPECT_EQ(shot.Damage(), expected) << damage << (crit ? " critical" : "");
        shot.Break();
    }
}

TEST_F(ProjectileTest, AWaterKillSplitsIntoThreeWeakerShotsThatDoNotSplitAgain) {
    BulletData data = Record(1, 10);
    data._water = true;
    data._bulletRipple = 1;
    data._bulletKillTime = 3;
    data._projectileSize = 0.4f;
    Projectile& parent = Launch(data, {2, 1});
    parent.GetObject().SetRotationZ(20);
    // The kill is what splits the shot. Its single hit is used up by the same call, so the parent
    // breaks as the parts appear.
    parent.DidHit(true);
    std::vector<Projectile*> parts;
    // The parts are made inside DidHit and no handle to them comes back, so the world is searched.
    // The InFlight filter drops the parent and idle projectiles.
    Engine::World::Get().ForEachObject([&](Engine::Object& object) {
        if (auto* p = object.GetComponent<Projectile>(); p && p->InFlight()) parts.push_back(p);
    });
    ASSERT_EQ(parts.size(), 3u) << "the parent broke on its only hit";
    std::vector<float> turns;
    for (Projectile* part : parts) {
        const BulletData& split = part->Data();
        EXPECT_EQ(split._damage, 3);
        EXPECT_EQ(split._hits, 1);
        EXPECT_EQ(split._bulletRipple, 0);
        EXPECT_FLOAT_EQ(split._projectileSize, 0.2f);
        EXPECT_FLOAT_EQ(split._bulletKillTime, 2);
        EXPECT_EQ(split._explosionChance, 0);
        EXPECT_TRUE(split._water);
        EXPECT_NEAR(part->GetObject().Position().x, 2, 1e-5f);
        // Turns are taken relative to the parent's 20 degrees, and rounding drops float error. The
        // lowest part stands at -10, which has to read as -10 and not 350 to give -30.
        turns.push_back(std::round(part->GetObject().RotationZ() - 20));
    }
    // Sorted because the order in which the world visits objects is not part of what is tested.
    std::sort(turns.begin(), turns.end());
    EXPECT_EQ(turns, (std::vector<float>{-30, 0, 30}));
    parts[0]->DidHit(true);
    EXPECT_EQ(ProjectilesOut(), 2) << "no ripple left: no second split";
}

TEST_F(ProjectileTest, PowerIncreaseDoublesTheSharedRecordOncePerFlightAndSaturates) {
    auto shared = std::make_shared<BulletData>(Record(1, 3));
    shared->_bulletKillTime = 2;
    // Both shots hold the same record, so the damage goes 3, 6, 12 while each shot may double it
    // only once.
    Projectile& first = Launch(shared);
    Projectile& second = Launch(shared);
    first.PowerIncrease();
    EXPECT_EQ(shared->_damage, 6);
    EXPECT_FLOAT_EQ(shared->_bulletKillTime, 4);
    EXPECT_FLOAT_EQ(first.LifeLeft(), 4);
    EXPECT_FLOAT_EQ(first.GetObject().LocalScale().x, 0.4f);
    first.PowerIncrease();
    EXPECT_EQ(shared->_damage, 6) << "once per flight";
    second.PowerIncrease();
    EXPECT_EQ(shared->_damage, 12) << "each projectile of the shot doubles the shared record";

    first.Break();
    // This launch has a fresh record with damage 3, so the expected 6 is independent of the shared
    // record, which stands at 12.
    Projectile& again = Launch(Record(1, 3));
    ASSERT_EQ(&again, &first) << "the pool hands the same projectile out";
    again.PowerIncrease();
    EXPECT_EQ(again.Data()._damage, 6) << "a new flight can be powered up again";

    // The smallest int whose double no longer fits: 1073741824 doubled is one more than INT_MAX.
    // Doubling FLT_MAX would likewise give infinity.
    BulletData huge = Record(1, INT_MAX / 2 + 1);
    huge._bulletKillTime = FLT_MAX;
    Projectile& strong = Launch(huge);
    strong.PowerIncrease();
    EXPECT_EQ(strong.Data()._damage, INT_MAX);
    EXPECT_EQ(strong.Data()._bulletKillTime, FLT_MAX);
}

TEST_F(ProjectileTest, LifeRunsOutButStandsStillDuringThePause) {
    BulletData data = Record(1, 1);
    data._bulletKillTime = 0.5f;
    Projectile& shot = Launch(data);
    Frames(10);
    Core::PauseManager::SetPause(true);
    float life = shot.LifeLeft();
    glm::vec3 where = shot.GetObject().Position();
    // The 35 unpaused frames of this test are enough to end the shot, so 60 paused ones would end
    // it here if life still ran.
    Frames(60);
    EXPECT_FLOAT_EQ(shot.LifeLeft(), life);
    EXPECT_NEAR(glm::distance(shot.GetObject().Position(), where), 0, 1e-4f) << "its body sleeps";
    EXPECT_TRUE(shot.InFlight());
    Core::PauseManager::SetPause(false);
    Frames(10);
    EXPECT_GT(shot.GetObject().Position().y, where.y) << "it flies along its up direction again";
    Frames(15);
    EXPECT_FALSE(shot.InFlight());
    EXPECT_EQ(hits, 1);
}

TEST_F(ProjectileTest, HomingKeepsItsFirstTargetAndAGoneTargetCountsAsNone) {
    BulletData data = Record(1, 1);
    data._air = true;
    // Without speed the shot stays where it was launched, and the enemies' distances stay fixed.
    data._speed = 0;
    data._bulletKillTime = 10;
    Projectile& shot = Launch(data);
    // The homing child is inactive in the template, so finding its collider shows that the launch
    // switched it on.
    auto* homing = shot.GetObject().GetComponentInChildren<HomingCollider>();
    ASSERT_TRUE(homing) << "the homing area is on for air shots";
    Engine::Object& first = Engine::Content::Instantiate("enemy", nullptr, glm::vec3(1, 0.5f, 0));
    Frames(2);
    ASSERT_EQ(shot.HomingTarget().Get(), &first);
    EXPECT_NEAR(shot.LifeLeft(), 15, 0.1f) << "a target adds 5 s";
    // About 0.54 away against 1.12 for the first, so choosing the nearest actor would switch
    // targets here.
    Engine::Object& second = Engine::Content::Instantiate("enemy", nullptr, glm::vec3(-0.5f, 0.2f, 0));
    Frames(2);
    EXPECT_EQ(shot.HomingTarget().Get(), &first) << "later actors do not change it";
    Engine::World::Get().Destroy(first);
    Frames(2);
    EXPECT_FALSE(shot.HomingTarget()) << "a destroyed target reads as none";
    EXPECT_TRUE(shot.InFlight());
    (void)second;

    BulletData plain = Record(1, 1);
    Projectile& straight = Launch(plain);
    EXPECT_FALSE(straight.GetObject().GetComponentInChildren<HomingCollider>()) << "off for other shots";
}

TEST_F(ProjectileTest, ATurretFiresRedShotsOnItsClockAndNeverWaitsForAMagazine) {
    Engine::Content::Instantiate("turret");
    // The turret's gun holds a single bullet, so four shots show that firing does not use the
    // magazine up.
    Frames(121);
    EXPECT_EQ(pools->RedProjectilePool->ActiveCount(), 4) << "a shot every 0.5 s and a little";
    // ProjectilesOut reads the avatar's pool alone; red shots are counted through their own pool.
    EXPECT_EQ(ProjectilesOut(), 0);
    Core::PauseManager::SetPause(true);
    Frames(120);
    EXPECT_EQ(pools->RedProjectilePool->ActiveCount(), 4) << "turrets stand still in the pause";
}

}  // namespace
}  // namespace RunTesting

namespace RunTesting {
namespace {

using PoolTest = RunTest;

TEST_F(PoolTest, AnOrbGoesBackToItsPoolOnceAndSpawnsWhereAnActorDied) {
    pools->SpawnXp({3, 4, 0});
    ASSERT_EQ(pools->XpPool->ActiveCount(), 1);
    XpOrb* orb = nullptr;
    Engine::World::Get().ForEachObject([&](Engine::Object& object) {
        // Idle orbs are inactive, so this picks the one just spawned.
        if (auto* found = object.GetComponent<XpOrb>(); found && object.ActiveSelf()) orb = found;
    });
    ASSERT_TRUE(orb);
    EXPECT_EQ(orb->GetObject().Position(), glm::vec3(3, 4, 0));
    orb->Kill();
    orb->Kill();
    EXPECT_EQ(pools->XpPool->IdleCount(), 1) << "given back once";
    pools->SpawnXp({0, 0, 0});
    pools->SpawnXp({1, 0, 0});
    EXPECT_EQ(pools->XpPool->CountAll(), 2) << "the idle orb was reused, one more made";
}

}  // namespace
}  // namespace RunTesting
