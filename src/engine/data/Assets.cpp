/*
 * Finds the shared object for a type and key by one of three routes: templates are passed on to
 * Content, types with a registered loader go to that loader, and other described types are read
 * from a YAML file. Results of the last two routes are kept in one process-wide cache, which the
 * lookup, release and clear calls all work on. A data asset whose fields name further assets comes
 * back into Load while it is being read, and the list of keys under way stops it from going round
 * in a loop.
 */
#include "engine/data/Assets.h"

#include <map>
#include <unordered_map>

#include "engine/data/Content.h"
#include "engine/data/Schema.h"
#include "engine/data/Yaml.h"

namespace Engine {
namespace {

struct Entry {
    std::shared_ptr<void> asset;     ///< Points at the whole object of its own type.
    const TypeInfo* type = nullptr;  ///< Its described type, for data assets.
};

struct Cache {
    std::unordered_map<std::type_index, Assets::Loader> loaders;
    /// Loader assets by (type, key); data assets and templates under their own type too.
    std::map<std::pair<std::type_index, std::string>, Entry> entries;
    std::vector<std::string> loading;  ///< Data assets being read, to catch loops.
    uint64_t generation = 0;
};

Cache& Shared() {
    static Cache cache;
    return cache;
}

/// A data asset's fields may name other assets but no scene objects.
class AssetReadContext : public ReadContext {
public:
    Handle ResolveReference(const Node& node, const std::type_info&) override {
        throw ContentError(node, "a data asset cannot refer to scene objects");
    }
    std::shared_ptr<void> LoadAsset(const Node& node, const std::type_info& target) override {
        if (!node.IsScalar()) Detail::WrongKind(node, "an asset key");
        auto& loading = Shared().loading;
        // While "a" reads a field naming "b", and "b" one naming "a", the list is [a, b], so the
        // second "a" is caught here and reported at the field.
        if (std::find(loading.begin(), loading.end(), node.Text()) != loading.end())
            throw ContentError(node, fmt::format("asset '{}' refers to itself", node.Text()));
        try {
            return Assets::Load(std::type_index(target), node.Text());
        } catch (const MissingAsset& e) {
            // Load knows only the key, so the fault is raised again with the node that named it.
            throw ContentError(node, e.what());
        }
    }
};

/// The same object seen as one of its described bases.
std::shared_ptr<void> AsBase(const Entry& entry, const TypeInfo& wanted) {
    // A base may lie at another address within the object, so the address is adjusted at each step
    // up. The returned pointer shares ownership of the whole object, which lives on while only a
    // base view is held.
    void* address = entry.asset.get();
    for (const TypeInfo* t = entry.type; t; t = t->Base()) {
        if (t == &wanted) return std::shared_ptr<void>(entry.asset, address);
        if (t->Base()) address = t->ToBase(address);
    }
    return nullptr;
}

Entry LoadData(const std::string& key, const TypeInfo& wanted) {
    std::string file = key + ".yaml";
    auto path = Content::Root() / file;
    if (!std::filesystem::exists(path))
        throw MissingAsset(fmt::format("no {} asset '{}'", wanted.Name(), key));
    Node source = Yaml::Load(path, file);
    if (!source.IsMap()) throw ContentError(source, "a data asset is a map with its 'type' and fields");
    const Node* typeNode = source.Find("type");
    if (!typeNode || !typeNode->IsScalar()) throw ContentError(source, "a data asset names its 'type'");
    const TypeInfo* type = TypeRegistry::Find(typeNode->Text());
    if (!type || type->Kind() != TypeKind::Asset)
        throw ContentError(*typeNode, fmt::format("unknown asset type '{}'", typeNode->Text()));
    // Checked before anything is created; a file of another type counts as missing for the type
    // asked.
    if (!type->IsA(wanted))
        throw MissingAsset(fmt::format("'{}' is a {}, not a {}", key, type->Name(), wanted.Name()));
    auto& loading = Shared().loading;
    if (std::find(loading.begin(), loading.end(), key) != loading.end())
        throw ContentError(source, fmt::format("asset '{}' refers to itself", key));
    Entry entry{type->Create(), type};
    // 'type' is no field of the asset, so the fields are read from a copy without it.
    Node fields = source;
    fields.Remove("type");
    AssetReadContext context;
    // The key stays listed only during the read and is taken off on failure too, or the next
    // attempt would be mistaken for a loop.
    loading.push_back(key);
    try {
        type->Read(entry.asset.get(), fields, context);
    } catch (...) {
        loading.pop_back();
        throw;
    }
    loading.pop_back();
    return entry;
}

}  // namespace

void Assets::RegisterLoader(std::type_index type, Loader loader) {
    // A second loader for the same type replaces the first.
    Shared().loaders[type] = std::move(loader);
}

std::shared_ptr<void> Assets::Load(std::type_index type, std::string_view requested) {
    auto& cache = Shared();
    std::string key(requested);
    if (key.empty()) return nullptr;
    if (type == std::type_index(typeid(Template))) {
        // Templates keep their own cache; ask it, so that both see the same object.
        return std::const_pointer_cast<Template>(Content::LoadTemplate(key));
    }
    const TypeInfo* described = TypeRegistry::Find(type);
    // A registered loader goes before the type's description.
    bool data = !cache.loaders.count(type) && described;
    // Data assets share the slot type void, so a key asked once by its own type and once by a base
    // gives the same object.
    std::pair<std::type_index, std::string> slot{data ? std::type_index(typeid(void)) : type, key};
    if (auto it = cache.entries.find(slot); it != cache.entries.end()) {
        if (!data) return it->second.asset;
        if (auto seen = AsBase(it->second, *described)) return seen;
        throw MissingAsset(
            fmt::format("'{}' is a {}, not a {}", key, it->second.type->Name(), described->Name()));
    }
    Entry entry;
    if (data) {
        entry = LoadData(key, *described);
    } else if (auto loader = cache.loaders.find(type); loader != cache.loaders.end()) {
        entry.asset = loader->second(key);
        if (!entry.asset) throw MissingAsset(fmt::format("no asset '{}'", key));
    } else {
        throw MissingAsset(fmt::format("nothing loads assets like '{}'", key));
    }
    // Reached only after a successful load: a failed one leaves no entry, and the next call tries
    // again.
    auto& stored = cache.entries[slot] = entry;
    return data ? AsBase(stored, *described) : stored.asset;
}

std::string Assets::KeyOf(const void* asset) {
    if (!asset) return {};
    // Searches the whole cache, comparing base addresses too, since Load may have handed out a
    // pointer to a base.
    for (auto& [slot, entry] : Shared().entries) {
        void* address = entry.asset.get();
        if (address == asset) return slot.second;
        for (const TypeInfo* t = entry.type; t && t->Base(); t = t->Base()) {
            address = t->ToBase(address);
            if (address == asset) return slot.second;
        }
    }
    return {};
}

size_t Assets::ReleaseUnused() {
    size_t released = 0;
    auto& entries = Shared().entries;
    for (auto it = entries.begin(); it != entries.end();)
        if (it->second.asset.use_count() == 1) {
            it = entries.erase(it);
            ++released;
        } else {
            ++it;
        }
    return released;
}

size_t Assets::CachedCount() { return Shared().entries.size(); }

void Assets::Clear() {
    Shared().entries.clear();
    ++Shared().generation;
}

uint64_t Assets::Generation() { return Shared().generation; }

}  // namespace Engine
