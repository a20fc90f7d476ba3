/*
 * Turns a text description of pixel frames into one sprite sheet picture, with a rectangle and
 * pivot for each frame. LoadSource reads the base file first and lets the extending file override
 * it, gathering everything in a shared Source. BakePixels then derives frames in written order,
 * applies the file-wide recolours, and draws each frame into a cell of equal size. Describe writes
 * the finished layout as YAML. This order matters: derivations see patched grids, and recolours
 * reach derived frames.
 */
#include "PixelSheet.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Bake {
namespace {

constexpr uint8_t kShadowAlpha = 120;        ///< Ground shadows darken without hiding the ground.
constexpr float kShadowWidthOfFrame = 0.7f;  ///< Default ground-shadow width against the grid width.
constexpr int kDefaultColumns = 8;

/// Options and frames gathered from a file and the files it is based on.
struct Source {
    int width = 0, height = 0;
    bool outline = false;
    std::string shadow = "none";  ///< none, ground or drop.
    // In pixels; 0 picks the default share of the grid width.
    int shadowWidth = 0;
    float pivotX = -1, pivotY = -1;  ///< In grid pixels from the bottom-left; negative = feet centre.
    int columns = kDefaultColumns;
    /// A frame as written: a grid, or a derivation from an earlier frame worked out once all files
    /// are read, so that a file's patches and recolours reach frames derived in its base.
    struct Frame {
        std::string name;
        Grid grid;
        YAML::Node derive;
        bool derived = false;
        // The file that wrote the frame, kept so that errors in a derivation point to a base file
        // when it came from there.
        std::string path;
    };
    // Order matters here: it sets the cell order, and a derivation can refer only to frames before
    // it.
    std::vector<Frame> written;
    // Base maps come before those of the extending file and are applied in that order.
    std::vector<YAML::Node> recolors;
    // Finished grids, filled by BakePixels; Derive looks up its `from` frame here.
    std::vector<std::pair<std::string, Grid>> frames;
    std::vector<SheetAnimation> animations;
    std::vector<std::string> inputs;
};

// The YAML mark counts lines from zero, hence the + 1.
[[noreturn]] void Fail(const std::string& path, const YAML::Node& node, const std::string& what) {
    throw std::runtime_error(fmt::format("{}:{}: {}", path, node.Mark().line + 1, what));
}

/// Reads a grid; an overlay (`partial`) may stop early, its missing rows keeping what is below.
Grid ParseGrid(const std::string& path, const YAML::Node& node, int width, int height, bool partial = false) {
    Grid grid;
    std::string text = node.as<std::string>();
    size_t start = 0;
    // A final newline adds no row: "ab\ncd\n" gives two. Blank lines elsewhere do count, as empty
    // rows.
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string row = text.substr(start, end - start);
        while (!row.empty() && (row.back() == ' ' || row.back() == '\r')) row.pop_back();
        grid.push_back(row);
        start = end + 1;
    }
    // Only missing rows are forgiven; an overlay with too many still fails the check below.
    if (partial && int(grid.size()) < height) grid.resize(size_t(height));
    if (int(grid.size()) != height)
        Fail(path, node, fmt::format("grid has {} rows, expected {}", grid.size(), height));
    for (auto& row : grid) {
        if (int(row.size()) > width) Fail(path, node, fmt::format("row '{}' is wider than {}", row, width));
        // Short rows are filled with transparent cells, so later code can index the full width and
        // height.
        row.resize(size_t(width), '.');
    }
    return grid;
}

// Each key is looked up once, so a map of a to b and b to a swaps the two colours. Keys without an
// entry stay as they are, and an entry for '.' would fill transparent cells.
char RecolorKey(const YAML::Node& map, char key) {
    if (!map) return key;
    YAML::Node to = map[std::string(1, key)];
    return to ? to.as<std::string>().at(0) : key;
}

