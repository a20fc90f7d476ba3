/*
 * Searches a circle around the projectile at each physics step until an actor is found, then hands
 * it over through Projectile::SetHomingTarget and stops. Enabling the component again clears the
 * flag and restarts the search.
 */
#include "game/weapons/HomingCollider.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Object.h"
#include "foundation/core/PauseManager.h"
#include "game/avatar/RunInterfaces.h"
#include "game/weapons/Projectile.h"

namespace Morvanthel {

void HomingCollider::Describe(Engine::Schema<HomingCollider>& type) {
    type.Field("_projectile", &HomingCollider::_projectile)
        .Field("_hasHomed", &HomingCollider::_hasHomed)
        .Field("_radius", &HomingCollider::_radius)
        .Field("_targets", &HomingCollider::_targets);
}

void HomingCollider::FixedUpdate() {
    if (_hasHomed || Core::PauseManager::Pause) return;
    Projectile* projectile = _projectile.Get();
    if (!projectile || projectile->HomingTarget()) return;
    Engine::Object& self = GetObject();
    float radius = _radius * self.LocalToWorld()[0].x;
    Engine::Collider2D* found =
        Engine::Physics2D::OverlapCircle(glm::vec2(self.Position()), radius, _targets);
    // A collider without a RunActor does not end the search; the next step looks again.
    if (!found || !found->GetComponent<RunActor>()) return;
    projectile->SetHomingTarget(found->GetObjectRef());
    // The flag limits each enabling to one target, so the extra life that SetHomingTarget adds is
    // granted once, even if that target later disappears.
    _hasHomed = true;
}

}  // namespace Morvanthel
