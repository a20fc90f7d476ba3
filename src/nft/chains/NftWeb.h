#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/WebRequest.h"
#include "engine/tasks/Task.h"

/// What every chain client shares: blank tests, safe URL parts and the readers' error handling.
namespace NFT::Web {

/// Empty or white space only.
bool IsBlank(std::string_view text);
/// A value for a query or a path: bytes other than letters, digits and "-._~" as %XX.
std::string Encode(std::string_view value);
/// A path segment; "." and ".." are refused.
std::optional<std::string> Segment(std::string_view value);
/// A sub-path whose slashes stay: each segment encoded, "." and ".." and empty segments refused.
std::optional<std::string> SubPath(std::string_view path);
/// Names joined for a list query, each encoded and followed by ",".
std::string List(const std::vector<std::string>& names);
/// A host setting as a base without a trailing "/": a bare host name means "https://" and the
/// name; a value with a scheme is taken as it stands.
std::string HostBase(std::string_view host);
/// A URL setting with exactly one trailing "/".
std::string WithSlash(std::string_view base);
/// The text with every occurrence of `secret` hidden, for a log line.
std::string Without(std::string text, std::string_view secret);
/// Only http and https links are opened in the browser.
bool IsWebLink(std::string_view url);
/// Sends the request and resumes with the reply.
Engine::Task<Engine::WebResponse> Send(Engine::WebRequest request);

/// Parses an amount as a culture-neutral decimal: white space around it, a leading or trailing
/// sign, parentheses for a negative amount, thousands separators and a currency sign are taken.
std::optional<double> ParseAmount(std::string_view text);

}  // namespace NFT::Web
