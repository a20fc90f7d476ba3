/*
 * Builds, searches and edits the data tree. Lists and maps share one vector of key/value pairs, a
 * list item being a pair with an empty key, so indexing works alike for both. Key lookups scan
 * that vector from the front and give the first match. Pointers and references to children may
 * dangle once children are added or removed.
 */
#include "engine/data/Node.h"

#include <algorithm>

namespace Engine {

Node Node::Scalar(std::string text, bool quoted) {
    Node node;
    node._kind = Kind::Scalar;
    node._text = std::move(text);
    node._quoted = quoted;
    return node;
}

Node Node::List() {
    Node node;
    node._kind = Kind::List;
    return node;
}

Node Node::Map() {
    Node node;
    node._kind = Kind::Map;
    return node;
}

void Node::SetText(std::string text, bool quoted) {
    _kind = Kind::Scalar;
    _text = std::move(text);
    _quoted = quoted;
    _children.clear();
}

// Leaves the kind as it is, so start from List(); on a null node IsList() would stay false.
void Node::Push(Node value) { _children.emplace_back(std::string(), std::move(value)); }

const Node* Node::Find(std::string_view key) const {
    for (auto& [k, v] : _children)
        if (k == key) return &v;
    return nullptr;
}

Node* Node::Find(std::string_view key) {
    return const_cast<Node*>(static_cast<const Node*>(this)->Find(key));
}

// Folds ASCII letters alone, whatever the locale; other bytes must match exactly.
const Node* Node::FindIgnoringCase(std::string_view key) const {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    for (auto& [k, v] : _children)
        if (k.size() == key.size() &&
            std::equal(k.begin(), k.end(), key.begin(), [&](char a, char b) { return lower(a) == lower(b); }))
            return &v;
    return nullptr;
}

// A node of another kind drops its children and becomes an empty map first.
Node& Node::Set(std::string_view key, Node value) {
    if (_kind != Kind::Map) {
        _kind = Kind::Map;
        _children.clear();
    }
    if (Node* existing = Find(key)) return *existing = std::move(value);
    _children.emplace_back(std::string(key), std::move(value));
    return _children.back().second;
}

// When a key is added twice, Find() and Remove() see the first entry.
Node& Node::Append(std::string key, Node value) {
    if (_kind != Kind::Map) {
        _kind = Kind::Map;
        _children.clear();
    }
    _children.emplace_back(std::move(key), std::move(value));
    return _children.back().second;
}

bool Node::Remove(std::string_view key) {
    auto it =
        std::find_if(_children.begin(), _children.end(), [&](auto& entry) { return entry.first == key; });
    if (it == _children.end()) return false;
    _children.erase(it);
    return true;
}

void Node::SetSource(std::shared_ptr<const std::string> file, int line) {
    _file = std::move(file);
    _line = line;
}

std::string Node::Where() const {
    if (!_file) return "<data>";
    return *_file + ":" + std::to_string(_line);
}

}  // namespace Engine
