/*
 * Turns encoded bytes or a file into a clip, opening a decoder once to check the stream and read
 * its size, rate and length. The encoded bytes are kept, since playback decodes them again.
 */
#include "engine/video/VideoClip.h"

#include <fstream>
#include <iterator>

#include "engine/video/VideoDecoder.h"

namespace Engine {

std::shared_ptr<VideoClip> VideoClip::FromBytes(std::vector<uint8_t> bytes, std::string name,
                                                std::string* error) {
    auto clip = std::make_shared<VideoClip>();
    clip->_name = std::move(name);
    clip->_bytes = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
    // The decoder gets a span, so the bytes must already rest in the clip.
    VideoDecoder decoder(*clip->_bytes);
    if (!decoder.Open(error)) return nullptr;
    const th_info& info = decoder.Info();
    clip->_width = int(info.pic_width);
    clip->_height = int(info.pic_height);
    // A rate of 30000/1001 gives about 29.97; a zero denominator gives 0, which is refused below.
    clip->_frameRate = info.fps_denominator ? double(info.fps_numerator) / double(info.fps_denominator) : 0;
    clip->_frameCount = decoder.CountFrames();
    if (clip->_frameRate <= 0) {
        if (error) *error = "no frame rate";
        return nullptr;
    }
    return clip;
}

std::shared_ptr<VideoClip> VideoClip::FromFile(const std::string& path, std::string* error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        if (error) *error = "cannot open " + path;
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // "movies/intro.ogv" becomes "intro". Without a slash, npos + 1 wraps to 0 and keeps the whole
    // string.
    std::string name = path.substr(path.find_last_of('/') + 1);
    name = name.substr(0, name.find_last_of('.'));
    std::string reason;
    auto clip = FromBytes(std::move(bytes), name, &reason);
    if (!clip && error) *error = path + ": " + reason;
    return clip;
}

}  // namespace Engine
