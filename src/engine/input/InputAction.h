#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/ControlPath.h"
#include "engine/scene/Event.h"

namespace Engine {

class InputAction;
class InputActionAsset;

/// Button actions are pressed and released; Vector2 and Axis actions carry a value.
enum class InputActionType { Button, Vector2, Axis };

template <>
struct EnumNames<InputActionType> {
    static const std::vector<std::pair<std::string_view, int>>& Names();
};

enum class InputActionPhase { Waiting, Started, Performed, Cancelled };

/// Four buttons read as one vector: (right - left, up - down), no longer than 1.
struct InputCompositeData {
    ControlPath up, down, left, right;
    static void Describe(Schema<InputCompositeData>& type);
};

/// One binding of an action: a control (or a composite of four) under a control scheme.
struct InputBindingData {
    std::string scheme;  ///< Empty: every scheme.
    ControlPath path;
    std::optional<InputCompositeData> composite;
    std::optional<float> deadzone;  ///< Sticks and axes; a default when absent.
    glm::vec2 scale{1};             ///< Applied after the deadzone, e.g. -1 to invert an axis.
    static void Describe(Schema<InputBindingData>& type);
};

struct InputActionData {
    std::string name;
    InputActionType type = InputActionType::Button;
    float pressPoint = 0.5f;  ///< Actuation at which a button action is performed.
    std::vector<InputBindingData> bindings;
    static void Describe(Schema<InputActionData>& type);
};

/// What an action hands to its handlers: the phase it entered and its value then.
struct InputActionContext {
    InputActionPhase phase = InputActionPhase::Waiting;
    glm::vec2 value{0};
    const InputAction* action = nullptr;  ///< Valid during the call only.

    bool Started() const { return phase == InputActionPhase::Started; }
    bool Performed() const { return phase == InputActionPhase::Performed; }
    bool Cancelled() const { return phase == InputActionPhase::Cancelled; }
    /// glm::vec2 gives the vector, float its x (or a button's actuation), bool whether it is non-zero.
    template <class T>
    T ReadValue() const;

    static void Describe(Schema<InputActionContext>&) {}
};

template <>
inline glm::vec2 InputActionContext::ReadValue<glm::vec2>() const {
    return value;
}
template <>
inline float InputActionContext::ReadValue<float>() const {
    return value.x;
}
template <>
inline bool InputActionContext::ReadValue<bool>() const {
    return value != glm::vec2(0);
}

/// A named action: it reads its bindings once per logic frame, in the world's input phase, and
/// raises started, performed and cancelled as its phase changes. Only enabled actions update.
///
/// Button: started when first actuated, performed when the actuation reaches the press point,
/// cancelled when it falls back below the release point after being performed. A press that never
/// reaches the press point ends without a call. A press and release within one frame raises all
/// three in that frame.
/// Vector2 and Axis: started and performed when the value leaves zero, performed on every change,
/// cancelled (with a zero value) when it returns to zero.
class InputAction {
public:
    using Handler = Event<const InputActionContext&>;

    /// An action of an asset; it updates once enabled while the asset lives.
    explicit InputAction(InputActionData data, std::weak_ptr<InputActionAsset> asset = {});

    const std::string& Name() const { return _data.name; }
    InputActionType Type() const { return _data.type; }
    const InputActionData& Data() const { return _data; }
    InputActionPhase Phase() const { return _phase; }

    Handler& Started() { return _started; }
    Handler& Performed() { return _performed; }
    Handler& Cancelled() { return _cancelled; }

    void Enable();
    /// Cancels a performed action and stops updating.
    void Disable();
    bool Enabled() const { return _enabled; }

    /// A button action between performed and its release.
    bool IsPressed() const {
        return _phase == InputActionPhase::Performed && _data.type == InputActionType::Button;
    }
    bool WasPressedThisFrame() const;
    bool WasReleasedThisFrame() const;
    template <class T>
    T ReadValue() const {
        return Context(_phase).ReadValue<T>();
    }
    /// The binding path that gave the latest value, or empty.
    const std::string& ActiveControl() const { return _activeControl; }

    /// Reads the bindings of a scheme (empty: all) and raises what changed.
    void Update(const std::string& scheme);

private:
    InputActionContext Context(InputActionPhase phase) const { return {phase, _value, this}; }
    void Raise(InputActionPhase phase);
    void UpdateButton(float magnitude, bool tapped);
    void UpdateValue(glm::vec2 value);

    InputActionData _data;
    std::weak_ptr<InputActionAsset> _asset;
    Handler _started, _performed, _cancelled;
    bool _enabled = false;
    InputActionPhase _phase = InputActionPhase::Waiting;
    glm::vec2 _value{0};
    std::string _activeControl;
    uint64_t _pressedUpdate = 0, _releasedUpdate = 0;
};

}  // namespace Engine
