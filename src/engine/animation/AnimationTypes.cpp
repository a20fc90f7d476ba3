#include "engine/animation/AnimationTypes.h"

#include "engine/animation/Animator.h"

namespace Engine {

void RegisterAnimationTypes() {
    TypeRegistry::Component<Animator>("Animator");
    TypeRegistry::Asset<AnimationClip>("AnimationClip");
    // The platformer kit has a component of the plain name; the asset takes a longer one.
    TypeRegistry::Asset<AnimatorController>("AnimatorControllerAsset");
    TypeRegistry::Asset<AnimatorOverride>("AnimatorOverride");
    TypeRegistry::Record<AnimationEvent>("AnimationEvent");
    TypeRegistry::Record<AnimatorParameter>("AnimatorParameter");
    TypeRegistry::Record<AnimatorCondition>("AnimatorCondition");
    TypeRegistry::Record<AnimatorTransition>("AnimatorTransition");
    TypeRegistry::Record<AnimatorState>("AnimatorState");
}

}  // namespace Engine
