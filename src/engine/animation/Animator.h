#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace Engine {

/// Plays an animation set on its object after the frame's waiting tasks: runs the state machine
/// on its parameters, advances the clip by the frame's scaled time times its speed, fires the
/// clip's events (every one the playhead passes, however large the step) and shows the frame
/// on its object's SpriteRenderer. Disabling and enabling it starts it over.
class Animator : public Component {
public:
    static void Describe(Schema<Animator>& type);

    Animator() = default;
    /// An animator added at run time with its controller.
    explicit Animator(std::shared_ptr<AnimatorController> controller);

    const std::shared_ptr<AnimatorController>& Controller() const { return _controller; }
    void SetController(std::shared_ptr<AnimatorController> controller);
    /// The set being played: the controller or an override of it.
    const std::shared_ptr<AnimationSet>& GetAnimationSet() const { return _set; }
    /// Switching between sets of the same controller keeps state, time and parameters.
    void SetAnimationSet(std::shared_ptr<AnimationSet> set);

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    /// Plays in real time, whatever the time scale (menus that move while the game stands).
    bool UnscaledTime() const { return _unscaledTime; }
    void SetUnscaledTime(bool unscaled) { _unscaledTime = unscaled; }

    /// The id that the id overloads below take, for parameters set often.
    static int StringToHash(std::string_view name);
    void SetBool(std::string_view name, bool value) { Set(Index(name), value ? 1.0f : 0.0f); }
    void SetBool(int id, bool value) { Set(Index(id), value ? 1.0f : 0.0f); }
    void SetInteger(std::string_view name, int value) { Set(Index(name), float(value)); }
    void SetInteger(int id, int value) { Set(Index(id), float(value)); }
    void SetFloat(std::string_view name, float value) { Set(Index(name), value); }
    void SetFloat(int id, float value) { Set(Index(id), value); }
    /// A trigger stays set until a transition uses it up or it is reset.
    void SetTrigger(std::string_view name) { Set(Index(name), 1); }
    void SetTrigger(int id) { Set(Index(id), 1); }
    void ResetTrigger(std::string_view name) { Set(Index(name), 0); }
    void ResetTrigger(int id) { Set(Index(id), 0); }
    bool GetBool(std::string_view name) const { return Get(name) != 0; }
    int GetInteger(std::string_view name) const { return static_cast<int>(Get(name)); }
    float GetFloat(std::string_view name) const { return Get(name); }

    /// Jumps to a state at a fraction of its clip.
    void Play(std::string_view state, float normalizedTime = 0);
    std::string_view CurrentStateName() const;
    bool IsInState(std::string_view state) const { return CurrentStateName() == state; }
    const AnimationClip* CurrentClip() const;
    const Sprite* CurrentSprite() const { return _sprite.get(); }

    /// Raised when the frame to show changes (after the SpriteRenderer has it).
    Event<const Sprite&>& SpriteChanged() { return _spriteChanged; }
    /// Raised for every clip event, before the object's operations run.
    Event<const AnimationEvent&>& ClipEvents() { return _clipEvents; }

    /// Advances by `seconds` of animator time (the frame's step does this).
    void Advance(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Due {
        double time;
        size_t event;
    };

    const AnimatorController* Machine() const { return _set ? _set->Controller() : nullptr; }
    int Index(std::string_view name);
    int Index(int id);
    void Set(int index, float value);
    float Get(std::string_view name) const;
    void Rebind();
    /// Enters a state; `taken` is the place of the transition that led there, or -1.
    void Enter(int state, double seconds, int taken);
    bool Holds(size_t transition) const;
    /// Takes the first transition without exit time whose conditions hold.
    bool TakeTransition();
    /// Fires the events in (from, to] of the current clip; false when a callback changed the state.
    bool FireEvents(double from, double to);
    void FireEvent(const AnimationEvent& event);
    void ShowFrame();
    void Warn(std::string_view what, std::string_view name);

    std::shared_ptr<AnimatorController> _controller;
    float _speed = 1;
    bool _unscaledTime = false;

    std::shared_ptr<AnimationSet> _set;
    std::vector<float> _values;
    int _state = -1;
    double _time = 0;          ///< Seconds of clip time in the current state.
    bool _fresh = false;       ///< Just entered: events at the very start are still due.
    uint32_t _generation = 0;  ///< Counts state changes, to notice them during callbacks.
    std::shared_ptr<Sprite> _sprite;
    Event<const Sprite&> _spriteChanged;
    Event<const AnimationEvent&> _clipEvents;
    std::vector<std::string> _warned;
    int _index = -1;  ///< Place in the list of playing animators.

    friend struct AnimatorList;
};

}  // namespace Engine
