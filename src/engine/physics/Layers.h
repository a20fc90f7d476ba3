#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/data/Schema.h"

namespace Engine {

/// A set of object layers, one bit per layer. Content writes a list of layer names.
struct LayerMask {
    uint32_t value = 0;

    static LayerMask All() { return {~0u}; }
    static LayerMask None() { return {0}; }
    /// The layers named; an unknown name throws std::invalid_argument.
    static LayerMask Of(std::initializer_list<std::string_view> names);
    static LayerMask Layer(int layer) { return {layer >= 0 && layer < 32 ? 1u << layer : 0u}; }
    bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer & 1u); }
    LayerMask operator|(LayerMask other) const { return {value | other.value}; }
    bool operator==(const LayerMask&) const = default;
};

/// The named object layers and which pairs of them meet, read from engine/physics.yaml.
/// Everything here loads that file on first use; tests may load other text instead.
class Layers {
public:
    static constexpr int MaxLayers = 32;

    /// The layer's number, or -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    static int Count();

    /// Whether colliders on these two layers touch (the matrix is symmetric).
    static bool Collide(int a, int b);
    static void SetCollide(int a, int b, bool collide);
    /// Every layer that `layer` touches.
    static LayerMask CollisionMask(int layer);

    /// World gravity and whether queries report triggers, from the same file.
    static glm::vec2 Gravity();
    static bool QueriesHitTriggers();

    /// Replaces every setting from YAML text; `file` names it in errors.
    static void Load(const std::string& text, const std::string& file);
    /// Reads engine/physics.yaml from the content folder.
    static void LoadFromContent();
};

template <>
struct FieldCodec<LayerMask> : PlainCopy<LayerMask> {
    static std::string_view Name() { return "layer mask"; }
    static void Read(LayerMask& v, const Node& n, ReadContext& c);
    static void Write(const LayerMask& v, Node& out, WriteContext& c);
};

}  // namespace Engine
