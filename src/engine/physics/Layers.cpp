/*
 * Holds one process-wide table of layer names, the matrix of which layers meet, world gravity and
 * the default trigger rule for queries. Readers reach it through Loaded, which reads the content
 * file on first use, while Load parses text into a separate Settings and replaces the table only
 * once the whole text has been accepted. Changes to the matrix are passed to a running physics
 * world through Refilter. The field codec at the end turns layer names in content into mask bits
 * with the same table, so reading a mask can also cause the first load.
 */
#include "engine/physics/Layers.h"

#include "engine/data/Content.h"
#include "engine/data/Numbers.h"
#include "engine/physics/PhysicsWorld2D.h"

#include <yaml-cpp/yaml.h>

#include <array>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Engine {
namespace {

constexpr const char* SettingsKey = "engine/physics.yaml";
constexpr const char* EverythingName = "Everything";
constexpr float DefaultGravityY = -9.81f;

// Row a of `masks` has bit b set when layers a and b meet. The defaults fill all 32 rows, so
// numbers without a name meet everything too.
struct Settings {
    bool loaded = false;
    std::array<std::string, Layers::MaxLayers> names;
    int count = 1;
    std::array<uint32_t, Layers::MaxLayers> masks;
    glm::vec2 gravity{0, DefaultGravityY};
    bool queriesHitTriggers = true;

    Settings() {
        names[0] = "Default";
        masks.fill(~0u);
    }
};

// Gives the table without loading it. The loading functions must use this one, since Loaded would
// call them again while `loaded` is still false.
Settings& State() {
    static Settings settings;
    return settings;
}

// When loading throws, `loaded` stays false and the next access tries again.
Settings& Loaded() {
    auto& settings = State();
    if (!settings.loaded) Layers::LoadFromContent();
    return settings;
}

// yaml-cpp counts lines from 0, people from 1.
[[noreturn]] void Fail(const std::string& file, const YAML::Node& at, const std::string& message) {
    throw ContentError(fmt::format("{}:{}: {}", file, at.Mark().line + 1, message));
}

// Searches the settings being built, not the table in force, so names in `collisions` refer to the
// layer list of the same text.
int LayerOf(const Settings& s, const std::string& file, const YAML::Node& name) {
    if (!name.IsScalar()) Fail(file, name, "expected a layer name");
    for (int i = 0; i < s.count; ++i)
        if (s.names[i] == name.Scalar()) return i;
    Fail(file, name, fmt::format("unknown layer '{}'", name.Scalar()));
}

}  // namespace

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (auto name : names) {
        int layer = Layers::NameToLayer(name);
        if (layer < 0) throw std::invalid_argument(fmt::format("unknown layer '{}'", name));
        mask.value |= 1u << layer;
    }
    return mask;
}

int Layers::NameToLayer(std::string_view name) {
    auto& s = Loaded();
    for (int i = 0; i < s.count; ++i)
        if (s.names[i] == name) return i;
    return -1;
}

int Layers::Count() { return Loaded().count; }

// Numbers outside 0..31 meet nothing. With masks[2] = 0b101, layer 2 meets layers 0 and 2 but not
// 1.
bool Layers::Collide(int a, int b) {
    if (a < 0 || b < 0 || a >= MaxLayers || b >= MaxLayers) return false;
    return Loaded().masks[a] >> b & 1u;
}

// Writes both halves of the matrix, because Collide reads the row of its first argument only.
// Existing contacts were made under the old matrix, hence the Refilter.
void Layers::SetCollide(int a, int b, bool collide) {
    if (a < 0 || b < 0 || a >= MaxLayers || b >= MaxLayers) return;
    auto& s = Loaded();
    auto set = [&](int x, int y) { s.masks[x] = collide ? s.masks[x] | 1u << y : s.masks[x] & ~(1u << y); };
    set(a, b);
    set(b, a);
    if (auto* world = PhysicsWorld2D::Find()) world->Refilter();
}

LayerMask Layers::CollisionMask(int layer) {
    if (layer < 0 || layer >= MaxLayers) return LayerMask::None();
    return {Loaded().masks[layer]};
}

glm::vec2 Layers::Gravity() { return Loaded().gravity; }
bool Layers::QueriesHitTriggers() { return Loaded().queriesHitTriggers; }

