#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// A tree of content or JSON data: scalars keep their text as written, maps keep their order,
/// and every node knows the file and line it came from.
class Node {
public:
    enum class Kind { Null, Scalar, List, Map };

    Node() = default;
    static Node Scalar(std::string text, bool quoted = false);
    static Node List();
    static Node Map();

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsScalar() const { return _kind == Kind::Scalar; }
    bool IsList() const { return _kind == Kind::List; }
    bool IsMap() const { return _kind == Kind::Map; }
    /// A scalar that was quoted in its source (a JSON string): written back as a string.
    bool Quoted() const { return _quoted; }

    const std::string& Text() const { return _text; }
    void SetText(std::string text, bool quoted = false);

    // Lists and maps.
    size_t Size() const { return _children.size(); }
    const Node& operator[](size_t index) const { return _children[index].second; }
    Node& operator[](size_t index) { return _children[index].second; }
    const std::string& KeyAt(size_t index) const { return _children[index].first; }
    void Push(Node value);
    /// The value under a key, or null when absent (maps only).
    const Node* Find(std::string_view key) const;
    Node* Find(std::string_view key);
    /// The value under a key, matched without regard to case.
    const Node* FindIgnoringCase(std::string_view key) const;
    /// Adds or replaces a key, keeping the first position.
    Node& Set(std::string_view key, Node value);
    /// Adds a key at the end without looking for it (readers that check duplicates themselves).
    Node& Append(std::string key, Node value);
    bool Remove(std::string_view key);

    // Where it came from.
    const std::shared_ptr<const std::string>& File() const { return _file; }
    int Line() const { return _line; }
    void SetSource(std::shared_ptr<const std::string> file, int line);
    /// "file:line" for error messages.
    std::string Where() const;

private:
    Kind _kind = Kind::Null;
    bool _quoted = false;
    std::string _text;
    std::vector<std::pair<std::string, Node>> _children;
    std::shared_ptr<const std::string> _file;
    int _line = 0;
};

/// Raised for content that does not fit its description; the text names file and line.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    ContentError(const Node& at, const std::string& message)
        : std::runtime_error(at.Where() + ": " + message) {}
};

}  // namespace Engine
