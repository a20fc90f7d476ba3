#pragma once

#include "services/Http.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace Services {

/// The static file host: the files under one folder and the face textures drawn from a description,
/// all read once at start. A request can reach nothing but these.
class FileHost {
public:
    FileHost(const std::filesystem::path& folder, const std::filesystem::path& faces);

    /// The file at a path such as "Faceplates/Faceplates.json", or none.
    std::optional<Reply> Get(const std::string& path) const;
    size_t size() const { return _files.size(); }

private:
    void AddFolder(const std::filesystem::path& folder);
    void AddFaces(const std::filesystem::path& description);

    std::map<std::string, Reply> _files;
};

/// A baseline JPEG of an RGB picture, three bytes a pixel, rows top to bottom.
std::string EncodeJpeg(const std::vector<unsigned char>& rgb, int width, int height);

}  // namespace Services
