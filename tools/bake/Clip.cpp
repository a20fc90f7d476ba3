/*
 * Draws short video clips from a YAML list of layers and encodes them as Theora. ClipDrawer loads
 * the description and prepares the drawings and pixel sheets that stay the same throughout; Draw
 * then paints one frame, layer by layer in file order, from the frame number alone. Moving values
 * are Tracks read at the frame's time, and fog and embers come from a seeded hash instead of a
 * random generator, so a frame looks the same whether drawn alone or in sequence. BakeClip feeds
 * the frames in order to the writer, while DrawClipFrame renders just one.
 */
#include "Clip.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <numbers>
#include <sstream>
#include <stdexcept>

#include "Palette.h"
#include "PixelSheet.h"
#include "Svg.h"
#include "TheoraWriter.h"

namespace Bake {
namespace {

constexpr int kQuality = 44;      ///< Theora quality: clean gradients at a modest size.
constexpr int kFogDownscale = 4;  ///< Fog is smooth, so it is computed on a coarser grid.
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

/// A number that may change over time: a constant, or [[seconds, value], ...] eased between keys.
struct Track {
    // Pairs of seconds and value. At needs at least one entry and expects rising times, since it
    // stops at the first key later than the time asked for.
    std::vector<std::pair<float, float>> keys;
    // A missing node and a plain number both become a single key at 0, so At returns that value
    // for any time.
    static Track Parse(const YAML::Node& node, float fallback) {
        Track t;
        if (!node)
            t.keys.emplace_back(0.0f, fallback);
        else if (node.IsScalar())
            t.keys.emplace_back(0.0f, node.as<float>());
        else
            for (const auto& k : node) t.keys.emplace_back(k[0].as<float>(), k[1].as<float>());
        return t;
    }
    // Holds the first value before the first key and the last value after the last one. Two keys
    // at the same time make a jump: the strict comparison skips the pair, so its zero span is
    // never divided by.
    float At(float time) const {
        if (time <= keys.front().first) return keys.front().second;
        for (size_t i = 1; i < keys.size(); ++i) {
            if (time < keys[i].first) {
                float u = (time - keys[i - 1].first) / (keys[i].first - keys[i - 1].first);
                // Smoothstep, which starts and ends each stretch at rest. Between the keys [0, 0]
                // and [2, 10], time 0.5 gives u = 0.25, eased to 0.156, so the value is 1.56
                // rather than 2.5.
                u = u * u * (3 - 2 * u);
                return keys[i - 1].second + (keys[i].second - keys[i - 1].second) * u;
            }
        }
        return keys.back().second;
    }
};

struct Rgb {
    float r, g, b;
};

// Keeps red, green and blue as 0 to 255 and drops the lowest byte, the alpha; how strongly a layer
// covers comes from its own opacity.
Rgb ParseColor(const YAML::Node& node, Rgb fallback) {
    if (!node) return fallback;
    uint32_t v = Palette::ParseHex(node.as<std::string>());
    return {float(v >> 24 & 0xff), float(v >> 16 & 0xff), float(v >> 8 & 0xff)};
}

// Relies on unsigned overflow, which wraps by definition, so a given seed yields the same pattern
// on all platforms and in each frame. Changing a constant changes the look of fog and embers in
// all clips.
uint32_t Hash(uint32_t x, uint32_t y, uint32_t seed) {
    uint32_t h = x * 374761393u + y * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// The second modulo handles negative cells: with a period of 4, -1 % 4 is -1, and adding 4 gives
// cell 3. Drifting fog reaches such cells as time is subtracted.
float Lattice(int x, int y, int periodX, int periodY, uint32_t seed) {
    x = ((x % periodX) + periodX) % periodX;
    y = ((y % periodY) + periodY) % periodY;
    return float(Hash(uint32_t(x), uint32_t(y), seed) & 0xffff) / 65535.0f;
}

/// Value noise that repeats every `periodX` by `periodY` cells, so that drifting fog can loop.
float PeriodicNoise(float x, float y, int periodX, int periodY, uint32_t seed) {
    // Floor rather than a plain cast, which would round towards zero: -0.25 belongs to cell -1 at
    // 0.75 of its width.
    int ix = int(std::floor(x)), iy = int(std::floor(y));
    float fx = x - ix, fy = y - iy;
    // Easing the fractions levels the slope at cell borders, where the grid would otherwise show
    // as creases.
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    float a = Lattice(ix, iy, periodX, periodY, seed), b = Lattice(ix + 1, iy, periodX, periodY, seed);
    float c = Lattice(ix, iy + 1, periodX, periodY, seed),
          d = Lattice(ix + 1, iy + 1, periodX, periodY, seed);
    return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
}

// Moves the pixel towards the colour by the share a. Points outside the image are skipped, so
// callers need not clip, and the alpha byte is left as it was.
void BlendPixel(Image& image, int x, int y, Rgb c, float a) {
    if (!image.Inside(x, y) || a <= 0) return;
    a = std::min(a, 1.0f);
    uint8_t* p = image.At(x, y);
    p[0] = uint8_t(p[0] + (c.r - p[0]) * a);
    p[1] = uint8_t(p[1] + (c.g - p[1]) * a);
    p[2] = uint8_t(p[2] + (c.b - p[2]) * a);
}

// Adds light instead of covering, as glowing things need. The share may exceed 1; each channel
// stops at 255, where the byte would otherwise wrap round to dark.
void AddPixel(Image& image, int x, int y, Rgb c, float a) {
    if (!image.Inside(x, y) || a <= 0) return;
    uint8_t* p = image.At(x, y);
    p[0] = uint8_t(std::min(255.0f, p[0] + c.r * a));
    p[1] = uint8_t(std::min(255.0f, p[1] + c.g * a));
    p[2] = uint8_t(std::min(255.0f, p[2] + c.b * a));
}

/// Draws `src` scaled by `scale` about the centre of the rectangle at (x, y, w, h), bilinear.
void BlendScaled(Image& dst, const Image& src, float x, float y, float w, float h, float scale,
                 float opacity) {
    if (opacity <= 0) return;
    float cx = x + w / 2, cy = y + h / 2, sw = w * scale, sh = h * scale;
    int x0 = int(std::floor(cx - sw / 2)), x1 = int(std::ceil(cx + sw / 2));
    int y0 = int(std::floor(cy - sh / 2)), y1 = int(std::ceil(cy + sh / 2));
    for (int py = std::max(0, y0); py < std::min(dst.height, y1); ++py)
        for (int px = std::max(0, x0); px < std::min(dst.width, x1); ++px) {
            // Maps pixel centre to pixel centre. A 4-pixel source drawn 8 wide from x = 0 gives u
            // = 0.5 / 8 * 4 - 0.5 = -0.25 for the first pixel; the clamp below then repeats the
            // edge pixel.
            float u = ((px + 0.5f) - (cx - sw / 2)) / sw * src.width - 0.5f;
            float v = ((py + 0.5f) - (cy - sh / 2)) / sh * src.height - 0.5f;
            int iu = int(std::floor(u)), iv = int(std::floor(v));
            float fu = u - iu, fv = v - iv;
            float acc[4] = {0, 0, 0, 0};
            // Visits the four neighbours: the low bit of k picks the column, the high bit the row,
            // and the four weights add up to 1.
            for (int k = 0; k < 4; ++k) {
                int sx = std::clamp(iu + (k & 1), 0, src.width - 1),
                    sy = std::clamp(iv + (k >> 1), 0, src.height - 1);
                float wgt = ((k & 1) ? fu : 1 - fu) * ((k >> 1) ? fv : 1 - fv);
                const uint8_t* s = src.At(sx, sy);
                float sa = s[3] / 255.0f;
                for (int c = 0; c < 3; ++c) acc[c] += s[c] * sa * wgt;  // premultiplied, to keep edges clean
                acc[3] += sa * wgt;
            }
            if (acc[3] <= 0) continue;
            // Divides the colour by the gathered alpha to undo the premultiplication, so a
            // half-covered edge keeps its full colour and only blends more weakly.
            BlendPixel(dst, px, py, {acc[0] / acc[3], acc[1] / acc[3], acc[2] / acc[3]}, acc[3] * opacity);
        }
}

/// Everything a clip needs to draw any of its frames.
class ClipDrawer {
public:
    // Does the costly work that does not depend on time: pixel sheets are baked and SVG layers
    // rendered once, while templates must wait for Draw. A broken description throws here, before
    // any frame is encoded.
    ClipDrawer(const std::string& path, const std::string& contentRoot, const std::string& scratchDir)
        : _path(path), _root(contentRoot), _scratch(scratchDir) {
        _doc = YAML::LoadFile(path);
        _width = _doc["size"][0].as<int>();
        _height = _doc["size"][1].as<int>();
        _fps = _doc["fps"] ? _doc["fps"].as<int>() : 24;
        _seconds = _doc["seconds"].as<float>();
        _loop = _doc["loop"] && _doc["loop"].as<bool>();
        if (_width <= 0 || _height <= 0 || _width > 1280 || _height > 720 || _width % 2 || _height % 2)
            throw std::runtime_error(path + ": size must be even and at most 1280x720");
        // Counts all layers, with or without a prepared image, because Draw counts the same way to
        // find them again.
        int index = 0;
        for (const auto& layer : _doc["layers"]) {
            if (layer["pixels"]) {
                // Loaded at the first pixel layer, so a clip without one needs no palette file.
                if (!_palette)
                    _palette = std::make_unique<Palette>(Palette::Load(_root + "/art/palette.yaml"));
                _sheets[index] = BakePixels(PixelsPath(layer["pixels"].as<std::string>()), _root, *_palette);
            }
            if (layer["svg"]) {
                auto rect = Rect(layer);
                float scaleMax = 1;
                // Renders at the largest scale among the keys, so a zoom shrinks the image rather
                // than stretching it. A rectangle 100 wide with scale keys 1 and 1.5 is rendered
                // 150 wide. Easing never leaves the range of its two keys, so looking at the keys
                // is enough.
                for (const auto& k : Track::Parse(layer["scale"], 1).keys)
                    scaleMax = std::max(scaleMax, k.second);
                _images[index] = RenderSvg(
                    SvgPath(layer["svg"].as<std::string>()), int(std::ceil(rect[2] * scaleMax)),
                    int(std::ceil(rect[3] * scaleMax)), fmt::format("{}/layer{}.png", _scratch, index));
            }
            ++index;
        }
    }

    // Rounds to the nearest whole frame: 2.5 seconds at 24 frames per second make 60.
    int FrameCount() const { return int(std::lround(_seconds * _fps)); }
    int Width() const { return _width; }
    int Height() const { return _height; }
    int Fps() const { return _fps; }

    // Uses nothing from earlier frames, so frames may be asked for in any order.
    Image Draw(int frame) {
        float t = float(frame) / float(_fps);
        Image image(_width, _height);
        // The new image is made opaque once here; BlendPixel and AddPixel do not touch alpha.
        for (size_t i = 0; i < image.pixels.size(); i += 4) image.pixels[i + 3] = 255;
        int index = 0;
        // Later layers cover earlier ones. If a layer holds several of the known keys, the first
        // match in this chain decides.
        for (const auto& layer : _doc["layers"]) {
            if (layer["svg"])
                DrawSvg(image, layer, _images.at(index), t);
            else if (layer["template"])
                DrawTemplate(image, layer, t, frame);
            else if (layer["fog"])
                DrawFog(image, layer["fog"], t);
            else if (layer["embers"])
                DrawEmbers(image, layer["embers"], t);
            else if (layer["fill"])
                DrawFill(image, layer["fill"], t);
            else if (layer["pixels"])
                DrawPixels(image, layer, _sheets.at(index), t);
            else if (layer["vignette"])
                DrawVignette(image, layer["vignette"]);
            else
                throw std::runtime_error(fmt::format("{}:{}: unknown layer", _path, layer.Mark().line + 1));
            ++index;
        }
        return image;
    }

private:
    std::string SvgPath(const std::string& key) const { return _root + "/" + key + ".svg"; }
    std::string PixelsPath(const std::string& key) const { return _root + "/" + key + ".pixels.yaml"; }

    /// A pixel-art figure from a grid file, played at its animation's speed and enlarged by a whole
    /// number so that its pixels stay square; `x` and `y` move its top-left corner.
    void DrawPixels(Image& image, const YAML::Node& layer, const Sheet& sheet, float t) {
        // Stays the sheet's first frame unless the layer names an animation.
        const SheetFrame* frame = &sheet.frames.front();
        if (YAML::Node name = layer["animation"]) {
            auto animation =
                std::find_if(sheet.animations.begin(), sheet.animations.end(),
                             [&](const SheetAnimation& a) { return a.name == name.as<std::string>(); });
            if (animation == sheet.animations.end())
                throw std::runtime_error(_path + ": no animation '" + name.as<std::string>() + "'");
            // At 5 frames per second, t = 0.5 gives step 2. With two frames a looping animation is
            // back at frame 0, while one that does not loop stays on its last, frame 1.
            size_t step = size_t(t * animation->fps);
            size_t count = animation->frames.size();
            size_t at = animation->loop ? step % count : std::min(step, count - 1);
            for (const auto& f : sheet.frames)
                if (f.name == animation->frames[at]) frame = &f;
        }
        int scale = layer["scale"] ? std::max(1, layer["scale"].as<int>()) : 1;
        float opacity = Track::Parse(layer["opacity"], 1).At(t);
        // Rounded to whole pixels, as a blurred pixel figure would lose its square edges.
        int left = int(std::lround(Track::Parse(layer["x"], 0).At(t)));
        int top = int(std::lround(Track::Parse(layer["y"], 0).At(t)));
        bool flip = layer["flip"] && layer["flip"].as<bool>();
        // A silhouette draws only the solid pixels, in one colour (shadows are left out).
        bool silhouette = bool(layer["silhouette"]);
        Rgb shade = ParseColor(layer["silhouette"], {0, 0, 0});
        for (int y = 0; y < frame->h * scale; ++y)
            for (int x = 0; x < frame->w * scale; ++x) {
                // Integer division repeats each source column scale times. A flip counts from the
                // right, so in a frame 5 wide, x = 0 reads column 4.
                int sx = flip ? frame->w - 1 - x / scale : x / scale;
                const uint8_t* p = sheet.image.At(frame->x + sx, frame->y + y / scale);
                if (silhouette && p[3] < 255) continue;
                Rgb color = silhouette ? shade : Rgb{float(p[0]), float(p[1]), float(p[2])};
                BlendPixel(image, left + x, top + y, color, p[3] / 255.0f * opacity);
            }
    }

    // A layer without a rectangle fills the whole picture.
    std::array<float, 4> Rect(const YAML::Node& layer) const {
        if (!layer["rect"]) return {0, 0, float(_width), float(_height)};
        return {layer["rect"][0].as<float>(), layer["rect"][1].as<float>(), layer["rect"][2].as<float>(),
                layer["rect"][3].as<float>()};
    }

    // The x and y tracks shift the rectangle, and the scale works about its centre, so a zoom does
    // not move the drawing sideways.
    void DrawSvg(Image& image, const YAML::Node& layer, const Image& source, float t) {
        auto rect = Rect(layer);
        float dx = Track::Parse(layer["x"], 0).At(t), dy = Track::Parse(layer["y"], 0).At(t);
        BlendScaled(image, source, rect[0] + dx, rect[1] + dy, rect[2], rect[3],
                    Track::Parse(layer["scale"], 1).At(t), Track::Parse(layer["opacity"], 1).At(t));
    }

    /// An SVG whose `{{name}}` marks take the values of the layer's `params` at each frame.
    void DrawTemplate(Image& image, const YAML::Node& layer, float t, int frame) {
        // The source is read anew for each frame, since the replacement below alters the text.
        std::string text;
        {
            std::ifstream in(SvgPath(layer["template"].as<std::string>()));
            std::stringstream buffer;
            buffer << in.rdbuf();
            text = buffer.str();
        }
        for (const auto& param : layer["params"]) {
            std::string mark = "{{" + param.first.as<std::string>() + "}}";
            // A fixed three decimals, so 2 is written as 2.000; parameters are numbers, with 0
            // where the value is missing.
            std::string value = fmt::format("{:.3f}", Track::Parse(param.second, 0).At(t));
            // Continues after the inserted value, so that value is not searched again and the loop
            // ends.
            for (size_t at = text.find(mark); at != std::string::npos;
                 at = text.find(mark, at + value.size()))
                text.replace(at, mark.size(), value);
        }
        std::string svg = fmt::format("{}/frame{}.svg", _scratch, frame);
        std::filesystem::create_directories(_scratch);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // RenderSvg opens the file.
        std::ofstream(svg) << text;
        Image drawn = RenderSvg(svg, _width, _height, fmt::format("{}/frame{}.png", _scratch, frame));
        std::filesystem::remove(svg);
        image.Blend(drawn, 0, 0, Track::Parse(layer["opacity"], 1).At(t));
    }

    // Computes the fog on a grid with one point per kFogDownscale pixels, then stretches it
    // smoothly over the image, which saves most of the noise work.
    void DrawFog(Image& image, const YAML::Node& fog, float t) {
        Rgb color = ParseColor(fog["color"], {60, 56, 80});
        float opacity = Track::Parse(fog["opacity"], 0.5f).At(t);
        float scale = fog["scale"] ? fog["scale"].as<float>() : 160;
        float vx = fog["speed"] ? fog["speed"][0].as<float>() : 20,
              vy = fog["speed"] ? fog["speed"][1].as<float>() : 0;
        float top = fog["band"] ? fog["band"][0].as<float>() : 0,
              bottom = fog["band"] ? fog["band"][1].as<float>() : 1;
        int octaves = fog["octaves"] ? fog["octaves"].as<int>() : 3;
        uint32_t seed = fog["seed"] ? fog["seed"].as<uint32_t>() : 1;
        float contrast = fog["contrast"] ? fog["contrast"].as<float>() : 1.6f;
        float from = fog["from"] ? fog["from"].as<float>() : 0;  // seconds of drift already done
        // The noise repeats after at least two cells and about two more than fit across the
        // picture, so the repeat does not show within a frame: 1280 / 160 + 2 = 10 cells.
        int periodX = std::max(2, int(std::lround(_width / scale)) + 2);
        int periodY = std::max(2, int(std::lround(_height / scale)) + 2);
        // The stretching reads one point beyond the pixel's own. At width 1280 the last pixel,
        // 1279, lies at 319.75 and needs point 320; the row has 322.
        int gw = _width / kFogDownscale + 2, gh = _height / kFogDownscale + 2;
        auto field = [&](float time, int gx, int gy) {
            // Subtracting the travelled distance makes a positive speed move the fog right and
            // down.
            float x = (gx * kFogDownscale - vx * time) / scale, y = (gy * kFogDownscale - vy * time) / scale;
            float sum = 0, amplitude = 1, norm = 0;
            int px = periodX, py = periodY;
            for (int o = 0; o < octaves; ++o) {
                sum += PeriodicNoise(x, y, px, py, seed + uint32_t(o)) * amplitude;
                // Summing the weights keeps the result within 0 to 1 for any number of octaves:
                // three add up to 1 + 0.5 + 0.25 = 1.75.
                norm += amplitude;
                amplitude *= 0.5f;
                // The periods double along with the coordinates, so finer octaves repeat over the
                // same distance as the first.
                x *= 2, y *= 2, px *= 2, py *= 2;
            }
            return sum / norm;
        };
        // A looping clip blends the drift with the same drift one pass earlier, so that the last frame
        // leads into the first.
        float blend = _loop ? t / _seconds : 0;
        std::vector<float> grid(size_t(gw) * size_t(gh));
        for (int gy = 0; gy < gh; ++gy)
            for (int gx = 0; gx < gw; ++gx) {
                float value = field(from + t, gx, gy);
                // At t = 0 only the plain drift counts. Near the end nearly all weight lies on the
                // earlier pass, whose time from + t - _seconds has come back to from, the time of
                // the first frame.
                if (blend > 0) value = value * (1 - blend) + field(from + t - _seconds, gx, gy) * blend;
                // Spreads values about the middle: with a contrast of 1.6, 0.7 becomes 0.2 * 1.6 +
                // 0.5 = 0.82. The clamp catches what overshoots.
                float n = std::clamp((value - 0.5f) * contrast + 0.5f, 0.0f, 1.0f);
                float fy = float(gy * kFogDownscale) / _height;
                // Outside the band the fog fades out over a quarter of the height: with top at
                // 0.5, a point at 0.4 keeps 1 - 0.1 * 4 = 0.6.
                float band = fy < top      ? std::max(0.0f, 1 - (top - fy) * 4)
                             : fy > bottom ? std::max(0.0f, 1 - (fy - bottom) * 4)
                                           : 1;
                grid[size_t(gy) * size_t(gw) + size_t(gx)] = n * band;
            }
        for (int y = 0; y < _height; ++y)
            for (int x = 0; x < _width; ++x) {
                float u = float(x) / kFogDownscale, v = float(y) / kFogDownscale;
                int iu = int(u), iv = int(v);
                float fu = u - iu, fv = v - iv;
                auto g = [&](int a, int b) { return grid[size_t(b) * size_t(gw) + size_t(a)]; };
                float n = (g(iu, iv) * (1 - fu) + g(iu + 1, iv) * fu) * (1 - fv) +
                          (g(iu, iv + 1) * (1 - fu) + g(iu + 1, iv + 1) * fu) * fv;
                BlendPixel(image, x, y, color, n * opacity);
            }
    }

    // Keeps no particles between frames: each ember's place, speed and flicker follow from its
    // index, the seed and the time.
    void DrawEmbers(Image& image, const YAML::Node& embers, float t) {
        int count = embers["count"] ? embers["count"].as<int>() : 40;
        uint32_t seed = embers["seed"] ? embers["seed"].as<uint32_t>() : 1;
        int size = embers["size"] ? embers["size"].as<int>() : 2;
        float sway = embers["sway"] ? embers["sway"].as<float>() : 12;
        int cycles = embers["rise"] ? embers["rise"].as<int>() : 1;
        float opacity = Track::Parse(embers["opacity"], 1).At(t);
        std::vector<Rgb> colors;
        for (const auto& c : embers["colors"]) colors.push_back(ParseColor(c, {224, 96, 42}));
        if (colors.empty()) colors.push_back({224, 96, 42});
        float u = t / _seconds;  // 0..1 over the clip: every motion below repeats at u = 1
        for (int i = 0; i < count; ++i) {
            // Draws a number from 0 to 1, both included, for ember i. Each use has its own k, so
            // giving a new property an unused k leaves the others unchanged.
            auto r = [&](int k) { return float(Hash(uint32_t(i), uint32_t(k), seed) & 0xffff) / 65535.0f; };
            int speed = cycles + int(r(1) * 2);  // whole laps per clip
            float phase = std::fmod(r(2) + u * speed, 1.0f);
            // The sway and the flicker below run through a whole number of waves per clip, so they
            // too are back at their start when it ends.
            float x = r(3) * _width + sway * std::sin(kTwoPi * (r(4) + u * (1 + int(r(5) * 3))));
            // Rises from 5 % of the height below the bottom edge to 10 % above the top, so the
            // jump back to the start happens out of sight; life is 0 there as well.
            float y = _height * (1.05f - phase * 1.15f);
            float life = std::sin(std::numbers::pi_v<float> * phase);
            float flicker = 0.7f + 0.3f * std::sin(kTwoPi * (r(6) + u * (3 + int(r(7) * 4))));
            // The modulo covers a draw of exactly 1, which with three colours would give index 3.
            Rgb color = colors[size_t(r(8) * colors.size()) % colors.size()];
            float a = life * flicker * opacity;
            // About one ember in five is a pixel larger.
            int s = size + (r(9) > 0.8f ? 1 : 0);
            // Paints a faint square around a solid core: for s = 2 the core is 2 by 2 and the
            // whole square 7 by 7, running from -2 to 4.
            for (int dy = -s; dy <= s * 2; ++dy)
                for (int dx = -s; dx <= s * 2; ++dx) {
                    bool core = dx >= 0 && dy >= 0 && dx < s && dy < s;
                    AddPixel(image, int(x) + dx, int(y) + dy, color, core ? a : a * 0.12f);
                }
        }
    }

    // Covers the whole picture evenly, so a changing opacity makes a fade.
    void DrawFill(Image& image, const YAML::Node& fill, float t) {
        Rgb color = ParseColor(fill["color"], {0, 0, 0});
        float a = Track::Parse(fill["opacity"], 1).At(t);
        for (int y = 0; y < _height; ++y)
            for (int x = 0; x < _width; ++x) BlendPixel(image, x, y, color, a);
    }

    // Takes no time, so the darkening is the same in each frame.
    void DrawVignette(Image& image, const YAML::Node& vignette) {
        float strength = vignette["strength"] ? vignette["strength"].as<float>() : 0.6f;
        for (int y = 0; y < _height; ++y)
            for (int x = 0; x < _width; ++x) {
                float nx = (x + 0.5f) / _width * 2 - 1, ny = (y + 0.5f) / _height * 2 - 1;
                // Reaches 0 in the centre, 0.5 in the middle of an edge and 1 in the corners.
                // Squared and times the default 0.6, that darkens the edge by 0.15 and the corner
                // by 0.6.
                float d = std::clamp((nx * nx + ny * ny) * 0.5f, 0.0f, 1.0f);
                BlendPixel(image, x, y, {0, 0, 0}, d * d * strength);
            }
    }

    std::string _path, _root, _scratch;
    // Kept after loading, since Draw reads the layers and their tracks from it for each frame.
    YAML::Node _doc;
    int _width = 0, _height = 0, _fps = 24;
    float _seconds = 1;
    bool _loop = false;
    // Keyed by the layer's position in the file, like the sheets; layers that prepare nothing have
    // no entry.
    std::map<int, Image> _images;
    std::map<int, Sheet> _sheets;
    std::unique_ptr<Palette> _palette;
};

}  // namespace

// Reads only the description and draws nothing, so it is cheap enough for a date check. A file may
// be listed twice, which does not matter when only the newest date counts.
std::vector<std::string> ClipInputs(const std::string& path, const std::string& contentRoot) {
    std::vector<std::string> inputs{path};
    YAML::Node doc = YAML::LoadFile(path);
    for (const auto& layer : doc["layers"]) {
        for (const char* key : {"svg", "template"})
            if (layer[key]) inputs.push_back(contentRoot + "/" + layer[key].as<std::string>() + ".svg");
        if (layer["pixels"]) {
            inputs.push_back(contentRoot + "/" + layer["pixels"].as<std::string>() + ".pixels.yaml");
            inputs.push_back(contentRoot + "/art/palette.yaml");
        }
    }
    return inputs;
}

// Prepares the whole clip but paints a single frame, without encoding anything.
Image DrawClipFrame(const std::string& path, const std::string& contentRoot, const std::string& scratchDir,
                    int index) {
    ClipDrawer drawer(path, contentRoot, scratchDir);
    return drawer.Draw(index);
}

ClipResult BakeClip(const std::string& path, const std::string& contentRoot, const std::string& scratchDir) {
    ClipDrawer drawer(path, contentRoot, scratchDir);
    uint32_t serial = 2166136261u;  // FNV-1a of the file name: a stream number that never changes
    // Hashes the name without its folders, so the number does not depend on where the project
    // lies.
    for (char c : std::filesystem::path(path).filename().string()) serial = (serial ^ uint8_t(c)) * 16777619u;
    // Clears the top bit, so the number also fits a signed 32-bit integer.
    serial &= 0x7fffffff;
    TheoraWriter writer(drawer.Width(), drawer.Height(), drawer.Fps(), kQuality, serial);
    int frames = drawer.FrameCount();
    // Frames go in by rising time, and the last one is flagged so that the writer knows where the
    // stream ends.
    for (int i = 0; i < frames; ++i) writer.Add(drawer.Draw(i), i == frames - 1);
    return {writer.Bytes(), ClipInputs(path, contentRoot)};
}

}  // namespace Bake
