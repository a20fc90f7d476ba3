#pragma once
#include <string>
#include <vector>

#include "engine/data/Schema.h"
#include "engine/input/ControlPath.h"
#include "engine/render/Types.h"
#include "engine/scene/Component.h"

namespace Engine {
class Label;
class Object;
class WorldText;
}  // namespace Engine

namespace Widgets {

/// A line that tells the controls in the words of the device in the player's hand: one text for
/// mouse and keyboard, one for a gamepad and one for touch, switched as soon as the player picks
/// up another device. It may show only for the first seconds after it appears (the start of a
/// run), and it steps aside while any panel it names is open, so that it never runs under one.
/// An empty text shows nothing for that device (a caption beside an on-screen button). It writes
/// into a label on a canvas or, in a world drawn without one (the handheld's games), a world text.
class ControlsHint : public Engine::Component {
public:
    static void Describe(Engine::Schema<ControlsHint>& type);

    /// The text for a device; mouse and keyboard share one, and no device yet counts as them.
    const std::string& TextFor(Engine::InputDevice device) const;
    /// Shown share of the label's colour, 0 to 1, this many seconds after it appeared.
    float ShownShare(double seconds) const;

private:
    void OnEnable() override;
    void Update() override;

    Engine::Ref<Engine::Label> _label;          ///< Its own object's label when not set.
    Engine::Ref<Engine::WorldText> _worldText;  ///< Its own object's world text, when there is no label.
    std::string _mouseKeyboard;
    std::string _gamepad;
    std::string _touch;
    float _showSeconds = 0;  ///< 0 keeps it shown; otherwise seconds before it starts to fade.
    float _fadeSeconds = 1;
    std::vector<Engine::Ref<Engine::Object>> _hiddenBehind;  ///< Panels that it gives way to.
    double _shownAt = 0;
    Engine::Color _color{1, 1, 1, 1};  ///< The label's own colour.
};

}  // namespace Widgets
