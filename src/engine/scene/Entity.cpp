/*
 * Gives each entity a slot in one shared table while it lives, so that a handle resolves only
 * while its generation matches the slot's.
 */
#include "engine/scene/Entity.h"

namespace Engine {

void ThrowMissingReference() { throw MissingReference("use of an absent reference"); }

Entity::Entity() {
    if (!Detail::slotTable) Detail::slotTable = new Detail::EntitySlots();
    auto& table = *Detail::slotTable;
    uint32_t index;
    if (!table.free.empty()) {
        index = table.free.back();
        table.free.pop_back();
    } else {
        index = static_cast<uint32_t>(table.slots.size());
        table.slots.push_back({});
    }
    table.slots[index].entity = this;
    _handle = {index, table.slots[index].generation};
}

Entity::~Entity() {
    auto& table = *Detail::slotTable;
    auto& slot = table.slots[_handle.index];
    slot.entity = nullptr;
    // Handle {5, 1} stops matching once slot 5 reaches generation 2, even after another entity
    // takes the slot.
    ++slot.generation;
    table.free.push_back(_handle.index);
}

}  // namespace Engine
