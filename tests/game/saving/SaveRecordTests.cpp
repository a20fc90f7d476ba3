/*
 * Pins down the JSON text of a save record and the conversion between an inventory's slots and its
 * saved entries. The record tests compare whole texts, so a key that is renamed, moved or lost
 * shows up. The inventory tests use a bag in a world and a small catalogue to turn ids back into
 * items. The two directions differ on purpose-built input: saving skips slots without an item,
 * while loading keeps a slot for an id that finds none.
 */
#include <gtest/gtest.h>

#include "engine/data/Json.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/inventory/Inventory.h"
#include "game/saving/MorvanthelSaveData.h"
#include "game/skills/SkillData.h"

using namespace Morvanthel;
using Halvo::Inventory::Inventory;
using Halvo::Inventory::InventoryItem;
using Halvo::Saving::InventorySaveData;

namespace {

constexpr const char* EmptyInventory = R"({"_inventory":[]})";

// Written out by hand so that both the key order and the defaults are fixed. Changing a field of
// the record means changing this text too. A Time of -1 belongs to a death point that is not
// waiting.
std::string FreshJson() {
    return std::string(R"({"_isEmpty":false,"_dateTime":"","_corruptionPoints":0,"_enemiesDefeated":0,)") +
           R"("_deaths":0,"_newGamePlusLevelShort":0,"_newGamePlusLevelLong":0,)" +
           R"("_deathPoint":{"Points":0,"Position":{"x":0,"y":0},"Time":-1},)" + R"("_inventory":)" +
           EmptyInventory + R"(,"_foodInventory":)" + EmptyInventory + R"(,"_weaponInventory":)" +
           EmptyInventory + R"(,"_armorInventory":)" + EmptyInventory + "}";
}

TEST(SaveRecordTest, FreshRecordWritesEveryKeyInOrderWithNoDeathPointWaiting) {
    MorvanthelSaveData fresh;
    EXPECT_EQ(Engine::ToJson(fresh), FreshJson());
    EXPECT_FALSE(fresh._deathPoint.IsWaiting());
}

TEST(SaveRecordTest, RecordSurvivesARoundTrip) {
    MorvanthelSaveData record;
    record._isEmpty = true;
    // The quotation marks inside the text check that strings are escaped on writing and restored
    // on reading.
    record._dateTime = "2026-12-29 \"late\"";
    record._corruptionPoints = 3060;
    record._enemiesDefeated = 812;
    record._deaths = 4;
    record._newGamePlusLevelShort = 2;
    record._newGamePlusLevelLong = 1;
    // These fractions can be held exactly in binary, so the values read back can be compared for
    // equality.
    record._deathPoint = DeathPoint(720, {-3.5f, 12.25f}, 431.5f);
    // A repeated id, a quantity of 0 and a negative one are all included: the record must neither
    // merge, drop nor correct entries.
    record._inventory._inventory = {{"030012", 5}, {"030012", 0}, {"020001", -1}};
    record._foodInventory._inventory = {{"050007", 1}};
    std::string text = Engine::ToJson(record);

    MorvanthelSaveData read;
    ASSERT_EQ(Engine::FromJson(text, read), std::nullopt);
    EXPECT_EQ(Engine::ToJson(read), text);
    // Equal texts alone would not reveal a field missing from both, so some values are also
    // checked directly.
    EXPECT_EQ(read._deathPoint.Points, 720);
    EXPECT_EQ(read._deathPoint.Position, glm::vec2(-3.5f, 12.25f));
    EXPECT_TRUE(read._deathPoint.IsWaiting());
    ASSERT_EQ(read._inventory._inventory.size(), 3u);
    EXPECT_EQ(read._inventory._inventory[1]._quantity, 0) << "stacks are kept as they stand";
    EXPECT_NE(text.find(R"("_inventory":[{"_id":"030012","_quantity":5},)"), std::string::npos) << text;

    MorvanthelSaveData partial;  // an older record without some keys keeps the defaults
    // The unknown key must be passed over without an error, and the missing ones leave their
    // fields untouched.
    ASSERT_EQ(Engine::FromJson(R"({"_deaths":2,"_unknown":1})", partial), std::nullopt);
    EXPECT_EQ(partial._deaths, 2);
    EXPECT_EQ(partial._deathPoint.Time, -1);
}

struct SavedInventoryTest : ::testing::Test {
    void SetUp() override {
        Engine::World::Shutdown();
        // The bag belongs to the world, so this pointer is valid only until the Shutdown in
        // TearDown.
        inventory = &Engine::World::Get().CreateObject("Bag").AddComponent<Inventory>();
        herb = std::make_shared<InventoryItem>();
        herb->SetIDObject(3, 12);
        // A catalogue entry that is not an inventory item. Its id "040001" can be found, but it
        // must not end up in a bag.
        auto skill = std::make_shared<SkillData>();
        skill->SetIDObject(4, 1);
        ID::IdCategoryList items, skills;
        items._groupId = 3;
        items._list = {herb};
        skills._groupId = 4;
        skills._list = {skill};
        catalogue._categories = {items, skills};
    }
    void TearDown() override { Engine::World::Shutdown(); }
    Inventory* inventory = nullptr;
    std::shared_ptr<InventoryItem> herb;
    ID::IdGroup catalogue;
};

TEST_F(SavedInventoryTest, ItemsAreNamedByTheirSixCharacterFullId) {
    // A bag without slots and no bag at all both give an empty list.
    inventory->ResetSlots(nullptr);
    EXPECT_EQ(Engine::ToJson(InventorySaveData::FromInventory(inventory)), EmptyInventory);
    EXPECT_EQ(Engine::ToJson(InventorySaveData::FromInventory(nullptr)), EmptyInventory);

    // Four slots give three entries: the one without an item is left out whatever its quantity,
    // while quantities of 0 and -1 are written as they stand.
    inventory->ResetSlots(std::make_shared<Inventory::SlotList>(
        Inventory::SlotList{{herb, 2}, {herb, 0}, {nullptr, 4}, {herb, -1}}));
    EXPECT_EQ(Engine::ToJson(InventorySaveData::FromInventory(inventory)),
              R"({"_inventory":[{"_id":"030012","_quantity":2},{"_id":"030012","_quantity":0},)"
              R"({"_id":"030012","_quantity":-1}]})");
}

TEST_F(SavedInventoryTest, LoadingKeepsEntriesInOrderAndUnknownIdsAsEmptySlots) {
    InventorySaveData saved;
    // The second id finds a skill, which is no inventory item, and the third finds nothing. Both
    // become slots without an item that keep their quantities 1 and 7, so each entry stays at its
    // own index.
    saved._inventory = {{"030012", 2}, {"040001", 1}, {"039999", 7}, {"030012", 3}};
    auto slots = saved.ToSlots(&catalogue);
    ASSERT_EQ(slots.size(), 4u);
    struct Case {
        std::shared_ptr<InventoryItem> item;
        int quantity;
    } expected[] = {{herb, 2}, {nullptr, 1}, {nullptr, 7}, {herb, 3}};
    for (size_t i = 0; i < slots.size(); ++i) {
        EXPECT_EQ(slots[i].Item(), expected[i].item) << "entry " << i;
        EXPECT_EQ(slots[i].Quantity(), expected[i].quantity) << "entry " << i;
    }
    // Without a catalogue no id can be resolved, but the entries still give their slots.
    EXPECT_EQ(saved.ToSlots(nullptr)[0].Item(), nullptr);
}

}  // namespace
