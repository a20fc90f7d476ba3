#pragma once
#include <memory>

#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// A picture filling its rectangle: a flat colour without a sprite; with one, stretched, cut in
/// nine (the border stays its size) or tiled. A filled image shows only a fraction.
class Image : public Graphic {
public:
    enum class Kind : uint8_t { Simple, Sliced, Tiled, Filled };
    static void Describe(Schema<Image>& type);

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    Kind GetKind() const { return _kind; }
    void SetKind(Kind kind) { _kind = kind; }
    /// Fraction shown from the left for a filled image.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }

    void Draw(const UiDrawContext& context, Engine::Rect area) override;
    glm::vec2 PreferredSize(float availableWidth) const override;

private:
    std::shared_ptr<Sprite> _sprite;
    Kind _kind = Kind::Simple;
    glm::vec4 _border{0};      ///< Sliced: left, bottom, right, top in sprite pixels; 0 takes the sprite's.
    float _pixelsPerUnit = 1;  ///< Sprite pixels per canvas unit, for sliced borders and tiles.
    bool _preserveAspect = false;
    float _fillAmount = 1;
};

}  // namespace Engine
