/*
 * Loads a folder of static files and draws JPEG faces into one in-memory map of ready replies,
 * then answers lookups from that map alone. The constructor fills it: AddFolder stores files,
 * while AddFaces reads a JSON description, has DrawFace paint raw RGB and EncodeJpeg compress it.
 * Get only reads the map, so its contents are settled once the constructor returns. The same path
 * rule is applied to file names on loading and to requested paths.
 */
#include "services/FileHost.h"

#include "services/Rules.h"

#include <jpeglib.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace Services {

namespace {

constexpr std::uintmax_t MaxFileBytes = std::uintmax_t{4} * 1024 * 1024;
constexpr int MaxFaceSide = 1024;
constexpr int JpegQuality = 90;

const char* ContentType(const std::filesystem::path& file) {
    auto extension = file.extension().string();
    if (extension == ".json") return "application/json";
    if (extension == ".jpg") return "image/jpeg";
    if (extension == ".png") return "image/png";
    return "text/plain; charset=utf-8";
}

// Every segment must be a plain name, which shuts out ".." and empty segments: "a//b" splits into
// "a", "" and "b" and fails, as do a leading or trailing "/" and an empty path.
bool IsHostedPath(const std::string& path) {
    auto segments = SplitPath(path);
    for (const auto& segment : segments)
        if (!Rules::IsPlainName(segment, Rules::MaxName)) return false;
    return true;
}

struct Rgb {
    unsigned char r = 0, g = 0, b = 0;
};

Rgb ParseColour(const std::string& text) {
    if (text.size() != 7 || text[0] != '#')
        throw std::runtime_error("a face colour is written #rrggbb: " + text);
    // Reads two hex digits at an offset: "#ff8000" gives 255, 128 and 0.
    auto channel = [&](int at) {
        return static_cast<unsigned char>(std::stoi(text.substr(at, 2), nullptr, 16));
    };
    return Rgb{channel(1), channel(3), channel(5)};
}

/// Draws one face: diagonal stripes, checks or a top-to-bottom blend of its colours.
std::vector<unsigned char> DrawFace(const Json& face, int width, int height) {
    std::vector<Rgb> colours;
    for (const auto& colour : face.at("colors")) colours.push_back(ParseColour(colour.get<std::string>()));
    if (colours.size() < 2) throw std::runtime_error("a face needs two colours at least");
    const std::string pattern = face.at("pattern").get<std::string>();
    // At least 1, since stripes and checks divide by it.
    const int band = std::max(1, face.value("band", 16));
    std::vector<unsigned char> rgb(static_cast<size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Rgb pixel;
            if (pattern == "stripes") {
                // With band 16 and two colours, x + y from 0 to 15 takes colour 0, 16 to 31 colour
                // 1, and 32 starts over.
                pixel = colours[static_cast<size_t>((x + y) / band) % colours.size()];
            } else if (pattern == "checks") {
                // Pixel (20, 0) gives 1 + 0, colour 1; (20, 20) gives 1 + 1, which wraps to colour
                // 0 of two.
                pixel = colours[static_cast<size_t>(x / band + y / band) % colours.size()];
            } else if (pattern == "blend") {
                // Runs from 0 on the top row to 1 on the bottom one; a single row would divide by
                // zero, so it gets 0. Only the first two colours count: blending 0 to 200 over
                // three rows gives the middle one 100.
                float t = height > 1 ? static_cast<float>(y) / static_cast<float>(height - 1) : 0.0f;
                auto mix = [t](unsigned char a, unsigned char b) {
                    return static_cast<unsigned char>(static_cast<float>(a) +
                                                      (static_cast<float>(b) - a) * t);
                };
                pixel = Rgb{mix(colours[0].r, colours[1].r), mix(colours[0].g, colours[1].g),
                            mix(colours[0].b, colours[1].b)};
            } else {
                throw std::runtime_error("unknown face pattern " + pattern);
            }
            auto* out = &rgb[(static_cast<size_t>(y) * width + x) * 3];
            out[0] = pixel.r;
            out[1] = pixel.g;
            out[2] = pixel.b;
        }
    }
    return rgb;
}

}  // namespace

std::string EncodeJpeg(const std::vector<unsigned char>& rgb, int width, int height) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Given a null buffer, libjpeg allocates the memory itself; buffer and size are final only
    // after jpeg_finish_compress.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Needs in_color_space to be set already, and resets the quality, so jpeg_set_quality has to
    // follow.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, JpegQuality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<unsigned char*>(&rgb[static_cast<size_t>(info.next_scanline) * width * 3]);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    jpeg_destroy_compress(&info);
    // jpeg_destroy_compress leaves the output memory to the caller.
    std::free(buffer);
    return bytes;
}

FileHost::FileHost(const std::filesystem::path& folder, const std::filesystem::path& faces) {
    if (std::filesystem::is_directory(folder)) AddFolder(folder);
    // Comes second, so a drawn face replaces a file of the same path. A missing folder or
    // description is passed over, but a malformed description makes the constructor throw.
    if (std::filesystem::is_regular_file(faces)) AddFaces(faces);
}

void FileHost::AddFolder(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // is_regular_file follows links, so links need their own test to keep files from outside
        // the folder out of the map.
        if (entry.is_symlink() || !entry.is_regular_file() || entry.file_size() > MaxFileBytes) continue;
        std::string key = entry.path().lexically_relative(folder).generic_string();
        if (!IsHostedPath(key)) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        _files[key] = Reply{Status::Ok, bytes.str(), ContentType(entry.path())};
    }
}

void FileHost::AddFaces(const std::filesystem::path& description) {
    std::ifstream in(description);
    Json faces = Json::parse(in);
    for (const auto& face : faces.at("faces")) {
        std::string name = face.at("name").get<std::string>();
        int width = face.value("width", 256);
        int height = face.value("height", 256);
        if (!Rules::IsPlainName(name, Rules::MaxName) || width < 1 || height < 1 || width > MaxFaceSide ||
            height > MaxFaceSide)
            throw std::runtime_error("face " + name + " has a bad name or size");
        _files["Faceplates/" + name + ".jpg"] =
            Reply{Status::Ok, EncodeJpeg(DrawFace(face, width, height), width, height), "image/jpeg"};
    }
}

std::optional<Reply> FileHost::Get(const std::string& path) const {
    if (!IsHostedPath(path)) return std::nullopt;
    auto found = _files.find(path);
    if (found == _files.end()) return std::nullopt;
    return found->second;
}

}  // namespace Services
