#include "engine/render/Types.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Engine {

void Color::Describe(Schema<Color>& type) {
    type.Field("r", &Color::r).Field("g", &Color::g).Field("b", &Color::b).Field("a", &Color::a);
}

Color Color::Hex(uint32_t rgba) {
    auto channel = [&](int shift) { return float((rgba >> shift) & 0xff) / 255.0f; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

Color Color::Lerp(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

uint32_t Color::Packed() const {
    auto byte = [](float v) { return uint32_t(std::floor(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f)); };
    return byte(r) | byte(g) << 8 | byte(b) << 16 | byte(a) << 24;
}

void Rect::Describe(Schema<Rect>& type) { type.Field("min", &Rect::min).Field("size", &Rect::size); }

void Bounds::Encapsulate(glm::vec3 point) {
    if (empty) {
        min = max = point;
        empty = false;
        return;
    }
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::Encapsulate(const Bounds& other) {
    if (other.empty) return;
    Encapsulate(other.min);
    Encapsulate(other.max);
}

bool Bounds::Contains(glm::vec3 p) const {
    return !empty && glm::all(glm::greaterThanEqual(p, min)) && glm::all(glm::lessThanEqual(p, max));
}

void FieldCodec<Color>::Read(Color& v, const Node& n, ReadContext& c) {
    if (n.IsScalar() && !n.Text().empty() && n.Text()[0] == '#') {
        std::string_view digits = std::string_view(n.Text()).substr(1);
        uint32_t value = 0;
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
        if (error != std::errc() || end != digits.data() + digits.size() ||
            (digits.size() != 6 && digits.size() != 8))
            throw ContentError(n, "expected a colour as #rrggbb or #rrggbbaa");
        v = Color::Hex(digits.size() == 6 ? value << 8 | 0xff : value);
        return;
    }
    static const char* keys[] = {"r", "g", "b", "a"};
    float* channels[] = {&v.r, &v.g, &v.b, &v.a};
    if (!n.IsMap() && !n.IsList()) Detail::WrongKind(n, "a colour");
    for (int i = 0; i < 4; ++i) {
        const Node& part = Detail::Component(n, i, keys[i], c);
        if (!part.IsNull()) *channels[i] = float(Detail::ReadNumber(part));
    }
}

void FieldCodec<Color>::Write(const Color& v, Node& out, WriteContext& c) {
    TypeRegistry::Of<Color>().Write(&v, out, c);
}

}  // namespace Engine