// Works on a copy of an already finished frame in a fixed order: flip, shift, overlay, recolour.
// An overlay is therefore written as it should appear after the flip and shift, and its cells are
// recoloured too.
Grid Derive(const std::string& path, const YAML::Node& node, const Source& source) {
    if (!node["from"]) Fail(path, node, "a derived frame needs `from`");
    std::string fromName = node["from"].as<std::string>();
    auto from = std::find_if(source.frames.begin(), source.frames.end(),
                             [&](auto& f) { return f.first == fromName; });
    if (from == source.frames.end())
        Fail(path, node, "unknown frame '" + fromName + "' (frames refer only to earlier ones)");
    Grid grid = from->second;
    int w = source.width, h = source.height;
    if (YAML::Node flip = node["flip"]) {
        std::string axis = flip.as<std::string>();
        if (axis.find('x') != std::string::npos)
            for (auto& row : grid) std::reverse(row.begin(), row.end());
        if (axis.find('y') != std::string::npos) std::reverse(grid.begin(), grid.end());
    }
    if (YAML::Node shift = node["shift"]) {
        int dx = shift[0].as<int>(), dy = shift[1].as<int>();
        Grid moved(size_t(h), std::string(size_t(w), '.'));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Each target cell fetches from the cell it came from, so positive values move
                // right and down. With dx = 1, column 1 takes old column 0, and column 0 stays
                // transparent. Cells pushed over the edge are lost.
                int sx = x - dx, sy = y - dy;
                if (sx >= 0 && sy >= 0 && sx < w && sy < h)
                    moved[size_t(y)][size_t(x)] = grid[size_t(sy)][size_t(sx)];
            }
        grid = moved;
    }
    if (YAML::Node over = node["over"]) {
        Grid top = ParseGrid(path, over, w, h, true);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                char c = top[size_t(y)][size_t(x)];
                if (c == '_')
                    grid[size_t(y)][size_t(x)] = '.';  // '_' erases in an overlay
                else if (c != '.' && c != ' ')
                    grid[size_t(y)][size_t(x)] = c;
            }
    }
    if (YAML::Node recolor = node["recolor"])
        for (auto& row : grid)
            for (auto& c : row) c = RecolorKey(recolor, c);
    return grid;
}

void LoadSource(const std::string& path, const std::string& contentRoot, Source& source, int depth) {
    // The first file has depth 0, so four bases may follow. The limit also ends a chain that
    // refers back to itself.
    if (depth > 4) throw std::runtime_error(path + ": `base` chain is too deep");
    YAML::Node root = YAML::LoadFile(path);
    source.inputs.push_back(path);
    // The base is read before any other setting here, so this file's values overwrite it and its
    // frames are known to patches and animations below.
    if (YAML::Node base = root["base"]) {
        LoadSource(contentRoot + "/" + base.as<std::string>() + ".pixels.yaml", contentRoot, source,
                   depth + 1);
    }
    if (YAML::Node size = root["size"]) {
        source.width = size[0].as<int>();
        source.height = size[1].as<int>();
    }
    // Checked after the base has been read, because the size may be inherited.
    if (source.width <= 0 || source.height <= 0) Fail(path, root, "`size: [w, h]` is required");
    if (root["outline"]) source.outline = root["outline"].as<bool>();
    if (root["shadow"]) source.shadow = root["shadow"].as<std::string>();
    if (source.shadow != "none" && source.shadow != "ground" && source.shadow != "drop")
        Fail(path, root["shadow"], "shadow is none, ground or drop");
    if (root["shadowWidth"]) source.shadowWidth = root["shadowWidth"].as<int>();
    // At least one column, since the layout later divides by this.
    if (root["columns"]) source.columns = std::max(1, root["columns"].as<int>());
    if (YAML::Node pivot = root["pivot"]) {
        source.pivotX = pivot[0].as<float>();
        source.pivotY = pivot[1].as<float>();
    }
    for (const auto& entry : root["frames"]) {
        // A map describes a derivation; other nodes are read as a drawn grid.
        Source::Frame frame{entry.first.as<std::string>(), {}, {}, entry.second.IsMap(), path};
        if (frame.derived)
            frame.derive = entry.second;
        else
            frame.grid = ParseGrid(path, entry.second, source.width, source.height);
        // A frame of the same name is replaced where it stands. It keeps its place in the sheet,
        // and frames derived from it in the base pick up the new drawing.
        auto existing = std::find_if(source.written.begin(), source.written.end(),
                                     [&](auto& f) { return f.name == frame.name; });
        if (existing != source.written.end())
            *existing = frame;
        else
            source.written.push_back(frame);
    }
    // Patches draw over drawn frames before anything is derived from them (a hat on every pose).
    for (const auto& patch : root["patch"]) {
        Grid top = ParseGrid(path, patch["over"], source.width, source.height, true);
        for (const auto& name : patch["frames"]) {
            auto frame = std::find_if(source.written.begin(), source.written.end(),
                                      [&](auto& f) { return f.name == name.as<std::string>(); });
            // A derived frame has no grid yet, so it cannot be patched directly; it gets the patch
            // through the drawn frame it comes from.
            if (frame == source.written.end() || frame->derived)
                Fail(path, name, "patch names '" + name.as<std::string>() + "', which is not a drawn frame");
            for (int y = 0; y < source.height; ++y)
                for (int x = 0; x < source.width; ++x) {
                    char c = top[size_t(y)][size_t(x)];
                    if (c == '_')
                        frame->grid[size_t(y)][size_t(x)] = '.';
                    else if (c != '.' && c != ' ')
                        frame->grid[size_t(y)][size_t(x)] = c;
                }
        }
    }
    if (YAML::Node recolor = root["recolor"]) source.recolors.push_back(recolor);
    for (const auto& entry : root["animations"]) {
        SheetAnimation animation;
        animation.name = entry.first.as<std::string>();
        for (const auto& f : entry.second["frames"]) animation.frames.push_back(f.as<std::string>());
        if (entry.second["fps"]) animation.fps = entry.second["fps"].as<float>();
        if (entry.second["loop"]) animation.loop = entry.second["loop"].as<bool>();
        // Names are checked against base frames as well, so an animation may use inherited ones.
        for (const auto& f : animation.frames) {
            if (std::none_of(source.written.begin(), source.written.end(),
                             [&](auto& s) { return s.name == f; }))
                Fail(path, entry.second,
                     "animation '" + animation.name + "' names unknown frame '" + f + "'");
        }
        auto existing = std::find_if(source.animations.begin(), source.animations.end(),
                                     [&](auto& a) { return a.name == animation.name; });
        if (existing != source.animations.end())
            *existing = animation;
        else
            source.animations.push_back(animation);
    }
}