void Layers::Load(const std::string& text, const std::string& file) {
    YAML::Node root;
    try {
        root = YAML::Load(text);
    } catch (const YAML::Exception& e) {
        throw ContentError(fmt::format("{}:{}: {}", file, e.mark.line + 1, e.msg));
    }
    // Starts from the defaults rather than the table in force: a setting that the text leaves out
    // goes back to its default.
    Settings s;
    // Keeps the next access from reading the content file over this text.
    s.loaded = true;
    if (!root.IsMap()) throw ContentError(file + ":1: expected a map of physics settings");
    for (auto entry : root) {
        std::string key = entry.first.Scalar();
        if (key != "layers" && key != "gravity" && key != "queriesHitTriggers" && key != "collisions")
            Fail(file, entry.first, fmt::format("unknown physics setting '{}'", key));
    }
    if (auto layers = root["layers"]) {
        if (!layers.IsSequence() || layers.size() == 0) Fail(file, layers, "expected a list of layer names");
        if (layers.size() > size_t(MaxLayers)) Fail(file, layers, "at most 32 layers");
        // The place in the list is the layer's number, so reordering names renumbers layers. The
        // first name takes number 0 from Default.
        s.count = static_cast<int>(layers.size());
        for (int i = 0; i < s.count; ++i) {
            const auto& name = layers[i];
            if (!name.IsScalar() || name.Scalar().empty()) Fail(file, name, "expected a layer name");
            for (int j = 0; j < i; ++j)
                if (s.names[j] == name.Scalar()) Fail(file, name, "layer named twice");
            s.names[i] = name.Scalar();
        }
    }
    if (auto gravity = root["gravity"]) {
        if (!gravity.IsSequence() || gravity.size() != 2) Fail(file, gravity, "expected [x, y]");
        try {
            s.gravity = {gravity[0].as<float>(), gravity[1].as<float>()};
        } catch (const YAML::Exception&) {
            Fail(file, gravity, "expected two numbers");
        }
    }
    if (auto hits = root["queriesHitTriggers"]) {
        try {
            s.queriesHitTriggers = hits.as<bool>();
        } catch (const YAML::Exception&) {
            Fail(file, hits, "expected true or false");
        }
    }
    if (auto collisions = root["collisions"]) {
        if (!collisions.IsMap()) Fail(file, collisions, "expected a map from layer to the layers it touches");
        // Once `collisions` is given, only listed pairs meet. Layers [Default, Wall, Ghost] with
        // Default: [Wall] give the masks 2, 1 and 0: Default does not even meet itself.
        s.masks.fill(0);
        for (auto entry : collisions) {
            int a = LayerOf(s, file, entry.first);
            if (!entry.second.IsSequence()) Fail(file, entry.second, "expected a list of layer names");
            for (const auto& other : entry.second) {
                if (other.IsScalar() && other.Scalar() == EverythingName) {
                    // Covers the named layers only. For layer 1 of 3 it sets masks[1] to 0b111 and
                    // bit 1 in each of the three rows.
                    for (int b = 0; b < s.count; ++b) s.masks[a] |= 1u << b, s.masks[b] |= 1u << a;
                    continue;
                }
                int b = LayerOf(s, file, other);
                s.masks[a] |= 1u << b;
                s.masks[b] |= 1u << a;
            }
        }
    }
    State() = s;
    if (auto* world = PhysicsWorld2D::Find()) world->Refilter();
}

void Layers::LoadFromContent() {
    std::string path = (Content::Root() / SettingsKey).string();
    std::ifstream in(path);
    if (!in) {
        // Without the file every object sits on Default and everything meets.
        State().loaded = true;
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    Load(text.str(), SettingsKey);
}

void FieldCodec<LayerMask>::Read(LayerMask& v, const Node& n, ReadContext&) {
    v = LayerMask::None();
    if (n.IsNull()) return;
    auto add = [&](const Node& item) {
        if (!item.IsScalar()) Detail::WrongKind(item, "a layer name");
        if (item.Text() == EverythingName) {
            v = LayerMask::All();
            return;
        }
        int layer = Layers::NameToLayer(item.Text());
        if (layer < 0) throw ContentError(item, fmt::format("unknown layer '{}'", item.Text()));
        v.value |= 1u << layer;
    };
    // A quoted number is looked up as a name, which keeps a layer called "3" reachable.
    if (n.IsScalar() && !n.Quoted()) {
        // A bare number is the mask itself, as JSON writes it.
        if (auto number = ParseNumber(n.Text())) {
            // The step through a signed 64-bit integer lets -1 come out as 0xFFFFFFFF, the mask of
            // all layers.
            v.value = static_cast<uint32_t>(static_cast<int64_t>(*number));
            return;
        }
    }
    if (n.IsList()) {
        for (size_t i = 0; i < n.Size(); ++i) add(n[i]);
        return;
    }
    add(n);
}

// Writes the number, not names, so the mask can hold bits for layers without a name.
void FieldCodec<LayerMask>::Write(const LayerMask& v, Node& out, WriteContext&) {
    out = Node::Scalar(fmt::format("{}", v.value));
}

}  // namespace Engine
