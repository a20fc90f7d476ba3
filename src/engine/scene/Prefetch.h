#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/scene/Entity.h"

namespace Engine {

/// Asking for memory ahead of its use. A crowd's objects and components lie all over the heap,
/// and the passes over them spend most of their time waiting for it; each hint lets a few calls
/// run while the memory comes. A hint never faults, so it may name memory that has gone.
namespace Prefetch {

constexpr size_t CacheLine = 64;

/// The cache lines that hold `bytes` bytes from `at`.
inline void Range(const void* at, size_t bytes) {
    auto first = reinterpret_cast<uintptr_t>(at) & ~uintptr_t(CacheLine - 1);
    auto last = reinterpret_cast<uintptr_t>(at) + bytes - 1;
    for (uintptr_t line = first; line <= last; line += CacheLine)
        __builtin_prefetch(reinterpret_cast<const void*>(line));
}

/// The slot that resolving a handle reads.
inline void Slot(Handle handle) {
    if (const Detail::EntitySlots* table = Detail::slotTable; table && handle.index < table->slots.size())
        __builtin_prefetch(&table->slots[handle.index]);
}

}  // namespace Prefetch
}  // namespace Engine
