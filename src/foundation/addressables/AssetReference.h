#pragma once
#include <string>

#include "engine/data/Schema.h"

namespace Addressable {

/// A designer-set reference to an asset or object template by its content key
/// (e.g. "templates/effects/hit"). An empty key is an absent reference.
class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string key) : _key(std::move(key)) {}

    const std::string& Key() const { return _key; }
    /// The text shown in log lines: the key.
    const std::string& ToString() const { return _key; }
    explicit operator bool() const { return !_key.empty(); }
    bool operator==(const AssetReference&) const = default;

private:
    std::string _key;
};

}  // namespace Addressable

/// Content writes a reference as its key.
template <>
struct Engine::FieldCodec<Addressable::AssetReference> : Engine::PlainCopy<Addressable::AssetReference> {
    static std::string_view Name() { return "asset reference"; }
    static void Read(Addressable::AssetReference& v, const Node& n, ReadContext&) {
        if (n.IsNull()) {
            v = {};
            return;
        }
        if (!n.IsScalar()) Detail::WrongKind(n, "asset key");
        v = Addressable::AssetReference(n.Text());
    }
    static void Write(const Addressable::AssetReference& v, Node& out, WriteContext&) {
        out = v ? Node::Scalar(v.Key(), true) : Node();
    }
};
