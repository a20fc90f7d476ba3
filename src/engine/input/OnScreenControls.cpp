/*
 * Turns the frame's touches into values for named on-screen controls. While a control is enabled,
 * the controls phase calls its ProcessTouches, which takes a free finger through Grab, finds it
 * again by its ids through Followed, and passes the result to Input::SetOnScreenControl. A claimed
 * finger stays with its control until Release gives it back. Positions and sizes are stored as
 * shares of the screen and turned into pixels at each call, so they follow a change of screen
 * size.
 */
#include "engine/input/OnScreenControls.h"

#include "engine/input/Input.h"
#include "engine/render/Sprite.h"

namespace Engine {

namespace {
/// A fixed stick also takes fingers a little outside its ring.
constexpr float StickGrabShare = 1.5f;
}  // namespace

void OnScreenControl::Describe(Schema<OnScreenControl>& type) {
    type.Field("_control", &OnScreenControl::_control)
        .Field("_center", &OnScreenControl::_center)
        .Field("_radius", &OnScreenControl::_radius)
        .Field("_color", &OnScreenControl::_color)
        .Field("_sprite", &OnScreenControl::_sprite);
}

glm::vec2 OnScreenControl::CenterPixels() const { return _center * Input::ScreenSize(); }

float OnScreenControl::RadiusPixels() const {
    glm::vec2 size = Input::ScreenSize();
    // The shorter side keeps the size equal in both orientations: a share of 0.1 on a 1920 by 1080
    // screen gives 108 pixels.
    return _radius * glm::min(size.x, size.y);
}

bool OnScreenControl::Visible() const {
    return IsActiveAndEnabled() && Input::LastDevice() == InputDevice::Touch;
}

void OnScreenControl::OnEnable() {
    Input::Attach();
    Input::ControlsPhase().Add(this, &OnScreenControl::ProcessTouches);
    JoinDrawing();
}

void OnScreenControl::OnDisable() {
    Input::ControlsPhase().RemoveAll(this);
    LeaveDrawing();
    // A control disabled in mid-press must give its finger back and clear its value, or the touch
    // would stay claimed and bindings would go on reading the last value.
    Release();
    Input::ClearOnScreenControl(_control);
}

void OnScreenControl::Release() {
    if (_hasFinger) Input::ReleaseTouch(_touchId, _fingerId);
    _hasFinger = false;
}

template <class Inside>
bool OnScreenControl::Grab(Inside&& inside) {
    for (auto& touch : Input::Touches()) {
        if (!touch.began || !inside(touch.startPosition)) continue;
        // A matching touch that cannot be claimed is passed over and the search goes on to the
        // next one.
        if (!Input::ClaimTouch(touch.touchId, touch.fingerId)) continue;
        _hasFinger = true;
        _touchId = touch.touchId;
        _fingerId = touch.fingerId;
        return true;
    }
    return false;
}

/// The finger followed, or null when it is gone.
static const TouchPoint* Followed(int64_t touchId, int64_t fingerId) {
    for (auto& touch : Input::Touches())
        if (touch.touchId == touchId && touch.fingerId == fingerId) return &touch;
    return nullptr;
}

// ---- Stick ------------------------------------------------------------------------------------

void OnScreenStick::Describe(Schema<OnScreenStick>& type) {
    type.Base<OnScreenControl>()
        .Field("_floating", &OnScreenStick::_floating)
        .Field("_knobSprite", &OnScreenStick::_knobSprite)
        .Field("_area", &OnScreenStick::_area);
}

void OnScreenStick::ProcessTouches() {
    float radius = RadiusPixels();
    if (!_hasFinger) {
        glm::vec2 size = Input::ScreenSize();
        bool grabbed =
            _floating ? Grab([&](glm::vec2 p) { return _area.Contains(p / size); }) : Grab([&](glm::vec2 p) {
                return glm::distance(p, CenterPixels()) <= radius * StickGrabShare;
            });
        // The origin is fixed at the moment of the grab, so a floating stick measures the whole
        // drag from where the finger went down.
        if (grabbed) _origin = _floating ? Followed(_touchId, _fingerId)->startPosition : CenterPixels();
    }
    const TouchPoint* touch = _hasFinger ? Followed(_touchId, _fingerId) : nullptr;
    if (!touch || touch->ended) {
        Release();
        _value = glm::vec2(0);
    } else {
        // The floor of one pixel avoids a division by zero. With a radius of 100, a drag of (30,
        // 40) gives (0.3, 0.4), while (150, 0) gives 1.5 and is cut to (1, 0).
        glm::vec2 offset = (touch->position - _origin) / glm::max(radius, 1.0f);
        _value = glm::length(offset) > 1 ? glm::normalize(offset) : offset;
    }
    Input::SetOnScreenControl(_control, _value, _hasFinger);
}

// ---- Button -----------------------------------------------------------------------------------

void OnScreenButton::Describe(Schema<OnScreenButton>& type) { type.Base<OnScreenControl>(); }

void OnScreenButton::ProcessTouches() {
    if (!_hasFinger) Grab([&](glm::vec2 p) { return glm::distance(p, CenterPixels()) <= RadiusPixels(); });
    const TouchPoint* touch = _hasFinger ? Followed(_touchId, _fingerId) : nullptr;
    // A finger may go down and up within one frame. Release then clears _hasFinger before the
    // value is sent, so this flag is what still reports the press.
    bool tapped = touch && touch->began && touch->ended;
    if (!touch || touch->ended) Release();
    Input::SetOnScreenControl(_control, glm::vec2(_hasFinger ? 1.0f : 0.0f, 0), _hasFinger, tapped);
}

}  // namespace Engine
