#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/Json.h"
#include "engine/data/Schema.h"

namespace NFT {

/// An NFT's attributes as a reply gives them: text keys to JSON values of any kind, kept in
/// the order the reply lists them (the media and description rules depend on that order).
using Attributes = std::vector<std::pair<std::string, Engine::Node>>;

/// The text form of an attribute value: a scalar's own text, a nested value as compact JSON.
inline std::string AttributeText(const Engine::Node& value) {
    if (value.IsNull()) return {};
    return value.IsScalar() ? value.Text() : Engine::Json::Write(value);
}

}  // namespace NFT

namespace Engine {

/// Attribute maps are filled only by readers that fill maps; the others leave them empty.
template <>
struct FieldCodec<NFT::Attributes> : PlainCopy<NFT::Attributes> {
    static std::string_view Name() { return "attributes"; }
    static void Read(NFT::Attributes& v, const Node& n, ReadContext& c) {
        v.clear();
        if (!c.fillMaps || n.IsNull()) return;
        if (!n.IsMap()) Detail::WrongKind(n, "map");
        v.reserve(n.Size());
        for (size_t i = 0; i < n.Size(); ++i) v.emplace_back(n.KeyAt(i), n[i]);
    }
    static void Write(const NFT::Attributes& v, Node& out, WriteContext&) {
        out = Node::Map();
        for (auto& [key, value] : v) out.Set(key, value);
    }
};

/// An attribute map that a reply may leave out: readers that leave maps alone leave it absent.
template <>
struct FieldCodec<std::optional<NFT::Attributes>> : PlainCopy<std::optional<NFT::Attributes>> {
    static std::string_view Name() { return "attributes"; }
    static void Read(std::optional<NFT::Attributes>& v, const Node& n, ReadContext& c) {
        if (!c.fillMaps || n.IsNull()) {
            v.reset();
            return;
        }
        v.emplace();
        FieldCodec<NFT::Attributes>::Read(*v, n, c);
    }
    static void Write(const std::optional<NFT::Attributes>& v, Node& out, WriteContext& c) {
        if (v)
            FieldCodec<NFT::Attributes>::Write(*v, out, c);
        else
            out = Node();
    }
};

}  // namespace Engine
