#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/InventoryMenuSlot.h"

namespace Halvo::Inventory {

/// The hub's item grid: 4 rows of 10 cells, a highlighted cell and the details of its item.
/// Stacks without an item are left out, and the grid shows the first 40 stacks.
class InventoryMenu : public Engine::Component {
public:
    static void Describe(Engine::Schema<InventoryMenu>& type);

    static constexpr int Columns = 10;
    static constexpr int Rows = 4;
    static constexpr int CellCount = Columns * Rows;

    /// Shows the grid on an inventory.
    void Populate(const Engine::Ref<Inventory>& inventory);
    /// Empties every cell and highlights cell 0.
    void ClearInventory();
    /// Fills the cells from the inventory's stacks and highlights cell 0.
    void RefreshInventory();
    void SwitchInventory();
    /// Shows the highlighted cell's item in the detail texts, or empties them and shows the note.
    void SetTexts();
    /// Moves the highlight by one cell (x and y each -1, 0 or 1; horizontal wins), wrapping.
    void Move(int x, int y);
    void Select() {}
    void Close();

    int CurrentSlotIndex() const { return _currentSlot; }
    /// The highlighted cell, or null when the grid has fewer cells.
    InventoryMenuSlot* CurrentSlot() const;

    /// Wires the grid in code (tests, tools); content sets the fields through the description.
    struct Parts {
        std::vector<Engine::Ref<InventoryMenuSlot>> cells;
        Engine::Ref<Engine::Image> icon;
        Engine::Ref<Engine::Label> quantity, name, description;
        Engine::Ref<Engine::Object> emptyNote;
    };
    void Setup(const Parts& parts);

private:
    InventoryMenuSlot* Cell(int index) const;
    void Highlight(int index);

    std::vector<Engine::Ref<InventoryMenuSlot>> _slots;
    Engine::Ref<Engine::Image> _itemIcon;
    Engine::Ref<Engine::Label> _itemPrice;  ///< The quantity line.
    Engine::Ref<Engine::Label> _itemName;
    Engine::Ref<Engine::Label> _itemDescription;
    /// Stands in the details' place while the highlighted cell holds nothing, so that an empty
    /// satchel says what it is for instead of showing a blank box.
    Engine::Ref<Engine::Object> _emptyNote;
    int _currentSlot = 0;
    Engine::Ref<Inventory> _inventory;
};

}  // namespace Halvo::Inventory
