/*
 * Tests the avatar's gun: where its mouths sit, when it may fire and reload, and what its
 * projectiles carry. The run fixture supplies the gun, the stats, the pools and a recording HUD,
 * and Frames advances the game by fixed steps. A run begins with an empty magazine that the first
 * step fills, so tests that fire run a frame first. Stats are changed through AvatarStats, and the
 * effects are read from the gun, the HUD's records and the live projectiles.
 */
#include <cmath>

#include "game/weapons/RunFixture.h"

namespace RunTesting {
namespace {

using GunTest = RunTest;

// Returns the mouth's turn in degrees, counter-clockwise positive: a turn of 5 moves the up vector
// towards negative x, hence the minus sign. A half turn may come out as 180 or -180.
float MouthAngle(const Engine::Object& mouth) {
    glm::vec3 up = mouth.LocalRotation() * glm::vec3(0, 1, 0);
    return glm::degrees(std::atan2(-up.x, up.y));
}

// Mouths start at minus half the spread and are spread / (mouths - 1) apart: 6 over 120 are 24
// degrees apart, from -60 to 60. A single mouth stays at the start, so a spread of 10 puts it at
// -5.
TEST_F(GunTest, FansSpreadTheirMouthsAndKeepTheSingleMouthsHalfSpread) {
    struct Case {
        int mouths;
        float spread;
        std::vector<float> angles;
    };
    const Case cases[] = {
        {3, 10, {-5, 0, 5}},
        {1, 10, {-5}},
        {1, 0, {0}},
        {6, 360, {-180, -108, -36, 36, 108, 180}},
        {6, 120, {-60, -36, -12, 12, 36, 60}},
    };
    Gun& gun = MainGun();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mouths << " mouths over " << c.spread);
        gun.SetFanning(c.mouths, c.spread, 0.8f);
        ASSERT_EQ(gun.GunMouths().size(), c.angles.size());
        for (size_t i = 0; i < c.angles.size(); ++i) {
            const Engine::Object& mouth = *gun.GunMouths()[i];
            EXPECT_EQ(mouth.Name(), "Gunmouth " + std::to_string(i));
            EXPECT_EQ(mouth.Parent(), &gun.GetObject());
            float angle = MouthAngle(mouth);
            // At a half turn the sign depends on rounding, so the expected sign is taken over
            // before comparing.
            if (std::abs(std::abs(c.angles[i]) - 180) < 1e-3f)
                angle = std::abs(angle) * (c.angles[i] < 0 ? -1 : 1);
            EXPECT_NEAR(angle, c.angles[i], 1e-3f);
            EXPECT_NEAR(glm::length(mouth.LocalPosition()), 0.8f, 1e-5f);
            glm::vec3 up = mouth.LocalRotation() * glm::vec3(0, 1, 0);
            EXPECT_NEAR(glm::dot(glm::normalize(mouth.LocalPosition()), up), 1, 1e-5f) << "along its own up";
        }
    }
    // Replaced mouths leave the gun's list at once but remain its children until the frame ends,
    // so the child count is checked after a frame.
    Frames(1);
    EXPECT_EQ(gun.GetObject().ChildCount(), 6u)
        << "the earlier fans' mouths are gone at the end of the frame";
}

// The steps are 1/60 s: 14 frames make about 0.233 s and 16 make about 0.267 s. The test avoids
// 15, which would land on the 0.25 s limit itself, where rounding decides.
TEST_F(GunTest, TheFirstStepFillsTheMagazineAndShotsKeepTheirInterval) {
    Gun& gun = MainGun();
    EXPECT_TRUE(gun.IsReloading()) << "a run starts in an empty reload";
    Frames(1);
    EXPECT_FALSE(gun.IsReloading());
    EXPECT_EQ(gun.Bullets, 3);
    EXPECT_EQ(hud->bullets, std::make_pair(3, 3));

    gun.Fire();
    EXPECT_EQ(ProjectilesOut(), 1);
    EXPECT_EQ(hud->bullets, std::make_pair(2, 3));
    EXPECT_FLOAT_EQ(gun.ShotTimer(), Gun::RecentShotSeconds);
    gun.Fire();
    EXPECT_EQ(ProjectilesOut(), 1) << "the fire interval of 0.25 s has not passed";
    Frames(14);
    gun.Fire();
    EXPECT_EQ(ProjectilesOut(), 1) << "14 frames are short of 0.25 s";
    Frames(2);
    gun.Fire();
    EXPECT_EQ(ProjectilesOut(), 2);
}

