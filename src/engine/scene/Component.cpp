/*
 * Keeps a component's enabled and updating flags in step with the World's lists, and learns which
 * hooks are left empty. The setters return early when nothing changes and call the World only for
 * a component in a fit state. Each default hook clears its own bit in `_hooks`, so an override
 * that calls the base version clears it too.
 */
#include "engine/scene/Component.h"

#include "engine/scene/World.h"
#include "engine/tasks/Task.h"

namespace Engine {

Component::~Component() = default;

Ref<Object> Component::GetObjectRef() const { return Ref<Object>(_object); }

std::string Component::DisplayName() const { return _object ? _object->Name() : std::string("(detached)"); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Until the component is awake on an active object, only the flag changes and no hook runs
    // from here.
    if (!_object || !_object->ActiveInHierarchy() || !_awoken || _destroyed) return;
    if (enabled)
        World::Get().EnableComponent(*this);
    else
        World::Get().DisableComponent(*this);
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && _awoken && !_destroyed && _object && _object->ActiveInHierarchy();
}

void Component::SetUpdating(bool updating) {
    if (_updateIdle == !updating) return;
    _updateIdle = !updating;
    World& world = World::Get();
    if (!updating)
        world.RemoveFromList(*this, 0);
    else if (_enabledCalled && !_destroyed)
        world.AddToLists(*this);
}

void Component::Run(Task<void> task) { Tasks::Adopt(std::move(task), this); }

void Component::Update() { _hooks &= ~UpdateHook; }
void Component::FixedUpdate() { _hooks &= ~FixedHook; }
void Component::LateUpdate() { _hooks &= ~LateHook; }
// A physics callback left empty is not called again: a crowd's contacts then cost only the
// components that listen.
void Component::OnTriggerEnter2D(Collider2D&) { _hooks &= ~TriggerEnterHook; }
void Component::OnTriggerExit2D(Collider2D&) { _hooks &= ~TriggerExitHook; }
void Component::OnCollisionEnter2D(const Collision2D&) { _hooks &= ~CollisionEnterHook; }
void Component::OnCollisionExit2D(const Collision2D&) { _hooks &= ~CollisionExitHook; }

}  // namespace Engine
