#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace Engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

template <>
struct EnumNames<AnimatorParameterType> {
    static const std::vector<std::pair<std::string_view, int>>& Names() {
        static const std::vector<std::pair<std::string_view, int>> names{
            {"Float", 0}, {"Int", 1}, {"Bool", 2}, {"Trigger", 3}};
        return names;
    }
};

template <>
struct EnumNames<AnimatorConditionMode> {
    static const std::vector<std::pair<std::string_view, int>>& Names() {
        static const std::vector<std::pair<std::string_view, int>> names{
            {"If", 0}, {"IfNot", 1}, {"Greater", 2}, {"Less", 3}, {"Equals", 4}, {"NotEqual", 5}};
        return names;
    }
};

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float default_ = 0;  ///< Numbers as they are; bools and triggers are set when not 0.

    static void Describe(Schema<AnimatorParameter>& type);
};

/// One test of a transition: a bool or trigger is set (If) or not (IfNot); a number is
/// compared with the threshold.
struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;

    static void Describe(Schema<AnimatorCondition>& type);
};

/// A change of state when every condition holds (and, with an exit time, once the state has
/// played that many times its length; below 1, at that fraction of each loop). The triggers
/// it tests are used up when it is taken.
struct AnimatorTransition {
    static constexpr const char* AnyState = "Any";

    std::string from;  ///< A state's name, or "Any" for every state.
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    bool canTransitionToSelf = false;  ///< For "Any": whether it may restart the state it is in.

    static void Describe(Schema<AnimatorTransition>& type);
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    float speed = 1;

    static void Describe(Schema<AnimatorState>& type);
};

/// A transition with its names looked up: state places (AnyPlace for "Any", NoPlace for a
/// name that no state has) and the place of each condition's parameter (NoPlace when none).
struct AnimatorLink {
    static constexpr int AnyPlace = -1;
    static constexpr int NoPlace = -2;
    int from = NoPlace;
    int to = NoPlace;
    std::vector<int> parameters;
};

class AnimatorController;

/// What an animator plays: a controller, or an override that swaps some of its clips.
class AnimationSet {
public:
    virtual ~AnimationSet() = default;
    /// The state machine underneath; null for an override without one.
    virtual const AnimatorController* Controller() const = 0;
    /// The clip to play in place of a state's own.
    virtual const AnimationClip* Resolve(const AnimationClip* clip) const { return clip; }
};

/// States with clips, parameters, and the transitions between them.
class AnimatorController : public AnimationSet {
public:
    static void Describe(Schema<AnimatorController>& type);

    const AnimatorController* Controller() const override { return this; }

    const std::vector<AnimatorParameter>& Parameters() const { return _parameters; }
    const std::vector<AnimatorState>& States() const { return _states; }
    const std::vector<AnimatorTransition>& Transitions() const { return _transitions; }
    /// The state entered first: the one named, else the first.
    int DefaultState() const;
    int StateIndex(std::string_view name) const;
    int ParameterIndex(std::string_view name) const;
    int ParameterIndex(int hash) const;
    /// The transitions' links, in the same order, made on first use.
    const std::vector<AnimatorLink>& Links() const;

    // Building in code.
    void AddParameter(std::string name, AnimatorParameterType type, float value = 0);
    void AddState(std::string name, std::shared_ptr<AnimationClip> clip, float speed = 1);
    AnimatorTransition& AddTransition(std::string from, std::string to);
    void SetDefaultState(std::string name) { _defaultState = std::move(name); }

private:
    std::vector<AnimatorParameter> _parameters;
    std::vector<AnimatorState> _states;
    std::vector<AnimatorTransition> _transitions;
    std::string _defaultState;
    mutable std::vector<AnimatorLink> _links;
    mutable bool _linked = false;
};

/// Plays a controller with some of its clips replaced, matched by clip name.
class AnimatorOverride : public AnimationSet {
public:
    static void Describe(Schema<AnimatorOverride>& type);

    AnimatorOverride() = default;
    explicit AnimatorOverride(std::shared_ptr<AnimatorController> controller)
        : _controller(std::move(controller)) {}

    const AnimatorController* Controller() const override { return _controller.get(); }
    const AnimationClip* Resolve(const AnimationClip* clip) const override;
    void Replace(const std::string& clipName, std::shared_ptr<AnimationClip> clip) {
        _clips[clipName] = std::move(clip);
    }

private:
    std::shared_ptr<AnimatorController> _controller;
    std::map<std::string, std::shared_ptr<AnimationClip>> _clips;
};

}  // namespace Engine
