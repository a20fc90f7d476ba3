/*
 * Encodes frames with libtheora and wraps the packets in Ogg pages that collect in `_bytes`. The
 * constructor writes the stream headers, so the buffer already holds data before the first frame.
 * Each Add converts one RGBA frame to planar YCbCr, encodes it and moves the finished pages out
 * through Drain. The stream is complete only after an Add with `last` set, as that call ends the
 * stream and flushes the remaining page.
 */
#include "TheoraWriter.h"

#include <ogg/ogg.h>
#include <theora/theoraenc.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Bake {

// Keeps the Ogg and Theora types out of the header. The planes live here so that their memory is
// reused from frame to frame.
struct TheoraWriter::State {
    th_enc_ctx* encoder = nullptr;
    ogg_stream_state stream{};
    std::vector<uint8_t> y, cb, cr;
    int frameWidth = 0, frameHeight = 0;
};

TheoraWriter::TheoraWriter(int width, int height, int fps, int quality, uint32_t serial)
    : _state(std::make_unique<State>()), _width(width), _height(height) {
    th_info info;
    th_info_init(&info);
    // Theora codes whole 16-pixel blocks; the picture is the visible part.
    info.frame_width = uint32_t((width + 15) & ~15);
    // Rounds up to a multiple of 16: 100 becomes 112, and 112 stays.
    info.frame_height = uint32_t((height + 15) & ~15);
    info.pic_width = uint32_t(width);
    info.pic_height = uint32_t(height);
    info.pic_x = 0;
    info.pic_y = 0;
    info.fps_numerator = uint32_t(fps);
    info.fps_denominator = 1;
    info.aspect_numerator = 1;
    info.aspect_denominator = 1;
    info.colorspace = TH_CS_UNSPECIFIED;
    info.pixel_fmt = TH_PF_420;
    info.target_bitrate = 0;
    // Quality steers the encoder because the target bitrate is 0.
    info.quality = std::clamp(quality, 0, 63);
    info.keyframe_granule_shift = 6;
    _state->encoder = th_encode_alloc(&info);
    th_info_clear(&info);
    if (!_state->encoder) throw std::runtime_error("Theora refused the clip settings");
    _state->frameWidth = (width + 15) & ~15;
    _state->frameHeight = (height + 15) & ~15;
    ogg_stream_init(&_state->stream, int(serial));

    th_comment comment;
    th_comment_init(&comment);
    ogg_packet packet;
    bool first = true;
    while (th_encode_flushheader(_state->encoder, &comment, &packet) > 0) {
        ogg_stream_packetin(&_state->stream, &packet);
        // The identification header must sit alone on the first page.
        if (first) Drain(true);
        first = false;
    }
    th_comment_clear(&comment);
    // Ends the header pages here, so that the first video packet begins on a fresh page.
    Drain(true);
}

TheoraWriter::~TheoraWriter() {
    if (_state->encoder) th_encode_free(_state->encoder);
    ogg_stream_clear(&_state->stream);
}

// Without `flush`, libogg yields a page only once enough data has gathered. A page points into the
// stream's own buffers, so it is copied before the next call.
void TheoraWriter::Drain(bool flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(&_state->stream, &page) : ogg_stream_pageout(&_state->stream, &page)) {
        _bytes.insert(_bytes.end(), page.header, page.header + page.header_len);
        _bytes.insert(_bytes.end(), page.body, page.body + page.body_len);
    }
}

void TheoraWriter::Add(const Image& frame, bool last) {
    if (frame.width != _width || frame.height != _height)
        throw std::runtime_error("clip frame has the wrong size");
    State& s = *_state;
    int fw = s.frameWidth, fh = s.frameHeight, cw = fw / 2, ch = fh / 2;
    // Luma beyond the picture edge stays at 16, which is black in studio range.
    s.y.assign(size_t(fw) * size_t(fh), 16);
    s.cb.assign(size_t(cw) * size_t(ch), 128);
    s.cr.assign(size_t(cw) * size_t(ch), 128);
    auto clampByte = [](float v) { return uint8_t(std::clamp(std::lround(v), 0L, 255L)); };
    // BT.601 studio range, as Theora expects.
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) {
            const uint8_t* p = frame.At(x, y);
            s.y[size_t(y) * size_t(fw) + size_t(x)] =
                clampByte(16 + 0.257f * p[0] + 0.504f * p[1] + 0.098f * p[2]);
        }
    for (int y = 0; y < ch; ++y)
        for (int x = 0; x < cw; ++x) {
            float r = 0, g = 0, b = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    // Chroma has half the resolution, each sample averaging a 2x2 block. Clamping
                    // to the last row and column repeats edge pixels, for odd sizes and for the
                    // padding up to the full frame.
                    int px = std::min(x * 2 + dx, _width - 1), py = std::min(y * 2 + dy, _height - 1);
                    const uint8_t* p = frame.At(px, py);
                    r += p[0], g += p[1], b += p[2];
                }
            r /= 4, g /= 4, b /= 4;
            // The weights in each chroma row sum to 0, so greys give exactly 128.
            s.cb[size_t(y) * size_t(cw) + size_t(x)] = clampByte(128 - 0.148f * r - 0.291f * g + 0.439f * b);
            s.cr[size_t(y) * size_t(cw) + size_t(x)] = clampByte(128 + 0.439f * r - 0.368f * g - 0.071f * b);
        }
    th_ycbcr_buffer buffer;
    // Each plane is width, height, stride and data; rows are packed, so the stride equals the
    // width.
    buffer[0] = {fw, fh, fw, s.y.data()};
    buffer[1] = {cw, ch, cw, s.cb.data()};
    buffer[2] = {cw, ch, cw, s.cr.data()};
    if (th_encode_ycbcr_in(s.encoder, buffer) != 0) throw std::runtime_error("Theora refused a frame");
    ogg_packet packet;
    while (th_encode_packetout(s.encoder, last ? 1 : 0, &packet) > 0) ogg_stream_packetin(&s.stream, &packet);
    Drain(last);
}

}  // namespace Bake
