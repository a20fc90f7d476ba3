/*
 * Draws the on-screen controls as screen-space shapes. JoinDrawing registers a renderer hook that
 * calls Draw whenever the control is visible, and LeaveDrawing removes it. Each Draw reads the
 * finger state and value that ProcessTouches left behind and changes neither. It submits a fitted
 * sprite when one is set, or else a disc or ring built from quads.
 */
#include <glm/gtc/constants.hpp>

#include "engine/input/OnScreenControls.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

namespace {

constexpr int CircleSegments = 32;
constexpr float RingThicknessShare = 0.08f;  ///< Of the radius.
constexpr float KnobShare = 0.45f;           ///< Knob radius over the ring's.
constexpr float PressedAlphaGain = 2.0f;     ///< A held control shows brighter.
/// Drawn over the game's own screen-space quads.
constexpr int OnScreenOrder = 1000;

// Index CircleSegments falls on the same point as index 0, up to rounding, so callers can ask for
// i + 1 on the last segment without wrapping. Index 8 of 32 is a quarter turn.
glm::vec2 OnCircle(glm::vec2 center, float radius, int i) {
    float angle = 2 * glm::pi<float>() * float(i) / float(CircleSegments);
    return center + radius * glm::vec2(std::cos(angle), std::sin(angle));
}

// Scales alpha alone and caps it at 1: with a gain of 2, 0.35 becomes 0.7 and 0.6 becomes 1.
Color Brighter(Color c, float gain) { return {c.r, c.g, c.b, glm::min(c.a * gain, 1.0f)}; }

/// A flat disc as a fan of quads whose last two corners meet.
void DrawDisc(Renderer& renderer, glm::vec2 center, float radius, Color color) {
    for (int i = 0; i < CircleSegments; ++i) {
        DrawQuad quad;
        glm::vec2 a = OnCircle(center, radius, i), b = OnCircle(center, radius, i + 1);
        quad.corners[0] = center;
        quad.corners[1] = a;
        quad.corners[2] = b;
        quad.corners[3] = b;
        quad.color = color;
        quad.order = OnScreenOrder;
        renderer.Submit(quad, Space::Screen);
    }
}

// The thickness grows inward, so the outer edge stays at the given radius.
void DrawRing(Renderer& renderer, glm::vec2 center, float radius, float thickness, Color color) {
    for (int i = 0; i < CircleSegments; ++i) {
        DrawQuad quad;
        quad.corners[0] = OnCircle(center, radius - thickness, i);
        quad.corners[1] = OnCircle(center, radius, i);
        quad.corners[2] = OnCircle(center, radius, i + 1);
        quad.corners[3] = OnCircle(center, radius - thickness, i + 1);
        quad.color = color;
        quad.order = OnScreenOrder;
        renderer.Submit(quad, Space::Screen);
    }
}

/// A sprite over the square around a circle.
void DrawFitted(Renderer& renderer, const Sprite& sprite, glm::vec2 center, float radius, Color color) {
    // The rectangle is given by its lowest corner and its size: radius 50 around (200, 100) starts
    // at (150, 50) and is 100 wide and high.
    renderer.DrawSprite(sprite, Rect{center - radius, glm::vec2(2 * radius)}, color, Space::Screen, 0,
                        OnScreenOrder);
}

}  // namespace

void OnScreenControl::JoinDrawing() {
    // The hook keeps a Ref and checks it on each call, so a control that no longer exists is
    // skipped.
    Ref<OnScreenControl> self(this);
    _drawHook = Renderer::Get().AddDrawHook([self](Renderer& renderer) {
        if (auto* control = self.Get(); control && control->Visible()) control->Draw(renderer);
    });
}

void OnScreenControl::LeaveDrawing() {
    // Zero means that no hook is held, which makes a repeated call harmless.
    if (_drawHook) Renderer::Get().RemoveDrawHook(_drawHook);
    _drawHook = 0;
}

void OnScreenStick::Draw(Renderer& renderer) const {
    float radius = RadiusPixels();
    glm::vec2 origin = OriginPixels();
    Color knob = Brighter(_color, _hasFinger ? PressedAlphaGain : 1);
    if (_sprite)
        DrawFitted(renderer, *_sprite, origin, radius, _color);
    else
        DrawRing(renderer, origin, radius, radius * RingThicknessShare, _color);
    // The value is no longer than 1, so the knob's centre stays within the ring, though its rim
    // can reach 0.45 of the radius beyond it.
    if (_knobSprite)
        DrawFitted(renderer, *_knobSprite, origin + _value * radius, radius * KnobShare, knob);
    else
        DrawDisc(renderer, origin + _value * radius, radius * KnobShare, knob);
}

void OnScreenButton::Draw(Renderer& renderer) const {
    Color color = Brighter(_color, _hasFinger ? PressedAlphaGain : 1);
    if (_sprite)
        DrawFitted(renderer, *_sprite, CenterPixels(), RadiusPixels(), color);
    else
        DrawDisc(renderer, CenterPixels(), RadiusPixels(), color);
}

}  // namespace Engine
