/*
 * Checks how a character's base numbers, a gun's base numbers and later rises combine into the
 * values Stats reports. The fixture gives a test one fresh Stats component; the test feeds it
 * through SetStats, raises values through AddStat or AddSkill and reads them back through getters
 * or the text sheet. The type of the amount picks the form of AddStat, so 2 and 0.5f can land on
 * different parts of the same stat, and some stats ignore one form or both. Rises pile up in the
 * component, so loops over cases call SetUp again before each case.
 */
#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/avatar/Stats.h"
#include "game/skills/SkillData.h"

using namespace Morvanthel;

namespace {

struct StatsTest : ::testing::Test {
    void SetUp() override {
        // Loops call SetUp in the middle of a test, when a world is already up, so the old one has
        // to go before Get() and CreateObject build the next.
        Engine::World::Shutdown();
        stats = &Engine::World::Get().CreateObject("Avatar").AddComponent<Stats>();
    }
    void TearDown() override { Engine::World::Shutdown(); }
    // Not owned: the component sits on an object of the world, so this pointer is good only until
    // the next Shutdown, and SetUp replaces it.
    Stats* stats = nullptr;
};

TEST_F(StatsTest, FreshBlockWithDefaultAssetsClampsItsWholeNumbers) {
    GunData gun;
    // Zeros are set on purpose to reach the lower limit: magazine and piercing then read 1, while
    // the critical hit rate below may stay at 0.
    gun._baseBullets = 0;
    gun._baseHits = 0;
    stats->SetStats(CharacterData{}, gun);
    EXPECT_EQ(stats->ProjectileCount(), 1) << "a magazine of 0 reads as 1";
    EXPECT_EQ(stats->ProjectilePiercing(), 1);
    EXPECT_EQ(stats->Stamina(), 1) << "nothing sets the stamina base";
    EXPECT_EQ(stats->CriticalHitRate(), 0);
    EXPECT_EQ(stats->Hp(), 3);
    EXPECT_EQ(stats->Damage(), 2) << "character 0 plus gun 2";
    EXPECT_FLOAT_EQ(stats->MagnetPower(), 3);
    EXPECT_FLOAT_EQ(stats->XpMultiplier(), 1);
    EXPECT_FLOAT_EQ(stats->FireRate(), 5);
    EXPECT_FLOAT_EQ(stats->ProjectileSpread(), 10);
    EXPECT_FLOAT_EQ(stats->ProjectileSize(), 0.2f);
    EXPECT_FLOAT_EQ(stats->RollSpeed(), 1.6f);
    EXPECT_FLOAT_EQ(stats->ProjectileHoming(), 145);
    EXPECT_FLOAT_EQ(stats->CriticalHitIncrease(), 1.2f);
    EXPECT_FLOAT_EQ(stats->KnockbackActivationRate(), 10);
    EXPECT_EQ(stats->Zoom(), 23);
    EXPECT_FLOAT_EQ(stats->Darkness(), 0.55f);

    // An int amount, so it is added to the base: 3 + 20 = 23, which is cut to 10.
    stats->AddStat(StatNames::Hp, 20);
    EXPECT_EQ(stats->Hp(), 10) << "hit points never exceed 10";
    // Far enough down to pass the lower limit whether the rise counts from the 23 or from the
    // capped 10; the result is held at 1, never 0 or less.
    stats->AddStat(StatNames::Hp, -40);
    EXPECT_EQ(stats->Hp(), 1);
    // The upper limit for piercing is 99, not the 10 that holds for hit points.
    stats->AddStat(StatNames::ProjectilePiercing, 500);
    EXPECT_EQ(stats->ProjectilePiercing(), 99);
    stats->AddStat(StatNames::ProjectileNumber, -5);
    EXPECT_EQ(stats->ProjectileNumber(), 1);
}

TEST_F(StatsTest, DamageRoundsHalvesToEvenAndMultipliersGrowByAddition) {
    GunData gun;
    gun._baseDamage = 3;
    // With a base of 3, a rise of 0.5 gives 3 x 1.5 = 4.5, which goes to the even 4 where rounding
    // halves up would give 5. A rise of 0.833 gives 5.499 and so 5. A rise of -1 makes the factor
    // 0, and the damage of 0 is lifted to 1.
    struct Case {
        float rise;
        int damage;
    } cases[] = {{0, 3}, {0.5f, 4}, {0.833f, 5}, {-1, 1}};
    for (auto& c : cases) {
        // Without a fresh component the rises would add up: the third case would see a factor of 1
        // + 0.5 + 0.833 = 2.333 and a damage of 7 instead of 5.
        SetUp();
        stats->SetStats(CharacterData{}, gun);
        stats->AddStat(StatNames::ProjectileDamage, c.rise);
        EXPECT_EQ(stats->Damage(), c.damage) << "multiplier 1 + " << c.rise;
    }
    SetUp();
    CharacterData character;
    character._baseSpeed = 2;
    stats->SetStats(character, gun);
    stats->AddStat(StatNames::Speed, 0.1f);
    stats->AddStat(StatNames::Speed, 0.1f);
    EXPECT_FLOAT_EQ(stats->MovementSpeed(), 2 * 1.2f) << "two rises of 0.1 make 1.2, not 1.21";
    // The int form of Speed goes to the same factor as the float form, so 1.2 + 1 = 2.2 and the
    // speed is 4.4; added to the base it would be (2 + 1) x 1.2 = 3.6.
    stats->AddStat(StatNames::Speed, 1);
    EXPECT_FLOAT_EQ(stats->MovementSpeed(), 2 * 2.2f) << "the whole-number form adds to the factor";
    // Here the int goes to the base instead: (3 + 2) x 1 = 5. Added to the factor it would give 3
    // x 3 = 9.
    stats->AddStat(StatNames::ProjectileDamage, 2);
    EXPECT_EQ(stats->Damage(), 5) << "the whole-number form of damage is an addition";
}

TEST_F(StatsTest, EachFormOfAddStatReachesItsOwnTarget) {
    stats->SetStats(CharacterData{}, GunData{});
    using Read = std::function<double(const Stats&)>;
    // The two results show where each form lands. FireRate goes 5 x 1.5 = 7.5, then 5 x 3.5 =
    // 17.5, so both forms raise the factor. ProjectileSpread goes 10 x 1.5 = 15, then (10 + 2) x
    // 1.5 = 18, so the int raises the base. Two equal numbers, as for MagnetPower, mean the int
    // form is ignored.
    struct Case {
        StatNames stat;
        // Turns every getter or plain member into a double, so int, float and field reads fit one
        // table.
        Read read;
        double afterFloat;  ///< After the float form with 0.5.
        double afterInt;    ///< After that and the whole-number form with 2.
    } cases[] = {
        {StatNames::FireRate, [](auto& s) { return s.FireRate(); }, 7.5, 17.5},
        {StatNames::ProjectileCount, [](auto& s) { return s.ProjectileCount(); }, 1, 2},
        {StatNames::ProjectileSpread, [](auto& s) { return s.ProjectileSpread(); }, 15, 18},
        {StatNames::ProjectileBounce, [](auto& s) { return s.ProjectileBounce; }, 0.5, 0.5},
        {StatNames::MagnetPower, [](auto& s) { return s.MagnetPower(); }, 4.5, 4.5},
        {StatNames::XpGain, [](auto& s) { return s.XpMultiplier(); }, 1.5, 1.5},
        {StatNames::BurnActivationRate, [](auto& s) { return s.BurnActivationRate(); }, 0.5, 0.5},
        {StatNames::ZapActivationRate, [](auto& s) { return s.ZapActivationRate(); }, 0.5, 0.5},
        {StatNames::ShieldRegenSpeed, [](auto& s) { return s.ShieldRespawn(); }, 4.5, 4.5},
        {StatNames::BurnFieldRate, [](auto& s) { return s.BurnFieldActivationRate(); }, 15, 15},
        {StatNames::BurnDamage, [](auto& s) { return s.FireDamage(); }, 30, 32},
        {StatNames::ProjectileKillSpeed, [](auto& s) { return s.ProjectileLifetime(); }, 4.5, 4.5},
        {StatNames::ProjectileRipple, [](auto& s) { return s.ProjectileRipple; }, 0, 2},
        {StatNames::Stamina, [](auto& s) { return s.Stamina(); }, 1, 2},
        {StatNames::CriticalHitRate, [](auto& s) { return s.CriticalHitRate(); }, 0.5, 0.5},
        {StatNames::ExplosiveRank, [](auto& s) { return s.ExplosiveRank(); }, 0, 2},
        {StatNames::Zoom, [](auto& s) { return s.Zoom(); }, 23, 25},
        {StatNames::Darkness, [](auto& s) { return s.Darkness(); }, 1.05, 1.05},
        {StatNames::EarthBall, [](auto& s) { return s.EarthBall(); }, 0, 2},
        {StatNames::WaterBall, [](auto& s) { return s.WaterBall(); }, 0, 2},
        {StatNames::Size, [](auto& s) { return s.Size(); }, 1.5, 1.5},
    };
    for (auto& c : cases) {
        SetUp();
        stats->SetStats(CharacterData{}, GunData{});
        // The float form must run first and the int form on top of it without a reset, because
        // afterInt counts both.
        stats->AddStat(c.stat, 0.5f);
        // Compared with a tolerance, since float sums such as 0.55f + 0.5f are not exactly the
        // double 1.05.
        EXPECT_NEAR(c.read(*stats), c.afterFloat, 1e-5) << StatName(c.stat) << " float form";
        stats->AddStat(c.stat, 2);
        EXPECT_NEAR(c.read(*stats), c.afterInt, 1e-5) << StatName(c.stat) << " whole-number form";
    }
}

TEST_F(StatsTest, StatsWithoutTargetChangeNothing) {
    stats->SetStats(CharacterData{}, GunData{});
    // The whole sheet serves as a snapshot, so a rise that strays into some other printed value is
    // caught too. Giving one of these three stats a target means taking it out of this test.
    std::string before = stats->GetStats();
    for (auto stat : {StatNames::MagicDamage, StatNames::ProjectileSpeed, StatNames::StaminaRegenSpeed}) {
        stats->AddStat(stat, 0.5f);
        stats->AddStat(stat, 3);
    }
    EXPECT_EQ(stats->GetStats(), before);
    EXPECT_FLOAT_EQ(stats->ProjectileSpeed(), 5);
    EXPECT_FLOAT_EQ(stats->StaminaRegenSpeed(), 0);
}

TEST_F(StatsTest, HpAdditionAsksTheAvatarToHealOnce) {
    int heals = 0;
    stats->HpAdded().Add([&] { ++heals; });
    // Only the int form of Hp calls the listener. The float form neither calls it nor changes the
    // value, which stays at 3 + 1 = 4, and Stamina does not reach it at all.
    stats->AddStat(StatNames::Hp, 1);
    stats->AddStat(StatNames::Hp, 0.5f);
    stats->AddStat(StatNames::Stamina, 1);
    EXPECT_EQ(heals, 1);
    EXPECT_EQ(stats->Hp(), 4);
}

TEST_F(StatsTest, DamageTypesAndSpecialFlags) {
    stats->SetStats(CharacterData{}, GunData{});
    // Raises fire from 30 to 35 and must leave aether at its 30, so the two don't share a number.
    stats->AddStat(StatNames::BurnDamage, 5);
    EXPECT_EQ(stats->GetDamageType(DamageType::Normal), 2);
    EXPECT_EQ(stats->GetDamageType(DamageType::Fire), 35);
    EXPECT_EQ(stats->GetDamageType(DamageType::Aether), 30);
    EXPECT_EQ(stats->GetDamageType(DamageType::Summon), 0);
    EXPECT_EQ(stats->GetDamageType(DamageType(42)), 0);

    // Holds pointers rather than copies, so raised() sees the flags as they are at the time of the
    // call. A flag missing from this list is not counted, so a new one belongs here too.
    std::vector<bool*> flags = {&stats->Shield,     &stats->Totem,     &stats->Fire,
                                &stats->Earth,      &stats->Water,     &stats->Air,
                                &stats->AirZap,     &stats->SpikeRoll, &stats->AirRoll,
                                &stats->Backshot,   &stats->Dodge,     &stats->HiddenSkills,
                                &stats->ToTheMoon,  &stats->StoneWall, &stats->InvertedControls,
                                &stats->ShieldFire, &stats->FireBlast, &stats->BlastResistance};
    auto raised = [&] { return int(std::count_if(flags.begin(), flags.end(), [](bool* f) { return *f; })); };
    for (auto avatarOnly :
         {SpecialSkills::None, SpecialSkills::FireLaser, SpecialSkills::FireBall, SpecialSkills::FireSummon,
          SpecialSkills::EarthMines, SpecialSkills::AirUltimate, SpecialSkills::AirSummon, SpecialSkills(10)})
        stats->AddSpecialSkill(avatarOnly);
    EXPECT_EQ(raised(), 0) << "skills the avatar handles set no flag";
    stats->AddSpecialSkill(SpecialSkills::AirZap);
    stats->AddSpecialSkill(SpecialSkills::StoneWall);
    stats->AddSpecialSkill(SpecialSkills::Shield);
    EXPECT_TRUE(stats->AirZap && stats->StoneWall && stats->Shield);
    // Together with the three named flags above, a count of exactly 3 shows that no skill raised a
    // second flag on the side.
    EXPECT_EQ(raised(), 3);
}

TEST_F(StatsTest, AddSkillAppliesSpecialThenMultipliersThenAdditions) {
    stats->SetStats(CharacterData{}, GunData{});
    SkillData skill;
    // The first list takes float rises for the factor, the second whole numbers for the base. As
    // they land in different places, damage is 1.5 x (2 + 2) = 6, not 1.5 x 2 + 2 = 5.
    skill.Set("Ember", SpecialSkills::Fire, {{StatNames::ProjectileDamage, 0.5f}},
              {{StatNames::ProjectileDamage, 2}, {StatNames::ProjectileNumber, 2}});
    stats->AddSkill(skill);
    EXPECT_TRUE(stats->Fire);
    EXPECT_EQ(stats->Damage(), 6) << "1.5 x (2 + 2)";
    EXPECT_EQ(stats->ProjectileNumber(), 3);

    SkillData bare;  // neither list
    bare.Set("Nothing", SpecialSkills::None);
    std::string before = stats->GetStats();
    stats->AddSkill(bare);
    EXPECT_EQ(stats->GetStats(), before);
}

TEST_F(StatsTest, SheetShowsHowNumbersComeAbout) {
    GunData gun;
    gun._baseBullets = 6;
    stats->SetStats(CharacterData{}, gun);
    stats->AddStat(StatNames::ProjectileDamage, 0.5f);
    stats->AddStat(StatNames::ProjectileCount, 2);
    std::string sheet = stats->GetStats();
    // Searching backwards from position 0 can only match at the very start, so this tests for a
    // prefix. The damage line reads as (2 + 0) x 1.5 = 3, although it is printed without brackets.
    EXPECT_EQ(sheet.rfind("Hp: 3 = 3 + 0\nDamage: 3 = 2 + 0 x 1.5\nMovement Speed: 0 = 0 x 1\n"
                          "Xp Gain: 1 = 1 x 1%\n",
                          0),
              0u)
        << sheet;
    // Each fragment spans several lines, which pins their order, indentation and headings within a
    // section.
    for (auto line : {"\nGun\n  ReloadSpeed: 0s = 0 x 1\n  FireRate: 5s = 5 x 1\n  Magazine: 8 = 6 + 2\n",
                      "\nProjectiles: \n  Speed: 5 = 5 x 1\n  Lifetime: 3s = 3 x 1\n  Count: 1 = 1 + 0\n",
                      "  Size: 0.2 = 0.2 x 1\nAilments\n"})
        EXPECT_NE(sheet.find(line), std::string::npos) << line << "\n in\n" << sheet;
    // Catches a line added or dropped between the fragments checked above.
    EXPECT_EQ(std::count(sheet.begin(), sheet.end(), '\n'), 23) << "23 lines";
}

}  // namespace