/// Draws one frame into a cell: shadow, then outline, then the figure.
Image DrawFrame(const Grid& grid, const Source& source, const Palette& palette, int pad, int feetRow,
                int feetX) {
    int w = source.width, h = source.height;
    // The margin leaves room for the outline and shadow, which lie outside the grid.
    Image figure(w + 2 * pad, h + 2 * pad);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) figure.Set(x + pad, y + pad, palette.Color(grid[size_t(y)][size_t(x)]));
    Image cell(figure.width, figure.height);
    uint32_t ink = palette.Color(palette.Ink());
    // Keeps the ink's colour but replaces its alpha: 0x102030ff becomes 0x10203078.
    uint32_t shadow = (ink & 0xffffff00u) | kShadowAlpha;
    if (source.shadow == "ground") {
        // Half the shadow's width, at least 2. A 16-wide grid gives 11.2, rounded to 11, so half
        // is 5.
        int half = std::max(
            2, (source.shadowWidth > 0 ? source.shadowWidth : int(std::lround(w * kShadowWidthOfFrame))) / 2);
        float cx = feetX + pad, cy = feetRow + pad;
        for (int y = int(cy) - 1; y <= int(cy) + 1; ++y)
            for (int x = int(cx) - half - 1; x <= int(cx) + half + 1; ++x) {
                // Tests pixel centres against a flat ellipse three rows high. With half = 5 the
                // rows are 8, 12 and 8 pixels wide. Parts beyond the cell are dropped by Set.
                float nx = (x + 0.5f - cx) / (half + 0.5f), ny = (y + 0.5f - (cy + 0.5f)) / 1.5f;
                if (nx * nx + ny * ny <= 1.0f) cell.Set(x, y, shadow);
            }
    }
    // The outline is written to a copy while the tests read `figure`. Writing into `figure` itself
    // would make new ink count as a neighbour and spread across the cell.
    Image shape = figure;
    if (source.outline) {
        for (int y = 0; y < figure.height; ++y)
            for (int x = 0; x < figure.width; ++x) {
                if (figure.Alpha(x, y) != 0) continue;
                // Diagonal neighbours do not count, so the outline stays one pixel thin at
                // corners.
                if (figure.Alpha(x - 1, y) || figure.Alpha(x + 1, y) || figure.Alpha(x, y - 1) ||
                    figure.Alpha(x, y + 1))
                    shape.Set(x, y, ink);
            }
    }
    if (source.shadow == "drop") {
        for (int y = 0; y < shape.height; ++y)
            for (int x = 0; x < shape.width; ++x)
                if (shape.Alpha(x, y) && !shape.Alpha(x + 1, y + 1)) cell.Set(x + 1, y + 1, shadow);
    }
    cell.Blend(shape, 0, 0);
    return cell;
}

// Gives the shortest decimal text that reads back as the same float, such as 0.1.
std::string Number(float v) { return fmt::format("{}", v); }

}  // namespace

