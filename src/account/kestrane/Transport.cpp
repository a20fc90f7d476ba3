/*
 * Builds and sends the account server's requests and prepares their replies for callers and for
 * the log. RequestPath gathers an encoded path and remembers whether a value was refused; Get and
 * Post turn it into a request with time-out and bearer, and Send either sends it or answers with
 * an error reply in its place. For logging, Redacted hides values by JSON key and then by the
 * texts handed to Conceal, which are kept in one list for the whole process.
 */
#include "account/kestrane/Transport.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/data/Json.h"
#include "engine/host/Settings.h"

namespace Kestrane {

namespace {

constexpr const char* Hidden = "<hidden>";
/// Reply keys whose values must never reach the log.
constexpr std::string_view SecretKeys[] = {"password", "token",  "verificationCode", "passwordRecoveryHash",
                                           "hash",     "newPass"};
/// The most concealed texts kept; old ones go first.
constexpr size_t ConcealedLimit = 16;

// A function-local static is built on first use, so it is ready whatever the order of static
// initialisation.
std::vector<std::string>& Concealed() {
    static std::vector<std::string> secrets;
    return secrets;
}

// Walks maps and lists to any depth and tells whether a value was replaced. A secret key loses its
// whole value, even when that is a map or a list.
bool HideSecrets(Engine::Node& node) {
    bool changed = false;
    for (size_t i = 0; i < node.Size(); ++i) {
        if (node.IsMap() &&
            std::find(std::begin(SecretKeys), std::end(SecretKeys), node.KeyAt(i)) != std::end(SecretKeys)) {
            node[i] = Engine::Node::Scalar(Hidden, true);
            changed = true;
        } else {
            // `|=` does not short-circuit, so later children are still visited after a first hit.
            changed |= HideSecrets(node[i]);
        }
    }
    return changed;
}

Engine::Task<Engine::WebResponse> Send(Engine::WebRequest request, bool refused) {
    // A refused path is reported as an ordinary failed reply, so callers need no separate check:
    // the error text makes Succeeded false.
    if (refused) co_return Engine::WebResponse{.status = 0, .body = "", .error = Transport::RefusedPathError};
    co_return co_await request.Send();
}

void Authorize(Engine::WebRequest& request, const std::string& token) {
    if (!token.empty()) request.SetHeader("Authorization", "Bearer " + token);
}

}  // namespace

RequestPath& RequestPath::Fixed(std::string_view part) {
    _text += part;
    return *this;
}

RequestPath& RequestPath::Value(std::string_view value) {
    // Dots pass through Encode unchanged, and a path segment of "." or ".." would be resolved as a
    // step within the path.
    if (value == "." || value == "..") _refused = true;
    _text += Encode(value);
    return *this;
}

std::string RequestPath::Encode(std::string_view value) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string out;
    // Read as unsigned char, because a negative value is undefined for isalnum and would index
    // Digits wrongly. "/" is 0x2F: the high half gives '2', the low half 15 gives 'F', so "a/b"
    // becomes "a%2Fb".
    for (unsigned char c : value) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += char(c);
        } else {
            out += '%';
            out += Digits[c >> 4];
            out += Digits[c & 15];
        }
    }
    return out;
}

std::string Transport::BaseUrl() { return Engine::Settings::Get(BaseUrlSetting); }

// Not a coroutine: path and token are read before it returns, so the references need not outlive
// the call.
Engine::Task<Engine::WebResponse> Transport::Get(const RequestPath& path, const std::string& token) {
    auto request = Engine::WebRequest::Get(BaseUrl() + path.Text());
    request.SetTimeout(_shortTimeout ? _shortTimeout : GetTimeoutSeconds);
    Authorize(request, token);
    return Send(std::move(request), path.Refused());
}

Engine::Task<Engine::WebResponse> Transport::Post(const RequestPath& path, std::string body, bool patch,
                                                  const std::string& token) {
    std::string url = BaseUrl() + path.Text();
    auto request = patch ? Engine::WebRequest::Patch(std::move(url), std::move(body), "application/json")
                         : Engine::WebRequest::Post(std::move(url), std::move(body), "application/json");
    request.SetTimeout(_shortTimeout ? _shortTimeout : PostTimeoutSeconds);
    Authorize(request, token);
    return Send(std::move(request), path.Refused());
}

// The error text alone decides; the status is not looked at.
bool Transport::Succeeded(const Engine::WebResponse& response) { return IsBlank(response.error); }

bool Transport::IsBlank(std::string_view text) {
    // all_of is true for an empty range, so "" counts as blank.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

// The body goes in unchecked and must be JSON itself: [1,2] becomes {"_results":[1,2]}.
std::string Transport::WrapList(std::string_view body) { return "{\"_results\":" + std::string(body) + "}"; }

std::string Transport::Redacted(std::string_view body) {
    std::string text(body);
    // The text is written anew only when a value was hidden, so other replies keep their own
    // formatting. Text that is not JSON skips this step and still goes through the next.
    if (auto parsed = Engine::Json::Parse(text); parsed.node && HideSecrets(*parsed.node))
        text = Engine::Json::Write(*parsed.node);
    for (auto& secret : Concealed())
        for (size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at + 1))
            text.replace(at, secret.size(), Hidden);
    return text;
}

std::string Transport::ErrorLine(std::string_view label, const Engine::WebResponse& response) {
    return std::string(label) + Redacted(response.error) + " and this " + Redacted(response.body);
}

void Transport::Conceal(std::string secret) {
    if (secret.empty()) return;
    auto& secrets = Concealed();
    if (std::find(secrets.begin(), secrets.end(), secret) != secrets.end()) return;
    // With 16 texts held, a 17th pushes out the first. A text concealed again keeps its old place
    // in that order.
    if (secrets.size() == ConcealedLimit) secrets.erase(secrets.begin());
    secrets.push_back(std::move(secret));
}

}  // namespace Kestrane
