// Turns the art, sound and clip sources under content/ into the files the game loads.
#include <fmt/format.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "Baker.h"
#include "Clip.h"
#include "Image.h"

// Picks one of two jobs from the command line. Five arguments led by --frame draw a single clip
// frame, write it as a PNG and return at once. Otherwise the loop gathers options and positional
// paths into a BakeOptions for BakeAll, whose report gives the printed summary and the exit
// status: 0 without errors, 1 with some. A wrong number of paths ends earlier with 2.
constexpr const char* kUsage =
    "Usage: bake CONTENT_DIR BAKED_DIR [--jobs N] [--force]\n"
    "       bake --frame CONTENT_DIR CLIP_KEY INDEX OUT.png   (draws one frame of a clip, for a look)\n";

int main(int argc, char** argv) {
    if (argc == 6 && std::string(argv[1]) == "--frame") {
        std::string content = std::filesystem::absolute(argv[2]).string();
        Bake::Image frame =
            Bake::DrawClipFrame(content + "/" + argv[3] + ".clip.yaml", content,
                                std::filesystem::temp_directory_path() / "bake-frame", std::stoi(argv[4]));
        Bake::WriteFile(argv[5], Bake::EncodePng(frame));
        return 0;
    }
    Bake::BakeOptions options;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // The bound check leaves a trailing --jobs to the positional list, so "bake a b --jobs"
        // counts three paths and prints the usage.
        if (arg == "--jobs" && i + 1 < argc)
            options.jobs = std::stoi(argv[++i]);
        else if (arg == "--force")
            options.force = true;
        else if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else
            positional.push_back(arg);
    }
    if (positional.size() != 2) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    options.content = std::filesystem::absolute(positional[0]).lexically_normal().string();
    options.output = std::filesystem::absolute(positional[1]).lexically_normal().string();
    std::error_code ignored;
    // With an error code, canonical returns an empty path on failure instead of throwing, so
    // toolPath may be empty.
    options.toolPath = std::filesystem::canonical("/proc/self/exe", ignored).string();
    Bake::BakeReport report = Bake::BakeAll(options);
    for (const auto& error : report.errors) fmt::print(stderr, "bake: {}\n", error);
    fmt::print("bake: {} baked, {} up to date, {} failed\n", report.baked, report.skipped,
               report.errors.size());
    return report.errors.empty() ? 0 : 1;
}
