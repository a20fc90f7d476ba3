#include <utf8proc.h>

#include <cmath>

#include "engine/render/text/TextLayout.h"

namespace Engine {

namespace {

constexpr size_t LongestTag = 32;
constexpr std::string_view EscapedBracket = "lt";

struct NamedColor {
    std::string_view name;
    uint32_t rgba;
};
constexpr NamedColor NamedColors[] = {
    {"white", 0xffffffff}, {"black", 0x000000ff},  {"red", 0xff0000ff},    {"green", 0x008000ff},
    {"blue", 0x0000ffff},  {"yellow", 0xffff00ff}, {"orange", 0xffa500ff}, {"grey", 0x808080ff},
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

Color FromRgba(uint32_t v) {
    return {float((v >> 24) & 255) / 255.0f, float((v >> 16) & 255) / 255.0f, float((v >> 8) & 255) / 255.0f,
            float(v & 255) / 255.0f};
}

std::optional<Color> ParseColor(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    for (auto& named : NamedColors)
        if (value == named.name) return FromRgba(named.rgba);
    if (value.empty() || value[0] != '#') return std::nullopt;
    value.remove_prefix(1);
    if (value.size() != 6 && value.size() != 8) return std::nullopt;
    uint32_t v = 0;
    for (char c : value) {
        int d = HexDigit(c);
        if (d < 0) return std::nullopt;
        v = v << 4 | uint32_t(d);
    }
    return FromRgba(value.size() == 6 ? v << 8 | 0xff : v);
}

std::optional<float> ParseSize(std::string_view value, float base) {
    bool percent = !value.empty() && value.back() == '%';
    if (percent) value.remove_suffix(1);
    if (value.empty() || value.size() > 8) return std::nullopt;
    float number = 0;
    bool seenPoint = false;
    float scale = 1;
    for (char c : value) {
        if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else if (c >= '0' && c <= '9') {
            if (seenPoint) {
                scale /= 10;
                number += float(c - '0') * scale;
            } else {
                number = number * 10 + float(c - '0');
            }
        } else {
            return std::nullopt;
        }
    }
    if (number <= 0) return std::nullopt;
    return percent ? base * number / 100 : number;
}

/// The style stack of open tags; a closing tag with nothing open is kept as text.
struct Styles {
    std::vector<Color> colors;
    std::vector<float> sizes;
    int bold = 0;

    /// Applies a tag body (between the angle brackets); false when it is not a known tag.
    bool Apply(std::string_view tag, float baseSize) {
        if (tag == "b") return ++bold, true;
        if (tag == "/b") return bold > 0 ? (--bold, true) : false;
        if (tag == "/color") return Pop(colors);
        if (tag == "/size") return Pop(sizes);
        if (tag.starts_with("color=")) {
            auto c = ParseColor(tag.substr(6));
            if (c) colors.push_back(*c);
            return c.has_value();
        }
        if (tag.starts_with("size=")) {
            auto s = ParseSize(tag.substr(5), sizes.empty() ? baseSize : sizes.back());
            if (s) sizes.push_back(*s);
            return s.has_value();
        }
        return false;
    }
    template <class T>
    static bool Pop(std::vector<T>& stack) {
        if (stack.empty()) return false;
        stack.pop_back();
        return true;
    }
};

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    auto bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    utf8proc_ssize_t left = utf8proc_ssize_t(text.size());
    while (left > 0) {
        utf8proc_int32_t cp = 0;
        utf8proc_ssize_t used = utf8proc_iterate(bytes, left, &cp);
        if (used <= 0) {
            out.push_back(0xFFFD);
            used = 1;
        } else {
            out.push_back(char32_t(cp));
        }
        bytes += used;
        left -= used;
    }
    return out;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    utf8proc_uint8_t buffer[4];
    for (char32_t cp : text) {
        auto n = utf8proc_encode_char(utf8proc_int32_t(cp), buffer);
        out.append(reinterpret_cast<const char*>(buffer), size_t(n));
    }
    return out;
}

std::string EscapeMarkup(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '<')
            out += "<lt>";
        else
            out += c;
    }
    return out;
}

std::vector<StyledChar> ParseMarkup(std::string_view text, const TextSettings& settings) {
    std::u32string chars = DecodeUtf8(text);
    std::vector<StyledChar> out;
    out.reserve(chars.size());
    Styles styles;
    auto current = [&](char32_t cp) {
        Color color = settings.color;
        if (!styles.colors.empty()) {
            // A tag sets the hue; the label's own alpha still fades it.
            color = styles.colors.back();
            color.a *= settings.color.a;
        }
        return StyledChar{cp, color, styles.sizes.empty() ? settings.size : styles.sizes.back(),
                          styles.bold > 0};
    };
    for (size_t i = 0; i < chars.size(); ++i) {
        if (!settings.literal && chars[i] == U'<') {
            size_t close = chars.find(U'>', i + 1);
            if (close != std::u32string::npos && close - i - 1 <= LongestTag) {
                std::string tag = EncodeUtf8(std::u32string_view(chars).substr(i + 1, close - i - 1));
                if (tag == EscapedBracket) {
                    out.push_back(current(U'<'));
                    i = close;
                    continue;
                }
                if (styles.Apply(tag, settings.size)) {
                    i = close;
                    continue;
                }
            }
        }
        out.push_back(current(chars[i]));
    }
    return out;
}

}  // namespace Engine
