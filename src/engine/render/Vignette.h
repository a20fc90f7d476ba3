#pragma once
#include "engine/render/Types.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Darkens the edges of the world view towards a colour, in one full-screen pass drawn between
/// the world and the screen-space layer. The first enabled one is used.
class Vignette : public Component {
public:
    static void Describe(Schema<Vignette>& type);
    static Vignette* Active();

    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }
    float Smoothness() const { return _smoothness; }
    void SetSmoothness(float smoothness) { _smoothness = smoothness; }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    glm::vec2 Center() const { return _center; }
    /// Round on any screen shape, instead of following the screen's aspect.
    bool Rounded() const { return _rounded; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _intensity = 0.35f;  ///< Strength at the far corners, 0..1.
    float _smoothness = 0.6f;  ///< Share of the way from centre to corner over which it fades in.
    Color _color = Color::Black();
    glm::vec2 _center{0.5f};  ///< In screen fractions.
    bool _rounded = true;
};

}  // namespace Engine
