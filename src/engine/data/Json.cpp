/*
 * Converts between JSON text and Node trees, and through them between JSON and described C++
 * values. Reading feeds the parser's events to a builder that assembles the tree on explicit
 * stacks; the field type then fills the value from that tree. Writing goes the other way: the
 * field type produces a Node, which is printed recursively as compact text. Syntax errors,
 * duplicate keys and excess depth come back as a message instead of an exception.
 */
#include "engine/data/Json.h"

#include <nlohmann/json.hpp>

#include <unordered_set>

#include "engine/data/Assets.h"

namespace Engine {
namespace {

/// Builds Nodes straight from the parser's events, so that no intermediate document (and no
/// recursion) is needed and nesting can be capped while reading.
class NodeBuilder {
public:
    using json = nlohmann::json;

    bool null() { return Value(Node()); }
    bool boolean(bool value) { return Value(Node::Scalar(value ? "true" : "false")); }
    bool number_integer(json::number_integer_t value) {
        return Value(Node::Scalar(fmt::format("{}", value)));
    }
    bool number_unsigned(json::number_unsigned_t value) {
        return Value(Node::Scalar(fmt::format("{}", value)));
    }
    // Keeps the source text instead of the parsed double, so the number is not rounded or
    // reformatted: 0.10 stays 0.10.
    bool number_float(json::number_float_t, const json::string_t& text) { return Value(Node::Scalar(text)); }
    // The true marks the scalar as quoted, which lets WriteNode tell the string "true" from the
    // boolean.
    bool string(json::string_t& value) { return Value(Node::Scalar(std::move(value), true)); }
    bool binary(json::binary_t&) { return Fail("binary values are not JSON"); }
    bool start_object(std::size_t) { return Open(Node::Map()); }
    // Held in the innermost object's slot until its value is complete; nested containers push
    // slots of their own, so they cannot overwrite it.
    bool key(json::string_t& key) {
        _keys.back() = std::move(key);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(Node::List()); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        std::string what = e.what();
        // Drop the library's "[json.exception.parse_error.101] " prefix.
        if (auto end = what.find("] "); !what.empty() && what[0] == '[' && end != std::string::npos)
            what.erase(0, end + 2);
        return Fail(what);
    }

    std::optional<Node> result;
    std::string error;

private:
    // The three stacks grow and shrink together, one entry per open container; lists get key slots
    // too, which stay unused. The test runs before the push, so exactly MaxDepth containers may be
    // open and the next one fails.
    bool Open(Node container) {
        if (static_cast<int>(_stack.size()) >= Json::MaxDepth)
            return Fail(fmt::format("nesting deeper than {} levels", Json::MaxDepth));
        _stack.push_back(std::move(container));
        _keys.emplace_back();
        _seen.emplace_back();
        return true;
    }
    // Pops before calling Value, so that the finished container is attached to its parent, or
    // becomes the result if it was the outermost.
    bool Close() {
        Node done = std::move(_stack.back());
        _stack.pop_back();
        _keys.pop_back();
        _seen.pop_back();
        return Value(std::move(done));
    }
    // Places a finished value: as the result when nothing is open, at the end of an open list, or
    // under the pending key of an open object. The set insert copies the key, so it can still be
    // moved into the node afterwards.
    bool Value(Node value) {
        if (_stack.empty()) {
            result = std::move(value);
            return true;
        }
        Node& top = _stack.back();
        if (top.IsList())
            top.Push(std::move(value));
        else if (!_seen.back().insert(_keys.back()).second)
            return Fail(fmt::format("duplicate key \"{}\"", _keys.back()));
        else
            top.Append(std::move(_keys.back()), std::move(value));
        return true;
    }
    // Returning false tells the parser to stop. The first message is kept, so a later failure
    // cannot hide the original cause.
    bool Fail(std::string message) {
        if (error.empty()) error = std::move(message);
        return false;
    }

    std::vector<Node> _stack;
    std::vector<std::string> _keys;
    std::vector<std::unordered_set<std::string>> _seen;  ///< Keys of each open object.
};

/// True for text that follows the JSON number grammar.
bool IsJsonNumber(std::string_view t) {
    size_t i = 0;
    // Advances i over a run of digits and reports whether there was at least one.
    auto digits = [&] {
        size_t start = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
        return i > start;
    };
    if (i < t.size() && t[i] == '-') ++i;
    // A leading zero must stand alone: for "007" only the first 0 is consumed, and the final
    // length check rejects the rest. "-", "1." and ".5" fail for want of digits.
    if (i < t.size() && t[i] == '0')
        ++i;
    else if (!digits())
        return false;
    if (i < t.size() && t[i] == '.') {
        ++i;
        if (!digits()) return false;
    }
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        if (!digits()) return false;
    }
    return i == t.size();
}

void WriteString(std::string& out, std::string_view text) {
    out += '"';
    for (char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20)
                    out += fmt::format("\\u{:04x}", static_cast<unsigned char>(c));
                else
                    out += c;
        }
    }
    out += '"';
}

