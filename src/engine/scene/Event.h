#pragma once
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Entity.h"
#include "engine/scene/World.h"

namespace Engine {

class Node;
struct OperationInfo;

/// One designer-wired action: a named operation of a target, with a constant argument or
/// the event's own argument.
struct Action {
    Handle target;  ///< The component (or object) whose operation runs.
    const OperationInfo* operation = nullptr;
    std::shared_ptr<void>
        constant;  ///< A value of the operation's argument type; null: pass the event's own.
};

/// Runs a designer-wired action with the event's arguments (defined with the field types).
void InvokeAction(const Action& action, const void* const* args, size_t argCount);

/// An ordered list of handlers, raised over a snapshot. Duplicates are allowed; removal is by
/// owner and method and is harmless when absent; a handler whose owner is gone is skipped.
/// Designer-wired actions (from content) run before the handlers added in code.
template <class... Args>
class Event {
public:
    using Function = std::function<void(Args...)>;

    /// Adds a method of an owner (a component or object).
    template <class T>
    void Add(T* owner, void (T::*method)(Args...)) {
        Handler h;
        h.owner = owner->GetHandle();
        h.hasOwner = true;
        StoreKey(h, method);
        h.call = [owner, method](Args... args) { (owner->*method)(args...); };
        _handlers.push_back(std::move(h));
    }
    template <class T>
    void Remove(T* owner, void (T::*method)(Args...)) {
        Handler probe;
        StoreKey(probe, method);
        Handle handle = owner->GetHandle();
        for (auto it = _handlers.begin(); it != _handlers.end(); ++it)
            if (it->hasOwner && it->owner == handle &&
                std::memcmp(it->key, probe.key, sizeof probe.key) == 0) {
                _handlers.erase(it);
                return;
            }
    }
    /// Adds a function owned by an entity: skipped once the owner is gone, removed by RemoveAll.
    void Add(const Entity* owner, Function function) {
        Handler h;
        if (owner) {
            h.owner = owner->GetHandle();
            h.hasOwner = true;
        }
        h.call = std::move(function);
        _handlers.push_back(std::move(h));
    }
    /// Adds a function with no owner; the returned id removes it.
    int Add(Function function) {
        Handler h;
        h.id = ++_nextId;
        h.call = std::move(function);
        _handlers.push_back(std::move(h));
        return h.id;
    }
    void Remove(int id) {
        for (auto it = _handlers.begin(); it != _handlers.end(); ++it)
            if (it->id == id) {
                _handlers.erase(it);
                return;
            }
    }
    /// Removes every handler of an owner.
    void RemoveAll(const Entity* owner) {
        Handle handle = owner->GetHandle();
        std::erase_if(_handlers, [&](const Handler& h) { return h.hasOwner && h.owner == handle; });
    }
    void Clear() { _handlers.clear(); }
    bool Empty() const { return _handlers.empty() && _actions.empty(); }
    size_t Count() const { return _handlers.size() + _actions.size(); }

    void Raise(Args... args) const {
        if (!_actions.empty()) {
            auto actions = _actions;
            const void* pointers[sizeof...(Args) + 1] = {static_cast<const void*>(&args)...};
            for (auto& action : actions)
                World::Guarded(Entity::Resolve(action.target),
                               [&] { InvokeAction(action, pointers, sizeof...(Args)); });
        }
        if (_handlers.empty()) return;
        auto snapshot = _handlers;
        for (auto& h : snapshot) {
            Entity* owner = nullptr;
            if (h.hasOwner && !(owner = Entity::Resolve(h.owner))) continue;
            World::Guarded(owner, [&] { h.call(args...); });
        }
    }
    void operator()(Args... args) const { Raise(args...); }

    /// Raises to the handlers whose owner passes the test (handlers without an owner pass
    /// whatever it says); designer-wired actions run as with Raise.
    void RaiseWhere(const std::function<bool(const Entity* owner)>& keep, Args... args) const {
        if (!_actions.empty()) {
            auto actions = _actions;
            const void* pointers[sizeof...(Args) + 1] = {static_cast<const void*>(&args)...};
            for (auto& action : actions)
                World::Guarded(Entity::Resolve(action.target),
                               [&] { InvokeAction(action, pointers, sizeof...(Args)); });
        }
        if (_handlers.empty()) return;
        auto snapshot = _handlers;
        for (auto& h : snapshot) {
            Entity* owner = nullptr;
            if (h.hasOwner && !(owner = Entity::Resolve(h.owner))) continue;
            if (owner && !keep(owner)) continue;
            World::Guarded(owner, [&] { h.call(args...); });
        }
    }

    /// Designer-wired actions, filled by content loading.
    std::vector<Action>& Actions() { return _actions; }
    const std::vector<Action>& Actions() const { return _actions; }

private:
    struct Handler {
        Handle owner;
        bool hasOwner = false;
        int id = 0;
        alignas(8) unsigned char key[16] = {};
        Function call;
    };
    template <class M>
    static void StoreKey(Handler& h, M method) {
        static_assert(sizeof(M) <= sizeof(h.key));
        std::memcpy(h.key, &method, sizeof(M));
    }
    std::vector<Handler> _handlers;
    std::vector<Action> _actions;
    int _nextId = 0;
};

}  // namespace Engine
