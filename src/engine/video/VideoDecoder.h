#pragma once
// Engine-internal: frame-by-frame decoding of an Ogg Theora stream.
#include <ogg/ogg.h>
#include <theora/theoradec.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Engine {

class VideoDecoder {
public:
    explicit VideoDecoder(std::span<const uint8_t> bytes);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    /// Reads the three headers; false with a reason when the stream cannot be decoded.
    bool Open(std::string* error);
    const th_info& Info() const { return _info; }
    /// Decodes the next frame (a repeated frame counts); false at the end of the stream.
    bool Next();
    /// Frames decoded so far.
    int64_t FramesRead() const { return _framesRead; }
    /// The current picture as RGBA rows from the top.
    void ToRgba(std::vector<uint8_t>& out) const;
    /// The number of frames, found from the last page's position (0 when unknown).
    int64_t CountFrames();

private:
    bool NextPacket(ogg_packet& packet);
    bool NextPage(ogg_page& page);

    std::span<const uint8_t> _bytes;
    size_t _fed = 0;
    ogg_sync_state _sync{};
    ogg_stream_state _stream{};
    bool _haveStream = false;
    th_info _info{};
    th_comment _comment{};
    th_setup_info* _setup = nullptr;
    th_dec_ctx* _decoder = nullptr;
    th_ycbcr_buffer _picture{};
    bool _havePicture = false;
    int64_t _framesRead = 0;
};

}  // namespace Engine
