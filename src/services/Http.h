#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Services {

using Json = nlohmann::ordered_json;

/// HTTP statuses the services answer with.
namespace Status {
constexpr int Ok = 200;
constexpr int Created = 201;
constexpr int BadRequest = 400;
constexpr int Unauthorized = 401;
constexpr int Forbidden = 403;
constexpr int NotFound = 404;
constexpr int Conflict = 409;
constexpr int TooLarge = 413;
constexpr int TooMany = 429;
constexpr int ServerError = 500;
}  // namespace Status

/// What a handler answers: JSON, or a short plain sentence for the client's error popup.
struct Reply {
    int status = Status::Ok;
    std::string body;
    std::string contentType = "application/json";
};

Reply JsonReply(const Json& value, int status = Status::Ok);
Reply SentenceReply(int status, std::string sentence);

/// Thrown by a handler to refuse a request; the sentence is the whole reply body.
class Refusal : public std::runtime_error {
public:
    Refusal(int status, const std::string& sentence) : std::runtime_error(sentence), _status(status) {}
    int status() const { return _status; }

private:
    int _status;
};

/// One routed request: the captured path segments, the body and the bearer token (empty when none).
struct Call {
    std::vector<std::string> params;
    std::string body;
    std::string bearer;

    /// The body as a JSON object; refuses anything else.
    Json Object() const;
};

/// Reads one field of a request object, refusing a missing field of the wrong kind or size.
std::string TextField(const Json& object, const char* key, size_t maxLength, bool required = true);
std::int64_t IntField(const Json& object, const char* key, std::int64_t min, std::int64_t max);
double NumberField(const Json& object, const char* key, double limit);

/// Matches "users/:/following"-style patterns, where ":" takes one path segment.
class Router {
public:
    using Handler = std::function<Reply(const Call&)>;

    void Add(std::string method, std::string_view pattern, Handler handler);
    /// The first route whose method and pattern fit the path as it was sent (still percent-encoded),
    /// with the captured segments decoded; none when no route fits.
    std::optional<Reply> Dispatch(std::string_view method, std::string_view rawPath, Call call) const;

private:
    struct Route {
        std::string method;
        std::vector<std::string> segments;
        Handler handler;
    };
    std::vector<Route> _routes;
};

std::vector<std::string> SplitPath(std::string_view path);
/// One path segment with its %XX escapes turned back into bytes.
std::string DecodeSegment(std::string_view segment);

}  // namespace Services