Sheet BakePixels(const std::string& path, const std::string& contentRoot, const Palette& palette) {
    Source source;
    LoadSource(path, contentRoot, source, 0);
    // Each result is added at once, because the next derivation may start from it.
    for (const auto& frame : source.written) {
        Grid grid = frame.derived ? Derive(frame.path, frame.derive, source) : frame.grid;
        source.frames.emplace_back(frame.name, grid);
    }
    // Maps apply one after another: if the base turns a into b and this file turns b into c, a
    // ends as c.
    for (const auto& recolor : source.recolors)
        for (auto& frame : source.frames)
            for (auto& row : frame.second)
                for (auto& c : row) c = RecolorKey(recolor, c);
    if (source.frames.empty()) throw std::runtime_error(path + ": no frames");
    // An outline and a drop shadow each reach one pixel further out, so together they need 2. A
    // ground shadow needs 1 for the row below the feet.
    int pad = (source.outline ? 1 : 0) + (source.shadow == "drop" ? 1 : 0);
    if (source.shadow == "ground") pad = std::max(pad, 1);
    // The feet: the bottom-centre of the grid unless a pivot is given.
    float pivotX = source.pivotX >= 0 ? source.pivotX : source.width / 2.0f;
    float pivotY = source.pivotY >= 0 ? source.pivotY : 0.0f;
    // Pivots count up from the bottom while rows count down from the top. In a grid 16 high,
    // pivotY 0 is row 15 and 2.5 is row 13.
    int feetRow = source.height - 1 - int(std::floor(pivotY));
    int feetX = int(std::floor(pivotX));
    int cellW = source.width + 2 * pad, cellH = source.height + 2 * pad;
    // No more columns than frames, so a short sheet has no empty columns. The check for no frames
    // above keeps this from being zero.
    int columns = std::min<int>(source.columns, int(source.frames.size()));
    // Rounds up: 10 frames in 8 columns need 2 rows.
    int rows = (int(source.frames.size()) + columns - 1) / columns;
    Sheet sheet;
    sheet.image = Image(cellW * columns, cellH * rows);
    for (size_t i = 0; i < source.frames.size(); ++i) {
        // Cells fill left to right, then down: frame 9 of 8 columns lands in column 1, row 1.
        int cx = int(i) % columns * cellW, cy = int(i) / columns * cellH;
        sheet.image.Paste(DrawFrame(source.frames[i].second, source, palette, pad, feetRow, feetX), cx, cy);
        SheetFrame frame;
        frame.name = source.frames[i].first;
        frame.x = cx, frame.y = cy, frame.w = cellW, frame.h = cellH;
        // Pivots become fractions of the padded cell, measured from its bottom-left. For a 16 by
        // 16 grid with pad 1, the default is 9 / 18 = 0.5 across and 1 / 18 up.
        frame.pivotX = (pivotX + pad) / float(cellW);
        frame.pivotY = (pivotY + pad) / float(cellH);
        sheet.frames.push_back(frame);
    }
    sheet.animations = source.animations;
    sheet.inputs = source.inputs;
    return sheet;
}

// Rectangles count pixels from the picture's top-left corner, while pivots are fractions from the
// bottom-left of the cell. Names are written without quotes.
std::string Sheet::Describe(const std::string& imageName) const {
    std::string out = fmt::format("image: {}\nsize: [{}, {}]\npixelsPerUnit: {}\nsprites:\n", imageName,
                                  image.width, image.height, kPixelsPerUnit);
    for (const auto& f : frames) {
        out += fmt::format("  {}: {{rect: [{}, {}, {}, {}], pivot: [{}, {}]}}\n", f.name, f.x, f.y, f.w, f.h,
                           Number(f.pivotX), Number(f.pivotY));
    }
    // `frames` lists each animation's sprites; `animations` adds their speed and looping.
    std::string lists, timed;
    for (const auto& a : animations) {
        std::string list;
        for (const auto& f : a.frames) list += (list.empty() ? "" : ", ") + f;
        lists += fmt::format("  {}: [{}]\n", a.name, list);
        timed +=
            fmt::format("  {}: {{frames: [{}], fps: {}, loop: {}}}\n", a.name, list, Number(a.fps), a.loop);
    }
    // With no animations both keys get an explicit empty map, since a bare key would read as null
    // in YAML.
    out +=
        animations.empty() ? "frames: {}\nanimations: {}\n" : "frames:\n" + lists + "animations:\n" + timed;
    return out;
}

}  // namespace Bake
