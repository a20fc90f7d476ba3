#pragma once
#include <algorithm>
#include <string>

#include "engine/scene/Entity.h"

namespace Engine {

class Object;
class World;
class Collider2D;
template <class T>
class Task;
struct Collision2D;

/// Behaviour attached to a scene object. The engine calls the lifetime hooks; only
/// components that override a per-frame or physics hook are called each frame.
class Component : public Entity {
public:
    ~Component() override;

    Object& GetObject() const { return *_object; }
    Ref<Object> GetObjectRef() const;
    std::string DisplayName() const override;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the hierarchy, and woken.
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return _destroyed; }

    template <class T>
    T* GetComponent() const;

    /// Runs a task owned by this component: it ends quietly when the component is destroyed.
    void Run(Task<void> task);

    // Physics callbacks; the other collider reports as the object that owns it.
    virtual void OnTriggerEnter2D(Collider2D& other);
    virtual void OnTriggerExit2D(Collider2D& other);
    virtual void OnCollisionEnter2D(const Collision2D& collision);
    virtual void OnCollisionExit2D(const Collision2D& collision);

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void OnDestroy() {}
    virtual void Update();
    virtual void FixedUpdate();
    virtual void LateUpdate();

    /// Takes the component off the per-frame Update calls while it has nothing to do (false), or
    /// puts it back (true). A component put back during the Update pass is called from the next
    /// frame on; one put back earlier in the frame (in a physics callback) is called this frame.
    void SetUpdating(bool updating);

    /// Names a component that this one's FixedUpdate reaches through a Ref (the body that it
    /// steers), so that the physics step's pass asks for its slot and leading bytes a few calls
    /// ahead, as it does for this component and its object. Only a hint: nothing reads through
    /// it.
    template <class T>
    void SetCompanion(const Ref<T>& companion) {
        _companion = companion.Get();
        _companionHandle = companion.GetHandle();
    }

    /// Names the stretch of fields, from `first` on, that the component's per-frame hooks read
    /// besides its own flags, for the frame's passes to ask for ahead. At most 128 bytes are
    /// asked for; what the hooks do not read is best kept out of the stretch.
    void SetHotFields(const void* first, size_t bytes) {
        _hotOffset = uint16_t(static_cast<const char*>(first) - reinterpret_cast<const char*>(this));
        _hotBytes = uint16_t(std::min(bytes, MaxHotBytes));
    }

private:
    friend class World;
    friend class Object;
    friend class PhysicsWorld2D;

    /// The leading bytes of a companion that the physics step's pass asks for: its flags, and
    /// the fields that its type puts first.
    static constexpr size_t CompanionBytes = 80;
    static constexpr size_t MaxHotBytes = 128;

    enum Hook : uint8_t {
        UpdateHook = 1,
        FixedHook = 2,
        LateHook = 4,
        TriggerEnterHook = 8,
        TriggerExitHook = 16,
        CollisionEnterHook = 32,
        CollisionExitHook = 64,
    };

    Object* _object = nullptr;
    const Entity* _companion = nullptr;
    Handle _companionHandle;
    bool _enabled = true;
    bool _awoken = false;
    bool _enabledCalled = false;  ///< OnEnable ran and OnDisable has not.
    bool _started = false;
    bool _startQueued = false;
    bool _destroyed = false;
    bool _updateIdle = false;  ///< Taken off the Update calls by SetUpdating(false).
    uint8_t _hooks = 0x7f;     ///< Hooks not yet seen to be empty.
    int32_t _listIndex[3] = {-1, -1, -1};
    uint16_t _hotOffset = 0, _hotBytes = 0;
};

}  // namespace Engine
