/*
 * Stores an animation state machine as named parameters, states and transitions, and turns those
 * names into places in its vectors. Transitions refer to states and parameters by text; Links()
 * resolves that text once and keeps the result until one of the Add methods clears _linked. Name
 * lookups scan in order, so the first of two equal names wins, and -1 means not found.
 * AnimatorOverride leaves the machine as it is and swaps only clips.
 */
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

// Gives -1 only for a controller without states. A default name that no state has falls back to
// place 0, as an empty one does.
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

// Hashes the stored names on each call with the same function that makes the callers' ids. Should
// two names share a hash, the earlier parameter is found.
int AnimatorController::ParameterIndex(int hash) const {
    for (size_t i = 0; i < _parameters.size(); ++i)
        if (Animator::StringToHash(_parameters[i].name) == hash) return static_cast<int>(i);
    return -1;
}

const std::vector<AnimatorLink>& AnimatorController::Links() const {
    if (_linked) return _links;
    _links.clear();
    for (auto& transition : _transitions) {
        AnimatorLink link;
        link.from = transition.from == AnimatorTransition::AnyState ? AnimatorLink::AnyPlace
                                                                    : StateIndex(transition.from);
        // StateIndex reports a missing name as -1, which is also AnyPlace. Without this step a
        // transition from an unknown state would pass for one from every state; it becomes -2
        // instead.
        if (link.from == -1 && transition.from != AnimatorTransition::AnyState)
            link.from = AnimatorLink::NoPlace;
        link.to = StateIndex(transition.to);
        if (link.to < 0) link.to = AnimatorLink::NoPlace;
        for (auto& condition : transition.conditions) {
            int index = ParameterIndex(condition.parameter);
            // An unknown parameter still gets an entry, so parameters[i] belongs to conditions[i].
            link.parameters.push_back(index < 0 ? AnimatorLink::NoPlace : index);
        }
        _links.push_back(std::move(link));
    }
    _linked = true;
    return _links;
}

void AnimatorController::AddParameter(std::string name, AnimatorParameterType type, float value) {
    _parameters.push_back({std::move(name), type, value});
    _linked = false;
}

void AnimatorController::AddState(std::string name, std::shared_ptr<AnimationClip> clip, float speed) {
    _states.push_back({std::move(name), std::move(clip), speed});
    _linked = false;
}

// The reference is for filling in conditions and exit time, and holds only until the next
// AddTransition, which may move the vector's elements. Finish the names before Links() is called,
// as edits through the reference do not clear _linked.
AnimatorTransition& AnimatorController::AddTransition(std::string from, std::string to) {
    _linked = false;
    _transitions.push_back({});
    _transitions.back().from = std::move(from);
    _transitions.back().to = std::move(to);
    return _transitions.back();
}

void AnimatorOverride::Describe(Schema<AnimatorOverride>& type) {
    type.Field("_controller", &AnimatorOverride::_controller).Field("_clips", &AnimatorOverride::_clips);
}

// A replacement is not looked up again: with A mapped to B and B to C, A gives B. An entry holding
// null counts as no replacement.
const AnimationClip* AnimatorOverride::Resolve(const AnimationClip* clip) const {
    if (!clip) return nullptr;
    auto it = _clips.find(clip->Name());
    return it != _clips.end() && it->second ? it->second.get() : clip;
}

}  // namespace Engine
