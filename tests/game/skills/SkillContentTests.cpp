/*
 * Loads the shipped skill registry and item catalogue and checks rules that the data itself must
 * keep, such as unique ids and skills that do something. The skills are also played through: a
 * manager draws and learns until nothing is left, which exposes requirements that can never be
 * met. Types are registered once for the suite, while the world and the content root are set again
 * for each test.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "SourceDir.h"
#include "engine/EngineTypes.h"
#include "engine/data/Assets.h"
#include "engine/data/Content.h"
#include "engine/data/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "foundation/FoundationTypes.h"
#include "game/GameTypes.h"
#include "game/inventory/InventoryItem.h"
#include "game/skills/SkillManager.h"

using namespace Morvanthel;

namespace {

struct RunContentTest : ::testing::Test {
    // This runs ahead of the first SetUp, because content can only be loaded once the types it
    // uses are known.
    static void SetUpTestSuite() {
        Engine::RegisterEngineTypes();
        RegisterFoundationTypes();
        RegisterGameTypes();
    }
    void SetUp() override {
        Engine::World::Shutdown();
        Engine::Content::SetRoot(MORVANTHEL_SOURCE_DIR "/content");
    }
    void TearDown() override { Engine::World::Shutdown(); }
};

TEST_F(RunContentTest, EveryLevelUpSkillCanBeReachedAndTheDrawRunsDry) {
    auto registry = Engine::Assets::Load<ID::IdGroup>("data/skills/registry");
    auto empty = Engine::Assets::Load<SkillData>("data/skills/empty");
    auto& manager = Engine::World::Get().CreateObject("Skills").AddComponent<SkillManager>();
    manager.Setup(registry, empty);
    auto& pool = manager.AllLevelUpSkills();
    EXPECT_GE(pool.size(), 60u);

    // The set starts with the id of the empty skill, so a real skill that shares it is reported as
    // a duplicate too.
    std::set<int> ids{empty->GetFullID()};
    std::set<int> categories;
    for (auto& category : registry->_categories) {
        categories.insert(category._groupId);
        for (auto& object : category._list) {
            auto skill = std::dynamic_pointer_cast<SkillData>(object);
            // The cast gives null for an object of another type, and the lines below would
            // dereference it, so the test must stop here.
            ASSERT_NE(skill, nullptr);
            EXPECT_TRUE(ids.insert(skill->GetFullID()).second) << "full id used twice: " << skill->Title;
            EXPECT_FALSE(skill->Title.empty());
            // A description ends in a line break even when its text is empty, so a size of 1 would
            // mean that there is nothing to read.
            EXPECT_GT(skill->Description().size(), 1u) << skill->Title;
            EXPECT_TRUE(skill->Multipliers() || skill->Additions() ||
                        skill->SpecialSkill() != SpecialSkills::None)
                << skill->Title << " does nothing";
        }
    }
    // Categories 0 to 7 must all be present; further ones would not fail the test.
    for (int c = 0; c <= 7; ++c) EXPECT_TRUE(categories.count(c)) << "category " << c;

    // Taking the first card of every draw must in the end learn the whole pool: no requirement
    // points outside it and no chain is closed.
    Engine::Random::InjectSeed(11);
    // Each round learns one skill, so there are as many rounds as skills. An empty first card
    // before the end means that none of the remaining skills has its requirements met.
    for (size_t round = 0; round < pool.size(); ++round) {
        manager.ScrambleSkills();
        ASSERT_NE(manager.AvailableSkills()[0], empty) << "stuck after " << round << " skills";
        manager.AddLearnedSkill(manager.AvailableSkills()[0]);
    }
    manager.ScrambleSkills();
    // With the whole pool learned, the draw has only the empty skill to offer, in all five places.
    EXPECT_EQ(std::count(manager.AvailableSkills().begin(), manager.AvailableSkills().end(), empty), 5);
}

TEST_F(RunContentTest, CatalogueHoldsFourRewardTiersAndFoodWithEffects) {
    auto catalogue = Engine::Assets::Load<ID::IdGroup>("data/items/catalogue");
    std::set<std::string> ids;
    int tiers = 0;
    for (auto& category : catalogue->_categories) {
        bool food = category._groupName == "Food";
        // Searching from position 0 only makes this a test for the prefix, and the result adds 1
        // or 0. A tier without items does not count.
        tiers += category._groupName.rfind("Tier ", 0) == 0 && !category._list.empty();
        for (auto& object : category._list) {
            auto item = std::dynamic_pointer_cast<Halvo::Inventory::InventoryItem>(object);
            ASSERT_NE(item, nullptr);
            EXPECT_TRUE(ids.insert(item->GetFullIDString()).second) << item->Title;
            EXPECT_EQ(item->GetFullIDString().size(), 6u);
            // This compares with the very object in the list, so an id that leads to a different
            // item fails even if the two look alike.
            EXPECT_EQ(catalogue->GetObject(item->GetFullIDString()), object) << "found by its own id text";
            // The rule holds both ways: food needs the flag and an effect, and an item outside
            // Food must not have both.
            EXPECT_EQ(food, item->HasEffect && item->Effect != nullptr) << item->Title;
        }
    }
    EXPECT_EQ(tiers, 4);
}

}  // namespace
