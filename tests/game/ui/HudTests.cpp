/*
 * Checks what the player reads on the HUD and on the pause, loss and reward screens, using the
 * real templates. Values go in through GUI, the run or the avatar, and come back out of labels,
 * sliders and active flags found by path. Several tests show a screen, hide it and show it again,
 * because leftovers from the first showing are part of what they look for. The draw among chatters
 * needs neither a run nor a HUD and stands as a plain test.
 */
#include <map>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/inventory/InventoryItem.h"
#include "game/inventory/RewardObject.h"
#include "game/ui/HudFixture.h"
#include "game/ui/RewardScreen.h"
#include "game/ui/RunUiInterfaces.h"

namespace HudTesting {
namespace {

// Counts the filled hearts, which stand for current health. The HUD has ten hearts, and Get throws
// if one of them is missing.
int EnabledHearts(const HudTest& test) {
    int n = 0;
    for (int i = 0; i < 10; ++i)
        n += test.Get<Engine::Image>("Run HUD/HUD/Hearts/Heart " + std::to_string(i) + "/Fill").Enabled();
    return n;
}
// Counts the hearts on display, filled or not, which stand for maximum health: 3 of 5 gives five
// holders and three fills.
int ShownHolders(const HudTest& test) {
    int n = 0;
    for (int i = 0; i < 10; ++i) n += test.Find("Run HUD/HUD/Hearts/Heart " + std::to_string(i)).ActiveSelf();
    return n;
}

// The run's first seconds tell the controls of the device in hand, switching when the player
// picks up another, then fade; the pause screen keeps them, and the touch buttons' captions show
// only under a finger.
TEST_F(HudTest, ControlsSpeakOfTheDeviceInHandAndFadeAfterTheFirstSeconds) {
    auto& line = Get<Engine::Label>("Run HUD/HUD/Controls");
    auto& roll = Get<Engine::Label>("Run HUD/HUD/Roll Caption");
    struct Case {
        Engine::InputDevice device;
        const char* phrase;  ///< In the line at the bottom.
        bool captions;
    };
    // None comes straight after Touch on purpose: the line must fall back to the keyboard's keys
    // and the captions must vanish again.
    for (Case c : {Case{Engine::InputDevice::Keyboard, "Space", false},
                   Case{Engine::InputDevice::Mouse, "Aim: mouse", false},
                   Case{Engine::InputDevice::Gamepad, "(RT)", false},
                   Case{Engine::InputDevice::Touch, "Right thumb", true},
                   Case{Engine::InputDevice::None, "WASD", false}}) {
        Engine::Input::SetLastDevice(c.device);
        // Each case costs one frame, so all five fit easily into the first seconds, before the
        // line fades.
        Frames(1);
        EXPECT_NE(line.Text().find(c.phrase), std::string::npos) << line.Text();
        EXPECT_EQ(roll.Text(), c.captions ? "Roll" : "") << c.phrase;
    }
    Engine::Input::SetLastDevice(Engine::InputDevice::Touch);
    Seconds(5);
    EXPECT_FALSE(line.Text().empty()) << "still the first seconds";
    // About 5 seconds have passed at the check above and about 12 after this, so the line must
    // fade somewhere in between.
    Seconds(7);
    EXPECT_EQ(line.Text(), "") << "gone once the run is under way";
    EXPECT_EQ(roll.Text(), "Roll") << "a caption stays with its button";

    Engine::Input::SetLastDevice(Engine::InputDevice::Gamepad);
    // The line at the bottom has faded by now, so this shows that the pause screen's text does not
    // depend on it.
    gui->ShowPauseScreen(true);
    Frames(1);
    EXPECT_NE(Get<Engine::Label>("Run HUD/Pause Screen/Panel/Controls").Text().find("Roll: (A)"),
              std::string::npos);
}

// Hearts, level, ammunition, bars and the boss bar show what they are given.
TEST_F(HudTest, HudShowsItsValues) {
    struct Case {
        int hp, maxHp;
    };
    // The order matters: 5/5 after 0/5 shows that emptied hearts are filled again, and 7/10 that
    // hidden holders come back.
    for (Case c : {Case{3, 5}, Case{0, 5}, Case{5, 5}, Case{7, 10}}) {
        gui->SetHp(c.hp, c.maxHp);
        EXPECT_EQ(EnabledHearts(*this), c.hp) << c.hp << "/" << c.maxHp;
        EXPECT_EQ(ShownHolders(*this), c.maxHp) << c.hp << "/" << c.maxHp;
    }
    gui->SetLevelText(12);
    EXPECT_EQ(Get<Engine::Label>("Run HUD/HUD/Level").Text(), "Level 12");
    gui->SetBullets(3, 12);
    EXPECT_EQ(Get<Engine::Label>("Run HUD/HUD/Ammo").Text(), "3/12");
    gui->SetXpSlider(0.25f);
    EXPECT_FLOAT_EQ(Get<Engine::Slider>("Run HUD/HUD/Xp Bar").Value(), 0.25f);
    gui->UpdateStaminaSlider(60);
    // Stamina changes the bar's size instead of a slider value: 60 gives a width of 240, while the
    // height stays at 30.
    EXPECT_EQ(Get<Engine::RectTransform>("Run HUD/HUD/Stamina Bar").SizeDelta(), glm::vec2(240, 30));
    Frames(1);
    EXPECT_FLOAT_EQ(Get<Engine::RectTransform>("Run HUD/HUD/Stamina Bar/Track").ScreenRect().size.y,
                    Get<Engine::RectTransform>("Run HUD/HUD/Xp Bar").ScreenRect().size.y)
        << "what shows of the stamina bar is as thick as the experience bar";
    gui->SetReloadBar(true, 0.5f);
    EXPECT_TRUE(Find("Run HUD/HUD/Reload Bar").ActiveSelf());
    EXPECT_FLOAT_EQ(Get<Engine::Slider>("Run HUD/HUD/Reload Bar").Value(), 0.5f);

    gui->SetEnemyHPBar(true, "<b>Hex Knight</b>");
    gui->SetEnemyHP(0.4f);
    EXPECT_TRUE(Find("Run HUD/HUD/Boss Bar").ActiveSelf());
    EXPECT_FLOAT_EQ(Get<Engine::Slider>("Run HUD/HUD/Boss Bar").Value(), 0.4f);
    // A literal label shows tags as plain characters, so markup in a name cannot change how the
    // HUD looks.
    EXPECT_TRUE(Get<Engine::Label>("Run HUD/HUD/Boss Bar/Name").Literal())
        << "a boss may carry a chatter's name";
    // The bar stood at 0.4; showing it again for a boss must fill it, or the new boss would seem
    // wounded.
    gui->SetEnemyHPBar(true, "Hex Knight");
    EXPECT_FLOAT_EQ(Get<Engine::Slider>("Run HUD/HUD/Boss Bar").Value(), 1);

    gui->ShowGameOver(true, "K3Q9ZX01");
    EXPECT_FALSE(Find("Run HUD/HUD/Xp Bar").ActiveSelf());
    EXPECT_EQ(Get<Engine::Label>("Run HUD/Loss Screen/Panel/Name").Text(), "Final words of Brelka K3Q9ZX01");
    EXPECT_FALSE(Find("Run HUD/Loss Screen/Panel/Final Words").ActiveSelf()) << "nobody is signed in";
    EXPECT_TRUE(Find("Run HUD/Loss Screen/Panel/Login").ActiveSelf());
    // The text is compared with the score manager's own, so the test holds whatever the score's
    // format is.
    EXPECT_EQ(Get<Engine::Label>("Run HUD/Loss Screen/Panel/Score").Text(), score->FinalScoreText());
    // The screen is hidden before the skills are learned, so the next showing has to pick them up
    // afresh.
    gui->ShowGameOver(false, "");
    skills->AddLearnedSkill(SkillFixture::Make(3, 1));
    skills->AddLearnedSkill(SkillFixture::Make(3, 2));
    gui->ShowGameOver(true, "K3Q9ZX01");
    // The second call comes without hiding the screen in between and must not add the two icons
    // again.
    gui->ShowGameOver(true, "K3Q9ZX01");
    Frames(1);
    EXPECT_EQ(Find("Run HUD/Loss Screen/Panel/Skills").ChildCount(), 2u)
        << "one icon per learned skill, once";
    gui->ShowGameOver(false, "");

    // Experience, reload bar and level were all changed above, so each check below proves a real
    // reset and not just a starting value.
    gui->ResetUI();
    EXPECT_TRUE(Find("Run HUD/HUD/Xp Bar").ActiveSelf());
    EXPECT_FLOAT_EQ(Get<Engine::Slider>("Run HUD/HUD/Xp Bar").Value(), 0);
    EXPECT_FALSE(Find("Run HUD/HUD/Reload Bar").ActiveSelf());
    EXPECT_FLOAT_EQ(Get<Engine::Slider>("Run HUD/HUD/Reload Bar").Value(), 0);
    EXPECT_FALSE(Find("Run HUD/HUD/Timer").ActiveSelf()) << "an endless run has no clock";
    EXPECT_EQ(Get<Engine::Label>("Run HUD/HUD/Level").Text(), "Level 1");
    manager->CurrentGameMode = GameMode::Short;
    // The clock follows the game mode at the time of the reset, so ResetUI has to be called again
    // after the mode changes.
    gui->ResetUI();
    EXPECT_TRUE(Find("Run HUD/HUD/Timer").ActiveSelf());
}

// The actors' boss bar and the avatar's level reach the HUD through the run.
TEST_F(HudTest, BossBarAndLevelArriveThroughTheRun) {
    // These calls go to the run and not to the GUI, so they fail if the run does not pass them on.
    run->SetEnemyHPBar(true, "Warden Imp");
    run->SetEnemyHP(0.5f);
    EXPECT_TRUE(Find("Run HUD/HUD/Boss Bar").ActiveSelf());
    EXPECT_EQ(Get<Engine::Label>("Run HUD/HUD/Boss Bar/Name").Text(), "Warden Imp");
    EXPECT_FLOAT_EQ(Get<Engine::Slider>("Run HUD/HUD/Boss Bar").Value(), 0.5f);
    run->SetEnemyHPBar(false, "");
    EXPECT_FALSE(Find("Run HUD/HUD/Boss Bar").ActiveSelf());

    // The bar is filled to 0.9 first, so that the 0 after the level-up can only come from LevelUp
    // itself.
    gui->SetXpSlider(0.9f);
    player->LevelUp();
    EXPECT_EQ(Get<Engine::Label>("Run HUD/HUD/Level").Text(), "Level 2");
    EXPECT_FLOAT_EQ(Get<Engine::Slider>("Run HUD/HUD/Xp Bar").Value(), 0);
}

// All items share category 20 and differ by id, so two items made with different ids have
// different full ids.
std::shared_ptr<Halvo::Inventory::InventoryItem> Item(int id, std::string title) {
    auto item = std::make_shared<Halvo::Inventory::InventoryItem>();
    item->SetIDObject(20, id);
    item->Title = std::move(title);
    return item;
}

// The reward texts read as written for a lost and a won run; repeated items group with counts;
// the damagers are listed literally.
TEST_F(HudTest, RewardScreenTellsTheRunsEnd) {
    run->EarnedPoints = 299;
    // The half second tells cutting from rounding: 299.5 must read 04:59, while rounding up would
    // give 05:00.
    score->TimeSurvived = 299.5f;
    player->Damagers = {"Moss Golem", "<color=red>chatter</color>"};
    gui->ShowRewardScreen(true);
    auto& points = Get<Engine::Label>("Run HUD/Reward Screen/Panel/Points");
    EXPECT_EQ(Get<Engine::Label>("Run HUD/Reward Screen/Panel/Heading").Text(), "All is lost...");
    EXPECT_EQ(points.Text(), "You lost 299 Points!\n(04:59 x 1) x 1)");
    EXPECT_FALSE(Find("Run HUD/Reward Screen/Panel/Rewards").ActiveSelf());
    auto& damagers = Get<Engine::Label>("Run HUD/Reward Screen/Panel/Damagers");
    // The colour tag appears in the text unchanged, one line per damager, because such a name may
    // come from chat.
    EXPECT_EQ(damagers.Text(), "Damaged by Moss Golem\nDamaged by <color=red>chatter</color>\n");
    EXPECT_TRUE(damagers.Literal());
    // Hiding the screen ends the lost run's showing; the second one must replace every text with
    // those of a win.
    gui->ShowRewardScreen(false);

    run->GameWasWon = true;
    // The points fit the formula on the screen: 10:00 is 600 seconds, times 1, times 1.2, makes
    // 720.
    run->EarnedPoints = 720;
    run->CollectedDeathPoints = 300;
    score->TimeSurvived = 600;
    auto a = Item(1, "Ash Bread"), b = Item(2, "Tide Pearl");
    // Ash Bread stands first and last in the list, so three rewards become two entries in order of
    // first appearance, x2 and x1.
    run->Rewards = std::make_shared<RoundManager::ItemList>(RoundManager::ItemList{a, b, a});
    gui->ShowWinScreen(true, "ignored");
    gui->ShowRewardScreen(true);
    // Opening the reward screen must close the win screen, which was still up.
    EXPECT_FALSE(Find("Run HUD/Win Screen").ActiveSelf());
    EXPECT_EQ(Get<Engine::Label>("Run HUD/Reward Screen/Panel/Heading").Text(), "Get your rewards!");
    EXPECT_EQ(points.Text(), "You earned 720!\n(10:00 x 1) x 1.2)\nYou collected 300 from a previous run...");
    auto& screen = Get<RewardScreen>("Run HUD/Reward Screen");
    ASSERT_EQ(screen.RewardObjects().size(), 2u);
    std::vector<std::string> amounts;
    for (auto& entry : screen.RewardObjects())
        amounts.push_back(entry->GetObject().Find("Amount")->GetComponent<Engine::Label>()->Text());
    EXPECT_EQ(amounts, (std::vector<std::string>{"x2", "x1"}));
}

// Each chatter holds one ticket per invasion; nobody who invaded means no winner.
TEST(AudienceWinner, DrawIsWeightedByInvasions) {
    // Three tickets against one give "often" three quarters of the draws, about 3000 of 4000, and
    // "once" about 1000, hence the ratio of 3. An entry with no invasions holds no ticket.
    std::vector<AudienceEntry> entries{{"often", "!invade", 3}, {"once", "!invade", 1}, {"never", "", 0}};
    Engine::Random::InjectSeed(5);
    std::map<std::string, int> wins;
    for (int i = 0; i < 4000; ++i) ++wins[RewardScreen::DrawWinner(entries)->userName];
    // This check uses count because the index operator would insert a missing name with zero wins.
    EXPECT_EQ(wins.count("never"), 0u);
    // The tolerance allows for chance in the draws, and the fixed seed keeps the result the same
    // on each run.
    EXPECT_NEAR(double(wins["often"]) / wins["once"], 3.0, 0.35);
    EXPECT_EQ(RewardScreen::DrawWinner({{"never", "", 0}}), nullptr);
}

}  // namespace
}  // namespace HudTesting
