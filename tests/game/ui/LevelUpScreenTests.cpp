#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/skills/PickupSkill.h"
#include "game/ui/HudFixture.h"

namespace HudTesting {
namespace {

std::string Title(const HudTest& test) {
    return test.Get<Engine::Label>("Run HUD/Level Up Screen/Title").Text();
}
size_t Learned(const HudTest& test) { return test.skills->LearnedSkills().size(); }

// A screen sets the pause and the ones that arrive meanwhile wait their turn; the last one
// left releases it. A level-up that arrives while the pause menu is up waits for it to close.
TEST_F(HudTest, SkillScreensQueueAndHoldThePause) {
    skills->OfferLevelUp(2);
    skills->OfferSpecialSkill(SkillFixture::Make(5, 1, "Ember Heart"));
    Frames(1);
    EXPECT_TRUE(ScreenUp());
    EXPECT_TRUE(Core::PauseManager::Pause);
    EXPECT_EQ(player->State(), Player::GameState::Leveling);
    EXPECT_FALSE(Find("Run HUD/Special Skill Screen").ActiveInHierarchy());

    auto chosen = skills->AvailableSkills()[0];
    gui->FinishLevelUp();
    EXPECT_EQ(Learned(*this), 1u);
    Seconds(0.5f);
    EXPECT_TRUE(Core::PauseManager::Pause) << "the closing animation plays paused";
    Seconds(0.6f);
    EXPECT_FALSE(ScreenUp());
    EXPECT_TRUE(Core::PauseManager::Pause) << "the special skill holds it";
    EXPECT_TRUE(Find("Run HUD/Special Skill Screen").ActiveInHierarchy());
    EXPECT_EQ(Get<Engine::Label>("Run HUD/Special Skill Screen/Panel/Title").Text(), "Ember Heart");
    EXPECT_EQ(player->State(), Player::GameState::GetSkill);
    ASSERT_EQ(Learned(*this), 2u);
    EXPECT_EQ(skills->LearnedSkills()[0], chosen);
    EXPECT_EQ(skills->LearnedSkills()[1]->Title, "Ember Heart");

    gui->PressHome();  // the special skill's continue button
    EXPECT_FALSE(Find("Run HUD/Special Skill Screen").ActiveInHierarchy());
    EXPECT_FALSE(Core::PauseManager::Pause);
    EXPECT_FALSE(Find("Run HUD/Pause Screen").ActiveInHierarchy());

    Core::PauseManager::SetPause(true);  // the pause menu
    gui->ShowPauseScreen(true);
    skills->OfferLevelUp(3);
    Frames(3);
    EXPECT_FALSE(ScreenUp());
    gui->ShowPauseScreen(false);
    Core::PauseManager::SetPause(false);
    Frames(1);
    EXPECT_TRUE(ScreenUp());
    EXPECT_TRUE(Core::PauseManager::Pause);
}

// The level-up beam stays up while a level-up is owed: two in a row keep it through the first
// card, and the second card takes it down.
TEST_F(HudTest, TheBeamLastsUntilTheLastWaitingLevelUpIsTaken) {
    Engine::Object& beam = Find("Avatar/Beam");
    player->LevelUp();
    player->LevelUp();
    Frames(1);
    EXPECT_TRUE(beam.ActiveSelf());
    gui->FinishLevelUp();
    EXPECT_TRUE(beam.ActiveSelf()) << "the second level-up waits";
    Seconds(1.1f);
    ASSERT_TRUE(ScreenUp());
    EXPECT_TRUE(beam.ActiveSelf());
    gui->FinishLevelUp();
    EXPECT_FALSE(beam.ActiveSelf());
}

// Every input reaches every card: the movement input steps with wrap-around and a repeat delay,
// a tap highlights and a second tap takes, submitting the confirm button or the home action
// takes the highlighted one.
TEST_F(HudTest, CardsAreChosenByStickKeysTouchSubmitAndHome) {
    skills->OfferLevelUp(2);
    skills->OfferLevelUp(3);
    skills->OfferLevelUp(4);
    Frames(1);
    ASSERT_TRUE(ScreenUp());
    auto offers = skills->AvailableSkills();
    EXPECT_EQ(gui->SelectedSkill, 0);
    EXPECT_EQ(Title(*this), offers[0]->Title);

    Seconds(0.35f);
    Steer(-1);  // left from the first card
    Frames(2);
    EXPECT_EQ(gui->SelectedSkill, 4);
    Frames(5);  // still held, inside the repeat delay
    EXPECT_EQ(gui->SelectedSkill, 4);
    Steer(0);
    Seconds(0.35f);
    Steer(1);
    Frames(2);
    EXPECT_EQ(gui->SelectedSkill, 0) << "right from the fifth wraps to the first";
    Steer(0);
    Seconds(0.35f);
    Steer(1);
    Frames(2);
    Steer(0);
    EXPECT_EQ(gui->SelectedSkill, 1);
    EXPECT_EQ(Title(*this), offers[1]->Title);

    Tap("Run HUD/Level Up Screen/Cards/Card 3");
    EXPECT_EQ(gui->SelectedSkill, 3);
    EXPECT_EQ(Learned(*this), 0u) << "the first tap only highlights";
    Tap("Run HUD/Level Up Screen/Cards/Card 3");
    ASSERT_EQ(Learned(*this), 1u);
    EXPECT_EQ(skills->LearnedSkills()[0], offers[3]);
    Seconds(1.1f);

    ASSERT_TRUE(ScreenUp());
    offers = skills->AvailableSkills();
    Engine::EventSystem::Submit();  // Enter, (A): the confirm button holds the selection
    Frames(1);
    ASSERT_EQ(Learned(*this), 2u);
    EXPECT_EQ(skills->LearnedSkills()[1], offers[0]);
    Seconds(1.1f);

    ASSERT_TRUE(ScreenUp());
    offers = skills->AvailableSkills();
    Screen().SetSkillSelection(2);
    player->Pause(true);  // the home action
    ASSERT_EQ(Learned(*this), 3u);
    EXPECT_EQ(skills->LearnedSkills()[2], offers[2]);
    Seconds(1.1f);
    EXPECT_FALSE(ScreenUp());
    EXPECT_FALSE(Core::PauseManager::Pause);
}

// The closing animation ignores further confirmations from every control, and it runs on
// unscaled time: a time scale of 0 does not hold the screen.
TEST_F(HudTest, ClosingAnimationIgnoresConfirmsAndUsesUnscaledTime) {
    skills->OfferLevelUp(2);
    Frames(1);
    Engine::Time::SetTimeScale(0);
    Screen().ClickCard(4);
    Seconds(0.5f);
    EXPECT_NEAR(Get<Engine::RectTransform>("Run HUD/Level Up Screen/Cards/Marker").AnchoredPosition().x, 320,
                1)
        << "the marker glides at time scale 0";
    gui->FinishLevelUp();
    ASSERT_EQ(Learned(*this), 1u);
    for (int i = 0; i < 3; ++i) {
        Frames(10);
        gui->FinishLevelUp();
        gui->ShowLevelUp(false);
        Screen().ClickCard(4);
        Engine::EventSystem::Submit();
    }
    player->Pause(true);
    EXPECT_EQ(Learned(*this), 1u);
    Seconds(0.6f);
    EXPECT_FALSE(ScreenUp()) << "1 s of real time has passed at time scale 0";
    EXPECT_EQ(Learned(*this), 1u);
}

// With hidden skills the cards and texts read "???" while choosing; the chosen card alone is
// revealed afterwards.
TEST_F(HudTest, HiddenSkillsRevealOnlyTheChosenCard) {
    player->Stats->HiddenSkills = true;
    skills->OfferLevelUp(2);
    Frames(1);
    auto icon = [&](int i) {
        return Get<Engine::Image>("Run HUD/Level Up Screen/Cards/Card " + std::to_string(i) + "/Icon")
            .GetSprite();
    };
    auto hidden = icon(0);
    ASSERT_TRUE(hidden);
    EXPECT_EQ(Title(*this), "???");
    EXPECT_EQ(Get<Engine::Label>("Run HUD/Level Up Screen/Info").Text(), "???");
    for (int i = 1; i < 5; ++i) EXPECT_EQ(icon(i), hidden);

    auto chosen = skills->AvailableSkills()[2];
    Screen().ClickCard(2);
    EXPECT_EQ(Title(*this), "???");
    Screen().ClickCard(2);
    EXPECT_EQ(Title(*this), chosen->Title);
    EXPECT_EQ(Get<Engine::Label>("Run HUD/Level Up Screen/Info").Text(), chosen->Description());
    EXPECT_EQ(icon(2), chosen->Icon());
    for (int i : {0, 1, 3, 4}) EXPECT_EQ(icon(i), hidden);
}

bool SpecialUp(const HudTest& test) { return test.Find("Run HUD/Special Skill Screen").ActiveInHierarchy(); }

// The home action takes the highlighted card and leaves the pause on through the closing
// animation; a special skill that arrived meanwhile shows only then, and home leaves it too.
TEST_F(HudTest, HomeOnALevelUpHoldsThePauseUntilTheCardHasClosed) {
    skills->OfferLevelUp(2);
    Frames(1);
    player->AddSpecialSkill(SkillFixture::Make(5, 1, "Ember Heart"));
    EXPECT_EQ(skills->WaitingScreens(), 1u);

    player->Pause(true);
    EXPECT_EQ(Learned(*this), 1u);
    player->Pause(true);  // again during the closing animation
    EXPECT_EQ(Learned(*this), 1u);
    Seconds(0.5f);
    EXPECT_TRUE(ScreenUp());
    EXPECT_TRUE(Core::PauseManager::Pause);
    EXPECT_FALSE(SpecialUp(*this)) << "the special skill waits for the card to close";
    EXPECT_EQ(player->State(), Player::GameState::Leveling);

    Seconds(0.6f);
    EXPECT_FALSE(ScreenUp());
    EXPECT_TRUE(SpecialUp(*this));
    EXPECT_TRUE(Core::PauseManager::Pause);
    EXPECT_EQ(player->State(), Player::GameState::GetSkill);
    EXPECT_EQ(Learned(*this), 2u);

    player->Pause(true);
    EXPECT_FALSE(SpecialUp(*this));
    EXPECT_FALSE(Core::PauseManager::Pause);
    EXPECT_EQ(player->State(), Player::GameState::Playing);
    EXPECT_FALSE(Find("Run HUD/Pause Screen").ActiveInHierarchy());
}

// A death or a win takes every skill screen down, keeps the pause and lets none come up again;
// a level-up screen that would close late changes nothing.
struct RunEndHudTest : HudTest, ::testing::WithParamInterface<Player::GameState> {};

TEST_P(RunEndHudTest, TheRunsEndDropsTheSkillScreensAndNoneComesBack) {
    skills->OfferLevelUp(2);
    Frames(1);
    player->AddSpecialSkill(SkillFixture::Make(5, 1, "Ember Heart"));
    if (GetParam() == Player::GameState::Dead)
        player->Die();
    else
        run->GameWon();
    EXPECT_FALSE(ScreenUp());
    EXPECT_FALSE(SpecialUp(*this));
    EXPECT_EQ(skills->CurrentScreen(), nullptr);
    EXPECT_EQ(skills->WaitingScreens(), 0u);

    skills->OfferLevelUp(3);
    player->AddSpecialSkill(SkillFixture::Make(5, 2, "Storm Breath"));
    player->HideSkills();
    Seconds(1.5f);
    EXPECT_FALSE(ScreenUp());
    EXPECT_FALSE(SpecialUp(*this));
    EXPECT_TRUE(Core::PauseManager::Pause);
    EXPECT_EQ(player->State(), GetParam());
    EXPECT_EQ(Learned(*this), 0u);
}

INSTANTIATE_TEST_SUITE_P(DeathAndWin, RunEndHudTest,
                         ::testing::Values(Player::GameState::Dead, Player::GameState::Won));

// A skill pickup grants its skill once; one without a skill is not even taken.
TEST_F(HudTest, ASkillPickupGrantsOnceAndOneWithoutASkillNothing) {
    auto& pickup = Engine::World::Get().CreateObject("Scroll").AddComponent<PickupSkill>();
    player->AddPickupSkill(pickup);
    EXPECT_FALSE(pickup.Taken());
    EXPECT_EQ(skills->CurrentScreen(), nullptr);

    pickup.SetSkill(SkillFixture::Make(8, 1, "Second Wind"));
    player->AddPickupSkill(pickup);
    player->AddPickupSkill(pickup);
    EXPECT_TRUE(pickup.Taken());
    EXPECT_TRUE(SpecialUp(*this));
    EXPECT_EQ(skills->WaitingScreens(), 0u) << "a taken pickup grants nothing more";
    EXPECT_EQ(Learned(*this), 1u);
}

// Every way out of the run clears the pause and the time scale, the restart button too.
TEST_F(HudTest, TheRestartButtonLeavesThePauseAndTheTimeScaleBehind) {
    Engine::World::Get().SetBuildScenes({"Menu", "Hub", "Run"});
    player->Pause(true);
    Engine::Time::SetTimeScale(0.2f);
    gui->Restart();
    EXPECT_FALSE(Core::PauseManager::Pause);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1);
}

}  // namespace
}  // namespace HudTesting
