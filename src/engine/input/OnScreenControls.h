#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/data/Schema.h"
#include "engine/render/Types.h"
#include "engine/scene/Component.h"

namespace Engine {

class Renderer;
struct Sprite;

/// Base of the touch controls drawn over the game. Each feeds the named value that
/// "onscreen/<name>" bindings read, follows fingers by touch device and finger id, and is shown
/// only while touch is the device in use.
class OnScreenControl : public Component {
public:
    static void Describe(Schema<OnScreenControl>& type);

    const std::string& ControlName() const { return _control; }
    /// Centre and radius in pixels for the current screen size.
    glm::vec2 CenterPixels() const;
    float RadiusPixels() const;
    bool Visible() const;
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Reads the fingers (input phase, before actions update).
    virtual void ProcessTouches() = 0;
    /// Submits its shapes in screen space (while visible).
    virtual void Draw(Renderer& renderer) const = 0;
    void JoinDrawing();
    void LeaveDrawing();
    /// Lets go of the finger it follows.
    void Release();
    /// Takes a finger that went down this frame and satisfies `inside`, when it is free.
    template <class Inside>
    bool Grab(Inside&& inside);

    std::string _control;     ///< Name read by bindings.
    glm::vec2 _center{0.5f};  ///< Share of the screen from the lower-left corner.
    float _radius = 0.1f;     ///< Share of the screen's shorter side.
    Color _color{1, 1, 1, 0.35f};
    /// Drawn over the control's square (a button's face, a stick's base); flat shapes without one.
    std::shared_ptr<Sprite> _sprite;
    bool _hasFinger = false;
    int64_t _touchId = 0, _fingerId = 0;
    int _drawHook = 0;
};

/// A thumb stick: a finger that goes down on it drags the knob; the value is the knob's offset
/// over the radius, no longer than 1. A floating stick takes any finger that goes down in its
/// area and centres itself there.
class OnScreenStick : public OnScreenControl {
public:
    static void Describe(Schema<OnScreenStick>& type);
    glm::vec2 Value() const { return _value; }
    /// Where the stick is centred now, in pixels.
    glm::vec2 OriginPixels() const { return _hasFinger ? _origin : CenterPixels(); }
    void SetKnobSprite(std::shared_ptr<Sprite> sprite) { _knobSprite = std::move(sprite); }

protected:
    void ProcessTouches() override;
    void Draw(Renderer& renderer) const override;

private:
    bool _floating = false;
    std::shared_ptr<Sprite> _knobSprite;  ///< The knob's art; a flat disc without one.
    Rect _area{{0, 0}, {0.5f, 1}};        ///< Where a floating stick takes fingers, in screen shares.
    glm::vec2 _origin{0};
    glm::vec2 _value{0};
};

/// A round button: pressed while a finger that went down on it stays down.
class OnScreenButton : public OnScreenControl {
public:
    static void Describe(Schema<OnScreenButton>& type);
    bool IsDown() const { return _hasFinger; }

protected:
    void ProcessTouches() override;
    void Draw(Renderer& renderer) const override;
};

}  // namespace Engine
