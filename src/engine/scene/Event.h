#pragma once
#include <cstring>
#include <functional>
#include <memory>
#include <unordered_map>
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
///
/// An event may gather thousands of handlers (every enemy hears the pause), so a removal only
/// marks its handler, the list is compacted once half of it is marked, and a long list keeps
/// an index of its handlers by owner.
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
        Push(std::move(h));
    }
    template <class T>
    void Remove(T* owner, void (T::*method)(Args...)) {
        Handler probe;
        StoreKey(probe, method);
        Handle handle = owner->GetHandle();
        auto matches = [&](const Handler& h) {
            return !h.removed && h.hasOwner && h.owner == handle &&
                   std::memcmp(h.key, probe.key, sizeof probe.key) == 0;
        };
        if (!_byOwner.empty() || _handlers.size() >= IndexFrom) {
            Index();
            // The first in order of the owner's matching handlers goes.
            auto [from, to] = _byOwner.equal_range(OwnerKey(handle));
            auto first = to;
            for (auto it = from; it != to; ++it)
                if (matches(_handlers[it->second]) && (first == to || it->second < first->second)) first = it;
            if (first == to) return;
            size_t index = first->second;
            _byOwner.erase(first);
            Mark(index);
            Compact();
            return;
        }
        for (size_t i = 0; i < _handlers.size(); ++i)
            if (matches(_handlers[i])) {
                Mark(i);
                Compact();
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
        Push(std::move(h));
    }
    /// Adds a function with no owner; the returned id removes it.
    int Add(Function function) {
        Handler h;
        h.id = ++_nextId;
        h.call = std::move(function);
        Push(std::move(h));
        return _nextId;
    }
    void Remove(int id) {
        for (size_t i = 0; i < _handlers.size(); ++i)
            if (!_handlers[i].removed && _handlers[i].id == id) {
                Mark(i);
                Compact();
                return;
            }
    }
    /// Removes every handler of an owner.
    void RemoveAll(const Entity* owner) {
        Handle handle = owner->GetHandle();
        if (!_byOwner.empty()) {
            auto [from, to] = _byOwner.equal_range(OwnerKey(handle));
            std::vector<size_t> marked;
            for (auto it = from; it != to; ++it) marked.push_back(it->second);
            _byOwner.erase(from, to);
            for (size_t index : marked) Mark(index);
            Compact();
            return;
        }
        for (size_t i = 0; i < _handlers.size(); ++i)
            if (!_handlers[i].removed && _handlers[i].hasOwner && _handlers[i].owner == handle) Mark(i);
        Compact();
    }
    void Clear() {
        _handlers.clear();
        _byOwner.clear();
        _removed = 0;
    }
    bool Empty() const { return Count() == 0; }
    size_t Count() const { return _handlers.size() - _removed + _actions.size(); }

    void Raise(Args... args) const { RaiseWhere({}, args...); }
    void operator()(Args... args) const { Raise(args...); }

    /// Raises to the handlers whose owner passes the test (handlers without an owner pass
    /// whatever it says, and an empty test passes every one); designer-wired actions run as with
    /// Raise.
    void RaiseWhere(const std::function<bool(const Entity* owner)>& keep, Args... args) const {
        if (!_actions.empty()) {
            auto actions = _actions;
            const void* pointers[sizeof...(Args) + 1] = {static_cast<const void*>(&args)...};
            for (auto& action : actions)
                World::Guarded(Entity::Resolve(action.target),
                               [&] { InvokeAction(action, pointers, sizeof...(Args)); });
        }
        if (_handlers.size() == _removed) return;
        auto snapshot = _handlers;
        for (auto& h : snapshot) {
            if (h.removed) continue;
            Entity* owner = h.hasOwner ? Entity::Resolve(h.owner) : nullptr;
            if (h.hasOwner && !owner) continue;
            if (owner && keep && !keep(owner)) continue;
            World::Guarded(owner, [&] { h.call(args...); });
        }
    }

    /// Designer-wired actions, filled by content loading.
    std::vector<Action>& Actions() { return _actions; }
    const std::vector<Action>& Actions() const { return _actions; }

private:
    static constexpr size_t IndexFrom = 32;  ///< Handlers from which removal looks them up by owner.

    struct Handler {
        Handle owner;
        bool hasOwner = false;
        bool removed = false;
        int id = 0;
        alignas(8) unsigned char key[16] = {};
        Function call;
    };
    template <class M>
    static void StoreKey(Handler& h, M method) {
        static_assert(sizeof(M) <= sizeof(h.key));
        std::memcpy(h.key, &method, sizeof(M));
    }
    static uint64_t OwnerKey(Handle handle) { return uint64_t(handle.index) << 32 | handle.generation; }

    void Push(Handler h) {
        if (!_byOwner.empty() && h.hasOwner) _byOwner.emplace(OwnerKey(h.owner), _handlers.size());
        _handlers.push_back(std::move(h));
    }
    /// Builds the owner index of a long list that has none yet.
    void Index() {
        if (!_byOwner.empty()) return;
        for (size_t i = 0; i < _handlers.size(); ++i)
            if (!_handlers[i].removed && _handlers[i].hasOwner)
                _byOwner.emplace(OwnerKey(_handlers[i].owner), i);
    }
    /// Takes a handler out; its index entry is gone already.
    void Mark(size_t index) {
        Handler& h = _handlers[index];
        h.removed = true;
        h.call = nullptr;
        ++_removed;
    }
    /// Drops the marked handlers once they are half the list.
    void Compact() {
        if (_removed * 2 < _handlers.size()) return;
        std::erase_if(_handlers, [](const Handler& x) { return x.removed; });
        _removed = 0;
        bool indexed = !_byOwner.empty() || _handlers.size() >= IndexFrom;
        _byOwner.clear();
        if (indexed) Index();
    }

    std::vector<Handler> _handlers;  ///< In order of adding; marked ones wait for compaction.
    std::unordered_multimap<uint64_t, size_t> _byOwner;
    size_t _removed = 0;
    std::vector<Action> _actions;
    int _nextId = 0;
};

}  // namespace Engine
