/*
 * Checks cooking at the shipped tavern panel with inventories and recipes made in the tests. A
 * test stocks items and points first and then calls Open, which hands the recipes to the menu. The
 * menu judges the recipe in the centre of the carousel by items held, points and blueprint, and
 * CraftItem takes the cost and puts the product into the food inventory. The tests compare that
 * state with what the panel shows, reading its parts by their path.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/LogCapture.h"
#include "game/crafting/RecipeSelectMenu.h"
#include "game/hub/HubFixture.h"
#include "game/skills/SkillData.h"

using namespace Halvo;
using Halvo::Construct::RecipeSelectMenu;
using Halvo::Inventory::InventoryItem;
using Halvo::Inventory::InventorySlot;

namespace {

std::shared_ptr<InventoryItem> Item(const std::string& title, bool effect = false) {
    auto item = std::make_shared<InventoryItem>();
    item->Title = title;
    item->Description = "About " + title;
    item->Icon = std::make_shared<Engine::Sprite>();
    // Sets the flag and the skill together; an item without them is shown as having no effect.
    if (effect) {
        item->HasEffect = true;
        item->Effect = std::make_shared<Morvanthel::SkillData>();
        item->Effect->SetDescription("Feels " + title);
    }
    return item;
}

// The price is counted in corruption points. A null blueprint means the dish needs no recipe page
// to be held.
std::shared_ptr<Recipe> Dish(const std::string& title, int price, std::vector<InventorySlot> needs,
                             std::shared_ptr<InventoryItem> product,
                             std::shared_ptr<InventoryItem> blueprint = nullptr) {
    auto recipe = std::make_shared<Recipe>();
    recipe->_title = title;
    recipe->_icon = std::make_shared<Engine::Sprite>();
    recipe->_requiredRecipe = std::move(blueprint);
    recipe->_result._price = price;
    recipe->_result._requiredItemSlots = std::move(needs);
    recipe->_result._item = std::move(product);
    return recipe;
}

/// What the kitchen logged, without the lines of the sound device and the like.
std::vector<std::string> TavernLines(const LogCapture& log) {
    // Keeps lines that contain one of the two words or equal the full-table text. A new kitchen
    // message without them would be dropped here, and the checks for an empty log would not notice
    // it.
    std::vector<std::string> lines;
    for (const auto& line : log.Lines())
        if (line.find("Crafting") != std::string::npos || line.find("crafted") != std::string::npos ||
            line == RecipeSelectMenu::FullText)
            lines.push_back(line);
    return lines;
}

/// The shipped tavern panel over inventories and recipes made here.
struct CraftingTest : HubTesting::HubTest {
    Engine::Object* tavern = nullptr;
    RecipeSelectMenu* menu = nullptr;
    std::shared_ptr<InventoryItem> bone = Item("Bone"), stone = Item("Stone"), page = Item("Page");
    std::shared_ptr<InventoryItem> stew = Item("Stew", true), pie = Item("Pie", false),
                                   tart = Item("Tart", true);

    void SetUp() override {
        HubTest::SetUp();
        GiveInventories();
        tavern = &Engine::Content::Instantiate("hub/tavern");
        menu = tavern->GetComponent<RecipeSelectMenu>();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on with a
        // null menu.
        ASSERT_NE(menu, nullptr);
    }
    void Open(std::vector<std::shared_ptr<Recipe>> recipes) {
        // The same inventory is passed twice, so tests put recipe pages into items next to the
        // ingredients.
        menu->Populate(std::move(recipes), items, items, food);
    }
    // The paths are those of the shipped panel. The helpers below use the result at once, so a
    // path has to exist there, and renaming a part of the panel means changing it here.
    Engine::Object* Find(const char* path) const { return tavern->Find(path); }
    bool Shown(const char* path) const { return Find(path)->ActiveSelf(); }
    std::string Text(const char* path) const { return Find(path)->GetComponent<Engine::Label>()->Text(); }
    // Reads how strongly a carousel icon is drawn: 1 is full, 0.5 is dimmed.
    float Alpha(const char* cell) const {
        return Find((std::string("Carousel/") + cell + "/Icon").c_str())
            ->GetComponent<Engine::Image>()
            ->GetColor()
            .a;
    }
};

}  // namespace

TEST_F(CraftingTest, ThePriceDimsOnlyTheCentreAndHidesTheCookButton) {
    items->AddItem(bone, 2);
    // One point short of the price of 10 while the two bones suffice, so the three questions below
    // get different answers: only CanAfford says no.
    manager->SaveData._corruptionPoints = 9;
    auto dish = Dish("Stew", 10, {{bone, 2}}, stew);
    // The same dish twice, so any difference between Cell 2 in the centre and Cell 3 beside it
    // comes from the position and not from the recipe.
    Open({dish, dish});
    EXPECT_TRUE(menu->CanUse());
    EXPECT_TRUE(menu->CanUseRecipe());
    EXPECT_FALSE(menu->CanAfford());
    EXPECT_FLOAT_EQ(Alpha("Cell 2"), 0.5f);
    EXPECT_TRUE(Shown("Carousel/Cell 2/Lock"));
    EXPECT_FALSE(Shown("Panel/Cook"));
    // The neighbour is the same dish; the price is no part of its mark.
    EXPECT_FLOAT_EQ(Alpha("Cell 3"), 1.0f);
    EXPECT_FALSE(Shown("Carousel/Cell 3/Lock"));
    EXPECT_EQ(Text("Panel/Requirements/Cost/Text"), "10");
}

TEST_F(CraftingTest, CookingPaysTakesTheItemsAndSetsOneDishOnTheTable) {
    // One bone more than needed and just enough stone, to see both outcomes: 3 - 2 leaves a stack
    // of 1, while 1 - 1 removes the stack. The points go from 12 to 12 - 10 = 2.
    items->AddItem(bone, 3);
    items->AddItem(stone, 1);
    manager->SaveData._corruptionPoints = 12;
    Open({Dish("Stew", 10, {{bone, 2}, {stone, 1}}, stew)});
    LogCapture log;
    menu->CraftItem();
    EXPECT_EQ(manager->SaveData._corruptionPoints, 2);
    EXPECT_EQ(items->GetAmount({bone, 1}), 1);
    EXPECT_FALSE(items->CheckAvailability(stone, 1)) << "a stack that reaches 0 is gone";
    // Has to stop the test when it fails, because the next line reads the first slot.
    ASSERT_EQ(food->Slots()->size(), 1u);
    EXPECT_EQ((*food->Slots())[0].Item(), stew);
    EXPECT_EQ(TavernLines(log), (std::vector<std::string>{"Crafting item!", "Item crafted!"}));
    // The table shows the dish and what it does.
    EXPECT_EQ(Text("Table/Effect"), stew->Effect->Description());

    // One dish at a time, even the same one.
    items->AddItem(stone, 1);
    items->AddItem(bone, 1);
    // With 1 + 1 = 2 bones, one stone and 50 points the dish could be paid for again, so only the
    // one already on the table stands in the way.
    manager->SaveData._corruptionPoints = 50;
    LogCapture second;
    menu->CraftItem();
    EXPECT_EQ(TavernLines(second), std::vector<std::string>{RecipeSelectMenu::FullText});
    EXPECT_EQ(manager->SaveData._corruptionPoints, 50);
    EXPECT_EQ(food->Slots()->size(), 1u);
}

TEST_F(CraftingTest, CookingDoesNothingUnlessItIsAllowedWhateverReachesIt) {
    // Each row breaks one condition and meets the other two: 1 of 2 bones, 9 of 10 points, or no
    // page held.
    struct Case {
        const char* name;
        int bones, points;
        bool blueprint;
    } cases[] = {
        {"too few items", 1, 20, true},
        {"too few points", 2, 9, true},
        {"no blueprint", 2, 20, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share one fixture, so what the row before left behind has to go first;
        // otherwise its bones or page would count for this one.
        items->Clear();
        food->Clear();
        if (c.bones) items->AddItem(bone, c.bones);
        if (c.blueprint) items->AddItem(page, 1);
        manager->SaveData._corruptionPoints = c.points;
        Open({Dish("Tart", 10, {{bone, 2}}, tart, page)});
        EXPECT_FALSE(Shown("Panel/Cook"));
        // The cook button's action, a key or a stale tap all end here.
        LogCapture log;
        // Called although the button is hidden: the menu has to check the conditions itself and
        // not rely on the button being out of reach.
        menu->CraftItem();
        EXPECT_TRUE(TavernLines(log).empty());
        EXPECT_TRUE(food->Slots()->empty());
        // A refused attempt must leave points and bones both untouched, so nothing may be taken
        // before all conditions have been checked.
        EXPECT_EQ(manager->SaveData._corruptionPoints, c.points);
        EXPECT_EQ(items->GetAmount({bone, 1}), c.bones);
    }
}

TEST_F(CraftingTest, AStackWithoutAnItemAsksForNothing) {
    items->AddItem(bone, 1);
    // Exactly the price of 5, which is enough: the points need not exceed it.
    manager->SaveData._corruptionPoints = 5;
    // The slot without an item comes first and asks for 3, so counting it would block the dish,
    // and giving it a cell would push the bone from Need 0 to Need 1.
    Open({Dish("Pie", 5, {InventorySlot(nullptr, 3), {bone, 1}}, pie)});
    EXPECT_TRUE(menu->CanCraft());
    EXPECT_EQ(Text("Panel/Requirements/Need 0/Count"), "1/1") << "the empty stack takes no cell";
    EXPECT_FALSE(Shown("Panel/Requirements/Need 1"));
    menu->CraftItem();
    EXPECT_FALSE(items->CheckAvailability(bone, 1));
    ASSERT_EQ(food->Slots()->size(), 1u);
    EXPECT_EQ(Text("Panel/Result/Effect"), "No effect");
}

TEST_F(CraftingTest, TheCarouselShowsItsNeighboursWithoutWrappingAndMovesWithWrapping) {
    items->AddItem(bone, 2);
    // With the first recipe in Cell 2, the next two fill Cells 3 and 4. Cells 0 and 1 would stand
    // for positions -2 and -1 and stay hidden instead of showing the end of the list.
    Open({Dish("Stew", 0, {{bone, 5}}, stew), Dish("Pie", 0, {}, pie), Dish("Tart", 0, {}, tart, page)});
    EXPECT_FALSE(Shown("Carousel/Cell 0"));
    EXPECT_FALSE(Shown("Carousel/Cell 1"));
    EXPECT_FALSE(Shown("Carousel/Left"));
    EXPECT_TRUE(Shown("Carousel/Right"));
    EXPECT_TRUE(Shown("Carousel/Cell 3"));
    EXPECT_TRUE(Shown("Carousel/Cell 4"));
    EXPECT_TRUE(Shown("Carousel/Cell 4/Lock")) << "the tart's page is not held";
    EXPECT_EQ(Text("Heading"), "Stew");
    // Held first, then needed: 2 bones of 5, so the cell also carries a lock.
    EXPECT_EQ(Text("Panel/Requirements/Need 0/Count"), "2/5");
    EXPECT_TRUE(Shown("Panel/Requirements/Need 0/Cell/Lock"));

    // Steps back from position 0 and lands on 2, the last of three, although the left arrow is
    // hidden there.
    menu->Move(false);
    EXPECT_EQ(menu->CurrentSlot(), 2);
    EXPECT_EQ(Text("Heading"), "Tart");
    EXPECT_FALSE(Shown("Carousel/Right"));
    // Without its page the tart keeps its details back: even the price of 0 is shown as question
    // marks. The heading still names it.
    EXPECT_EQ(Text("Panel/Result/Title"), "Missing Recipe");
    EXPECT_EQ(Text("Panel/Result/Description"), "Find the recipe to use it!");
    EXPECT_EQ(Text("Panel/Result/Effect"), "???");
    EXPECT_EQ(Text("Panel/Requirements/Cost/Text"), "???");
    menu->Move(true);
    EXPECT_EQ(menu->CurrentSlot(), 0);
}

TEST_F(CraftingTest, WithoutAnInventoryNothingCanBeCooked) {
    manager->Inventory = nullptr;
    manager->SaveData._corruptionPoints = 100;
    // The dish is free and needs nothing, and there are 100 points, so the missing inventory is
    // the only thing that can forbid cooking.
    menu->Populate(std::vector<std::shared_ptr<Recipe>>{Dish("Pie", 0, {}, pie)},
                   RecipeSelectMenu::InventoryRef{}, RecipeSelectMenu::InventoryRef{}, food);
    EXPECT_FALSE(menu->CanUse());
    EXPECT_FALSE(Shown("Panel/Cook"));
    EXPECT_TRUE(Shown("Carousel/Cell 2/Lock"));
    // The empty list of needs gives way to a line on what signing in gives.
    EXPECT_FALSE(Shown("Panel/Requirements/Need 0"));
    EXPECT_TRUE(Shown("Panel/Requirements/Sign In"));
    EXPECT_NE(Text("Panel/Requirements/Sign In/Text").find("Sign in"), std::string::npos);

    // The manager's inventory is still null here, so the sign-in line goes away because of what
    // Populate is given. No bone is held, yet the need is listed.
    menu->Populate(std::vector<std::shared_ptr<Recipe>>{Dish("Pie", 0, {{bone, 1}}, pie)}, items, items,
                   food);
    EXPECT_FALSE(Shown("Panel/Requirements/Sign In")) << "an inventory to count from";
    EXPECT_TRUE(Shown("Panel/Requirements/Need 0"));
}
