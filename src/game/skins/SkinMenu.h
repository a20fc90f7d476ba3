#pragma once
#include <memory>
#include <vector>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"
#include "game/skins/SkinCard.h"
#include "game/skins/SkinMenuSlot.h"
#include "game/skins/SkinSetter.h"

namespace Skins {

/// The carousel of skin cards at the hub's mirror: five cells around the centred card, moved by
/// the stick; equipping stores the centred card's number and dresses the given characters.
class SkinMenu : public Engine::Component {
public:
    static void Describe(Engine::Schema<SkinMenu>& type);

    static constexpr int CellCount = 5;
    static constexpr int CentreCell = 2;

    /// Shows the carousel centred on card 0, to dress these characters.
    void Populate(std::vector<Engine::Ref<SkinSetter>> skinSetters);
    void ClearInventory();
    void RefreshInventory();
    /// 1 centres the next card, -1 the previous one, wrapping; other values change nothing.
    void Move(int x);
    /// Equips the centred card.
    void Select();
    void Close();

    /// The centre cell.
    SkinMenuSlotBase* CurrentSlot() const;
    int CurrentCard() const { return _currentSlot; }

private:
    SkinMenuSlotBase* Cell(int index) const;

    std::vector<std::shared_ptr<SkinCard>> _skins;
    std::vector<Engine::Ref<SkinMenuSlotBase>> _slots;
    Engine::Ref<Engine::Object> _equipButton;
    int _currentSlot = 0;
    std::vector<Engine::Ref<SkinSetter>> _skinSetters;
};

}  // namespace Skins
