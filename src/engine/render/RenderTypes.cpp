/*
 * Enters the render types in the type registry and connects the texture, sprite and sheet loads to
 * the asset system. A load reports failure in its result, which the loader turns into one of two
 * exceptions, depending on whether the image file exists.
 */
#include "engine/render/RenderTypes.h"

#include <filesystem>

#include "engine/data/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Gradient.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/Vignette.h"

namespace Engine {
namespace {

/// An asset loader over one of the art loads: a key without an image is missing, a broken
/// image or sidecar is a content fault.
template <class T>
void ArtLoader(LoadResult<T> (*load)(const std::string&)) {
    // The loaded object loses its static type here, so the typeid it is registered under is what
    // tells its type.
    Assets::RegisterLoader(typeid(T), [load](const std::string& key) -> std::shared_ptr<void> {
        auto result = load(key);
        if (result) return result.value;
        // Only the part before '#' names the file: 'hero#run' gives 'hero', and a key without '#'
        // stays whole because npos takes everything.
        std::string image = key.substr(0, key.find('#'));
        // Looked up only after a failed load, so a good one costs no extra file check.
        if (!std::filesystem::exists(std::filesystem::path(Sprites::BakedRoot()) / (image + ".png")))
            throw MissingAsset(fmt::format("no image '{}' among the baked art", image));
        throw ContentError(result.error);
    });
}

}  // namespace

void RegisterRenderTypes() {
    TypeRegistry::Record<Color>("Color");
    TypeRegistry::Record<Rect>("Rect");
    TypeRegistry::Record<ColorKey>("ColorKey");
    TypeRegistry::Record<Gradient>("Gradient");
    TypeRegistry::Record<ParticleBurst>("ParticleBurst");
    TypeRegistry::Asset<Texture>("Texture");
    TypeRegistry::Asset<Sprite>("Sprite");
    TypeRegistry::Asset<SpriteSheet>("SpriteSheet");
    TypeRegistry::Component<SpriteRenderer>("SpriteRenderer");
    TypeRegistry::Component<Camera>("Camera");
    TypeRegistry::Component<Vignette>("Vignette");
    TypeRegistry::Component<ParticleSystem>("ParticleSystem");
    TypeRegistry::Component<TrailRenderer>("TrailRenderer");
    ArtLoader<Texture>(&Sprites::LoadTexture);
    ArtLoader<Sprite>(&Sprites::Load);
    ArtLoader<SpriteSheet>(&Sprites::Sheet);
}

}  // namespace Engine
