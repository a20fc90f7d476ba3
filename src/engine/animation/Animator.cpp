/*
 * Plays sprite clips through a state machine. Once a frame the list steps the enabled animators;
 * Advance then takes transitions, moves the playhead, fires the events it passes and shows the
 * resulting sprite. The animation set supplies both the machine and the clip that stands for each
 * state's own, so clips can be swapped while the machine runs on. Parameter values lie in one
 * float array in the order of the machine's parameters, and Rebind must fill it before they can be
 * set. A generation counter, raised by Rebind and Enter, tells a running step that a callback has
 * changed the state.
 */
#include "engine/animation/Animator.h"

#include <cmath>
#include <typeindex>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Prefetch.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"

namespace Engine {
namespace {

/// State changes one step may make, so that a loop of transitions cannot hang a frame.
constexpr int MaxTransitionsPerStep = 8;
/// Times one event may fire in one step, against absurd steps through a very short clip.
constexpr int MaxEventRepeats = 1000;

/// How many animators ahead a step asks for memory.
constexpr size_t PrefetchAhead = 8;

}  // namespace

/// The animators that play, stepped in the frame's animation phase. The frame hook owns the
/// list, so that it ends with the scene graph.
struct AnimatorList {
    // Handles and not pointers, so an animator that is gone resolves to null and is skipped. Each
    // live entry's position equals its animator's _index.
    std::vector<Handle> animators;
    bool dirty = false;

    ~AnimatorList();
    static AnimatorList& Get();
    // Does not own the list. The destructor clears it, so an animator disabled after the list has
    // ended finds null.
    static AnimatorList* current;

    void Add(Animator& animator) {
        animator._index = static_cast<int>(animators.size());
        animators.push_back(animator.GetHandle());
    }
    // The slot is only blanked, because Step may be walking the vector when a callback disables an
    // animator, and erasing would shift the others under it. The index of -1 makes a second
    // removal do nothing.
    void Remove(Animator& animator) {
        if (animator._index < 0) return;
        animators[animator._index] = {};  // compacted after the next step
        animator._index = -1;
        dirty = true;
    }
    void Step(float dt) {
        size_t count = animators.size();  // those enabled meanwhile start next frame
        // Walked by index because an animator enabled during the walk is pushed onto the same
        // vector, which may move its storage and break iterators.
        for (size_t i = 0; i < count; ++i) {
            // Animators of pooled shots and effects lie all over the heap: their slots are asked
            // for a few steps ahead, and the animators once their slots are there.
            if (i + PrefetchAhead < count) Prefetch::Slot(animators[i + PrefetchAhead]);
            if (i + PrefetchAhead / 2 < count)
                if (const Entity* near = Entity::Resolve(animators[i + PrefetchAhead / 2]))
                    __builtin_prefetch(near);
            if (auto* animator = static_cast<Animator*>(Entity::Resolve(animators[i])))
                World::Guarded(animator, [&] {
                    float step = animator->UnscaledTime() ? Time::UnscaledDeltaTime() : dt;
                    // The animator's own speed is applied here and the state's speed in Advance,
                    // so the two multiply: 2 and 0.5 give normal pace.
                    animator->Advance(step * animator->Speed());
                });
        }
        if (!dirty) return;
        // Closes the gaps in place; the write position never passes the one being read. From A,
        // blank, C it makes A, C and changes C's index from 2 to 1. Without the new index a later
        // Remove would blank another animator's slot.
        size_t out = 0;
        for (Handle handle : animators)
            if (auto* animator = static_cast<Animator*>(Entity::Resolve(handle))) {
                animator->_index = static_cast<int>(out);
                animators[out++] = handle;
            }
        animators.resize(out);
        dirty = false;
    }
};

AnimatorList* AnimatorList::current = nullptr;

AnimatorList::~AnimatorList() {
    if (current == this) current = nullptr;
}

// Built on first use. The hook's lambda holds the only lasting shared pointer, so dropping the
// hook destroys the list, and the next call makes a new list with a new hook.
AnimatorList& AnimatorList::Get() {
    if (current) return *current;
    auto list = std::make_shared<AnimatorList>();
    current = list.get();
    World::Get().Phases().animate.push_back([list](float dt) { list->Step(dt); });
    return *current;
}

void Animator::Describe(Schema<Animator>& type) {
    type.Field("_controller", &Animator::_controller)
        .Field("_speed", &Animator::_speed)
        .Field("_unscaledTime", &Animator::_unscaledTime);
}

Animator::Animator(std::shared_ptr<AnimatorController> controller) : _controller(std::move(controller)) {}

int Animator::StringToHash(std::string_view name) {
    uint32_t hash = 2166136261u;
    // Characters are read as unsigned so that bytes above 127 hash alike on every platform, and
    // the unsigned hash wraps on overflow, which is well defined.
    for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
    return static_cast<int>(hash);
}

// A set given while the animator was disabled is kept; the controller is only the fallback. Rebind
// makes each enabling a fresh start, with default parameters and the default state.
void Animator::OnEnable() {
    if (!_set) _set = _controller;
    Rebind();
    AnimatorList::Get().Add(*this);
}

void Animator::OnDisable() {
    // Looks at current instead of calling Get, which would create a new list and hook during
    // teardown.
    if (AnimatorList::current) AnimatorList::current->Remove(*this);
}

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    _controller = controller;
    SetAnimationSet(std::move(controller));
}

