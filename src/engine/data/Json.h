#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/Node.h"
#include "engine/data/Schema.h"

namespace Engine {

/// A parsed JSON document, or the reason the text is not one.
struct JsonResult {
    std::optional<Node> node;
    std::string error;
    explicit operator bool() const { return node.has_value(); }
};

/// JSON text to and from Node. Strings become quoted scalars; numbers, true and false plain
/// scalars with their text as written; null a null node. Object keys keep their order.
class Json {
public:
    /// Texts longer than this are refused rather than parsed.
    static constexpr size_t MaxBytes = 16u << 20;
    /// Arrays and objects nested deeper than this are refused.
    static constexpr int MaxDepth = 128;

    /// Never throws: malformed, oversized or too deeply nested text gives an error.
    static JsonResult Parse(std::string_view text);
    /// Compact JSON, keys in their order. Plain scalars that are not JSON numbers or
    /// true/false are written as strings.
    static std::string Write(const Node& node);
};

/// How a record reader matches a JSON object to fields.
enum class JsonReader {
    Plain,    ///< Keys match field names exactly; string-keyed maps are left empty.
    General,  ///< Keys match whatever their case; string-keyed maps are filled.
};

namespace Detail {
/// Reads a JSON text into one value through its field type; the error text, or nothing.
std::optional<std::string> ReadJson(std::string_view text, void* value, const FieldType& type,
                                    JsonReader reader);
std::string WriteJson(const void* value, const FieldType& type);
}  // namespace Detail

/// The JSON of a value: a described record gives an object of its declared fields in
/// declaration order, base fields first; vectors {"x","y"...}; unset records and assets null.
template <class T>
std::string ToJson(const T& value) {
    return Detail::WriteJson(&value, *FieldTypeOf<T>());
}

/// Reads JSON into `value` with the plain reader. Keys without a field are skipped, a null
/// leaves its field at its value. Returns the error text, or nothing on success.
template <class T>
std::optional<std::string> FromJson(std::string_view text, T& value) {
    return Detail::ReadJson(text, &value, *FieldTypeOf<T>(), JsonReader::Plain);
}

/// Reads JSON into `value` with the general reader (keys without regard to case, maps filled).
template <class T>
std::optional<std::string> FromJsonGeneral(std::string_view text, T& value) {
    return Detail::ReadJson(text, &value, *FieldTypeOf<T>(), JsonReader::General);
}

}  // namespace Engine
