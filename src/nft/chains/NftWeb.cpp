/*
 * Holds the text helpers that chain clients use to build URLs, keep secrets out of logs and read
 * amounts. Encode is the base of the URL helpers: Segment adds the dot check, and SubPath applies
 * Segment between slashes. Helpers that can refuse their input return an absent optional, so
 * callers must test before use.
 */
#include "nft/chains/NftWeb.h"

#include <cctype>
#include <charconv>

#include "account/kestrane/Transport.h"

namespace NFT::Web {

bool IsBlank(std::string_view text) {
    // The cast matters: passing a negative char to isspace is undefined behaviour.
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    return true;
}

std::string Encode(std::string_view value) { return Kestrane::RequestPath::Encode(value); }

std::optional<std::string> Segment(std::string_view value) {
    // Encode leaves dots as they are, so these two would otherwise reach the URL as steps within
    // the path.
    if (value == "." || value == "..") return std::nullopt;
    return Encode(value);
}

std::optional<std::string> SubPath(std::string_view path) {
    std::string out;
    size_t start = 0;
    while (true) {
        size_t end = path.find('/', start);
        std::string_view part = path.substr(start, end == std::string_view::npos ? end : end - start);
        auto segment = Segment(part);
        // Segment lets an empty value through, so emptiness is tested here: "a/b c" gives
        // "a/b%20c", while "", "/a", "a/" and "a//b" are refused.
        if (!segment || segment->empty()) return std::nullopt;
        out += *segment;
        if (end == std::string_view::npos) return out;
        out += '/';
        start = end + 1;
    }
}

std::string List(const std::vector<std::string>& names) {
    std::string out;
    // A comma inside a name is encoded, so the bare commas only separate: "a" and "b,c" give
    // "a,b%2Cc,".
    for (auto& name : names) out += Encode(name) + ",";
    return out;
}

std::string HostBase(std::string_view host) {
    std::string base(host);
    while (!base.empty() && base.back() == '/') base.pop_back();
    if (base.empty() || base.find("://") != std::string::npos) return base;
    return "https://" + base;
}

std::string WithSlash(std::string_view base) {
    std::string out(base);
    while (!out.empty() && out.back() == '/') out.pop_back();
    return out.empty() ? out : out + "/";
}

std::string Without(std::string text, std::string_view secret) {
    // An empty search text is found at every position, so the loop below would never end.
    if (secret.empty()) return text;
    for (size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at))
        text.replace(at, secret.size(), "<secret>");
    return text;
}

bool IsWebLink(std::string_view url) { return url.starts_with("https://") || url.starts_with("http://"); }

// The request is taken by value so that it lives in the coroutine until the reply arrives.
Engine::Task<Engine::WebResponse> Send(Engine::WebRequest request) { co_return co_await request.Send(); }

// Peels off the outer marks, then keeps only digits and one point. "($1,234.50)" loses its
// parentheses and sets negative, loses "$", drops the comma and yields -1234.5.
std::optional<double> ParseAmount(std::string_view text) {
    auto trim = [](std::string_view t) {
        while (!t.empty() && std::isspace(static_cast<unsigned char>(t.front()))) t.remove_prefix(1);
        while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back()))) t.remove_suffix(1);
        return t;
    };
    std::string_view t = trim(text);
    bool negative = false;
    if (t.size() >= 2 && t.front() == '(' && t.back() == ')') {
        negative = true;
        t = trim(t.substr(1, t.size() - 2));
    }
    auto takeSign = [&](char c) {
        if (c == '-') negative = !negative;
        return c == '-' || c == '+';
    };
    // The currency sign is tried on both sides of the leading sign, so "$-5" and "-$5" both give
    // -5.
    if (!t.empty() && t.front() == '$') t = trim(t.substr(1));
    if (!t.empty() && takeSign(t.front())) t = trim(t.substr(1));
    if (!t.empty() && t.front() == '$') t = trim(t.substr(1));
    if (!t.empty() && takeSign(t.back())) t = trim(t.substr(0, t.size() - 1));
    if (!t.empty() && t.back() == '$') t = trim(t.substr(0, t.size() - 1));
    std::string digits;
    bool point = false;
    for (char c : t) {
        if (c == ',' && !point) continue;  // thousands separator
        if (c == '.' && !point) {
            point = true;
        } else if (!std::isdigit(static_cast<unsigned char>(c))) {
            return std::nullopt;
        }
        digits += c;
    }
    if (digits.empty() || digits == ".") return std::nullopt;
    double value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // A value out of double's range is refused here, as is any text not consumed to its end.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return negative ? -value : value;
}

}  // namespace NFT::Web