// Appends the node to out without whitespace, calling itself once per nesting level.
void WriteNode(std::string& out, const Node& node) {
    switch (node.GetKind()) {
        case Node::Kind::Null:
            out += "null";
            break;
        case Node::Kind::Scalar: {
            const std::string& t = node.Text();
            // Unquoted text is written bare only if it is valid JSON by itself. An unquoted 12
            // stays a number, while 007 or hello becomes a string, as does a quoted "12".
            if (!node.Quoted() && (t == "true" || t == "false" || IsJsonNumber(t)))
                out += t;
            else
                WriteString(out, t);
            break;
        }
        case Node::Kind::List:
            out += '[';
            for (size_t i = 0; i < node.Size(); ++i) {
                if (i) out += ',';
                WriteNode(out, node[i]);
            }
            out += ']';
            break;
        case Node::Kind::Map:
            out += '{';
            for (size_t i = 0; i < node.Size(); ++i) {
                if (i) out += ',';
                WriteString(out, node.KeyAt(i));
                out += ':';
                WriteNode(out, node[i]);
            }
            out += '}';
            break;
    }
}

/// JSON has no scene: references read as absent, assets come by key from the asset cache.
class JsonReadContext : public ReadContext {
public:
    Handle ResolveReference(const Node&, const std::type_info&) override { return {}; }
    std::shared_ptr<void> LoadAsset(const Node& node, const std::type_info& target) override {
        if (!node.IsScalar()) Detail::WrongKind(node, "an asset key");
        return Assets::Load(std::type_index(target), node.Text());
    }
};

class JsonWriteContext : public WriteContext {
public:
    std::string AssetKey(const void* asset) override { return Assets::KeyOf(asset); }
};

}  // namespace

// Fills either node or error. Text of exactly MaxBytes is still accepted; anything longer is
// refused before parsing starts.
JsonResult Json::Parse(std::string_view text) {
    JsonResult result;
    if (text.size() > MaxBytes) {
        result.error = fmt::format("JSON text of {} bytes is over the limit of {}", text.size(), MaxBytes);
        return result;
    }
    NodeBuilder builder;
    try {
        bool ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
        // Both tests are needed: for "1 2" the builder already holds a result when the trailing
        // text makes the parse fail.
        if (ok && builder.result) {
            result.node = std::move(builder.result);
            return result;
        }
    } catch (const std::exception& e) {
        // Catches what is thrown during parsing rather than reported through parse_error; a
        // message the builder already recorded takes precedence.
        if (builder.error.empty()) builder.error = e.what();
    }
    result.error = builder.error.empty() ? "not a JSON text" : builder.error;
    return result;
}

std::string Json::Write(const Node& node) {
    std::string out;
    WriteNode(out, node);
    return out;
}

namespace Detail {

// Returns nothing on success and the error message on failure. Text that does not parse leaves
// value untouched; if reading the fields throws, nothing here restores what was already written to
// it.
std::optional<std::string> ReadJson(std::string_view text, void* value, const FieldType& type,
                                    JsonReader reader) {
    JsonResult parsed = Json::Parse(text);
    if (!parsed.node) return parsed.error;
    JsonReadContext context;
    context.unknownKeys = true;
    // Only the General reader turns on ignoreCase and fillMaps; unknownKeys is set for every
    // reader.
    context.ignoreCase = reader == JsonReader::General;
    context.fillMaps = reader == JsonReader::General;
    try {
        type.read(value, *parsed.node, context);
    } catch (const std::exception& e) {
        return std::string(e.what());
    }
    return std::nullopt;
}

// Unlike ReadJson this catches nothing, so an exception thrown by the field type's write reaches
// the caller.
std::string WriteJson(const void* value, const FieldType& type) {
    JsonWriteContext context;
    Node node;
    type.write(value, node, context);
    return Json::Write(node);
}

}  // namespace Detail
}  // namespace Engine
