#include "engine/render/RenderTypes.h"

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/Vignette.h"

namespace Engine {

void RegisterRenderTypes() {
    TypeRegistry::Record<Color>("Color");
    TypeRegistry::Record<Rect>("Rect");
    TypeRegistry::Asset<Texture>("Texture");
    TypeRegistry::Asset<Sprite>("Sprite");
    TypeRegistry::Component<SpriteRenderer>("SpriteRenderer");
    TypeRegistry::Component<Camera>("Camera");
    TypeRegistry::Component<Vignette>("Vignette");
}

}  // namespace Engine