void Animator::SetAnimationSet(std::shared_ptr<AnimationSet> set) {
    // Taken before the set is replaced, because Machine depends on the set.
    const AnimatorController* before = Machine();
    _set = std::move(set);
    // While disabled the set is only stored; OnEnable does the rebinding.
    if (!IsActiveAndEnabled()) return;
    if (before && Machine() == before) {
        ShowFrame();  // same states and parameters, other clips
        return;
    }
    Rebind();
}

// Puts everything back to the start: default parameter values, the default state, time zero.
// Without a machine it leaves no state, and the sprite last shown stays.
void Animator::Rebind() {
    const AnimatorController* machine = Machine();
    _values.clear();
    _state = -1;
    _time = 0;
    // Raised even when no machine follows, so that a step whose event callback led here stops.
    ++_generation;
    if (!machine) return;
    // Float and Int defaults are kept as they are; the other types become 0 or 1, so a default of
    // 5 on a Bool is stored as 1.
    for (auto& parameter : machine->Parameters())
        _values.push_back(parameter.type == AnimatorParameterType::Float ||
                                  parameter.type == AnimatorParameterType::Int
                              ? parameter.default_
                              : (parameter.default_ != 0 ? 1.0f : 0.0f));
    int state = machine->DefaultState();
    if (state >= 0) Enter(state, 0, -1);
    ShowFrame();
}

// An unknown name warns and gives -1, which Set then ignores, so callers can pass the result on
// without a check.
int Animator::Index(std::string_view name) {
    const AnimatorController* machine = Machine();
    int index = machine ? machine->ParameterIndex(name) : -1;
    if (index < 0) Warn("parameter", name);
    return index;
}

int Animator::Index(int id) {
    const AnimatorController* machine = Machine();
    int index = machine ? machine->ParameterIndex(id) : -1;
    if (index < 0) Warn("parameter with id", std::to_string(id));
    return index;
}

void Animator::Set(int index, float value) {
    // The upper bound matters before the first Rebind: the value array is still empty then and the
    // write is dropped.
    if (index >= 0 && index < static_cast<int>(_values.size())) _values[index] = value;
}

// An unknown parameter reads as 0, without a warning.
float Animator::Get(std::string_view name) const {
    const AnimatorController* machine = Machine();
    int index = machine ? machine->ParameterIndex(name) : -1;
    return index >= 0 && index < static_cast<int>(_values.size()) ? _values[index] : 0;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    const AnimatorController* machine = Machine();
    int index = machine ? machine->StateIndex(state) : -1;
    if (index < 0) {
        Warn("state", state);
        return;
    }
    // The length comes from the clip the set puts in place, not from the state's own. With a 2 s
    // clip, a normalized time of 0.5 starts at 1 s; without a clip the state starts at 0.
    const AnimationClip* clip = _set->Resolve(machine->States()[index].clip.get());
    Enter(index, clip ? normalizedTime * clip->Length() : 0, -1);
    ShowFrame();
}

