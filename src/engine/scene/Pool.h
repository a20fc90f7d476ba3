#pragma once
#include <functional>
#include <vector>

#include "engine/scene/Object.h"

namespace Engine {

/// Whether an idle pooled item can still be handed out: a reference whose target was destroyed
/// (its scene went away) cannot.
template <class T>
bool PoolItemAlive(const T&) {
    return true;
}
template <class T>
bool PoolItemAlive(const Ref<T>& item) {
    return item.IsAlive();
}

/// What a pool does with its items, and how many it keeps.
template <class T>
struct PoolSettings {
    std::function<T()> create;          ///< Makes a new item when no idle one is left.
    std::function<void(T&)> onTake;     ///< Runs on every item handed out.
    std::function<void(T&)> onRelease;  ///< Runs on every item given back.
    std::function<void(T&)> onDestroy;  ///< Runs on an item the pool lets go of.
    int startCapacity = 10;             ///< Room reserved up front; nothing is made early.
    int maxIdle = 10000;                ///< Most items kept idle; the surplus is destroyed.
};

/// Reuses short-lived items (effects, projectiles) so that steady play creates none. Taking
/// reuses an idle item or creates one, with no limit on items in use; giving back keeps the
/// item idle while fewer than `maxIdle` are, and destroys it otherwise. Scene objects are held
/// as `Ref`s; an idle one whose target died is forgotten instead of handed out.
template <class T>
class ObjectPool {
public:
    explicit ObjectPool(PoolSettings<T> settings) : _settings(std::move(settings)) {
        if (_settings.startCapacity > 0) _idle.reserve(static_cast<size_t>(_settings.startCapacity));
    }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;
    /// Items still idle are left to whoever owns them (a scene object dies with its scene).
    ~ObjectPool() = default;

    /// An idle item, or a new one; runs `onTake` on it.
    T Take() {
        T item{};
        bool found = false;
        while (!_idle.empty()) {
            item = std::move(_idle.back());
            _idle.pop_back();
            if (PoolItemAlive(item)) {
                found = true;
                break;
            }
            --_count;
        }
        if (!found) {
            item = _settings.create();
            if (PoolItemAlive(item)) ++_count;
        }
        if (_settings.onTake) _settings.onTake(item);
        return item;
    }

    /// Gives an item back: `onRelease`, then kept idle or destroyed. Giving the same item back
    /// twice is not detected.
    void Release(T item) {
        if (!PoolItemAlive(item)) {  // destroyed while in use: nothing left to keep
            --_count;
            return;
        }
        if (_settings.onRelease) _settings.onRelease(item);
        if (static_cast<int>(_idle.size()) < _settings.maxIdle) {
            _idle.push_back(std::move(item));
        } else {
            if (_settings.onDestroy) _settings.onDestroy(item);
            --_count;
        }
    }

    /// Destroys every idle item; items in use are left to their holders.
    void Clear() {
        auto idle = std::move(_idle);
        _idle.clear();
        for (auto& item : idle)
            if (_settings.onDestroy && PoolItemAlive(item)) _settings.onDestroy(item);
        _count -= static_cast<int>(idle.size());
    }

    int IdleCount() const { return static_cast<int>(_idle.size()); }
    /// Items made and not yet destroyed, idle or in use.
    int CountAll() const { return _count; }
    int ActiveCount() const { return _count - IdleCount(); }
    int MaxIdle() const { return _settings.maxIdle; }
    int StartCapacity() const { return _settings.startCapacity; }

private:
    PoolSettings<T> _settings;
    std::vector<T> _idle;
    int _count = 0;
};

namespace Detail {
void TakePooled(Object* object);
void ReleasePooled(Object* object, Object* home);
void DestroyPooled(Object* object);
inline Object* PooledObject(Object* item) { return item; }
inline Object* PooledObject(Engine::Component* item) { return item ? &item->GetObject() : nullptr; }
}  // namespace Detail

/// Settings for a pool of scene objects, or of components on them, made by a factory (usually
/// a template clone): taking activates the object, giving back deactivates it and moves it under
/// `home` (when alive), letting go destroys it at the end of the frame.
template <class C>
PoolSettings<Ref<C>> ScenePoolSettings(std::function<C*()> create, Ref<Object> home, int startCapacity,
                                       int maxIdle) {
    PoolSettings<Ref<C>> settings;
    settings.create = [create = std::move(create)] { return Ref<C>(create()); };
    settings.onTake = [](Ref<C>& item) { Detail::TakePooled(Detail::PooledObject(item.Get())); };
    settings.onRelease = [home](Ref<C>& item) {
        Detail::ReleasePooled(Detail::PooledObject(item.Get()), home.Get());
    };
    settings.onDestroy = [](Ref<C>& item) { Detail::DestroyPooled(Detail::PooledObject(item.Get())); };
    settings.startCapacity = startCapacity;
    settings.maxIdle = maxIdle;
    return settings;
}

}  // namespace Engine
