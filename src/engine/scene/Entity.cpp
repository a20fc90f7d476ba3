#include "engine/scene/Entity.h"

#include <vector>

namespace Engine {
namespace {
struct Slot {
    Entity* entity = nullptr;
    uint32_t generation = 1;
};
struct SlotTable {
    std::vector<Slot> slots{Slot{}};  // slot 0 stays empty
    std::vector<uint32_t> free;
};
SlotTable& Table() {
    static SlotTable table;
    return table;
}
}  // namespace

Entity::Entity() {
    auto& table = Table();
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
    auto& table = Table();
    auto& slot = table.slots[_handle.index];
    slot.entity = nullptr;
    ++slot.generation;
    table.free.push_back(_handle.index);
}

Entity* Entity::Resolve(Handle handle) {
    auto& slots = Table().slots;
    if (handle.index == 0 || handle.index >= slots.size()) return nullptr;
    const Slot& slot = slots[handle.index];
    return slot.generation == handle.generation ? slot.entity : nullptr;
}

}  // namespace Engine
