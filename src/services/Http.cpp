/*
 * Turns HTTP requests into handler calls and handler results into replies. Router::Dispatch splits
 * and decodes the path, finds a route, puts the captured segments into the Call and runs the
 * handler. Handlers read the body through Call::Object and then the field readers, which throw
 * Refusal with a status and a sentence. Dispatch doesn't catch these, so its caller has to turn
 * them into replies.
 */
#include "services/Http.h"

#include <cmath>

namespace Services {

Reply JsonReply(const Json& value, int status) {
    // The replace handler swaps invalid UTF-8 for the replacement character; the default one would
    // throw while the reply is being written.
    return Reply{status, value.dump(-1, ' ', false, Json::error_handler_t::replace), "application/json"};
}

Reply SentenceReply(int status, std::string sentence) {
    return Reply{status, std::move(sentence), "text/plain; charset=utf-8"};
}

Json Call::Object() const {
    // With exceptions off, a syntax error comes back as a discarded value, so bad JSON and a
    // non-object share one refusal.
    Json value = Json::parse(body, nullptr, false);
    if (value.is_discarded() || !value.is_object())
        throw Refusal(Status::BadRequest, "The request could not be read.");
    return value;
}

std::string TextField(const Json& object, const char* key, size_t maxLength, bool required) {
    auto found = object.find(key);
    // A null counts as missing: an optional field then reads as empty text, the same as "".
    if (found == object.end() || found->is_null()) {
        if (required) throw Refusal(Status::BadRequest, "The field " + std::string(key) + " is missing.");
        return {};
    }
    if (!found->is_string())
        throw Refusal(Status::BadRequest, "The field " + std::string(key) + " must be text.");
    const auto& text = found->get_ref<const std::string&>();
    // Counts bytes, not characters.
    if (text.size() > maxLength)
        throw Refusal(Status::BadRequest, "The field " + std::string(key) + " is too long.");
    return text;
}

std::int64_t IntField(const Json& object, const char* key, std::int64_t min, std::int64_t max) {
    auto found = object.find(key);
    if (found == object.end() || !found->is_number_integer())
        throw Refusal(Status::BadRequest, "The field " + std::string(key) + " must be a whole number.");
    auto value = found->get<std::int64_t>();
    // An unsigned value above the signed range would wrap when read as int64: 18446744073709551615
    // would become -1 and could pass a negative min. Setting max + 1 makes the range check below
    // refuse it.
    if (found->is_number_unsigned() && found->get<std::uint64_t>() > static_cast<std::uint64_t>(max))
        value = max + 1;
    if (value < min || value > max)
        throw Refusal(Status::BadRequest, "The field " + std::string(key) + " is out of range.");
    return value;
}

double NumberField(const Json& object, const char* key, double limit) {
    auto found = object.find(key);
    if (found == object.end() || !found->is_number())
        throw Refusal(Status::BadRequest, "The field " + std::string(key) + " must be a number.");
    double value = found->get<double>();
    // The limit holds for both signs and is itself allowed: 5 admits -5 to 5.
    if (!std::isfinite(value) || std::fabs(value) > limit)
        throw Refusal(Status::BadRequest, "The field " + std::string(key) + " is out of range.");
    return value;
}

std::vector<std::string> SplitPath(std::string_view path) {
    std::vector<std::string> segments;
    size_t start = 0;
    // The <= keeps a trailing empty segment: "a/" gives "a" and "", and an empty path gives one
    // empty segment. A path with a leading "/" therefore doesn't fit a pattern without one.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        segments.emplace_back(path.substr(start, end - start));
        start = end + 1;
    }
    return segments;
}

void Router::Add(std::string method, std::string_view pattern, Handler handler) {
    _routes.push_back(Route{std::move(method), SplitPath(pattern), std::move(handler)});
}

std::string DecodeSegment(std::string_view segment) {
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::string out;
    for (size_t i = 0; i < segment.size(); ++i) {
        // An escape needs two hex digits after the "%"; otherwise the "%" is kept as it is. "%2F"
        // gives 2 * 16 + 15 = 47, the "/" character.
        int high = segment[i] == '%' && i + 2 < segment.size() ? hex(segment[i + 1]) : -1;
        int low = high >= 0 ? hex(segment[i + 2]) : -1;
        if (low >= 0) {
            out += char(high * 16 + low);
            i += 2;
        } else {
            out += segment[i];
        }
    }
    return out;
}

std::optional<Reply> Router::Dispatch(std::string_view method, std::string_view rawPath, Call call) const {
    // Split before decoding, so that an encoded "/" inside a value stays inside that one segment.
    auto segments = SplitPath(rawPath);
    for (auto& segment : segments) segment = DecodeSegment(segment);
    for (const auto& route : _routes) {
        // Routes are tried in the order they were added. A wrong method is treated like an unknown
        // path: both end in nullopt.
        if (route.method != method || route.segments.size() != segments.size()) continue;
        std::vector<std::string> params;
        bool fits = true;
        for (size_t i = 0; i < segments.size() && fits; ++i) {
            if (route.segments[i] == ":") {
                // A ":" must capture something, so handlers may index params up to the number of
                // ":" in their pattern.
                fits = !segments[i].empty();
                params.push_back(segments[i]);
            } else {
                fits = route.segments[i] == segments[i];
            }
        }
        if (!fits) continue;
        call.params = std::move(params);
        return route.handler(call);
    }
    return std::nullopt;
}

}  // namespace Services
