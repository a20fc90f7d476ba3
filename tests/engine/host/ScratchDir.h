/*
 * Gives a test a directory of its own, made on construction and deleted with its contents on
 * destruction, in which whole files are written and read by name.
 */
#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

/// A fresh directory under the system's temporary folder, removed afterwards.
class ScratchDir {
public:
    ScratchDir() {
        // mkdtemp replaces the six X characters in place, so it needs a writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "morvanthel-XXXXXX").string();
        _path = mkdtemp(pattern.data());
    }
    ~ScratchDir() { std::filesystem::remove_all(_path); }
    const std::filesystem::path& Path() const { return _path; }

    void Write(const std::string& name, const std::string& text) const {
        // The stream is a temporary, so the file is closed by the end of the statement and can be
        // read at once.
        std::ofstream(_path / name) << text;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(_path / name);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    std::filesystem::path _path;
};
