#pragma once
#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

namespace Engine {
class Animator;
}

namespace Halvo {

/// The actor's link to its animator: walking, running, jumping, landing and hurt, by the
/// parameters every platformer animator shares. Without an animator it does nothing.
class AnimatorController : public Engine::Component {
public:
    static constexpr float IdleThreshold = 0.5f;
    static constexpr float RunThreshold = 9;

    static void Describe(Engine::Schema<AnimatorController>& type);

    void Jump();
    void Land();
    void InAir();
    void Damage();
    /// Walks above the idle threshold, runs above the run threshold.
    void SetMovement(float speed);

private:
    Engine::Ref<Engine::Animator> _anim;
};

}  // namespace Halvo
