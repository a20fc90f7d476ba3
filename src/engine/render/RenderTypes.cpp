#include "engine/render/RenderTypes.h"

#include "engine/data/Assets.h"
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
    // Baked art by key: "art/x/y" is the image, "art/x/y#name" one sprite of its sheet.
    Assets::RegisterLoader(typeid(Texture), [](const std::string& key) -> std::shared_ptr<void> {
        auto texture = Sprites::LoadTexture(key);
        if (!texture) throw ContentError(texture.error);
        return texture.value;
    });
    Assets::RegisterLoader(typeid(Sprite), [](const std::string& key) -> std::shared_ptr<void> {
        auto sprite = Sprites::Load(key);
        if (!sprite) throw ContentError(sprite.error);
        return sprite.value;
    });
}

}  // namespace Engine
