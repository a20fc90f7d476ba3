/*
 * Performs a stomp on request: it sweeps a box downward, filters the colliders found down to
 * actors that can be hurt, and for each one applies damage, feedback and the caller's callback in
 * that order.
 */
#include "halvo/kit/EnemyChecker.h"

#include <vector>

#include "engine/physics/Physics2D.h"
#include "foundation/debugtool/Log.h"
#include "foundation/effects/EffectsManager.h"
#include "halvo/kit/CameraController.h"
#include "halvo/kit/HalvoActor.h"
#include "halvo/kit/KitConsole.h"

namespace Halvo {

void EnemyChecker::Describe(Engine::Schema<EnemyChecker>& type) {
    type.Field("_attackFx", &EnemyChecker::_attackFx)
        .Field("_ignoreActor", &EnemyChecker::_ignoreActor)
        .Field("_offset", &EnemyChecker::_offset)
        .Field("_size", &EnemyChecker::_size);
}

void EnemyChecker::HandleEnemyCheck(const std::function<void()>& onHit) {
    glm::vec3 at = GetObject().Position();
    std::vector<Engine::RaycastHit2D> hits;
    // With the default offset and size the box starts from 0.1 above to 1.1 below the object, and
    // the sweep carries its lower edge to 1.6 below.
    Engine::Physics2D::BoxCastAll(glm::vec2(at) + glm::vec2(_offset), glm::vec2(_size), 0, {0, -1},
                                  CastDistance, Engine::LayerMask::All(), hits);
    for (auto& hit : hits) {
        Engine::Collider2D* collider = hit.Collider();
        if (!collider) continue;
        HalvoActor* actor = collider->GetObject().GetComponent<HalvoActor>();
        // Tested per collider as the loop runs, so an actor made invincible by its first hit is
        // skipped when another of its colliders comes up.
        if (!actor || actor == _ignoreActor.Get() || actor->Invincible() || actor->IsDead()) continue;
        DebugTool::Log::DebugMessage(DebugTool::DebugGroup::Actor,
                                     "Hit something! " + actor->GetObject().Name());
        actor->Damage(false);
        CameraController::Shake(ShakeSeconds, ShakeIntensity);
        if (KitConsole* console = KitConsole::Current()) console->Rumble(RumbleSeconds, RumbleIntensity);
        // The effect appears at the stomping object's position, not at the victim's.
        if (_attackFx) Effects::EffectsManager::SpawnEffect(_attackFx->GetFullID(), at);
        if (onHit) onHit();
    }
}

}  // namespace Halvo
