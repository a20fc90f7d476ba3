#pragma once
#include <string>
#include <vector>

#include "engine/data/Schema.h"

namespace Engine {

/// A named drawing layer; later layers draw over earlier ones. Content writes the name.
struct SortingLayer {
    int index = -1;  ///< Position in the list; -1 is the default layer.
    bool operator==(const SortingLayer& o) const { return Position() == o.Position(); }

    /// Position in the list, back to front.
    int Position() const;

    /// The layer of a name, or the default layer for an unknown one (with an error logged).
    static SortingLayer Named(std::string_view name);
    static SortingLayer Default();
    const std::string& Name() const;
};

/// The list of sorting layers: "sortingLayers" of content/data/render.yaml when present,
/// else a fixed list from back to front.
class SortingLayers {
public:
    static const std::vector<std::string>& Names();
    /// Replaces the list (content, tests); "Default" is added when missing.
    static void Set(std::vector<std::string> names);
    /// The index of a name, or -1.
    static int Find(std::string_view name);
};

template <>
struct FieldCodec<SortingLayer> : PlainCopy<SortingLayer> {
    static std::string_view Name() { return "sorting layer"; }
    static void Read(SortingLayer& v, const Node& n, ReadContext& c);
    static void Write(const SortingLayer& v, Node& out, WriteContext& c) {
        out = Node::Scalar(v.Name(), true);
    }
};

}  // namespace Engine
