#pragma once
#include "engine/render/Types.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiDrawList.h"

namespace Engine {

class RectTransform;

/// Something a canvas draws in its object's rectangle: a picture or a text. Pointer hits land on
/// graphics whose raycast target is set.
class Graphic : public Component {
public:
    static void Describe(Schema<Graphic>& type);

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool on) { _raycastTarget = on; }
    /// Set by a selectable each frame from its state (normal, highlighted, pressed, disabled).
    void SetTint(Color tint) { _tint = tint; }
    Color DrawColor() const;
    RectTransform* Rect() const;

    /// Adds this graphic's quads; `area` is the object's rectangle on the canvas.
    virtual void Draw(const UiDrawContext& context, Engine::Rect area) = 0;
    /// Preferred size for layout (canvas units); a negative part has no preference.
    virtual glm::vec2 PreferredSize(float availableWidth) const { return glm::vec2(-1); }

protected:
    Color _color;
    bool _raycastTarget = true;
    Color _tint;
};

}  // namespace Engine
