#pragma once
#include <functional>
#include <memory>
#include <string>

#include "foundation/idsystem/IdObject.h"
#include "foundation/widgets/ButtonEffect.h"

namespace PagedContent {

/// What an entry hands back when chosen: its item and its number.
using ItemAction = std::function<void(const std::shared_ptr<ID::IdObject>& item, int number)>;

/// One entry of a paged grid: a button effect that carries an item and runs the grid's action
/// with it when chosen.
class PagedContentObject : public ButtonEffects::ButtonEffect {
public:
    static void Describe(Engine::Schema<PagedContentObject>& type);

    /// Without an item this only logs; otherwise keeps them and takes the icon's size as the
    /// size the looks scale from.
    virtual void Initialize(std::shared_ptr<ID::IdObject> item, int number, ItemAction action);
    /// Runs the action with the item and the number.
    virtual void Select();
    /// Adds a tooltip trigger with these texts to the entry.
    void SetTooltip(const std::string& header, const std::string& subheader, const std::string& content);

    const std::shared_ptr<ID::IdObject>& Data() const { return _data; }
    int Number() const { return _number; }

private:
    Engine::Ref<Engine::Object> _loadObject;
    ItemAction _action;
    std::shared_ptr<ID::IdObject> _data;
    int _number = 0;
};

}  // namespace PagedContent
