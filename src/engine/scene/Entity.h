#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {

class TypeInfo;
class Entity;

namespace Detail {
struct EntitySlot {
    Entity* entity = nullptr;
    uint32_t generation = 1;
};
/// Every entity's slot, looked up by each Ref; slot 0 stays empty. It is made with the first
/// entity and kept to the very end of the process, past the static objects that hold entities.
struct EntitySlots {
    std::vector<EntitySlot> slots{EntitySlot{}};
    std::vector<uint32_t> free;
};
inline constinit EntitySlots* slotTable = nullptr;
}  // namespace Detail

/// A slot index and the generation that was current when the handle was made.
struct Handle {
    uint32_t index = 0;  ///< 0 is no slot.
    uint32_t generation = 0;
    bool operator==(const Handle&) const = default;
};

/// Raised when code uses a reference whose target is gone.
class MissingReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Raises MissingReference; kept out of line so that each use of a Ref stays small.
[[noreturn, gnu::cold, gnu::noinline]] void ThrowMissingReference();

/// Base of everything a Ref can point at: scene objects and components.
class Entity {
public:
    Entity();
    virtual ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    Handle GetHandle() const { return _handle; }
    /// Name shown in the log: the object's name, and the component's type for a component.
    virtual std::string DisplayName() const = 0;
    /// The registered type, or null for an unregistered one.
    virtual const TypeInfo* Type() const { return nullptr; }

    /// The live entity behind a handle, or null when it has been destroyed.
    static Entity* Resolve(Handle handle) {
        const Detail::EntitySlots* table = Detail::slotTable;
        // Slot 0 is never filled, so the empty handle needs no test of its own.
        if (!table || handle.index >= table->slots.size()) [[unlikely]]
            return nullptr;
        const Detail::EntitySlot& slot = table->slots[handle.index];
        return slot.generation == handle.generation ? slot.entity : nullptr;
    }

private:
    Handle _handle;
};

/// A reference that reads as absent once its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _handle(target ? target->GetHandle() : Handle{}) {}
    Ref(T& target) : _handle(target.GetHandle()) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : _handle(other.GetHandle()) {}

    static Ref FromHandle(Handle handle) {
        Ref ref;
        ref._handle = handle;
        return ref;
    }

    /// The target, or null when it is absent.
    T* Get() const { return static_cast<T*>(Entity::Resolve(_handle)); }
    T& operator*() const { return Checked(); }
    T* operator->() const { return &Checked(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    Handle GetHandle() const { return _handle; }
    void Reset() { _handle = {}; }

    /// The same target seen as another type, absent when it is not one.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(static_cast<Entity*>(Get())));
    }

    bool operator==(const Ref& other) const { return _handle == other._handle; }
    bool operator==(std::nullptr_t) const { return !IsAlive(); }

private:
    T& Checked() const {
        T* target = Get();
        if (!target) [[unlikely]]
            ThrowMissingReference();
        return *target;
    }
    Handle _handle;
};

}  // namespace Engine
