/*
 * Finds the sources under the content folder, works out which outputs are out of date and bakes
 * those on several threads. Classify turns a path into a job by its suffix, UpToDate compares file
 * dates, and Run hands the job to the baker for its kind. Workers share a job list that no longer
 * changes and draw indices from an atomic counter; error messages go into the report under a lock.
 * Once all have joined, scratch files and outputs without a source are removed and the counts
 * filled in.
 */
#include "Baker.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include "Audio.h"
#include "Clip.h"
#include "Palette.h"
#include "PixelSheet.h"
#include "Svg.h"

namespace fs = std::filesystem;

namespace Bake {
namespace {

// Relative to the content folder; the palette load and the input lists of pixel jobs both build on
// it.
constexpr const char* kPaletteKey = "art/palette.yaml";

/// One source file and what it turns into.
struct Job {
    std::string source;  ///< Absolute path.
    std::string stem;    ///< Output path without extension.
    std::string kind;    ///< pixels, svg, sfx, music or clip.
    // The order counts: Run writes the image, sound or video to the first and the sprite
    // description to the second.
    std::vector<std::string> outputs;
};

bool EndsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// With the source art/ui/box.svg the stem is art/ui/box under the output folder. Its companion
// box.svg.yaml matches no suffix, so it makes no job of its own and counts only as an input.
std::optional<Job> Classify(const fs::path& file, const BakeOptions& options) {
    static const std::vector<std::pair<std::string, std::string>> kinds = {{".pixels.yaml", "pixels"},
                                                                           {".sfx.yaml", "sfx"},
                                                                           {".music.yaml", "music"},
                                                                           {".clip.yaml", "clip"},
                                                                           {".svg", "svg"}};
    std::string relative = fs::relative(file, options.content).generic_string();
    for (const auto& [suffix, kind] : kinds) {
        if (!EndsWith(relative, suffix)) continue;
        Job job{file.string(),
                options.output + "/" + relative.substr(0, relative.size() - suffix.size()),
                kind,
                {}};
        if (kind == "pixels" || kind == "svg")
            job.outputs = {job.stem + ".png", job.stem + ".sprites.yaml"};
        else if (kind == "clip")
            job.outputs = {job.stem + ".ogv"};
        else
            job.outputs = {job.stem + ".wav"};
        return job;
    }
    return std::nullopt;
}

// Follows the chain of bases, so editing a base rebakes the sheets built on it. The depth limit
// ends a chain that loops back on itself: at most five files are listed.
std::vector<std::string> PixelInputs(const std::string& path, const std::string& content, int depth = 0) {
    std::vector<std::string> inputs{path};
    YAML::Node root = YAML::LoadFile(path);
    if (root["base"] && depth < 4) {
        auto more =
            PixelInputs(content + "/" + root["base"].as<std::string>() + ".pixels.yaml", content, depth + 1);
        inputs.insert(inputs.end(), more.begin(), more.end());
    }
    return inputs;
}

// Lists the files whose dates decide whether the job runs again. A dependency left out here would
// let a stale output pass as current.
std::vector<std::string> Inputs(const Job& job, const BakeOptions& options) {
    if (job.kind == "pixels") {
        auto inputs = PixelInputs(job.source, options.content);
        inputs.push_back(options.content + "/" + kPaletteKey);
        return inputs;
    }
    if (job.kind == "svg") {
        std::vector<std::string> inputs{job.source};
        // The companion file is optional, and asking for the date of a missing file would throw.
        if (fs::exists(job.source + ".yaml")) inputs.push_back(job.source + ".yaml");
        return inputs;
    }
    if (job.kind == "clip") return ClipInputs(job.source, options.content);
    return {job.source};
}

// Compares the newest input with each output; one missing or older output is enough for a rebake,
// while equal times count as current. An input that does not exist throws, and the worker reports
// that as the job's error.
bool UpToDate(const Job& job, const BakeOptions& options) {
    if (options.force) return false;
    std::vector<std::string> inputs = Inputs(job, options);
    if (!options.toolPath.empty() && fs::exists(options.toolPath)) inputs.push_back(options.toolPath);
    fs::file_time_type newestInput = fs::file_time_type::min();
    for (const auto& input : inputs) newestInput = std::max(newestInput, fs::last_write_time(input));
    for (const auto& output : job.outputs) {
        if (!fs::exists(output) || fs::last_write_time(output) < newestInput) return false;
    }
    return true;
}

void Run(const Job& job, const BakeOptions& options, const Palette& palette, int worker) {
    // Each worker has its own folder, so renders running at the same time do not overwrite each
    // other's temporary files.
    std::string scratch = fmt::format("{}/.scratch/{}", options.output, worker);
    // The bare file name, without folders, since the description lies next to its image.
    std::string imageName = fs::path(job.stem).filename().string() + ".png";
    if (job.kind == "pixels") {
        Sheet sheet = BakePixels(job.source, options.content, palette);
        WriteFile(job.outputs[0], EncodePng(sheet.image));
        WriteText(job.outputs[1], sheet.Describe(imageName));
    } else if (job.kind == "svg") {
        SvgResult result = BakeSvg(job.source, imageName, scratch + "/svg.png");
        WriteFile(job.outputs[0], result.png);
        WriteText(job.outputs[1], result.sprites);
    } else if (job.kind == "sfx") {
        WriteFile(job.outputs[0], BakeSfx(job.source));
    } else if (job.kind == "music") {
        WriteFile(job.outputs[0], BakeMusic(job.source));
    } else if (job.kind == "clip") {
        WriteFile(job.outputs[0], BakeClip(job.source, options.content, scratch).ogv);
    }
}

}  // namespace

BakeReport BakeAll(const BakeOptions& options) {
    BakeReport report;
    std::vector<Job> jobs;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(options.content)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting gives each run the same job list.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        if (auto job = Classify(file, options)) jobs.push_back(*job);
    }
    std::optional<Palette> palette;
    std::string palettePath = options.content + "/" + kPaletteKey;
    // A content folder without a palette is accepted here, as sounds and drawings do not need one.
    if (fs::exists(palettePath)) {
        try {
            palette = Palette::Load(palettePath);
        } catch (const std::exception& e) {
            report.errors.push_back(e.what());
            // A broken palette ends the run before anything is baked or removed.
            return report;
        }
    }
    // The slowest kinds first, so that the workers end together.
    std::stable_sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) {
        // The stable sort keeps path order within a rank: clips, then music, then the rest.
        auto rank = [](const std::string& k) { return k == "clip" ? 0 : k == "music" ? 1 : 2; };
        return rank(a.kind) < rank(b.kind);
    });
    std::atomic<size_t> next{0};
    std::atomic<int> baked{0}, skipped{0};
    std::mutex errorsLock;
    auto work = [&](int worker) {
        // The increment is atomic, so two workers never get the same index, and a slow job holds
        // up only its own worker.
        for (size_t i = next++; i < jobs.size(); i = next++) {
            const Job& job = jobs[i];
            try {
                if (UpToDate(job, options)) {
                    ++skipped;
                    continue;
                }
                if (job.kind == "pixels" && !palette) throw std::runtime_error(palettePath + " is missing");
                Run(job, options, *palette, worker);
                ++baked;
            } catch (const std::exception& e) {
                std::string what = e.what();
                // Adds the path only where the message lacks it, so errors that already name file
                // and line stay as they are.
                if (what.find(job.source) == std::string::npos)
                    what = fmt::format("{}: {}", job.source, what);
                // Only the error list needs the lock; the counters are atomic.
                std::lock_guard lock(errorsLock);
                report.errors.push_back(what);
            }
        }
    };
    std::vector<std::thread> workers;
    for (int w = 0; w < std::max(1, options.jobs); ++w) workers.emplace_back(work, w);
    // The report is read and the scratch folder deleted after this point, so all workers must have
    // finished.
    for (auto& w : workers) w.join();
    std::error_code ignored;
    fs::remove_all(options.output + "/.scratch", ignored);
    // Outputs whose source is gone (renamed or deleted) would still be found by key: remove them.
    std::set<std::string> expected;
    // Failed jobs are listed too, so an earlier output of a source that now has an error is kept.
    for (const auto& job : jobs) expected.insert(job.outputs.begin(), job.outputs.end());
    // Collected first and deleted after the walk, because removing entries under a running
    // iterator may or may not change what it visits.
    std::vector<fs::path> stale;
    if (fs::exists(options.output)) {
        for (const auto& entry : fs::recursive_directory_iterator(options.output)) {
            std::string path = entry.path().string();
            // Files with other endings in the output folder are left alone.
            bool baked = EndsWith(path, ".png") || EndsWith(path, ".sprites.yaml") ||
                         EndsWith(path, ".wav") || EndsWith(path, ".ogv");
            if (entry.is_regular_file() && baked && !expected.count(path)) stale.push_back(entry.path());
        }
    }
    for (const auto& path : stale) fs::remove(path, ignored);
    report.removed = int(stale.size());
    // Workers finish in varying order; sorting keeps the report the same from run to run.
    std::sort(report.errors.begin(), report.errors.end());
    report.baked = baked;
    report.skipped = skipped;
    return report;
}

}  // namespace Bake
