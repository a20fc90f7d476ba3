/*
 * Provides pixel drawing on straight-alpha RGBA pictures, a PNG encoder and decoder built on zlib,
 * and whole-file reading and writing. Drawing drops pixels that fall outside the target, so
 * callers can draw across an edge without clipping first. The encoder and decoder share one
 * predictor and matching big-endian helpers, so the decoder can undo the row filters the encoder
 * chose. Bad input and failed reads or writes are reported by exceptions.
 */
#include "Image.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace Bake {

// Takes 0xRRGGBBAA, the form Palette returns, and stores R first whatever the machine's byte
// order. The old pixel is replaced, not blended.
void Image::Set(int x, int y, uint32_t rgba) {
    if (!Inside(x, y)) return;
    uint8_t* p = At(x, y);
    p[0] = uint8_t(rgba >> 24);
    p[1] = uint8_t(rgba >> 16);
    p[2] = uint8_t(rgba >> 8);
    p[3] = uint8_t(rgba);
}

void Image::Blend(const Image& src, int x, int y, float opacity) {
    for (int sy = 0; sy < src.height; ++sy) {
        for (int sx = 0; sx < src.width; ++sx) {
            int dx = x + sx, dy = y + sy;
            if (!Inside(dx, dy)) continue;
            const uint8_t* s = src.At(sx, sy);
            float a = s[3] / 255.0f * opacity;
            // Skipping zero coverage also keeps `outA` above zero for the division below.
            if (a <= 0) continue;
            uint8_t* d = At(dx, dy);
            float da = d[3] / 255.0f;
            float outA = a + da * (1 - a);
            for (int c = 0; c < 3; ++c) {
                // Stored colours are not premultiplied, so each side is weighted by its alpha and
                // the sum divided by the resulting alpha. An opaque 200 at opacity 0.5 over an
                // opaque 100 gives (100 + 50) / 1 = 150; over a clear pixel it stays 200, with
                // alpha 128.
                float v = (s[c] * a + d[c] * da * (1 - a)) / outA;
                d[c] = uint8_t(std::clamp(v + 0.5f, 0.0f, 255.0f));
            }
            d[3] = uint8_t(std::clamp(outA * 255.0f + 0.5f, 0.0f, 255.0f));
        }
    }
}

// Clear source pixels overwrite too, unlike in Blend.
void Image::Paste(const Image& src, int x, int y) {
    for (int sy = 0; sy < src.height; ++sy) {
        for (int sx = 0; sx < src.width; ++sx) {
            if (Inside(x + sx, y + sy)) std::memcpy(At(x + sx, y + sy), src.At(sx, sy), 4);
        }
    }
}

namespace {

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

uint32_t GetU32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// The length counts the data alone, while the checksum covers type and data but not the length.
// `type` must have at least four characters.
void PutChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    PutU32(out, uint32_t(data.size()));
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0, out.data() + start, uInt(out.size() - start));
    PutU32(out, uint32_t(crc));
}

constexpr uint8_t kSignature[8] = {137, 80, 78, 71, 13, 10, 26, 10};

// Picks whichever of left, above and above-left is nearest to a + b - c. With a = 10, b = 20, c =
// 12 the target is 18, so b wins. Ties go to a, then b; PNG fixes that order, and changing it
// would garble decoded rows.
int Paeth(int a, int b, int c) {
    int p = a + b - c;
    int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

}  // namespace

std::vector<uint8_t> EncodePng(const Image& image) {
    std::vector<uint8_t> out(kSignature, kSignature + 8);
    std::vector<uint8_t> header;
    PutU32(header, uint32_t(image.width));
    PutU32(header, uint32_t(image.height));
    // Eight bits per channel, colour type 6 (RGBA), then default compression, default filtering
    // and no interlacing.
    header.insert(header.end(), {8, 6, 0, 0, 0});
    PutChunk(out, "IHDR", header);

    // Each row with the filter that gives the smallest sum of absolute values (a common heuristic).
    size_t stride = size_t(image.width) * 4;
    std::vector<uint8_t> raw;
    raw.reserve((stride + 1) * size_t(image.height));
    std::vector<uint8_t> candidate(stride), best(stride);
    for (int y = 0; y < image.height; ++y) {
        const uint8_t* row = image.pixels.data() + stride * size_t(y);
        const uint8_t* prev = y > 0 ? row - stride : nullptr;
        long bestScore = -1;
        int bestFilter = 0;
        for (int filter = 0; filter < 5; ++filter) {
            long score = 0;
            for (size_t i = 0; i < stride; ++i) {
                // Neighbours are the same channel one pixel left, above, and above-left; those
                // beyond the picture count as 0.
                int a = i >= 4 ? row[i - 4] : 0, b = prev ? prev[i] : 0,
                    c = (prev && i >= 4) ? prev[i - 4] : 0;
                int predict = filter == 0   ? 0
                              : filter == 1 ? a
                              : filter == 2 ? b
                              : filter == 3 ? (a + b) / 2
                                            : Paeth(a, b, c);
                candidate[i] = uint8_t(row[i] - predict);
                // Differences wrap modulo 256, so 250 stands for -6 and scores 6.
                score += std::min<int>(candidate[i], 256 - candidate[i]);
            }
            // The strict comparison gives ties to the lowest filter number, which keeps the output
            // repeatable.
            if (bestScore < 0 || score < bestScore) {
                bestScore = score;
                bestFilter = filter;
                // After the swap `candidate` holds stale bytes, which the next filter overwrites
                // in full.
                best.swap(candidate);
            }
        }
        raw.push_back(uint8_t(bestFilter));
        raw.insert(raw.end(), best.begin(), best.end());
    }
    // zlib takes the buffer's capacity in `packedSize` and returns the real length there, hence
    // the later resize.
    uLongf packedSize = compressBound(uLong(raw.size()));
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), uLong(raw.size()), 9) != Z_OK) {
        throw std::runtime_error("PNG compression failed");
    }
    packed.resize(packedSize);
    PutChunk(out, "IDAT", packed);
    PutChunk(out, "IEND", {});
    return out;
}

