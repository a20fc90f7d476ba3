/*
 * Combines a graphic's own colour with its state tint, alpha included, and looks up its object's
 * rectangle.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

Color Graphic::DrawColor() const {
    return {_color.r * _tint.r, _color.g * _tint.g, _color.b * _tint.b, _color.a * _tint.a};
}

RectTransform* Graphic::Rect() const { return GetComponent<RectTransform>(); }

}  // namespace Engine