std::string_view Animator::CurrentStateName() const {
    const AnimatorController* machine = Machine();
    return machine && _state >= 0 ? std::string_view(machine->States()[_state].name) : std::string_view();
}

const AnimationClip* Animator::CurrentClip() const {
    const AnimatorController* machine = Machine();
    if (!machine || _state < 0) return nullptr;
    return _set->Resolve(machine->States()[_state].clip.get());
}

// The one place where a state is entered. "taken" is the index of the transition followed, or -1
// when Play or Rebind sets the state directly.
void Animator::Enter(int state, double seconds, int taken) {
    const AnimatorController* machine = Machine();
    // Only triggers named in the taken transition's conditions are used up. Other triggers stay
    // set for later transitions, and Bool values are left alone.
    if (taken >= 0) {
        const auto& parameters = machine->Links()[taken].parameters;
        for (int index : parameters)
            if (index >= 0 && machine->Parameters()[index].type == AnimatorParameterType::Trigger)
                _values[index] = 0;
    }
    _state = state;
    _time = seconds;
    // Makes the next FireEvents include events lying exactly on the starting time, such as one at
    // 0 s; otherwise the start of a range is left out.
    _fresh = true;
    ++_generation;
}

// All conditions must hold, so a transition without conditions holds at once. Conditions and their
// parameter indices run in parallel.
bool Animator::Holds(size_t transition) const {
    const AnimatorController* machine = Machine();
    const auto& conditions = machine->Transitions()[transition].conditions;
    const auto& parameters = machine->Links()[transition].parameters;
    for (size_t i = 0; i < conditions.size(); ++i) {
        const AnimatorCondition& condition = conditions[i];
        // A condition on an unknown parameter fails the whole transition, and the negative index
        // must not reach the value array.
        if (parameters[i] < 0) return false;
        float value = _values[parameters[i]];
        bool holds = false;
        switch (condition.mode) {
            case AnimatorConditionMode::If:
                holds = value != 0;
                break;
            case AnimatorConditionMode::IfNot:
                holds = value == 0;
                break;
            case AnimatorConditionMode::Greater:
                holds = value > condition.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = value < condition.threshold;
                break;
            case AnimatorConditionMode::Equals:
                holds = value == condition.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                holds = value != condition.threshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

bool Animator::TakeTransition() {
    const AnimatorController* machine = Machine();
    const auto& transitions = machine->Transitions();
    const auto& links = machine->Links();
    // Transitions from any state come first, then the current state's own, each in order.
    for (bool any : {true, false})
        for (size_t i = 0; i < transitions.size(); ++i) {
            const AnimatorLink& link = links[i];
            // Transitions with an exit time depend on the playhead, so Advance handles them.
            if (transitions[i].hasExitTime) continue;
            if (any ? link.from != AnimatorLink::AnyPlace : link.from != _state) continue;
            // Without this test a Bool that stays true would enter the same state again on every
            // step and hold it at its start.
            if (any && link.to == _state && !transitions[i].canTransitionToSelf) continue;
            if (!Holds(i)) continue;
            // A target that does not exist is warned about and passed over before Enter, so its
            // triggers stay set and later transitions still get their turn.
            if (link.to < 0) {
                Warn("state", transitions[i].to);
                continue;
            }
            Enter(link.to, 0, static_cast<int>(i));
            return true;
        }
    return false;
}

// Takes the transitions that need no exit time first, then spends the time in one or more states:
// each pass of the loop either uses up the rest or runs to the nearest exit and goes on in the
// next state.
void Animator::Advance(float seconds) {
    const AnimatorController* machine = Machine();
    if (!machine || _state < 0) return;
    int budget = MaxTransitionsPerStep;
    while (budget > 0 && TakeTransition()) --budget;
    // Negative time counts as none, and a negative state speed below does too, so the playhead
    // never runs backwards here.
    double remaining = std::max(0.0f, seconds);
    while (true) {
        const AnimatorState& state = machine->States()[_state];
        const AnimationClip* clip = CurrentClip();
        double length = clip ? clip->Length() : 0;
        double advance = remaining * std::max(0.0f, state.speed);
        // The first exit-time transition that the playhead reaches during this advance.
        const auto& transitions = machine->Transitions();
        const auto& links = machine->Links();
        int exit = -1;
        double at = 0;
        for (size_t i = 0; i < transitions.size(); ++i) {
            const AnimatorTransition& transition = transitions[i];
            const AnimatorLink& link = links[i];
            if (!transition.hasExitTime) continue;
            bool any = link.from == AnimatorLink::AnyPlace;
            if (any ? link.to == _state && !transition.canTransitionToSelf : link.from != _state) continue;
            if (!Holds(i)) continue;
            // Without a clip length there is nothing to wait for, so the exit is due at once.
            double point = _time;
            if (length > 0) {
                double now = _time / length, target = transition.exitTime;
                // An exit time below 1 comes round in every play of the clip, a larger one is
                // counted from entry. With a 2 s clip at 3 s, now is 1.5: exit time 0.25 becomes
                // 1.25, which is past, then 2.25, so the point is 4.5 s. Exit time 1 is already
                // behind, so it is due now.
                if (target < 1) {
                    target += std::floor(now);
                    if (target < now) target += 1;
                }
                point = std::max(target, now) * length;
            }
            // The earliest point wins; the strict comparison leaves a tie to the transition listed
            // first.
            if (point <= _time + advance && (exit < 0 || point < at)) {
                exit = static_cast<int>(i);
                at = point;
            }
        }
        if (exit < 0) {
            // False means that a callback changed the state or stopped the animator. Adding the
            // advance then would move the new state's playhead by the old state's time.
            if (!FireEvents(_time, _time + advance)) return;
            _time += advance;
            break;
        }
        if (!FireEvents(_time, at)) return;
        // Turns clip time back into step time by dividing by the state's speed. With 0.5 s left,
        // speed 2 and an exit 0.4 s further in the clip, 0.2 s is spent and 0.3 s remains for the
        // next state. A state that stands still passes nothing on.
        remaining = state.speed > 0 ? std::max(0.0, remaining - (at - _time) / state.speed) : 0;
        int target = links[exit].to;
        // With no state to enter, the playhead stops at the exit point and the rest of the step is
        // dropped.
        if (target < 0) {
            Warn("state", transitions[exit].to);
            _time = at;
            break;
        }
        Enter(target, 0, exit);
        // The same budget covers both kinds of transition, so exits between states without length
        // cannot loop forever either. When it runs out, the rest of the step is dropped.
        if (--budget <= 0) break;
        while (budget > 0 && TakeTransition()) --budget;
    }
    // Shown once at the end, so states passed through within one step do not flash up.
    ShowFrame();
}

// Fires what the playhead passes between two times of the current state. The result tells Advance
// whether it may go on with that state.
bool Animator::FireEvents(double from, double to) {
    // Cleared before any return, so the starting time counts only in the first call after Enter,
    // even when the clip has no events.
    bool fresh = std::exchange(_fresh, false);
    const AnimationClip* clip = CurrentClip();
    if (!clip || clip->Events().empty() || to < from || (to == from && !fresh)) return true;
    const auto& events = clip->Events();
    double length = clip->Length();
    bool loop = clip->Loop() && length > 0;
    // Every time an event is due in (from, to], or [from, to] on entering the state.
    std::vector<Due> due;
    for (size_t i = 0; i < events.size(); ++i) {
        // An event set later than the clip's end fires at the end instead of being lost.
        double at = std::clamp<double>(events[i].time, 0, length);
        if (!loop) {
            if ((at > from || (fresh && at == from)) && at <= to) due.push_back({at, i});
            continue;
        }
        // Finds the first occurrence at or after the start of the range. With a 2 s loop, an event
        // at 0.5 and a range from 3 to 5, ceil(1.25) = 2 lengths are added, giving 4.5; the next
        // one, 6.5, lies outside.
        double t = at + std::max(0.0, std::ceil((from - at) / length)) * length;
        // An occurrence exactly at the start was already fired as the end of the previous range.
        if (t == from && !fresh) t += length;
        // Each further time is worked out from a whole number of lengths, so rounding errors do
        // not add up over long loops.
        for (int n = 0; t <= to && n < MaxEventRepeats;
             ++n, t = at + std::round((t - at) / length + 1) * length)
            due.push_back({t, i});
    }
    // Times were gathered event by event, so they are sorted into playing order; events due
    // together keep the clip's order.
    std::sort(due.begin(), due.end(), [](const Due& a, const Due& b) {
        return a.time != b.time ? a.time < b.time : a.event < b.event;
    });
    uint32_t generation = _generation;
    for (const Due& d : due) {
        FireEvent(events[d.event]);
        // A callback that changed the state, or stopped the animator, ends this step.
        if (generation != _generation || !IsActiveAndEnabled()) return false;
    }
    return true;
}

// Offers the event to the subscribers first, then to each enabled component whose registered type
// has an operation of that name. Either one counts as a receiver.
void Animator::FireEvent(const AnimationEvent& event) {
    bool received = !_clipEvents.Empty();
    _clipEvents.Raise(event);
    Object& object = GetObject();
    bool flag = event.intParameter != 0;
    // The count is asked for again on each turn because a called operation may add or remove
    // components.
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        if (!component.IsActiveAndEnabled()) continue;
        // typeid on a reference gives the component's actual class, which is what the registry is
        // searched by.
        const TypeInfo* type = TypeRegistry::Find(std::type_index(typeid(component)));
        const OperationInfo* operation = type ? type->FindOperation(event.function) : nullptr;
        if (!operation) continue;
        const void* argument = nullptr;
        // An operation without an argument is called with null. One that wants a type other than
        // int, float, string or bool is passed over and does not count as a receiver.
        if (operation->argument) {
            const std::type_info& id = *operation->argument->id;
            if (id == typeid(int))
                argument = &event.intParameter;
            else if (id == typeid(float))
                argument = &event.floatParameter;
            else if (id == typeid(std::string))
                argument = &event.stringParameter;
            else if (id == typeid(bool))
                argument = &flag;
            else
                continue;
        }
        received = true;
        World::Guarded(&component, [&] { operation->invoke(component, argument); });
    }
    if (!received) Warn("receiver for the event", event.function);
}

// Without a clip or frames the last sprite stays in place.
void Animator::ShowFrame() {
    const AnimationClip* clip = CurrentClip();
    if (!clip || clip->FrameCount() == 0) return;
    const std::shared_ptr<Sprite>& sprite = clip->Frame(clip->FrameAt(_time));
    // Does nothing while the sprite is unchanged, so listeners hear of real changes only. They are
    // told last, when the renderer and the image already show the new sprite.
    if (!sprite || sprite == _sprite) return;
    _sprite = sprite;
    if (auto* renderer = GetComponent<SpriteRenderer>()) renderer->SetSprite(sprite);
    if (auto* image = GetComponent<Image>()) image->SetSprite(sprite);
    _spriteChanged.Raise(*sprite);
}

// Each text is logged once per animator; a misspelt parameter set every frame would otherwise fill
// the log.
void Animator::Warn(std::string_view what, std::string_view name) {
    std::string key = fmt::format("{} {}", what, name);
    if (std::find(_warned.begin(), _warned.end(), key) != _warned.end()) return;
    _warned.push_back(key);
    Log::Warning(fmt::format("Animator has no {} '{}'", what, name), this);
}

}  // namespace Engine
