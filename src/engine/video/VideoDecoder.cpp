/*
 * Decodes a Theora stream held in memory, one frame at a time. Bytes pass in chunks through the
 * Ogg sync layer to become pages, the pages of the chosen stream become packets, and the packets
 * become pictures. Open has to succeed before Next or CountFrames is called, because both use the
 * decoder it allocates. Next moves forward only; going back takes a new object. The caller keeps
 * the bytes alive, as just a span is stored.
 */
#include "engine/video/VideoDecoder.h"

#include <algorithm>
#include <cstring>

namespace Engine {

namespace {

constexpr size_t FeedBytes = 16384;
constexpr int HeaderCount = 3;

/// Rec. 601 video range in 8.8 fixed point, by table.
struct Conversion {
    int luma[256], redCr[256], greenCb[256], greenCr[256], blueCb[256];
    uint8_t clamp[1024];  ///< Saturates (value >> 8) from -384 to 639.
};
constexpr int ClampOffset = 384;

const Conversion& Tables() {
    static const Conversion table = [] {
        Conversion t;
        for (int i = 0; i < 256; ++i) {
            // The 128 is half of 256, so the later shift by 8 rounds to nearest. Luma 16 gives 128
            // >> 8 = 0 and luma 235 gives 65390 >> 8 = 255.
            t.luma[i] = 298 * (i - 16) + 128;
            t.redCr[i] = 409 * (i - 128);
            t.greenCb[i] = 100 * (i - 128);
            t.greenCr[i] = 208 * (i - 128);
            t.blueCb[i] = 516 * (i - 128);
        }
        // Blue has the widest swing, from -277 to 534 after the shift, so the 1024 entries cover
        // what the sums can reach.
        for (int i = 0; i < 1024; ++i) t.clamp[i] = uint8_t(std::clamp(i - ClampOffset, 0, 255));
        return t;
    }();
    return table;
}

}  // namespace

VideoDecoder::VideoDecoder(std::span<const uint8_t> bytes) : _bytes(bytes) {
    ogg_sync_init(&_sync);
    th_info_init(&_info);
    th_comment_init(&_comment);
}

VideoDecoder::~VideoDecoder() {
    if (_decoder) th_decode_free(_decoder);
    if (_setup) th_setup_free(_setup);
    // Cleared just when Open adopted a stream; before that _stream owns nothing.
    if (_haveStream) ogg_stream_clear(&_stream);
    th_comment_clear(&_comment);
    th_info_clear(&_info);
    ogg_sync_clear(&_sync);
}

// The page points into the buffers of _sync, so use it before the next call.
bool VideoDecoder::NextPage(ogg_page& page) {
    while (ogg_sync_pageout(&_sync, &page) != 1) {
        if (_fed >= _bytes.size()) return false;
        // The last chunk is shorter: 40000 bytes go in as 16384, 16384 and 7232.
        size_t count = std::min(FeedBytes, _bytes.size() - _fed);
        char* buffer = ogg_sync_buffer(&_sync, long(count));
        std::memcpy(buffer, _bytes.data() + _fed, count);
        ogg_sync_wrote(&_sync, long(count));
        _fed += count;
    }
    return true;
}

bool VideoDecoder::NextPacket(ogg_packet& packet) {
    for (;;) {
        int result = ogg_stream_packetout(&_stream, &packet);
        if (result == 1) return true;
        if (result < 0) continue;  // a gap in the data: take what follows
        ogg_page page;
        // Skips pages of other streams in the file, such as sound.
        do {
            if (!NextPage(page)) return false;
        } while (ogg_page_serialno(&page) != _stream.serialno);
        ogg_stream_pagein(&_stream, &page);
    }
}

bool VideoDecoder::Open(std::string* error) {
    auto fail = [&](const char* reason) {
        if (error) *error = reason;
        return false;
    };
    ogg_page page;
    int headers = 0;
    // The first pages begin the streams; the Theora one answers to the header reader.
    while (!_haveStream) {
        if (!NextPage(page)) return fail("no Theora stream");
        // Ogg puts the opening pages of the streams first, so any other page ends the search.
        if (!ogg_page_bos(&page)) return fail("no Theora stream");
        ogg_stream_state candidate;
        ogg_stream_init(&candidate, ogg_page_serialno(&page));
        ogg_stream_pagein(&candidate, &page);
        ogg_packet packet;
        if (ogg_stream_packetout(&candidate, &packet) == 1 &&
            th_decode_headerin(&_info, &_comment, &_setup, &packet) > 0) {
            // The plain copy hands the candidate's buffers to _stream, so the candidate must not
            // be cleared on this path.
            _stream = candidate;
            _haveStream = true;
            headers = 1;
        } else {
            ogg_stream_clear(&candidate);
        }
    }
    while (headers < HeaderCount) {
        ogg_packet packet;
        if (!NextPacket(packet)) return fail("the stream ends inside its headers");
        if (th_decode_headerin(&_info, &_comment, &_setup, &packet) <= 0) return fail("damaged headers");
        ++headers;
    }
    _decoder = th_decode_alloc(&_info, _setup);
    if (!_decoder) return fail("unsupported stream parameters");
    if (_info.pic_width == 0 || _info.pic_height == 0) return fail("empty picture");
    return true;
}

// A repeated frame leaves _picture as it was but still raises the count, which keeps frame numbers
// in step with time.
bool VideoDecoder::Next() {
    ogg_packet packet;
    for (;;) {
        if (!NextPacket(packet)) return false;
        ogg_int64_t position = 0;
        int result = th_decode_packetin(_decoder, &packet, &position);
        if (result == 0) {
            // Fills in pointers to the decoder's own planes without copying pixels, so they have
            // to be read before the next packet is decoded.
            th_decode_ycbcr_out(_decoder, _picture);
            _havePicture = true;
        } else if (result != TH_DUPFRAME) {
            continue;  // a damaged packet shows nothing new and takes no time
        }
        ++_framesRead;
        return true;
    }
}

int64_t VideoDecoder::CountFrames() {
    // A separate sync state leaves the read position of Next untouched.
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    char* buffer = ogg_sync_buffer(&sync, long(_bytes.size()));
    std::memcpy(buffer, _bytes.data(), _bytes.size());
    ogg_sync_wrote(&sync, long(_bytes.size()));
    ogg_page page;
    ogg_int64_t last = -1;
    while (ogg_sync_pageout(&sync, &page) == 1)
        if (ogg_page_serialno(&page) == _stream.serialno && ogg_page_granulepos(&page) >= 0)
            last = ogg_page_granulepos(&page);
    ogg_sync_clear(&sync);
    // Frame indices start at 0, hence the + 1: a last index of 299 means 300 frames.
    return last < 0 ? 0 : int64_t(th_granule_frame(_decoder, last)) + 1;
}

void VideoDecoder::ToRgba(std::vector<uint8_t>& out) const {
    int width = int(_info.pic_width), height = int(_info.pic_height);
    out.resize(size_t(width) * size_t(height) * 4);
    if (!_havePicture) {
        std::fill(out.begin(), out.end(), uint8_t(0));
        return;
    }
    const Conversion& table = Tables();
    // Chroma planes are halved across in 4:2:0 and 4:2:2, and halved down in 4:2:0 alone. In
    // 4:2:0, pixel (5, 3) reads chroma sample (2, 1).
    int shiftX = _info.pixel_fmt == TH_PF_444 ? 0 : 1;
    int shiftY = _info.pixel_fmt == TH_PF_420 ? 1 : 0;
    // The planes hold the whole coded frame, and the shown picture may begin inside it.
    int left = int(_info.pic_x), top = int(_info.pic_y);
    uint8_t* pixel = out.data();
    for (int y = top; y < top + height; ++y) {
        const uint8_t* luma = _picture[0].data + ptrdiff_t(y) * _picture[0].stride;
        const uint8_t* cb = _picture[1].data + ptrdiff_t(y >> shiftY) * _picture[1].stride;
        const uint8_t* cr = _picture[2].data + ptrdiff_t(y >> shiftY) * _picture[2].stride;
        for (int x = left; x < left + width; ++x) {
            int c = table.luma[luma[x]];
            int d = cb[x >> shiftX], e = cr[x >> shiftX];
            // Moving the base lets negative values index the table directly.
            const uint8_t* clamp = table.clamp + ClampOffset;
            uint32_t r = clamp[(c + table.redCr[e]) >> 8];
            uint32_t g = clamp[(c - table.greenCb[d] - table.greenCr[e]) >> 8];
            uint32_t b = clamp[(c + table.blueCb[d]) >> 8];
            uint32_t rgba = r | g << 8 | b << 16 | 0xFF000000u;  // bytes R, G, B, A on little-endian machines
            std::memcpy(pixel, &rgba, 4);
            pixel += 4;
        }
    }
}

}  // namespace Engine
