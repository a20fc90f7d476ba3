/*
 * Gives each test a private directory tree under the system's temporary folder, filled through
 * Write and removed in TearDown. Sources go below content/, where SetUp has already put the
 * palette, and tests that bake to disk use Baked() as the output folder.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

/// A content folder of its own for each test, with a three-colour palette.
class BakeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        _root =
            std::filesystem::temp_directory_path() / (std::string("bake-") + info->test_suite_name() + "-" +
                                                      info->name() + "-" + std::to_string(::getpid()));
        // Clears anything an interrupted run with the same process id left behind, so stale files
        // cannot affect the result.
        std::filesystem::remove_all(_root);
        Write("content/art/palette.yaml",
              "ink: k\ncolors:\n  - {key: k, hex: \"#000000\"}\n  - {key: r, hex: \"#ff0000\"}\n"
              "  - {key: b, hex: \"#0000ff\"}\n");
    }
    void TearDown() override { std::filesystem::remove_all(_root); }

    std::string Write(const std::string& relative, const std::string& text) {
        auto path = _root / relative;
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of this statement, so the text is on file before
        // the path is returned.
        std::ofstream(path) << text;
        return path.string();
    }
    std::string Content() const { return (_root / "content").string(); }
    std::string Baked() const { return (_root / "baked").string(); }
    std::string Path(const std::string& relative) const { return (_root / relative).string(); }

private:
    std::filesystem::path _root;
};