TEST_F(GunTest, AnEmptyMagazineReloadsWithABarThatCountsDown) {
    struct Case {
        const char* name;
        // Added to the base count of 3, so -2 leaves a magazine of one.
        int countAddition;
        float reloadFactor;  ///< Added to the reload multiplier of 1.
        int magazine;
        // One second takes 60 frames, and the reload ends on the step after them. Without reload
        // time a single step is enough.
        int framesToFill;
    };
    const Case cases[] = {
        {"magazine of 1, one second", -2, 0, 1, 61},
        {"magazine of 3, no reload time", 0, -1, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts a new run for each row, since AddStat would otherwise pile onto the previous
        // row's stats. The stats go in before the first frame, so the first fill already uses
        // them.
        TearDown();
        SetUp();
        AvatarStats().AddStat(StatNames::ProjectileCount, c.countAddition);
        AvatarStats().AddStat(StatNames::ReloadSpeed, c.reloadFactor);
        Gun& gun = MainGun();
        Frames(1);
        ASSERT_EQ(gun.Bullets, c.magazine);
        for (int shot = 0; shot < c.magazine; ++shot) {
            // 20 frames are a third of a second, longer than the fire interval, so no shot is
            // refused.
            Frames(20);
            gun.Fire();
        }
        EXPECT_TRUE(gun.IsReloading()) << "the last shot starts the reload at once";
        EXPECT_EQ(hud->bullets, std::make_pair(0, c.magazine));
        // Drops what the bar showed earlier, so the records below belong to this reload alone.
        hud->reloadBar.clear();
        Frames(c.framesToFill - 1);
        EXPECT_EQ(hud->bullets, std::make_pair(0, c.magazine)) << "empty until the reload ends";
        Frames(1);
        EXPECT_FALSE(gun.IsReloading());
        EXPECT_EQ(hud->bullets, std::make_pair(c.magazine, c.magazine));
        ASSERT_GE(hud->reloadBar.size(), 2u);
        EXPECT_EQ(hud->reloadBar.back(), std::make_pair(false, 0.0f));
        // Leaves out the last record, which hides the bar. With no reload time the fraction could
        // become 0 / 0, hence the NaN check.
        for (size_t i = 0; i + 1 < hud->reloadBar.size(); ++i) {
            auto [shown, fraction] = hud->reloadBar[i];
            EXPECT_TRUE(shown);
            EXPECT_FALSE(std::isnan(fraction));
            EXPECT_GE(fraction, 0.0f);
            EXPECT_LE(fraction, 1.0f);
            if (i > 0) EXPECT_LT(fraction, hud->reloadBar[i - 1].second) << "the fraction still to go";
        }
        if (c.reloadFactor == -1) EXPECT_EQ(hud->reloadBar.front().second, 0.0f) << "no reload time shows 0";
    }
}

// The stats change after the first frame and before the shot, so the record must be built from the
// values in force when the gun fires.
TEST_F(GunTest, OneShotSharesOneRecordBuiltFromTheStatBlock) {
    Frames(1);
    Gun& gun = MainGun();
    gun.SetFanning(3, 10, 0.8f);
    AvatarStats().Water = true;
    AvatarStats().ProjectileRipple = 2;
    gun.Fire();
    ASSERT_EQ(ProjectilesOut(), 3);
    std::vector<Projectile*> shots;
    // Projectiles waiting in the pool are inactive and are skipped here.
    Engine::World::Get().ForEachObject([&](Engine::Object& object) {
        if (auto* shot = object.GetComponent<Projectile>(); shot && object.ActiveInHierarchy())
            shots.push_back(shot);
    });
    ASSERT_EQ(shots.size(), 3u);
    const BulletData& data = shots[0]->Data();
    // Compares the shared record itself and not its contents, so equal copies would fail.
    for (Projectile* shot : shots) EXPECT_EQ(shot->SharedData(), shots[0]->SharedData());
    EXPECT_EQ(data._bulletKillTime, AvatarStats().ProjectileLifetime());
    EXPECT_EQ(data._damage, AvatarStats().Damage());
    EXPECT_EQ(data._hits, 1);
    EXPECT_EQ(data._speed, 6);
    EXPECT_TRUE(data._water);
    EXPECT_FALSE(data._fire);
    EXPECT_EQ(data._bulletRipple, 2);
    EXPECT_FLOAT_EQ(data._projectileSize, 0.2f);
    EXPECT_FLOAT_EQ(shots[0]->GetObject().LocalScale().x, 0.2f);
}

// The first round may create objects and fills the pools; the two after it must manage with what
// is there.
TEST_F(GunTest, WarmPoolsMakeNoObjectsForShotsHitsAndSplits) {
    Frames(1);
    Gun& gun = MainGun();
    gun.SetFanning(3, 10, 0.8f);
    AvatarStats().Water = true;
    AvatarStats().ProjectileRipple = 1;
    auto round = [&] {
        for (int shot = 0; shot < 3; ++shot) {
            Frames(20);
            gun.Fire();
        }
        // Every shot kills once: each splits into three.
        std::vector<Projectile*> out;
        // Collects first and hits afterwards, because a hit launches new projectiles that should
        // be neither walked over nor hit in the same pass.
        Engine::World::Get().ForEachObject([&](Engine::Object& object) {
            if (auto* p = object.GetComponent<Projectile>(); p && p->InFlight()) out.push_back(p);
        });
        for (Projectile* p : out) p->DidHit(true);
        Frames(4 * 60);  // everything runs out of life
        EXPECT_EQ(ProjectilesOut(), 0);
    };
    round();
    size_t objects = Engine::World::Get().LiveObjectCount();
    int made = pools->ProjectilePool->CountAll();
    round();
    round();
    EXPECT_EQ(Engine::World::Get().LiveObjectCount(), objects);
    EXPECT_EQ(pools->ProjectilePool->CountAll(), made);
    // A projectile that was never returned would leave the idle count short of the number made,
    // and one returned twice would push it above.
    EXPECT_EQ(pools->ProjectilePool->IdleCount(), made) << "every projectile went back once";
}

}  // namespace
}  // namespace RunTesting
