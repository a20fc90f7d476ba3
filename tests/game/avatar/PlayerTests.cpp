/*
 * Drives the avatar through frames, held inputs and direct trigger calls, and reads the outcome
 * from its own state and from the test camera, HUD and run around it. Time runs at 60 frames a
 * second, so frame counts stand for seconds: 120 frames are 2 s. Several checks sit a frame or two
 * either side of a timer's end. Most table tests rebuild the fixture for each case, but the facing
 * and aiming tables run on one avatar, because their cases build on the state left by the case
 * before.
 */
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audience/Invader.h"
#include "game/avatar/AvatarCompanions.h"
#include "game/avatar/TopDownMovement.h"
#include "game/skills/XpOrb.h"
#include "game/weapons/RunFixture.h"

namespace RunTesting {
namespace {

using PlayerTest = RunTest;

// Read from the physics body, so it shows the speed after slowdown, roll and inversion. The avatar
// must carry a Rigidbody2D.
glm::vec2 Velocity(const Player& player) {
    return player.GetObject().GetComponent<Engine::Rigidbody2D>()->Velocity();
}

// The test steps no frame of its own, so these are the values that waking leaves behind.
TEST_F(PlayerTest, WakingSetsUpTheGunsTheHitPointsAndAnEmptyReload) {
    EXPECT_EQ(camera->initialized, 1);
    EXPECT_EQ(camera->snapped, 1);
    EXPECT_EQ(player->State(), Player::GameState::Restarting);
    EXPECT_EQ(player->HP, 3);
    EXPECT_EQ(hud->hp, std::make_pair(3, 3));
    EXPECT_FALSE(hud->gameOver);
    EXPECT_EQ(hud->resets, 1);
    EXPECT_EQ(player->Level(), 1);
    EXPECT_EQ(player->XpTargetValue(), 1000);
    EXPECT_EQ(MainGun().GunMouths().size(), 1u);
    EXPECT_EQ(player->BackshotGun()->GunMouths().size(), 1u);
    EXPECT_EQ(player->BackshotGun()->Bullets, Player::EndlessMagazine);
    EXPECT_EQ(player->ShieldGun()->GunMouths().size(), 6u);
    EXPECT_EQ(AvatarStats().Stamina(), 1) << "nothing raises the base stamina";
    EXPECT_TRUE(player->Damagers.empty());
}

TEST_F(PlayerTest, StaminaStartsAtZeroAndRisesOnePerFrameFromTheSecondFrame) {
    AvatarStats().AddStat(StatNames::Stamina, 30);
    EXPECT_EQ(player->StaminaLeft(), 0);
    Frames(1);
    EXPECT_EQ(player->StaminaLeft(), 0) << "the first frame spends the start delay";
    Frames(1);
    EXPECT_EQ(player->StaminaLeft(), 1);
    // One point is there already and 40 more frames could make it 41, so stopping at 30 shows the
    // cap.
    Frames(40);
    EXPECT_EQ(player->StaminaLeft(), 30) << "up to the maximum";
    EXPECT_FLOAT_EQ(hud->stamina, 1);
}

TEST_F(PlayerTest, RollsNeedDodgeAndStaminaAndCostFortyFive) {
    AvatarStats().AddStat(StatNames::Stamina, 30);
    // One frame goes to the start delay and the other 34 could each add a point, so stamina is
    // full at 30.
    Frames(35);
    player->Roll(true);
    EXPECT_FALSE(player->IsRolling()) << "without Dodge the run input never rolls";

    AvatarStats().Dodge = true;
    AvatarStats().SpikeRoll = true;
    player->Roll(false);
    EXPECT_FALSE(player->IsRolling()) << "only a started press rolls";
    input->_run.Raise(true);
    ASSERT_TRUE(player->IsRolling()) << "the avatar listens to the run list";
    // The cost of 45 is taken from 30 and held at 0 instead of going to -15, which is why any
    // point at all is enough to roll.
    EXPECT_EQ(player->StaminaLeft(), 0) << "30 stamina still allows a roll, leaving 0";
    EXPECT_FLOAT_EQ(player->StaminaDelay(), 2);
    auto* trigger = player->GetObject().GetComponent<Engine::CircleCollider2D>();
    // With the trigger off, physics reports no contacts through it during a roll. EndRoll must
    // turn it on again, or the avatar would stay out of reach.
    EXPECT_FALSE(trigger->Enabled());
    Engine::Object& spike = *player->GetObject().Find("SpikeRoll");
    Engine::Object& fire = *player->GetObject().Find("FireRoll");
    EXPECT_TRUE(spike.ActiveSelf());
    EXPECT_FALSE(fire.ActiveSelf());

    player->EndRoll();
    EXPECT_FALSE(player->IsRolling());
    EXPECT_TRUE(trigger->Enabled());
    EXPECT_FALSE(spike.ActiveSelf());
    player->Roll(true);
    EXPECT_FALSE(player->IsRolling()) << "no stamina, no roll";
    Frames(120);
    EXPECT_EQ(player->StaminaLeft(), 0) << "two seconds before regeneration resumes";
    // Two more frames bring one point and not two, because one of them still goes to the rest of
    // the delay.
    Frames(2);
    EXPECT_EQ(player->StaminaLeft(), 1);
    player->Roll(true);
    EXPECT_TRUE(player->IsRolling()) << "one point regenerated is enough";
}

TEST_F(PlayerTest, ARollWithReloadRollFinishesARunningReload) {
    AvatarStats().Dodge = true;
    AvatarStats().ReloadRoll = true;
    Frames(5);
    // The magazine holds 3 and the gun needs time between shots, hence the 20 frames. The third
    // shot empties it and starts the reload by itself.
    for (int shot = 0; shot < 3; ++shot) {
        Frames(20);
        MainGun().Fire();
    }
    ASSERT_TRUE(MainGun().IsReloading());
    // The roll refills the magazine at once; no frame passes before the checks.
    player->Roll(true);
    EXPECT_FALSE(MainGun().IsReloading());
    EXPECT_EQ(MainGun().Bullets, 3);
}

TEST_F(PlayerTest, WalkingSpeedFollowsShotsRollsAndInversion) {
    struct Case {
        const char* name;
        bool shoot, roll, inverted;
        glm::vec2 expected;
    };
    // Walking speed is 4. A roll multiplies it by 1.6, giving 6.4. A shot cuts it to 1, and that
    // wins over the roll, since 1 is expected in both shot cases. Inversion turns the sign.
    const Case cases[] = {
        {"walking", false, false, false, {4, 0}},   {"after a shot", true, false, false, {1, 0}},
        {"rolling", false, true, false, {6.4f, 0}}, {"after a shot while rolling", true, true, false, {1, 0}},
        {"inverted", false, false, true, {-4, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        AvatarStats().Dodge = true;
        AvatarStats().InvertedControls = c.inverted;
        Frames(2);
        Hold("move", true, {1, 0});
        if (c.shoot) MainGun().Fire();
        if (c.roll) player->DoRoll();
        Frames(1);
        EXPECT_NEAR(Velocity(*player).x, c.expected.x, 1e-4f);
        EXPECT_NEAR(Velocity(*player).y, c.expected.y, 1e-4f);
    }
    Frames(20);
    EXPECT_NEAR(Velocity(*player).x, -4, 1e-4f) << "the slowdown lasts 0.3 s";
}

TEST_F(PlayerTest, TheFacingFollowsHorizontalInputAndStaysWhenStandingStill) {
    Frames(1);
    auto* sprite = player->GetObject().GetComponent<Engine::SpriteRenderer>();
    // The order matters, since each facing builds on the last. An input of 0.01 is too small to
    // turn the sprite, so after -1 it stays mirrored, yet it still moves the avatar at 0.01 * 4 =
    // 0.04.
    const std::pair<float, bool> steps[] = {{-1, true}, {0, true},       {0.01f, true},
                                            {1, false}, {-0.01f, false}, {0, false}};
    for (auto [x, mirrored] : steps) {
        SCOPED_TRACE(x);
        Hold("move", true, {x, 0});
        Frames(1);
        EXPECT_EQ(sprite->FlipX(), mirrored);
        EXPECT_NEAR(Velocity(*player).x, x * 4, 1e-4f);
    }
}

TEST_F(PlayerTest, ContactsHurtRemoveOrSpareByWhatTouches) {
    struct Case {
        const char* name;
        bool boss, shield, rolling;
        const char* invader;
        int hp;
        bool removed;
        const char* damager;
    };
    // A shield takes the hit: hit points stay at 3 and no damager is noted, but the enemy is still
    // removed. A boss hurts and stays. A roll leaves both sides alone. An invader's name is noted
    // in place of the enemy's own, with its markup kept.
    const Case cases[] = {
        {"an enemy", false, false, false, nullptr, 2, true, "Slime"},
        {"an enemy against the shield", false, true, false, nullptr, 3, true, nullptr},
        {"a boss", true, false, false, nullptr, 2, false, "Slime"},
        {"an enemy while rolling", false, false, true, nullptr, 3, false, nullptr},
        {"a chatter's invader", false, false, false, "<b>chatter</b>", 2, true, "<b>chatter</b>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Frames(1);
        // Placed 10 units away so that physics makes no contact of its own; the test calls the
        // trigger handler by hand.
        Engine::Object& enemy = Engine::Content::Instantiate("enemy", nullptr, glm::vec3(10, 0, 0));
        auto* actor = enemy.GetComponent<TestEnemy>();
        actor->boss = c.boss;
        if (c.invader) enemy.AddComponent<Invader>().SetInvader(c.invader);
        if (c.shield) player->SetShield(true);
        // DoRoll starts the roll directly. Roll would refuse here, because Dodge is not set.
        if (c.rolling) player->DoRoll();
        player->OnTriggerEnter2D(*enemy.GetComponent<Engine::Collider2D>());
        EXPECT_EQ(player->HP, c.hp);
        EXPECT_EQ(actor->removed, c.removed ? 1 : 0);
        EXPECT_EQ(player->Damagers,
                  c.damager ? std::vector<std::string>{c.damager} : std::vector<std::string>{});
        EXPECT_FALSE(player->ShieldUp());
        // A hit taken by the shield starts the immunity as well, while a roll leaves the timer
        // below zero.
        if (c.rolling)
            EXPECT_LT(player->HitTimer(), 0) << "a rolling avatar is not hit at all";
        else
            EXPECT_FLOAT_EQ(player->HitTimer(), Player::HitImmunitySeconds);
        // In the rolling case it is the roll, still going on, that spares the avatar, not the
        // immunity.
        player->OnTriggerEnter2D(*enemy.GetComponent<Engine::Collider2D>());
        EXPECT_EQ(player->HP, c.hp) << "immune for two seconds after a hit";
    }
}

TEST_F(PlayerTest, ShotsAndBlastsHurtUnlessSpentOrResisted) {
    Frames(1);
    Projectile* shot = pools->RedProjectilePool->Take().Get();
    BulletData data;
    data._hits = 2;
    shot->Setup(std::make_shared<BulletData>(data), {}, pools->RedProjectilePool, nullptr);
    player->OnTriggerEnter2D(*shot->GetObject().GetComponent<Engine::Collider2D>());
    EXPECT_EQ(player->HP, 2);
    EXPECT_EQ(shot->Hits, 1) << "the shot was told of its hit";

    // 130 frames outlast the 2 s of immunity, so the next contact is harmless because the shot is
    // spent and not because the avatar is immune.
    Frames(130);
    shot->Hits = 0;  // spent, but its contact was queued before it broke
    player->OnTriggerEnter2D(*shot->GetObject().GetComponent<Engine::Collider2D>());
    EXPECT_EQ(player->HP, 2) << "a spent shot hurts no more";
    EXPECT_EQ(shot->Hits, 0);

    Engine::Object& blast = Engine::World::Get().CreateObject("Blast");
    blast.AddComponent<Engine::CircleCollider2D>().SetIsTrigger(true);
    blast.AddComponent<TestBlast>();
    AvatarStats().BlastResistance = true;
    player->OnTriggerEnter2D(*blast.GetComponent<Engine::Collider2D>());
    EXPECT_EQ(player->HP, 2) << "blast resistance";
    AvatarStats().BlastResistance = false;
    // This hurts without any wait, so neither the spent shot nor the resisted blast started an
    // immunity.
    player->OnTriggerEnter2D(*blast.GetComponent<Engine::Collider2D>());
    EXPECT_EQ(player->HP, 1);
}

TEST_F(PlayerTest, TheLastHitPointEndsTheRunOnce) {
    Frames(1);
    Engine::Object& enemy = Engine::Content::Instantiate("enemy", nullptr, glm::vec3(10, 0, 0));
    auto& collider = *enemy.GetComponent<Engine::Collider2D>();
    // 121 frames are one more than the 2 s of immunity, so each of the three contacts counts and 3
    // hit points go down to 0.
    for (int hit = 0; hit < 3; ++hit) {
        player->OnTriggerEnter2D(collider);
        Frames(121);
    }
    EXPECT_EQ(player->HP, 0);
    EXPECT_TRUE(player->IsDead);
    EXPECT_EQ(player->State(), Player::GameState::Dead);
    EXPECT_EQ(run->deaths, 1);
    player->OnTriggerEnter2D(collider);
    EXPECT_EQ(run->deaths, 1) << "a dead avatar takes no contacts";
    // One name is kept per hit, duplicates included, and the contact after death added no fourth.
    EXPECT_EQ(player->Damagers, (std::vector<std::string>{"Slime", "Slime", "Slime"}));
}

TEST_F(PlayerTest, TheShieldComesBackAndTheEarthPulseRepeats) {
    AvatarStats().Shield = true;
    AvatarStats().Earth = true;
    player->SetShield(true);
    Frames(1);
    auto* knockback = player->GetObject().Find("Knockback");
    EXPECT_TRUE(knockback->ActiveSelf()) << "the first pulse comes at once";
    // With the frame before, 14 frames or 0.23 s have passed, just beyond the end of the pulse.
    Frames(13);
    EXPECT_FALSE(knockback->ActiveSelf()) << "a pulse shows for 0.2 s";
    Engine::Object& enemy = Engine::Content::Instantiate("enemy", nullptr, glm::vec3(10, 0, 0));
    player->OnTriggerEnter2D(*enemy.GetComponent<Engine::Collider2D>());
    ASSERT_FALSE(player->ShieldUp());
    EXPECT_TRUE(player->GetObject().Find("Shield")->ActiveSelf() == false);
    // Three seconds are 180 frames: after 179 the shield is still down, after 181 it is up.
    Frames(179);
    EXPECT_FALSE(player->ShieldUp());
    Frames(2);
    EXPECT_TRUE(player->ShieldUp()) << "back after 3 s";
    EXPECT_TRUE(player->GetObject().Find("Shield")->ActiveSelf());
    // The pulse timer counts down from 10 s, and 1 + 13 + 179 + 2 = 195 frames have passed, so 10
    // - 3.25 = 6.75 s remain until the next pulse.
    EXPECT_NEAR(player->KnockbackActivationTimer(), 10 - 195 / 60.0f, 0.05f);
}

TEST_F(PlayerTest, ThePauseStopsTheAvatarButNotItsGunsTimers) {
    // The high maximum keeps stamina rising when the pause begins. At the cap, an unchanged value
    // would prove nothing.
    AvatarStats().AddStat(StatNames::Stamina, 99);
    Frames(10);
    MainGun().Fire();
    int stamina = player->StaminaLeft();
    float fireTimer = MainGun().FireRateTimer();
    // Fire and movement stay held through the pause, so that the lack of shots and motion is the
    // pause's doing.
    Press("fire", true);
    Hold("move", true, {1, 0});
    // The call works as a toggle: the same Pause(true) opens the pause here and ends it further
    // down.
    player->Pause(true);
    EXPECT_TRUE(Core::PauseManager::Pause);
    EXPECT_TRUE(hud->pauseScreen);
    Frames(30);
    EXPECT_EQ(player->StaminaLeft(), stamina);
    EXPECT_EQ(ProjectilesOut(), 1) << "no shots in the pause";
    EXPECT_LT(MainGun().FireRateTimer(), fireTimer) << "the fire-rate timer keeps running";
    EXPECT_NEAR(glm::length(Velocity(*player)), 0, 1e-4f);
    player->Pause(true);
    EXPECT_FALSE(Core::PauseManager::Pause);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), Player::ResumeTimeScale);
    Press("fire", false);
    Frames(50);
    // The scale grows as long as it is below 1, so the last step goes from 0.99 to 1.01. It then
    // stays there, which the extra frame confirms.
    EXPECT_NEAR(Engine::Time::TimeScale(), 1.01f, 1e-4f) << "0.02 more each frame until it reaches 1";
    Frames(1);
    EXPECT_NEAR(Engine::Time::TimeScale(), 1.01f, 1e-4f);
}

TEST_F(PlayerTest, HoldingFireShootsThroughTheInputHandler) {
    Frames(2);
    Press("shoulderl", true);
    Frames(1);
    EXPECT_EQ(ProjectilesOut(), 1);
    Press("shoulderl", false);
    // The wait lets the gun recover, so alternative fire fails for want of precision aim and not
    // because of the fire rate.
    Frames(20);
    Press("altfire", true);
    Frames(1);
    EXPECT_EQ(ProjectilesOut(), 1) << "alternative fire shoots only with precision aim";
    Press("altfire", false);
    AvatarStats().Backshot = true;
    Press("fire", true);
    Frames(1);
    EXPECT_EQ(ProjectilesOut(), 3) << "the back gun fires with every shot";
}

TEST_F(PlayerTest, OrbsFillTheBarAndALevelNeedsMoreEachTime) {
    struct Case {
        GameMode mode;
        int perOrb;
    };
    for (auto [mode, perOrb] :
         {Case{GameMode::Endless, 100}, Case{GameMode::Short, 180}, Case{GameMode::Long, 75}}) {
        SCOPED_TRACE(perOrb);
        TearDown();
        SetUp();
        run->mode = mode;
        int damage = AvatarStats().Damage();
        int orbs = 0;
        // The bound of 100 ends the loop if the level never rises.
        while (player->Level() == 1 && orbs < 100) {
            XpOrb* orb = pools->XpPool->Take().Get();
            ASSERT_TRUE(orb);
            player->AddXp(*orb);
            EXPECT_TRUE(orb->IsTaken);
            player->AddXp(*orb);  // a taken orb is ignored
            ++orbs;
        }
        // This is a division rounded up. At 180 an orb, (1000 + 180 - 1) / 180 gives 6 orbs, worth
        // 1080, and the 80 above the target are dropped.
        EXPECT_EQ(orbs, (1000 + perOrb - 1) / perOrb);
        EXPECT_EQ(player->Xp(), 0) << "experience beyond the target is lost";
        EXPECT_EQ(player->XpTargetValue(), 1600);
        EXPECT_EQ(run->levelUps, 1);
        EXPECT_EQ(AvatarStats().Damage(), damage + 2);
        // Each taken orb is back before the next Take, so the same one serves every round. More
        // than one idle orb would mean that the pool had to make another.
        EXPECT_EQ(pools->XpPool->IdleCount(), 1) << "one orb went round the pool";
    }
}

}  // namespace
}  // namespace RunTesting

namespace RunTesting {
namespace {

// Builds a skill in memory, so a test can pick its effects without a content asset.
std::shared_ptr<SkillData> Skill(SpecialSkills special, std::vector<StatMultiplier> multipliers = {},
                                 std::vector<StatAddition> additions = {}) {
    auto skill = std::make_shared<SkillData>();
    skill->Set("Test skill", special, std::move(multipliers), std::move(additions));
    return skill;
}

TEST_F(PlayerTest, ASkillReLaysTheFanAndFollowsTheNewNumbers) {
    Frames(1);
    StatAddition mouths;
    mouths.stat = StatNames::ProjectileNumber;
    mouths.addition = 2;
    StatMultiplier size;
    size.stat = StatNames::Size;
    size.multiplier = 0.5f;
    // The addition gives 1 + 2 = 3 gun mouths. The multiplier is a share on top, so 0.5 makes the
    // avatar 1 + 0.5 = 1.5 times its size.
    player->DoSkillUpdate(Skill(SpecialSkills::Shield, {size}, {mouths}));
    EXPECT_EQ(MainGun().GunMouths().size(), 3u);
    EXPECT_EQ(hud->bullets, std::make_pair(3, 3));
    EXPECT_TRUE(player->ShieldUp());
    EXPECT_FLOAT_EQ(player->GetObject().LocalScale().x, 1.5f);
    EXPECT_EQ(camera->zoom, 23);
    EXPECT_EQ(hud->staminaWidth, 1);
    EXPECT_TRUE(player->GetObject().Find("Knockback")->ActiveSelf()) << "a skill fires the knockback pulse";
}

TEST_F(PlayerTest, TheAirUltimateFiresItsFanAtEveryReload) {
    Frames(1);
    player->DoSkillUpdate(Skill(SpecialSkills::AirUltimate));
    ASSERT_EQ(player->AirGun()->GunMouths().size(), 6u);
    for (int shot = 0; shot < 3; ++shot) {
        Frames(20);
        MainGun().Fire();
    }
    // The third shot empties the magazine, and the reload it starts fires all six mouths of the
    // air gun, with the three earlier shots still out.
    EXPECT_EQ(ProjectilesOut(), 3 + 6) << "the reload started and the air gun answered";
}

TEST_F(PlayerTest, FoodFromTheHubIsAppliedWhenTheRunStarts) {
    auto item = std::make_shared<Halvo::Inventory::InventoryItem>();
    StatAddition stamina;
    stamina.stat = StatNames::Stamina;
    stamina.addition = 50;
    item->Effect = Skill(SpecialSkills::Dodge, {}, {stamina});
    // The fixture's avatar has to go first, because the food must be in the run before an avatar
    // takes its first step.
    Engine::World::Get().Destroy(player->GetObject());
    Frames(1);
    // An item with an effect, an item without one, and a slot with no item. The last two must be
    // passed over without harm.
    run->food = {Halvo::Inventory::InventorySlot(item, 1),
                 Halvo::Inventory::InventorySlot(std::make_shared<Halvo::Inventory::InventoryItem>(), 1),
                 Halvo::Inventory::InventorySlot(nullptr, 2)};
    MakeAvatar();
    EXPECT_EQ(AvatarStats().Stamina(), 1) << "not before the first step";
    Frames(1);
    // The result is 50 and not 51: the addition does not go on top of the 1 seen before.
    EXPECT_EQ(AvatarStats().Stamina(), 50);
    EXPECT_TRUE(AvatarStats().Dodge);
    EXPECT_NE(Core::PauseManager::Pause, true) << "food shows no screen and does not pause";
}

}  // namespace
}  // namespace RunTesting

namespace RunTesting {
namespace {

TEST_F(PlayerTest, AimTurnsTheGunHolderAndLeadsTheCamera) {
    struct Case {
        bool mouse;
        glm::vec2 aim;
        glm::vec2 holderUp;
        glm::vec3 offset;
    };
    // There is no reset between cases. The second expects the holder along (1, 0) because the
    // first turned it there. In the last, the holder turns by direction alone, while the camera
    // offset keeps the stick's half length.
    const Case cases[] = {
        {true, {5, 0}, {1, 0}, {1, 0, 0}},            // a screen point: the direction to it, normalised
        {true, {0, 0}, {1, 0}, {0, 0, 0}},            // the point under the gun: no direction, no turn
        {false, {640, 0}, {1, 0}, {1, 0, 0}},         // a pointer read as a stick: held to its reach
        {false, {0, -0.5f}, {0, -1}, {0, -0.5f, 0}},  // a stick as it comes
    };
    Frames(1);
    Engine::Object& holder = *player->GetObject().Find("Holder");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.aim.x << "," << c.aim.y);
        input->MouseInUse = c.mouse;
        Hold("aim", true, c.aim);
        Frames(1);
        EXPECT_NEAR(glm::distance(glm::vec2(holder.Up()), c.holderUp), 0, 1e-5f);
        EXPECT_NEAR(glm::distance(camera->offset, c.offset), 0, 1e-5f);
    }
    // The pause comes before the new aim, so the offset must stay at the last case's (0, -0.5) and
    // not follow to (0, 1).
    Core::PauseManager::SetPause(true);
    Hold("aim", true, {0, 1});
    Frames(1);
    EXPECT_NEAR(glm::distance(camera->offset, glm::vec3(0, -0.5f, 0)), 0, 1e-5f)
        << "aim stands still in the pause";
}

}  // namespace
}  // namespace RunTesting
