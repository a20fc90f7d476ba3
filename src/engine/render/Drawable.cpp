/*
 * Lists a drawable with the renderer while it is enabled, and describes its layer and order as
 * fields.
 */
#include "engine/render/Drawable.h"

#include "engine/render/Renderer.h"

namespace Engine {

void Drawable::Describe(Schema<Drawable>& type) {
    type.Field("_sortingLayer", &Drawable::_sortingLayer).Field("_order", &Drawable::_order);
}

void Drawable::OnEnable() { Renderer::Get().AddDrawable(*this); }
void Drawable::OnDisable() { Renderer::Get().RemoveDrawable(*this); }

}  // namespace Engine
