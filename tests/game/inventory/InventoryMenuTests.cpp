/*
 * Builds the inventory grid and a reward entry from bare objects and checks what they show for
 * given items. The menu fixture wires 40 cells and the detail widgets into an InventoryMenu by
 * hand, then each test fills the separate inventory, passes it to Populate and reads cells, frames
 * and texts. Moving the highlight also changes the details, so the tests follow both together. No
 * frames are run: results are read right after each call.
 */
#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/inventory/InventoryMenu.h"
#include "game/inventory/RewardObject.h"

using namespace Halvo::Inventory;
using Engine::World;

namespace {

// Title and description carry the id, so a text names its item. Each item gets a sprite of its
// own, which lets the icon checks compare pointers.
std::shared_ptr<InventoryItem> Item(int id) {
    auto item = std::make_shared<InventoryItem>();
    item->SetIDObject(2, id);
    item->Title = "Item " + std::to_string(id);
    item->Description = "About " + std::to_string(id);
    item->Icon = std::make_shared<Engine::Sprite>();
    return item;
}

/// A grid of 40 cells, each with its label, icon and frame, and the detail texts.
struct InventoryMenuTest : ::testing::Test {
    void SetUp() override {
        World::Shutdown();
        auto& world = World::Get();
        auto& root = world.CreateObject("Grid");
        InventoryMenu::Parts parts;
        // The vectors cells and frames are filled in step, so one index means the same cell in
        // both. Frames start switched off, and any lit one is then the menu's doing.
        for (int i = 0; i < InventoryMenu::CellCount; ++i) {
            auto& object = world.CreateObject("Cell", &root);
            auto& frame = world.CreateObject("Frame", &object);
            frame.SetActive(false);
            auto& cell = object.AddComponent<InventoryMenuSlot>();
            cell.Setup(world.CreateObject("Count", &object).AddComponent<Engine::Label>(),
                       world.CreateObject("Icon", &object).AddComponent<Engine::Image>(), frame);
            cells.push_back(&cell);
            frames.push_back(&frame);
            parts.cells.push_back(cell);
        }
        // Each widget goes both to the menu's parts and to a fixture member, so the tests read the
        // very object the menu writes.
        parts.icon = icon = &world.CreateObject("ItemIcon", &root).AddComponent<Engine::Image>();
        parts.quantity = quantity = &world.CreateObject("Quantity", &root).AddComponent<Engine::Label>();
        parts.name = name = &world.CreateObject("Name", &root).AddComponent<Engine::Label>();
        parts.description = description = &world.CreateObject("About", &root).AddComponent<Engine::Label>();
        parts.emptyNote = emptyNote = &world.CreateObject("Empty", &root);
        menu = &root.AddComponent<InventoryMenu>();
        menu->Setup(parts);
        // Hidden only after everything is attached, so that a visible grid in a test shows that
        // Populate switched it on.
        root.SetActive(false);
        inventory = &world.CreateObject("Bag").AddComponent<Inventory>();
    }
    void TearDown() override { World::Shutdown(); }
    // Gives the lit cell's index only if exactly one frame is lit. Otherwise the result is
    // negative and tells the count: none gives -100, three give -103, and neither can equal an
    // index.
    int Highlighted() const {
        int lit = -1, count = 0;
        for (size_t i = 0; i < frames.size(); ++i)
            if (frames[i]->ActiveSelf()) lit = int(i), ++count;
        return count == 1 ? lit : -100 - count;
    }
    int Shown() const {
        return int(
            std::count_if(cells.begin(), cells.end(), [](auto* c) { return c->GetObject().ActiveSelf(); }));
    }

