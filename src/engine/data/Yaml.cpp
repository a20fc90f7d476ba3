/*
 * Turns YAML text into a tree of the engine's own nodes, and reports syntax errors and refused
 * content as a ContentError that begins with file and line. Load reads the whole file and passes
 * its bytes to Parse, which lets yaml-cpp build its tree and then has Converter copy it
 * recursively.
 */
#include "engine/data/Yaml.h"

#include <yaml-cpp/yaml.h>

#include <fstream>
#include <sstream>

namespace Engine::Yaml {
namespace {

class Converter {
public:
    // One shared string holds the file name, and the whole converted tree is given that same
    // string.
    explicit Converter(const std::string& file) : _file(std::make_shared<const std::string>(file)) {}

    Node Convert(const YAML::Node& in, int depth) {
        int line = in.Mark().line + 1;
        // The root is depth 0, so depth 128 still passes and 129 fails. The check also ends the
        // walk through an alias that leads back to its own parent, which would otherwise recurse
        // without end.
        if (depth > MaxDepth) Fail(line, "nesting too deep");
        Node out;
        switch (in.Type()) {
            case YAML::NodeType::Scalar:
                // yaml-cpp tags every quoted or block scalar "!" and plain ones "?".
                out = Node::Scalar(in.Scalar(), in.Tag() == "!");
                break;
            case YAML::NodeType::Sequence:
                out = Node::List();
                for (const auto& item : in) out.Push(Convert(item, depth + 1));
                break;
            case YAML::NodeType::Map:
                out = Node::Map();
                for (const auto& entry : in) {
                    if (!entry.first.IsScalar())
                        Fail(entry.first.Mark().line + 1, "map keys must be plain text");
                    const std::string& key = entry.first.Scalar();
                    // Looked up before Set, so `{a: 1, a: 2}` fails at the line of the second `a`
                    // instead of one value silently winning.
                    if (out.Find(key)) Fail(entry.first.Mark().line + 1, "duplicate key '" + key + "'");
                    out.Set(key, Convert(entry.second, depth + 1));
                }
                break;
            // A key with no value arrives here as null and stays a default Node, but still gets
            // its source line below.
            default:
                break;
        }
        // The cases above replace `out` as a whole, so a source set before the switch would be
        // lost.
        out.SetSource(_file, line);
        return out;
    }

    [[noreturn]] void Fail(int line, const std::string& message) {
        throw ContentError(*_file + ":" + std::to_string(line) + ": " + message);
    }

private:
    std::shared_ptr<const std::string> _file;
};

}  // namespace

Node Parse(std::string_view text, const std::string& file) {
    Converter converter(file);
    YAML::Node root;
    try {
        root = YAML::Load(std::string(text));
    } catch (const YAML::Exception& e) {
        converter.Fail(e.mark.line + 1, e.msg);
    }
    if (!root.IsDefined() || root.IsNull()) {
        Node empty;
        empty.SetSource(std::make_shared<const std::string>(file), 1);
        return empty;
    }
    return converter.Convert(root, 0);
}

Node Load(const std::filesystem::path& path, const std::string& shownAs) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ContentError(shownAs + ":0: cannot read " + path.filename().string());
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), shownAs);
}

}  // namespace Engine::Yaml
