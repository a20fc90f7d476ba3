// Feeds arbitrary bytes to the JSON readers: a reader may refuse a text, but never crash or hang,
// and whatever it accepts writes out as JSON that reads back to the same value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/data/Json.h"

namespace {

enum class Element : uint8_t { Fire, Earth, Water, Air };

struct Part {
    std::string name;
    int8_t level = 0;
    static void Describe(Engine::Schema<Part>& type) {
        type.Field("name", &Part::name).Field("level", &Part::level);
    }
};

// Puts many kinds of value side by side, from integers of several widths to an enum, an optional,
// lists, maps and untyped nodes, so that one input can reach the reading code of them all.
struct Record {
    bool _isEmpty = false;
    int _points = 0;
    int64_t _time = 0;
    uint16_t _count = 0;
    float _ratio = 0;
    double _exact = 0;
    Element _element = Element::Fire;
    std::string _label;
    glm::vec3 _position{0};
    std::vector<int> _ids;
    std::vector<Part> _parts;
    std::optional<Part> _extra;
    std::map<std::string, int> _scores;
    std::map<std::string, Engine::Node> _attributes;
    // Ties each JSON key to its member; a new member must be listed here as well to take part in
    // the round trip.
    static void Describe(Engine::Schema<Record>& type) {
        type.Field("_isEmpty", &Record::_isEmpty)
            .Field("_points", &Record::_points)
            .Field("_time", &Record::_time)
            .Field("_count", &Record::_count)
            .Field("_ratio", &Record::_ratio)
            .Field("_exact", &Record::_exact)
            .Field("_element", &Record::_element)
            .Field("_label", &Record::_label)
            .Field("_position", &Record::_position)
            .Field("_ids", &Record::_ids)
            .Field("_parts", &Record::_parts)
            .Field("_extra", &Record::_extra)
            .Field("_scores", &Record::_scores)
            .Field("_attributes", &Record::_attributes);
    }
};

// The reader passed in returns something true on failure, so a refused text ends the check
// quietly. Written texts are compared instead of records, so Record needs no equality operator.
template <class Read>
void MustRoundTrip(std::string_view text, Read read) {
    Record first;
    if (read(text, first)) return;
    std::string written = Engine::ToJson(first);
    Record second;
    // Failing to read its own output counts as a fault, just like a second text that differs from
    // the first.
    if (read(written, second) || Engine::ToJson(second) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    // Here true means success, the opposite of the readers below. The first written text is the
    // reference, not the input, whose spacing may differ.
    if (auto parsed = Engine::Json::Parse(text)) {
        std::string written = Engine::Json::Write(*parsed.node);
        auto again = Engine::Json::Parse(written);
        if (!again || Engine::Json::Write(*again.node) != written) std::abort();
    }
    // Both readers get the same text, and each is held to its own round trip.
    MustRoundTrip(text, [](std::string_view t, Record& r) { return Engine::FromJson(t, r); });
    MustRoundTrip(text, [](std::string_view t, Record& r) { return Engine::FromJsonGeneral(t, r); });
    return 0;
}
