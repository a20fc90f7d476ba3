/*
 * EncodeTinyClip works wholly in memory. It turns each colour into three flat YCbCr planes, gives
 * them to the Theora encoder and packs the resulting packets into Ogg pages, which AppendPage
 * copies to the returned bytes. The header packets must be written before the first frame goes in.
 * The encoder and stream state is freed before returning, so the caller owns nothing but the
 * vector.
 */
#pragma once
// Encodes a small Ogg Theora clip of flat-coloured frames, for tests.
#include <theora/theoraenc.h>

#include <array>
#include <cmath>
#include <cstring>
#include <vector>

struct Rgb {
    int r, g, b;
};

struct TinyClipFrames {
    int width = 60, height = 40;  ///< The picture; the coded frame is padded to multiples of 16.
    int fps = 10;
    // One colour per frame, channels 0 to 255. Five of them at 10 fps make a clip of 0.5 seconds.
    std::vector<Rgb> frames;
};

// Both are even, so the offset falls on whole chroma samples, which cover 2 x 2 pixels each.
constexpr uint32_t PictureLeft = 2, PictureTop = 4;

inline void AppendPage(std::vector<uint8_t>& out, const ogg_page& page) {
    // The page points into memory of the Ogg stream that later calls reuse, so its bytes are
    // copied at once.
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

inline std::vector<uint8_t> EncodeTinyClip(const TinyClipFrames& clip) {
    th_info info;
    th_info_init(&info);
    // The picture sits off the coded frame's corner, as the decoder must crop it.
    info.frame_width = uint32_t((clip.width + PictureLeft + 15) & ~15);
    // Adding 15 and clearing the low four bits rounds up to a multiple of 16: 40 + 4 = 44 becomes
    // 48, and across, 60 + 2 = 62 becomes 64.
    info.frame_height = uint32_t((clip.height + PictureTop + 15) & ~15);
    info.pic_width = uint32_t(clip.width);
    info.pic_height = uint32_t(clip.height);
    info.pic_x = PictureLeft;
    info.pic_y = PictureTop;
    info.fps_numerator = uint32_t(clip.fps);
    info.fps_denominator = 1;
    info.pixel_fmt = TH_PF_420;
    // The top of Theora's quality scale, to keep decoded colours close to the ones put in.
    info.quality = 63;
    th_enc_ctx* encoder = th_encode_alloc(&info);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 7);
    std::vector<uint8_t> out;
    th_comment comment;
    th_comment_init(&comment);
    ogg_packet packet;
    ogg_page page;
    while (th_encode_flushheader(encoder, &comment, &packet) > 0) ogg_stream_packetin(&stream, &packet);
    while (ogg_stream_flush(&stream, &page)) AppendPage(out, page);

    int w = int(info.frame_width), h = int(info.frame_height);
    // Luma has one sample per pixel, chroma one per 2 x 2 block: 3072 and 768 bytes for a 64 x 48
    // frame. Multiples of 16 halve without a remainder.
    std::vector<uint8_t> planes[3] = {std::vector<uint8_t>(size_t(w * h)),
                                      std::vector<uint8_t>(size_t(w * h / 4)),
                                      std::vector<uint8_t>(size_t(w * h / 4))};
    for (size_t i = 0; i < clip.frames.size(); ++i) {
        auto [r, g, b] = clip.frames[i];
        // Rec. 601, video range.
        int y = int(std::lround(16 + (65.738 * r + 129.057 * g + 25.064 * b) / 256));
        // The weights in each chroma formula add up to zero, so a grey such as 235, 235, 235 gives
        // exactly 128, which is no colour.
        int cb = int(std::lround(128 + (-37.945 * r - 74.494 * g + 112.439 * b) / 256));
        int cr = int(std::lround(128 + (112.439 * r - 94.154 * g - 18.285 * b) / 256));
        std::memset(planes[0].data(), y, planes[0].size());
        std::memset(planes[1].data(), cb, planes[1].size());
        std::memset(planes[2].data(), cr, planes[2].size());
        th_ycbcr_buffer buffer;
        for (int p = 0; p < 3; ++p) {
            buffer[p].width = p ? w / 2 : w;
            buffer[p].height = p ? h / 2 : h;
            buffer[p].stride = buffer[p].width;
            buffer[p].data = planes[p].data();
        }
        th_encode_ycbcr_in(encoder, buffer);
        // The flag is true for the last frame only and marks the end of the stream. Inside the
        // loop just the full pages are written; the flush after it writes the remainder.
        while (th_encode_packetout(encoder, i + 1 == clip.frames.size(), &packet) > 0)
            ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page)) AppendPage(out, page);
    }
    while (ogg_stream_flush(&stream, &page)) AppendPage(out, page);
    ogg_stream_clear(&stream);
    th_comment_clear(&comment);
    th_encode_free(encoder);
    th_info_clear(&info);
    return out;
}
