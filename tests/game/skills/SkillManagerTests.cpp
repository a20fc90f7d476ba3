/*
 * Checks how a SkillManager builds its pool of level-up skills, draws five offers from it and
 * shows its screens one at a time while the game is paused. Most tests fill the pool through
 * UsePool and then act as the rest of the game would: offer, learn, close. They read the results
 * from the offer list, the current screen and the global pause flag. World, pause flag and random
 * generator are shared by the whole process, so the fixture sets them anew before each test.
 */
#include <gtest/gtest.h>

#include <set>

#include "SkillFixture.h"
#include "engine/data/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "foundation/core/PauseManager.h"
#include "game/skills/SkillManager.h"

using namespace Morvanthel;
using SkillFixture::Make;

namespace {

struct SkillManagerTest : ::testing::Test {
    void SetUp() override {
        // The old world goes first, so that the manager created below lives in a fresh one and is
        // not joined by objects from an earlier test.
        Engine::World::Shutdown();
        Core::PauseManager::ResetPause();
        Engine::Random::InjectSeed(7);
        manager = &Engine::World::Get().CreateObject("Skills").AddComponent<SkillManager>();
        // Category 9 lies outside the 0 to 7 that the pool accepts, so the filler's full id cannot
        // coincide with that of a drawn skill.
        empty = Make(9, 1, "Nothing");
    }
    void TearDown() override {
        Engine::World::Shutdown();
        Core::PauseManager::ResetPause();
    }
    /// A registry with one category per entry: its number and how many skills it holds.
    void UsePool(const std::vector<std::pair<int, int>>& categories) {
        // Each call hands over a new group, and Setup replaces the old pool instead of adding to
        // it. The draw test relies on this when it goes from ten skills to three.
        auto group = std::make_shared<ID::IdGroup>();
        for (auto [number, count] : categories) {
            ID::IdCategoryList list;
            list._groupId = number;
            for (int i = 1; i <= count; ++i) list._list.push_back(Make(number, i));
            group->_categories.push_back(list);
        }
        manager->Setup(group, empty);
    }
    SkillManager* manager = nullptr;
    std::shared_ptr<SkillData> empty;
};

TEST_F(SkillManagerTest, PoolTakesSkillsOfCategoriesZeroToSevenInRegistryOrderOnce) {
    auto group = std::make_shared<ID::IdGroup>();
    auto a = Make(3, 1), b = Make(0, 1), c = Make(3, 2), stray = Make(8, 1);
    auto notASkill = std::make_shared<ID::IdObject>();
    // Category 3 comes twice and only its first entry counts, so c is dropped. The plain IdObject
    // is skipped as no skill, and category 8 is out of range. What remains is {a, b}: a stands
    // first because its entry does, although its category number is higher.
    group->_categories = {
        {"Earth", 3, {a, notASkill}}, {"Special", 8, {stray}}, {"Plain", 0, {b}}, {"Earth again", 3, {c}}};
    manager->Setup(group, empty);
    EXPECT_EQ(manager->AllLevelUpSkills(), (SkillManager::SkillList{a, b}));
    EXPECT_TRUE(manager->LearnedSkills().empty());
}

TEST_F(SkillManagerTest, OfferableSkillsNeedOneRequirementAndAreNeverRepeated) {
    auto fire = Make(1, 1), water = Make(2, 1), steam = Make(3, 1), plain = Make(0, 1), lone = Make(4, 1);
    // With only fire learned, steam is offered because one of its two requirements is met, while
    // lone stays out because it needs water.
    steam->SetRequiredSkills({fire, water});
    lone->SetRequiredSkills({water});
    SkillManager::SkillList list{fire, water, steam, plain, lone};
    struct Case {
        const char* what;
        std::optional<SkillManager::SkillList> learned;
        SkillManager::SkillList offered;
    } cases[] = {
        {"no learned list", std::nullopt, {fire, water, plain}},
        {"nothing learned", SkillManager::SkillList{}, {fire, water, plain}},
        {"one of two requirements is enough", SkillManager::SkillList{fire}, {water, steam, plain}},
        {"a copy with the same full id counts as learned",
         SkillManager::SkillList{Make(2, 1)},
         {fire, steam, plain, lone}},
        {"everything learned", list, {}},
    };
    // A missing list is passed as a null pointer and must give the same offers as an empty one.
    for (auto& c : cases)
        EXPECT_EQ(SkillManager::DoSkillScramble(list, c.learned ? &*c.learned : nullptr), c.offered)
            << c.what;
}

TEST_F(SkillManagerTest, DrawOffersFiveDifferentSkillsOrFillsWithTheEmptyCard) {
    // Ten skills compete for five places, so no filler is needed and twenty rounds give a repeat
    // many chances to show.
    UsePool({{0, 6}, {5, 4}});
    for (int round = 0; round < 20; ++round) {
        manager->ScrambleSkills();
        auto& offers = manager->AvailableSkills();
        ASSERT_EQ(offers.size(), 5u);
        std::set<int> ids;
        for (auto& skill : offers) ids.insert(skill->GetFullID());
        EXPECT_EQ(ids.size(), 5u) << "one draw never holds a skill twice";
        EXPECT_EQ(ids.count(empty->GetFullID()), 0u);
    }
    UsePool({{1, 3}});
    manager->ScrambleSkills();
    // This is a copy, because the next draw changes the manager's list while offers[0] is still
    // needed for comparison.
    auto offers = manager->AvailableSkills();
    // The draw order is random, so the three real skills are compared as a set; only the fillers
    // have fixed places, at the end.
    std::set<std::shared_ptr<SkillData>> firstThree(offers.begin(), offers.begin() + 3);
    EXPECT_EQ(firstThree, (std::set<std::shared_ptr<SkillData>>(manager->AllLevelUpSkills().begin(),
                                                                manager->AllLevelUpSkills().end())));
    EXPECT_EQ(offers[3], empty);
    EXPECT_EQ(offers[4], empty);
    // Learning one of three skills leaves two to offer, so the next draw holds 5 - 2 = 3 fillers.
    manager->AddLearnedSkill(offers[0]);
    manager->ScrambleSkills();
    EXPECT_EQ(std::count(manager->AvailableSkills().begin(), manager->AvailableSkills().end(), offers[0]), 0)
        << "a learned skill is not offered again";
    EXPECT_EQ(std::count(manager->AvailableSkills().begin(), manager->AvailableSkills().end(), empty), 3);
}

TEST_F(SkillManagerTest, ScreensSetThePauseAndWaitTheirTurn) {
    UsePool({{0, 12}});
    std::vector<SkillScreen::Kind> shown;
    int closed = 0;
    // The pause flag is checked inside the handler, which means it must already be set when the
    // event is raised, not just afterwards.
    manager->ScreenShown().Add([&](const SkillScreen& screen) {
        shown.push_back(screen.kind);
        EXPECT_TRUE(Core::PauseManager::Pause) << "a screen comes up paused";
    });
    manager->ScreensClosed().Add([&] { ++closed; });

    manager->OfferLevelUp(2);
    ASSERT_NE(manager->CurrentScreen(), nullptr);
    EXPECT_EQ(manager->CurrentScreen()->level, 2);
    auto firstOffers = manager->AvailableSkills();
    auto pickup = Make(7, 99, "Found");
    manager->OfferLevelUp(3);  // an orb arriving while the cards are up
    manager->OfferSpecialSkill(pickup);
    EXPECT_EQ(shown.size(), 1u);
    // The screen on display is not counted as waiting, so three offers leave two.
    EXPECT_EQ(manager->WaitingScreens(), 2u);
    EXPECT_EQ(manager->AvailableSkills(), firstOffers) << "the waiting level-up leaves the cards alone";

    // The choice must be recorded before the close, because closing brings up the next level-up
    // and draws its cards at once.
    manager->AddLearnedSkill(firstOffers[1]);  // the choice, applied by the avatar
    manager->CloseScreen();
    EXPECT_TRUE(Core::PauseManager::Pause) << "the next screen keeps the run paused";
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(manager->CurrentScreen()->level, 3);
    EXPECT_EQ(
        std::count(manager->AvailableSkills().begin(), manager->AvailableSkills().end(), firstOffers[1]), 0)
        << "the second draw comes after the first choice";

    manager->CloseScreen();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(manager->CurrentScreen()->skill, pickup);
    // Only the close that empties the queue lifts the pause and raises ScreensClosed, hence one
    // event for three screens.
    manager->CloseScreen();
    EXPECT_FALSE(Core::PauseManager::Pause);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(manager->CurrentScreen(), nullptr);
    manager->CloseScreen();  // a stray close changes nothing
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Core::PauseManager::Pause);
}

TEST_F(SkillManagerTest, AScreenArrivingDuringThePauseMenuShowsAfterIt) {
    UsePool({{0, 6}});
    int shown = 0;
    manager->ScreenShown().Add([&](const SkillScreen&) { ++shown; });
    Core::PauseManager::SetPause(true);  // the pause menu
    manager->OfferLevelUp(2);
    // A waiting screen is looked at again each frame, so the offer survives the menu and comes up
    // in the first frame after it.
    Engine::World::Get().Frame();
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(manager->WaitingScreens(), 1u);
    Core::PauseManager::SetPause(false);  // the menu closes
    Engine::World::Get().Frame();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(Core::PauseManager::Pause);
    Core::PauseManager::SetPause(false);  // a stray toggle while the cards are up
    // The frame restores the pause without showing the screen a second time, so the count stays at
    // one.
    Engine::World::Get().Frame();
    EXPECT_TRUE(Core::PauseManager::Pause) << "the screen holds the pause";
    EXPECT_EQ(shown, 1);
    manager->CloseScreen();
    EXPECT_FALSE(Core::PauseManager::Pause);
}

}  // namespace
