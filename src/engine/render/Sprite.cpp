/*
 * Turns an image and its optional YAML sidecar into named sprites and animations, and serves them
 * by asset key. A key goes through Sprites::Sheet, which maps it to a path under the baked root
 * and returns the cached sheet or loads it. SpriteSheet::Load reads the texture first, then the
 * sprites, then the animations, because each stage refers to the one before. Errors in the sidecar
 * are thrown as YAML exceptions inside Load and come back as a LoadResult with file and line. The
 * sprites of a sheet share its one texture.
 */
#include "engine/render/Sprite.h"

#include <yaml-cpp/yaml.h>

#include <cstdlib>
#include <filesystem>
#include <unordered_map>

#include "engine/host/Log.h"

namespace Engine {
namespace {

constexpr float DefaultPixelsPerUnit = 16;

std::string& BakedOverride() {
    static std::string root;
    return root;
}

// Accepts [x, y] or a map with x and y. A missing node gives the whole fallback, while a map
// lacking one coordinate takes just that one from it.
glm::vec2 ReadVec2(const YAML::Node& node, glm::vec2 fallback) {
    if (!node) return fallback;
    if (node.IsSequence() && node.size() == 2) return {node[0].as<float>(), node[1].as<float>()};
    if (node.IsMap()) return {node["x"].as<float>(fallback.x), node["y"].as<float>(fallback.y)};
    throw YAML::Exception(node.Mark(), "expected [x, y]");
}

Rect ReadRect(const YAML::Node& node) {
    if (!node || !node.IsSequence() || node.size() != 4)
        throw YAML::Exception(node ? node.Mark() : YAML::Mark(), "expected a rect [x, y, w, h]");
    return {{node[0].as<float>(), node[1].as<float>()}, {node[2].as<float>(), node[3].as<float>()}};
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Whole(std::shared_ptr<Texture> texture, glm::vec2 pivot,
                                      float pixelsPerUnit) {
    auto sprite = std::make_shared<Sprite>();
    sprite->pixels = {{0, 0}, glm::vec2(texture->Size())};
    sprite->pivot = pivot;
    sprite->pixelsPerUnit = pixelsPerUnit;
    // Both uses of the texture's name and size must come before the pointer is moved into the
    // sprite below. A texture named "art/hero.png" gives the sprite name "hero".
    sprite->name = std::filesystem::path(texture->Name()).stem().string();
    sprite->texture = std::move(texture);
    return sprite;
}

LoadResult<SpriteSheet> SpriteSheet::Load(const std::string& imagePath) {
    auto texture = Texture::Load(imagePath);
    if (!texture) return {nullptr, texture.error};
    auto sheet = std::make_shared<SpriteSheet>();
    sheet->_texture = texture.value;
    std::filesystem::path sidecar = imagePath;
    // Replaces the image's extension, so "hero.png" looks for "hero.sprites.yaml" beside it.
    sidecar.replace_extension(".sprites.yaml");
    if (!std::filesystem::exists(sidecar)) {
        sheet->_sprites.push_back(Sprite::Whole(texture.value, glm::vec2(0.5f), DefaultPixelsPerUnit));
        return {sheet, {}};
    }
    try {
        YAML::Node root = YAML::LoadFile(sidecar.string());
        float ppu = root["pixelsPerUnit"].as<float>(DefaultPixelsPerUnit);
        glm::vec2 size = texture->Size();
        // Catches a sidecar that no longer matches its image, whose rects would cut out the wrong
        // regions. Leaving out `size` skips the check.
        if (YAML::Node declared = root["size"]; declared && ReadVec2(declared, size) != size)
            throw YAML::Exception(declared.Mark(), "the image is not of the size given here");
        // The sprites: a list of {name, rect, pivot, border} under `frames` (the baker's layout), or a
        // map of name to {rect, pivot, border} under `sprites`.
        std::vector<std::pair<std::string, YAML::Node>> described;
        for (const auto& entry : root["sprites"])
            described.emplace_back(entry.first.as<std::string>(), entry.second);
        // `frames` has two shapes: a sequence describes sprites and is read here, while a map
        // lists the frames of animations and is read further down, once the sprites exist.
        if (root["frames"] && root["frames"].IsSequence())
            for (const YAML::Node& frame : root["frames"]) {
                if (!frame.IsMap() || !frame["name"])
                    throw YAML::Exception(frame.Mark(), "a frame needs a name");
                described.emplace_back(frame["name"].as<std::string>(), frame);
            }
        for (const auto& [name, value] : described) {
            auto sprite = std::make_shared<Sprite>();
            sprite->name = name;
            bool detailed = value.IsMap();
            // An entry may also be a bare rect, as in "idle: [0, 0, 16, 16]"; it then gets a
            // centred pivot and no border.
            sprite->pixels = ReadRect(detailed ? value["rect"] : value);
            sprite->pivot = detailed ? ReadVec2(value["pivot"], glm::vec2(0.5f)) : glm::vec2(0.5f);
            sprite->pixelsPerUnit = ppu;
            if (detailed && value["border"]) {
                const YAML::Node& border = value["border"];
                if (!border.IsSequence() || border.size() != 4)
                    throw YAML::Exception(border.Mark(), "expected [left, bottom, right, top]");
                sprite->border = {border[0].as<float>(), border[1].as<float>(), border[2].as<float>(),
                                  border[3].as<float>()};
            }
            sprite->texture = texture.value;
            Rect& r = sprite->pixels;
            // The rect must have an area and stay within the image. In a 64x32 image [48, 0, 16,
            // 32] ends at x = 64 and passes, while [56, 0, 16, 32] would end at 72 and fails.
            if (r.min.x < 0 || r.min.y < 0 || r.size.x <= 0 || r.size.y <= 0 || r.Max().x > size.x ||
                r.Max().y > size.y)
                throw YAML::Exception(value.Mark(), "sprite '" + sprite->name + "' lies outside the image");
            sheet->_sprites.push_back(std::move(sprite));
        }
        // Resolves sprite names through the sheet's Find, so it can run only after the loop above
        // has filled the sprites. It clears the old frames first, so a second list for the same
        // animation replaces the earlier one instead of extending it.
        auto readFrames = [&](const YAML::Node& names, SpriteAnimation& animation) {
            animation.frames.clear();
            for (const YAML::Node& name : names) {
                auto sprite = sheet->Find(name.as<std::string>());
                if (!sprite) throw YAML::Exception(name.Mark(), "no sprite '" + name.as<std::string>() + "'");
                animation.frames.push_back(std::move(sprite));
            }
        };
        if (root["frames"] && root["frames"].IsMap())
            for (const auto& entry : root["frames"])
                readFrames(entry.second, sheet->_animations[entry.first.as<std::string>()]);
        for (const auto& entry : root["animations"]) {
            // Subscripting creates the animation or picks up the one made from the `frames` map.
            // An entry that sets only fps or loop therefore keeps the frames it already has, and
            // settings left out keep their current values.
            SpriteAnimation& animation = sheet->_animations[entry.first.as<std::string>()];
            animation.fps = entry.second["fps"].as<float>(animation.fps);
            animation.loop = entry.second["loop"].as<bool>(animation.loop);
            if (entry.second["frames"]) readFrames(entry.second["frames"], animation);
        }
    } catch (const YAML::Exception& e) {
        // One bad entry discards the whole sheet, so callers never see a half-filled one. YAML
        // marks count lines from zero, hence the + 1.
        return {nullptr, fmt::format("{}:{}: {}", sidecar.string(), e.mark.line + 1, e.msg)};
    }
    return {sheet, {}};
}

// A linear search in load order; among sprites of the same name the first one wins.
std::shared_ptr<Sprite> SpriteSheet::Find(const std::string& name) const {
    for (auto& sprite : _sprites)
        if (sprite->name == name) return sprite;
    return nullptr;
}

// The pointer goes into the sheet's own map, so it is valid only as long as the sheet lives.
const SpriteAnimation* SpriteSheet::Animation(const std::string& name) const {
    auto it = _animations.find(name);
    return it == _animations.end() ? nullptr : &it->second;
}

// The override set by SetBakedRoot comes first, then the environment variable, then the path built
// in at compile time, and last a relative "baked". An empty override or variable counts as not
// set.
std::string Sprites::BakedRoot() {
    if (!BakedOverride().empty()) return BakedOverride();
    if (const char* env = std::getenv("MORVANTHEL_BAKED"); env && *env) return env;
#ifdef MORVANTHEL_BAKED_DIR
    return MORVANTHEL_BAKED_DIR;
#else
    return "baked";
#endif
}

void Sprites::SetBakedRoot(std::string root) { BakedOverride() = std::move(root); }

LoadResult<SpriteSheet> Sprites::Sheet(const std::string& key) {
    // Kept for the whole run: art is finite, and reloading would place it on the atlas again.
    static std::unordered_map<std::string, std::shared_ptr<SpriteSheet>> cache;
    // With the root "baked", the key "art/hero" becomes "baked/art/hero.png". The cache uses this
    // full path, so after a change of root the same key loads from the new folder instead of
    // returning the old sheet.
    std::string path = (std::filesystem::path(BakedRoot()) / (key + ".png")).string();
    if (auto it = cache.find(path); it != cache.end()) return {it->second, {}};
    auto sheet = SpriteSheet::Load(path);
    // Only successes are kept; a failed load is tried again on the next request.
    if (sheet) cache[path] = sheet.value;
    return sheet;
}

LoadResult<Sprite> Sprites::Load(const std::string& key) {
    size_t hash = key.find('#');
    // For "art/hero#run" the sheet key is "art/hero" and the sprite name "run". Without a '#',
    // hash is npos and substr returns the whole key.
    auto sheet = Sheet(key.substr(0, hash));
    if (!sheet) return {nullptr, sheet.error};
    if (hash == std::string::npos) {
        // A sidecar that describes no sprites still loads as a sheet, so front() needs this check.
        if (sheet->All().empty()) return {nullptr, fmt::format("{} holds no sprite", key)};
        return {sheet->All().front(), {}};
    }
    auto sprite = sheet->Find(key.substr(hash + 1));
    if (!sprite)
        return {nullptr, fmt::format("{} has no sprite '{}'", key.substr(0, hash), key.substr(hash + 1))};
    return {sprite, {}};
}

// Goes through the sheet so that the texture is the same object its sprites use. An invalid
// sidecar therefore makes this fail too, even if the image itself reads.
LoadResult<Texture> Sprites::LoadTexture(const std::string& key) {
    auto sheet = Sheet(key);
    if (!sheet) return {nullptr, sheet.error};
    return {sheet->GetTexture(), {}};
}

}  // namespace Engine