Image DecodePng(const std::vector<uint8_t>& bytes) {
    if (bytes.size() < 8 || std::memcmp(bytes.data(), kSignature, 8) != 0)
        throw std::runtime_error("not a PNG");
    int width = 0, height = 0, colourType = 0;
    std::vector<uint8_t> packed;
    // A chunk takes 12 bytes besides its data: length, type and checksum, four each.
    for (size_t at = 8; at + 12 <= bytes.size();) {
        uint32_t length = GetU32(&bytes[at]);
        if (at + 12 + length > bytes.size()) throw std::runtime_error("truncated PNG");
        std::string type(reinterpret_cast<const char*>(&bytes[at + 4]), 4);
        const uint8_t* data = &bytes[at + 8];
        if (type == "IHDR") {
            width = int(GetU32(data));
            height = int(GetU32(data + 4));
            colourType = data[9];
            if (data[8] != 8 || data[12] != 0) throw std::runtime_error("PNG must be 8-bit, not interlaced");
        } else if (type == "IDAT") {
            // The compressed stream may be split over several IDAT chunks, so they are joined
            // before unpacking.
            packed.insert(packed.end(), data, data + length);
        } else if (type == "IEND") {
            break;
        }
        at += 12 + length;
    }
    // Maps the PNG colour type to bytes per pixel; 0 marks an unsupported type such as a palette
    // picture. A file without IHDR fails the size test below.
    int channels = colourType == 6 ? 4 : colourType == 2 ? 3 : colourType == 0 ? 1 : colourType == 4 ? 2 : 0;
    if (channels == 0 || width <= 0 || height <= 0) throw std::runtime_error("unsupported PNG colour type");
    size_t stride = size_t(width) * size_t(channels);
    std::vector<uint8_t> raw((stride + 1) * size_t(height));
    uLongf rawSize = uLongf(raw.size());
    // A stream that ends early can still unpack without error, so the length must match as well.
    if (uncompress(raw.data(), &rawSize, packed.data(), uLong(packed.size())) != Z_OK ||
        rawSize != raw.size()) {
        throw std::runtime_error("PNG data is damaged");
    }
    Image image(width, height);
    std::vector<uint8_t> prevRow(stride, 0), row(stride);
    for (int y = 0; y < height; ++y) {
        const uint8_t* line = &raw[(stride + 1) * size_t(y)];
        int filter = line[0];
        for (size_t i = 0; i < stride; ++i) {
            // Prediction uses bytes already restored, not the filtered ones, so rows and bytes
            // must be handled in order.
            int a = i >= size_t(channels) ? row[i - channels] : 0, b = prevRow[i];
            int c = i >= size_t(channels) ? prevRow[i - channels] : 0;
            int predict = filter == 0   ? 0
                          : filter == 1 ? a
                          : filter == 2 ? b
                          : filter == 3 ? (a + b) / 2
                                        : Paeth(a, b, c);
            // The cast wraps and so undoes the encoder's subtraction: 5 predicted as 10 is stored
            // as 251, and 251 + 10 = 261 becomes 5.
            row[i] = uint8_t(line[1 + i] + predict);
        }
        for (int x = 0; x < width; ++x) {
            const uint8_t* s = &row[size_t(x) * size_t(channels)];
            uint8_t* d = image.At(x, y);
            if (channels >= 3) {
                d[0] = s[0], d[1] = s[1], d[2] = s[2];
                d[3] = channels == 4 ? s[3] : 255;
            } else {
                d[0] = d[1] = d[2] = s[0];
                d[3] = channels == 2 ? s[1] : 255;
            }
        }
        prevRow.swap(row);
    }
    return image;
}

std::vector<uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::string temporary = path + ".part";
    {
        // The inner scope closes the stream before the file is renamed.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out) throw std::runtime_error("cannot write " + path);
    }
    std::filesystem::rename(temporary, path);
}

void WriteText(const std::string& path, const std::string& text) {
    WriteFile(path, std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace Bake
