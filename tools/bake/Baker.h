#pragma once
#include <string>
#include <vector>

namespace Bake {

struct BakeOptions {
    std::string content;  ///< Source folder (holds art/palette.yaml).
    std::string output;   ///< Baked folder; mirrors the source paths.
    int jobs = 3;
    bool force = false;    ///< Rebake even what is up to date.
    std::string toolPath;  ///< The running baker: a newer baker rebakes everything.
};

struct BakeReport {
    int baked = 0, skipped = 0, removed = 0;
    std::vector<std::string> errors;
};

/// Bakes every source under `content` whose outputs are missing or older than their inputs, and removes
/// baked files whose source is gone.
BakeReport BakeAll(const BakeOptions& options);

}  // namespace Bake
