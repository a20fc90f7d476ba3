#include "engine/animation/AnimatorController.h"

#include "engine/animation/Animator.h"

namespace Engine {

void AnimatorParameter::Describe(Schema<AnimatorParameter>& type) {
    type.Field("name", &AnimatorParameter::name)
        .Field("type", &AnimatorParameter::type)
        .Field("default", &AnimatorParameter::default_);
}

void AnimatorCondition::Describe(Schema<AnimatorCondition>& type) {
    type.Field("parameter", &AnimatorCondition::parameter)
        .Field("mode", &AnimatorCondition::mode)
        .Field("threshold", &AnimatorCondition::threshold);
}

void AnimatorTransition::Describe(Schema<AnimatorTransition>& type) {
    type.Field("from", &AnimatorTransition::from)
        .Field("to", &AnimatorTransition::to)
        .Field("conditions", &AnimatorTransition::conditions)
        .Field("hasExitTime", &AnimatorTransition::hasExitTime)
        .Field("exitTime", &AnimatorTransition::exitTime)
        .Field("canTransitionToSelf", &AnimatorTransition::canTransitionToSelf);
}

void AnimatorState::Describe(Schema<AnimatorState>& type) {
    type.Field("name", &AnimatorState::name)
        .Field("clip", &AnimatorState::clip)
        .Field("speed", &AnimatorState::speed);
}

void AnimatorController::Describe(Schema<AnimatorController>& type) {
    type.Field("_parameters", &AnimatorController::_parameters)
        .Field("_states", &AnimatorController::_states)
        .Field("_transitions", &AnimatorController::_transitions)
        .Field("_defaultState", &AnimatorController::_defaultState);
}

int AnimatorController::DefaultState() const {
    if (_states.empty()) return -1;
    int named = _defaultState.empty() ? -1 : StateIndex(_defaultState);
    return named >= 0 ? named : 0;
}

int AnimatorController::StateIndex(std::string_view name) const {
    for (size_t i = 0; i < _states.size(); ++i)
        if (_states[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::ParameterIndex(std::string_view name) const {
    for (size_t i = 0; i < _parameters.size(); ++i)
        if (_parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::ParameterIndex(int hash) const {
    for (size_t i = 0; i < _parameters.size(); ++i)
        if (Animator::StringToHash(_parameters[i].name) == hash) return static_cast<int>(i);
    return -1;
}

void AnimatorController::AddParameter(std::string name, AnimatorParameterType type, float value) {
    _parameters.push_back({std::move(name), type, value});
}

void AnimatorController::AddState(std::string name, std::shared_ptr<AnimationClip> clip, float speed) {
    _states.push_back({std::move(name), std::move(clip), speed});
}

AnimatorTransition& AnimatorController::AddTransition(std::string from, std::string to) {
    _transitions.push_back({});
    _transitions.back().from = std::move(from);
    _transitions.back().to = std::move(to);
    return _transitions.back();
}

void AnimatorOverride::Describe(Schema<AnimatorOverride>& type) {
    type.Field("_controller", &AnimatorOverride::_controller).Field("_clips", &AnimatorOverride::_clips);
}

const AnimationClip* AnimatorOverride::Resolve(const AnimationClip* clip) const {
    if (!clip) return nullptr;
    auto it = _clips.find(clip->Name());
    return it != _clips.end() && it->second ? it->second.get() : clip;
}

}  // namespace Engine
