#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <memory>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"
#include "foundation/effects/EffectData.h"

namespace Halvo {

class HalvoActor;

/// A stomp: a box swept down from under its object that hurts every actor it finds, shaking the
/// screen and the gamepad.
class EnemyChecker : public Engine::Component {
public:
    /// How far the box travels down.
    static constexpr float CastDistance = 0.5f;
    static constexpr float ShakeSeconds = 0.01f;
    static constexpr float ShakeIntensity = 0.2f;
    static constexpr float RumbleSeconds = 0.1f;
    static constexpr float RumbleIntensity = 0.2f;

    static void Describe(Engine::Schema<EnemyChecker>& type);

    /// Hurts what lies below; `onHit` runs once per actor hit. A dead or invincible actor, and
    /// the ignored one, are passed over.
    void HandleEnemyCheck(const std::function<void()>& onHit);

private:
    std::shared_ptr<Effects::EffectData> _attackFx;
    Engine::Ref<HalvoActor> _ignoreActor;
    glm::vec3 _offset{0, -0.5f, 0};
    glm::vec3 _size{1.2f, 1.2f, 0};
};

}  // namespace Halvo
