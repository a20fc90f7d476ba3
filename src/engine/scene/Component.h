#pragma once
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

private:
    friend class World;
    friend class Object;
    friend class PhysicsWorld2D;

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
    bool _enabled = true;
    bool _awoken = false;
    bool _enabledCalled = false;  ///< OnEnable ran and OnDisable has not.
    bool _started = false;
    bool _startQueued = false;
    bool _destroyed = false;
    bool _updateIdle = false;  ///< Taken off the Update calls by SetUpdating(false).
    uint8_t _hooks = 0x7f;     ///< Hooks not yet seen to be empty.
    int32_t _listIndex[3] = {-1, -1, -1};
};

}  // namespace Engine
