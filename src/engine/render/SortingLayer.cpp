/*
 * Keeps one process-wide, ordered list of layer names and turns names into positions in it and
 * back. The list is read from the content file on first use, with a fixed list as fallback, and
 * Set can replace it later. However it is filled, it contains "Default", and the lookups lean on
 * that when a name or index does not match. A SortingLayer holds just an index, so replacing the
 * list can change which layer an existing value means.
 */
#include "engine/render/SortingLayer.h"

#include <yaml-cpp/yaml.h>

#include <cstdlib>
#include <filesystem>

#include "engine/host/Log.h"

namespace Engine {
namespace {

const std::vector<std::string> FixedLayers = {"Background", "Ground",  "Shadows", "Default",
                                              "Foreground", "Effects", "Overlay"};
constexpr const char* DefaultName = "Default";

std::vector<std::string> FromContent() {
    const char* env = std::getenv("MORVANTHEL_CONTENT");
    std::filesystem::path file =
        std::filesystem::path(env && *env ? env : MORVANTHEL_SOURCE_DIR "/content") / "data" / "render.yaml";
    if (!std::filesystem::exists(file)) return FixedLayers;
    try {
        // A file without this key makes the conversion throw, so the error is logged and the fixed
        // list used; an empty list falls back without a log.
        auto names = YAML::LoadFile(file.string())["sortingLayers"].as<std::vector<std::string>>();
        if (!names.empty()) return names;
    } catch (const YAML::Exception& e) {
        Log::Error(fmt::format("{}:{}: {}", file.string(), e.mark.line + 1, e.msg));
    }
    return FixedLayers;
}

std::vector<std::string>& Layers() {
    static std::vector<std::string> layers = [] {
        auto names = FromContent();
        // A missing "Default" goes last, in front of the others: {"Sky", "Hero"} becomes {"Sky",
        // "Hero", "Default"}, with the default at 2.
        if (std::find(names.begin(), names.end(), DefaultName) == names.end()) names.push_back(DefaultName);
        return names;
    }();
    return layers;
}

}  // namespace

const std::vector<std::string>& SortingLayers::Names() { return Layers(); }

void SortingLayers::Set(std::vector<std::string> names) {
    if (std::find(names.begin(), names.end(), DefaultName) == names.end()) names.push_back(DefaultName);
    Layers() = std::move(names);
}

int SortingLayers::Find(std::string_view name) {
    auto& layers = Layers();
    auto it = std::find(layers.begin(), layers.end(), name);
    return it == layers.end() ? -1 : int(it - layers.begin());
}

SortingLayer SortingLayer::Named(std::string_view name) {
    int index = SortingLayers::Find(name);
    if (index < 0) {
        Log::Error(fmt::format("No sorting layer '{}'", name));
        return Default();
    }
    return {index};
}

SortingLayer SortingLayer::Default() { return {SortingLayers::Find(DefaultName)}; }

int SortingLayer::Position() const {
    // An index of -1, or one past the end of a list that has since become shorter, resolves to the
    // default layer. The result is thus a valid subscript, which Name() relies on.
    return index >= 0 && index < int(SortingLayers::Names().size()) ? index
                                                                    : SortingLayers::Find(DefaultName);
}

const std::string& SortingLayer::Name() const { return SortingLayers::Names()[Position()]; }

void FieldCodec<SortingLayer>::Read(SortingLayer& v, const Node& n, ReadContext&) {
    if (!n.IsScalar()) Detail::WrongKind(n, "a sorting layer name");
    int index = SortingLayers::Find(n.Text());
    // Stricter than Named: an unknown name in content stops the read, with the known names in the
    // message, and leaves the value untouched.
    if (index < 0) {
        std::string known;
        for (auto& name : SortingLayers::Names()) known += (known.empty() ? "" : ", ") + name;
        throw ContentError(n, fmt::format("no sorting layer '{}' (one of {})", n.Text(), known));
    }
    v.index = index;
}

}  // namespace Engine
