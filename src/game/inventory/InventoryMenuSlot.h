#pragma once
#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/inventory/InventoryItem.h"

namespace Halvo::Inventory {

/// One cell of the item grid: the stack's icon, its quantity and the highlight frame.
class InventoryMenuSlot : public Engine::Component {
public:
    static void Describe(Engine::Schema<InventoryMenuSlot>& type);

    /// With no stack the cell forgets its stack and hides; with one it shows the item's icon
    /// and the quantity.
    void Set(const InventorySlot* slot);
    /// Shows or hides the highlight frame.
    void Activate(bool on);
    /// The stack shown, or null.
    const InventorySlot* Item() const { return _item ? &*_item : nullptr; }

    /// Wires the cell in code (tests, tools); content sets the fields through the description.
    void Setup(Engine::Ref<Engine::Label> text, Engine::Ref<Engine::Image> icon,
               Engine::Ref<Engine::Object> frame) {
        _text = text;
        _icon = icon;
        _activeFrame = frame;
    }

private:
    Engine::Ref<Engine::Label> _text;
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Object> _activeFrame;
    std::optional<InventorySlot> _item;
};

}  // namespace Halvo::Inventory
