#pragma once
#include <string>
#include <string_view>

#include "engine/net/WebRequest.h"
#include "engine/tasks/Task.h"

namespace Kestrane {

/// A request path of fixed parts and caller values. Values are percent-encoded, so that a value
/// can never reach another path (a "/" inside it stays inside it); "." and ".." are refused.
class RequestPath {
public:
    explicit RequestPath(std::string_view fixed = "") : _text(fixed) {}
    RequestPath& Fixed(std::string_view part);
    RequestPath& Value(std::string_view value);
    RequestPath& Value(long long number) { return Value(std::to_string(number)); }

    const std::string& Text() const { return _text; }
    bool Refused() const { return _refused; }

    /// Bytes other than letters, digits and "-._~" as %XX.
    static std::string Encode(std::string_view value);

private:
    std::string _text;
    bool _refused = false;
};

/// The account server's requests: base URL from the settings, JSON bodies, a bearer only when a
/// token is given, polled once a frame. Shared by every client of that server.
class Transport {
public:
    static constexpr int GetTimeoutSeconds = 60;
    static constexpr int PostTimeoutSeconds = 30;
    static constexpr const char* BaseUrlSetting = "account_server_url";
    static constexpr const char* RefusedPathError = "The request path holds a value that is refused";

    /// Shortens both time-outs to `seconds` (0 restores them); for tests, which cannot wait a minute.
    static void ShortenTimeouts(int seconds) { _shortTimeout = seconds; }

    /// The account server's base URL, ending in "/".
    static std::string BaseUrl();
    static Engine::Task<Engine::WebResponse> Get(const RequestPath& path, const std::string& token);
    /// A POST, or a PATCH when `patch` is set; the body always goes as JSON.
    static Engine::Task<Engine::WebResponse> Post(const RequestPath& path, std::string body, bool patch,
                                                  const std::string& token);

    /// A reply succeeded when its error text is empty or blank.
    static bool Succeeded(const Engine::WebResponse& response);
    static bool IsBlank(std::string_view text);
    /// An array reply as an object with the one field `_results`.
    static std::string WrapList(std::string_view body);

    /// The reply body fit for the log: the values of password, token, verification-code and
    /// recovery keys are hidden, and so are secrets of the running session wherever they stand.
    static std::string Redacted(std::string_view body);
    /// `label` + error + " and this " + the redacted body.
    static std::string ErrorLine(std::string_view label, const Engine::WebResponse& response);
    /// Marks a text (a token, a password) that no log line may show; an empty one is ignored.
    static void Conceal(std::string secret);

private:
    static inline int _shortTimeout = 0;
};

}  // namespace Kestrane