    std::vector<InventoryMenuSlot*> cells;
    std::vector<Engine::Object*> frames;
    Engine::Image* icon = nullptr;
    Engine::Label *quantity = nullptr, *name = nullptr, *description = nullptr;
    Engine::Object* emptyNote = nullptr;
    InventoryMenu* menu = nullptr;
    Inventory* inventory = nullptr;
};

TEST_F(InventoryMenuTest, AnEmptyInventoryShowsEmptyCellsAndEmptyDetails) {
    menu->Populate(inventory);
    EXPECT_TRUE(menu->GetObject().ActiveSelf());
    EXPECT_EQ(Shown(), 0);
    // Cell 0 is highlighted although no cell is shown: the frame's own flag is read, whatever the
    // state of the cell above it.
    EXPECT_EQ(Highlighted(), 0);
    EXPECT_EQ(name->Text(), "");
    EXPECT_EQ(quantity->Text(), "");
    EXPECT_EQ(description->Text(), "");
    EXPECT_EQ(icon->GetSprite(), nullptr);
    EXPECT_TRUE(emptyNote->ActiveSelf()) << "the note stands in the empty details' place";
    menu->Close();
    EXPECT_FALSE(menu->GetObject().ActiveSelf());
}

TEST_F(InventoryMenuTest, CellsShowTheFirstFortyStacksWithItems) {
    auto list = std::make_shared<Inventory::SlotList>();
    list->emplace_back(nullptr, 3);  // a saved id that named no item
    // With the itemless stack this makes 46 stacks for 40 cells. Item n lands in cell n - 1, and
    // items 41 to 45 find no place. Doubled quantities keep the amount distinct from the id: item
    // 1 shows x2.
    for (int i = 1; i <= 45; ++i) list->emplace_back(Item(i), i * 2);
    inventory->ResetSlots(list);
    menu->Populate(inventory);
    EXPECT_EQ(Shown(), 40);
    ASSERT_NE(cells[0]->Item(), nullptr);
    EXPECT_EQ(cells[0]->Item()->Item()->Title, "Item 1") << "the itemless stack is left out";
    EXPECT_EQ(cells[39]->Item()->Item()->Title, "Item 40");
    EXPECT_EQ(name->Text(), "Item 1");
    EXPECT_EQ(quantity->Text(), "x2");
    EXPECT_EQ(description->Text(), "About 1");
    // Index 1 in the list, not 0, because the itemless stack is still there; the menu skips it
    // without changing the list.
    EXPECT_EQ(icon->GetSprite(), (*list)[1].Item()->Icon);
    EXPECT_FALSE(emptyNote->ActiveSelf());

    inventory->ResetSlots(std::make_shared<Inventory::SlotList>(Inventory::SlotList{{Item(77), 5}}));
    // Takes no inventory and reads the one given to Populate again. The 39 cells that are no
    // longer needed have to disappear, not keep their old items.
    menu->SwitchInventory();
    EXPECT_EQ(Shown(), 1);
    EXPECT_EQ(name->Text(), "Item 77");
    EXPECT_EQ(quantity->Text(), "x5");
}

// The cells form four rows of ten. A step sideways runs on through the rows, 9 to 10 and 39 to 0;
// y = 1 goes up by ten, so 5 becomes -5 and wraps to 35. With both axes set the sideways step
// wins, 12 to 13, and steps other than one cell are ignored, as with 2,3.
TEST_F(InventoryMenuTest, HighlightWrapsThroughRowsAndColumns) {
    inventory->AddItem(Item(1), 1);
    menu->Populate(inventory);
    struct Case {
        int from, x, y, to;
    } cases[] = {
        {9, 1, 0, 10}, {0, -1, 0, 39},  {39, 1, 0, 0},  {5, 0, 1, 35},  {35, 0, -1, 5},
        {15, 0, 1, 5}, {15, 0, -1, 25}, {12, 1, 1, 13}, {12, 0, 0, 12}, {12, 2, 3, 12},
    };
    // Steps to the right pass through all 40 cells and wrap, so any start can be reached from
    // where the last row ended. Moves here need no wait between them.
    for (auto& c : cases) {
        // Walk to the starting cell with plain steps, then make the move under test.
        while (menu->CurrentSlotIndex() != c.from) menu->Move(1, 0);
        menu->Move(c.x, c.y);
        EXPECT_EQ(menu->CurrentSlotIndex(), c.to) << c.from << " by " << c.x << "," << c.y;
        EXPECT_EQ(Highlighted(), c.to) << "only the new cell's frame is lit";
    }
    while (menu->CurrentSlotIndex() != 0) menu->Move(1, 0);
    // The only item sits in cell 0. Cell 1 is empty but can still be highlighted, which is what
    // clears the details.
    EXPECT_EQ(name->Text(), "Item 1");
    menu->Move(1, 0);
    EXPECT_EQ(name->Text(), "") << "an empty cell empties the details";
    EXPECT_TRUE(emptyNote->ActiveSelf());
    menu->Move(-1, 0);
    EXPECT_FALSE(emptyNote->ActiveSelf()) << "back on the item";
}

// Has no fixture, so it shuts the world down itself at both ends and leaves nothing for the next
// test.
TEST(RewardObjectTest, ShowsTheItemWithItsAmountAndTheNameOnHover) {
    World::Shutdown();
    auto& world = World::Get();
    auto& entry = world.CreateObject("Reward");
    auto& titleBox = world.CreateObject("TitleBox", &entry);
    // Hidden beforehand, since SetRewardItem is not what shows it: the box follows the pointer
    // entering and leaving.
    titleBox.SetActive(false);
    auto& reward = entry.AddComponent<RewardObject>();
    auto& image = world.CreateObject("Image", &entry).AddComponent<Engine::Image>();
    auto& title = world.CreateObject("Title", &entry).AddComponent<Engine::Label>();
    auto& amount = world.CreateObject("Amount", &entry).AddComponent<Engine::Label>();
    reward.Setup(image, title, amount, titleBox);
    auto item = Item(4);
    reward.SetRewardItem(item, 3);
    EXPECT_EQ(amount.Text(), "x3");
    EXPECT_EQ(title.Text(), "Item 4");
    EXPECT_EQ(image.GetSprite(), item->Icon);
    reward.OnPointerEnter();
    EXPECT_TRUE(titleBox.ActiveSelf());
    reward.OnPointerExit();
    EXPECT_FALSE(titleBox.ActiveSelf());
    World::Shutdown();
}

}  // namespace
