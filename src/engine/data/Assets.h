#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/data/Node.h"

namespace Engine {

/// Raised when no asset of the asked type exists under a key.
class MissingAsset : public ContentError {
public:
    using ContentError::ContentError;
};

/// Shared assets by key (a path under the content folder without extension, such as
/// "data/skills/fireball" or "art/chars/hero#idle_0"), loaded once and cached.
///
/// Subsystems plug in a loader per C++ type (textures, sprites, sounds, clips). Described
/// asset types need none: their key names a YAML file whose `type:` is a registered asset
/// type, and the rest of the file holds its fields. Object templates load by key too.
class Assets {
public:
    using Loader = std::function<std::shared_ptr<void>(const std::string& key)>;

    /// The loader for assets of one C++ type; it returns null or throws when the key is unknown.
    static void RegisterLoader(std::type_index type, Loader loader);

    /// The asset of that type under a key. Throws MissingAsset when there is none, and
    /// ContentError naming file and line when its file is faulty.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view key) {
        return std::static_pointer_cast<T>(Load(std::type_index(typeid(T)), key));
    }
    static std::shared_ptr<void> Load(std::type_index type, std::string_view key);

    /// The key an asset was loaded under, or "" for one the cache does not know.
    static std::string KeyOf(const void* asset);
    /// Drops every cached asset that nothing but the cache holds; returns how many.
    static size_t ReleaseUnused();
    static size_t CachedCount();
    /// Forgets the cache (tests, shutdown); loaders stay.
    static void Clear();
    /// Counts the times the cache was forgotten: whoever remembers an asset it was handed
    /// (an object template) asks again once this has changed.
    static uint64_t Generation();
};

}  // namespace Engine
