#pragma once
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/Types.h"

namespace Engine {

/// A region of a texture, with its pivot and pixels per world unit.
struct Sprite {
    std::shared_ptr<Texture> texture;
    Rect pixels;            ///< In texture pixels, origin top-left.
    glm::vec2 pivot{0.5f};  ///< 0..1 within the region, origin bottom-left.
    float pixelsPerUnit = 16;
    std::string name;
    glm::vec4 border{0};  ///< Nine-slice border in pixels: left, bottom, right, top.

    glm::vec2 WorldSize() const { return pixels.size / pixelsPerUnit; }
    /// A sprite over a whole texture.
    static std::shared_ptr<Sprite> Whole(std::shared_ptr<Texture> texture, glm::vec2 pivot = glm::vec2(0.5f),
                                         float pixelsPerUnit = 16);
};

/// A named sequence of a sheet's sprites.
struct SpriteAnimation {
    std::vector<std::shared_ptr<Sprite>> frames;
    float fps = 10;
    bool loop = true;
};

/// The named sprites of one image and its animations, read from the image and its sidecar
/// "<name>.sprites.yaml" (see the content formats). An image without a sidecar is one sprite
/// named after its file.
class SpriteSheet {
public:
    static LoadResult<SpriteSheet> Load(const std::string& imagePath);

    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    /// A sprite by name, or null.
    std::shared_ptr<Sprite> Find(const std::string& name) const;
    const std::vector<std::shared_ptr<Sprite>>& All() const { return _sprites; }
    /// An animation by name, or null.
    const SpriteAnimation* Animation(const std::string& name) const;
    const std::map<std::string, SpriteAnimation>& Animations() const { return _animations; }
    /// The frames of an animation by name, or null.
    const std::vector<std::shared_ptr<Sprite>>* Frames(const std::string& name) const {
        const SpriteAnimation* animation = Animation(name);
        return animation ? &animation->frames : nullptr;
    }

private:
    std::shared_ptr<Texture> _texture;
    std::vector<std::shared_ptr<Sprite>> _sprites;
    std::map<std::string, SpriteAnimation> _animations;
};

/// Art by asset key: "art/x/y" is the baked image art/x/y.png, "art/x/y#name" one sprite of its
/// sheet. Sheets are loaded once and shared while anything holds them.
class Sprites {
public:
    static LoadResult<SpriteSheet> Sheet(const std::string& key);
    /// "key#name" gives that sprite; a plain key gives the sheet's only (or first) sprite.
    static LoadResult<Sprite> Load(const std::string& key);
    static LoadResult<Texture> LoadTexture(const std::string& key);
    /// Where baked art is found: MORVANTHEL_BAKED, else the build's baked folder.
    static std::string BakedRoot();
    /// Overrides the baked folder (tests, tools).
    static void SetBakedRoot(std::string root);
};

}  // namespace Engine
