/*
 * Switches pooled objects on and off and ignores null ones, so an item whose target has gone
 * passes through without effect.
 */
#include "engine/scene/Pool.h"

#include "engine/scene/World.h"

namespace Engine::Detail {

void TakePooled(Object* object) {
    if (object) object->SetActive(true);
}

void ReleasePooled(Object* object, Object* home) {
    if (!object) return;
    object->SetActive(false);
    if (home) object->SetParent(home);
}

void DestroyPooled(Object* object) {
    if (object && !object->IsDestroyed()) World::Get().Destroy(*object);
}

}  // namespace Engine::Detail
