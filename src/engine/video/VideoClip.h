#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

/// A video asset: an Ogg Theora file kept encoded in memory, with what its headers say.
class VideoClip {
public:
    /// Null with a reason in `error` when the bytes hold no readable Theora stream.
    static std::shared_ptr<VideoClip> FromBytes(std::vector<uint8_t> bytes, std::string name,
                                                std::string* error = nullptr);
    static std::shared_ptr<VideoClip> FromFile(const std::string& path, std::string* error = nullptr);

    const std::string& Name() const { return _name; }
    /// Size of the shown picture in pixels.
    int Width() const { return _width; }
    int Height() const { return _height; }
    double FrameRate() const { return _frameRate; }
    int64_t FrameCount() const { return _frameCount; }
    /// Seconds.
    double Length() const { return _frameRate > 0 ? double(_frameCount) / _frameRate : 0; }
    const std::vector<uint8_t>& Bytes() const { return *_bytes; }

private:
    std::string _name;
    std::shared_ptr<const std::vector<uint8_t>> _bytes;
    int _width = 0;
    int _height = 0;
    double _frameRate = 0;
    int64_t _frameCount = 0;
};

}  // namespace Engine
