/*
 * Checks how an Inventory adds, removes and looks up stacks, and how the effects of food are
 * gathered from a slot list. Items are matched by pointer, and the slot list is shared and may be
 * absent, so the tests set it through ResetSlots and tell null from empty. What AddItem builds has
 * one slot per item, while a list set from outside may repeat items or hold slots without one;
 * lookups have to cope with both.
 */
#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/inventory/Inventory.h"
#include "game/skills/SkillData.h"

using namespace Halvo::Inventory;

namespace {

std::shared_ptr<InventoryItem> Item(int id, std::string title = "Item") {
    auto item = std::make_shared<InventoryItem>();
    item->SetIDObject(2, id);
    item->Title = std::move(title);
    return item;
}

// Flattens the slots to pairs that can be compared in one check, item by pointer and in list
// order. An absent list also comes out empty, so tests that care about the difference look at
// Slots() itself.
std::vector<std::pair<std::shared_ptr<InventoryItem>, int>> Contents(const Inventory& inventory) {
    std::vector<std::pair<std::shared_ptr<InventoryItem>, int>> out;
    if (inventory.Slots())
        for (auto& slot : *inventory.Slots()) out.emplace_back(slot.Item(), slot.Quantity());
    return out;
}

struct InventoryTest : ::testing::Test {
    void SetUp() override {
        Engine::World::Shutdown();
        inventory = &Engine::World::Get().CreateObject("Bag").AddComponent<Inventory>();
    }
    void TearDown() override { Engine::World::Shutdown(); }
    Inventory* inventory = nullptr;
    std::shared_ptr<InventoryItem> herb = Item(1, "Herb"), bone = Item(2, "Bone"), ash = Item(3, "Ash");
};

TEST_F(InventoryTest, AddingStacksOneSlotPerItemAndRemovingDropsEmptySlots) {
    // Starts from no list at all, so the first add has to make one. The second herb joins the
    // first slot, 2 + 3 = 5.
    inventory->ResetSlots(nullptr);
    inventory->AddItem(herb, 2);
    inventory->AddItem(herb, 3);
    inventory->AddItem(bone, 1);
    using Contents_ = decltype(Contents(*inventory));
    EXPECT_EQ(Contents(*inventory), (Contents_{{herb, 5}, {bone, 1}})) << "the list is made on the first add";

    inventory->RemoveItem(ash, 1);
    inventory->RemoveItem(herb, 2);
    EXPECT_EQ(Contents(*inventory), (Contents_{{herb, 3}, {bone, 1}}));
    // The slot form removes the slot's own quantity: 3 of the 3 left after 5 - 2.
    inventory->RemoveItem(InventorySlot(herb, 3));
    EXPECT_EQ(Contents(*inventory), (Contents_{{bone, 1}})) << "removing all of a slot removes it";
    // Taking 6 from 1 drops the slot and leaves no negative amount behind.
    inventory->RemoveItem(bone, 6);
    EXPECT_TRUE(Contents(*inventory).empty()) << "removing more also removes it";
    inventory->RemoveItem(bone, 1);  // not held: nothing happens
    // Read through Slots() because the list must still exist once its last slot is gone.
    EXPECT_TRUE(inventory->Slots()->empty());
}

TEST_F(InventoryTest, ListsSetFromOutsideKeepRepeatsForLookupsAndChecks) {
    auto list =
        std::make_shared<Inventory::SlotList>(Inventory::SlotList{{herb, 1}, {herb, 4}, {nullptr, 9}});
    inventory->ResetSlots(list);
    EXPECT_EQ(inventory->Slots(), list) << "the very list, not a copy";
    // Quantities of repeated slots are not summed. The slot of 4 covers a need of 3, but a need of
    // 5 fails even though 1 + 4 would reach it.
    EXPECT_TRUE(inventory->CheckAvailability(herb, 3)) << "any slot of the item may hold enough";
    // The 0 in the slot passed in plays no part; only its item is looked up.
    EXPECT_EQ(inventory->GetAmount(InventorySlot(herb, 0)), 1) << "the amount is the first slot's";
    EXPECT_FALSE(inventory->CheckAvailability(herb, 5));
    EXPECT_FALSE(inventory->CheckAvailability(nullptr, 1)) << "a slot without an item is never available";
    inventory->AddItem(herb, 2);
    EXPECT_EQ(Contents(*inventory).front().second, 3) << "adding goes to the first slot";

    std::vector<std::shared_ptr<InventoryItem>> none, some{herb, bone};
    Inventory::SlotList noSlots, needs{{herb, 3}, {bone, 1}};
    // These are evaluated while the table is built, before bone is added. The cast gives the null
    // a type, which picks the overload for item lists. Asking for nothing counts as available.
    struct Case {
        const char* what;
        bool available;
    } cases[] = {
        {"an absent item list", inventory->CheckAvailability(static_cast<const decltype(none)*>(nullptr))},
        {"an empty item list", inventory->CheckAvailability(&none)},
        {"an empty slot list", inventory->CheckAvailability(&noSlots)},
    };
    for (auto& c : cases) EXPECT_TRUE(c.available) << c.what;
    EXPECT_FALSE(inventory->CheckAvailability(&some)) << "no bone";
    EXPECT_FALSE(inventory->CheckAvailability(&needs));
    inventory->AddItem(bone, 1);
    // One bone settles both: herb was already covered, with 1 + 2 = 3 in its first slot.
    EXPECT_TRUE(inventory->CheckAvailability(&some));
    EXPECT_TRUE(inventory->CheckAvailability(&needs));

    inventory->ResetSlots(nullptr);
    EXPECT_FALSE(inventory->CheckAvailability(herb, 1)) << "an absent list holds nothing";
    EXPECT_EQ(inventory->GetAmount(InventorySlot(herb, 1)), 0);
    // Clear makes a fresh empty list where there was none, so Slots() can be used after it.
    inventory->Clear();
    ASSERT_NE(inventory->Slots(), nullptr);
    EXPECT_TRUE(inventory->Slots()->empty());
}

TEST_F(InventoryTest, FoodSkipsSlotsWithoutAnItemAndKeepsItemsWithoutEffect) {
    auto stew = Item(10, "Stew");
    stew->Effect = std::make_shared<Morvanthel::SkillData>();
    auto bread = Item(11, "Bread");  // no effect
    // The result has one entry per slot with an item, whatever its quantity: two stews give one
    // effect. Bread keeps its place as a null entry, so callers must expect nulls, and positions
    // shift past the skipped slot: bread is slot 2 but entry 1.
    Inventory::SlotList food{{stew, 2}, {nullptr, 1}, {bread, 1}};
    auto effects = Inventory::FoodEffects(&food);
    EXPECT_EQ(effects, (std::vector<std::shared_ptr<Morvanthel::SkillData>>{stew->Effect, nullptr}));
    EXPECT_TRUE(Inventory::FoodEffects(nullptr).empty());
}

}  // namespace
