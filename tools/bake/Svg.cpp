/*
 * Rasterises an SVG by running rsvg-convert as a child process and builds the sprite description
 * text to go with the PNG. BakeSvg reads optional settings from the YAML file beside the drawing,
 * RenderSvg turns the sizes into command arguments, and RunProgram waits for the converter. The
 * pixels come back through a scratch file, so two renders running at once need different scratch
 * paths.
 */
#include "Svg.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <yaml-cpp/yaml.h>

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "PixelSheet.h"

extern char** environ;

namespace Bake {
namespace {

// Runs without a shell, so spaces in a path need no quoting. `argv` points into the strings of
// `args`, which must stay unchanged until the spawn. The failure message names the last argument,
// so callers put the input path there.
void RunProgram(std::vector<std::string> args) {
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        throw std::runtime_error("cannot start " + args[0]);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(args[0] + " failed on " + args.back());
}

}  // namespace

Image RenderSvg(const std::string& svgPath, int width, int height, const std::string& scratchPath) {
    std::vector<std::string> args{"rsvg-convert", "--format=png"};
    if (width > 0) args.push_back(fmt::format("--width={}", width));
    if (height > 0) args.push_back(fmt::format("--height={}", height));
    // Only one given size needs this: width 64 with height 0 passes `--width=64` and lets the
    // height follow.
    if ((width > 0) != (height > 0)) args.push_back("--keep-aspect-ratio");
    args.push_back("--output=" + scratchPath);
    args.push_back(svgPath);
    std::filesystem::create_directories(std::filesystem::path(scratchPath).parent_path());
    RunProgram(args);
    Image image = DecodePng(ReadFile(scratchPath));
    std::filesystem::remove(scratchPath);
    return image;
}

SvgResult BakeSvg(const std::string& svgPath, const std::string& imageName, const std::string& scratchPath) {
    std::string optionsPath = svgPath + ".yaml";
    YAML::Node options = std::filesystem::exists(optionsPath) ? YAML::LoadFile(optionsPath) : YAML::Node();
    int width = options["width"] ? options["width"].as<int>() : 0;
    int height = options["height"] ? options["height"].as<int>() : 0;
    Image image = RenderSvg(svgPath, width, height, scratchPath);
    float pivotX = 0.5f, pivotY = 0.5f;
    if (YAML::Node pivot = options["pivot"]) pivotX = pivot[0].as<float>(), pivotY = pivot[1].as<float>();
    int ppu = options["pixelsPerUnit"] ? options["pixelsPerUnit"].as<int>() : kPixelsPerUnit;
    std::string name = std::filesystem::path(imageName).stem().string();
    SvgResult result;
    result.png = EncodePng(image);
    // The size comes from the decoded image, as the options may leave an axis at 0.
    result.sprites = fmt::format("image: {}\nsize: [{}, {}]\npixelsPerUnit: {}\nsprites:\n", imageName,
                                 image.width, image.height, ppu);
    result.sprites += fmt::format("  {}: {{rect: [0, 0, {}, {}], pivot: [{}, {}]", name, image.width,
                                  image.height, pivotX, pivotY);
    if (YAML::Node border = options["border"]) {
        result.sprites += fmt::format(", border: [{}, {}, {}, {}]", border[0].as<int>(), border[1].as<int>(),
                                      border[2].as<int>(), border[3].as<int>());
    }
    // Appended without fmt, so these braces are literal: the first closes the sprite's entry and
    // each `{}` is an empty YAML map.
    result.sprites += "}\nframes: {}\nanimations: {}\n";
    return result;
}

}  // namespace Bake
