/*
 * These tests bake clips to Ogg Theora and decode them again with libtheora, so size, frame count
 * and brightness are judged from the real stream. Looping is checked on single drawn frames,
 * without encoding. The last test runs the whole baker over a content folder twice and more,
 * changing sources in between to see what is baked, skipped, removed or reported.
 */
#include "Clip.h"

#include <gmock/gmock.h>
#include <ogg/ogg.h>
#include <theora/theoradec.h>

#include <cstring>

#include "BakeFixture.h"
#include "Baker.h"
#include "Image.h"

using namespace Bake;

namespace {

struct Decoded {
    int width = 0, height = 0, frames = 0;
    // Stays -1 when no frame could be decoded.
    int firstLuma = -1;  ///< Luma of the first frame's centre.
};

// The whole file goes into the sync buffer at once, so the page loop ends when no complete page is
// left. Pages lead to packets, and packets first feed the header parser, then the decoder.
Decoded Decode(const std::vector<uint8_t>& bytes) {
    Decoded out;
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    char* buffer = ogg_sync_buffer(&sync, long(bytes.size()));
    std::memcpy(buffer, bytes.data(), bytes.size());
    ogg_sync_wrote(&sync, long(bytes.size()));
    ogg_stream_state stream;
    bool streamReady = false;
    th_info info;
    th_comment comment;
    th_setup_info* setup = nullptr;
    th_dec_ctx* decoder = nullptr;
    th_info_init(&info);
    th_comment_init(&comment);
    ogg_page page;
    while (ogg_sync_pageout(&sync, &page) == 1) {
        if (!streamReady) {
            // The stream takes its serial number from the first page, so the file is expected to
            // hold a single logical stream.
            ogg_stream_init(&stream, ogg_page_serialno(&page));
            streamReady = true;
        }
        ogg_stream_pagein(&stream, &page);
        ogg_packet packet;
        while (ogg_stream_packetout(&stream, &packet) == 1) {
            if (!decoder) {
                // Header packets give a positive result and errors a negative one; both move on to
                // the next packet. Zero means the headers are complete and this packet is already
                // picture data.
                if (th_decode_headerin(&info, &comment, &setup, &packet) != 0) continue;
                // The first picture packet ends the headers and still has to be decoded.
                decoder = th_decode_alloc(&info, setup);
                out.width = int(info.pic_width), out.height = int(info.pic_height);
            }
            // Only a result of 0 counts as a frame: libtheora reports a repeated frame with a
            // positive code, which would leave the count short.
            if (th_decode_packetin(decoder, &packet, nullptr) == 0) {
                if (out.frames++ == 0) {
                    th_ycbcr_buffer ycbcr;
                    th_decode_ycbcr_out(decoder, ycbcr);
                    // Plane 0 is luma. Rows are stepped by the stride, not the width, since they
                    // can be padded; for 64x40 this reads row 20, column 32.
                    out.firstLuma = ycbcr[0].data[(out.height / 2) * ycbcr[0].stride + out.width / 2];
                }
            }
        }
    }
    if (decoder) th_decode_free(decoder);
    th_setup_free(setup);
    th_comment_clear(&comment);
    th_info_clear(&info);
    // The stream state is initialised only once a page has been seen, so it must not be cleared
    // otherwise.
    if (streamReady) ogg_stream_clear(&stream);
    ogg_sync_clear(&sync);
    return out;
}

class ClipTest : public BakeFixture {};

TEST_F(ClipTest, EncodesEveryFrameAtItsSizeAndRepeatsExactly) {
    // A white fill fading to black: the first frame is bright, the clip is 0.5 s at 12 frames a second.
    std::string path =
        Write("content/video/c.clip.yaml",
              "size: [64, 40]\nfps: 12\nseconds: 0.5\nlayers:\n"
              "  - fill: {color: \"#ffffff\", opacity: [[0, 1], [0.5, 0]]}\n"
              "  - embers: {count: 4, seed: 2}\n"
              "  - pixels: art/dot\n    animation: spin\n    scale: 2\n    x: [[0, -8], [0.5, 70]]\n");
    Write("content/art/dot.pixels.yaml",
          "size: [1, 1]\nframes:\n  a: r\n  b: b\nanimations:\n  spin: {frames: [a, b], fps: 4}\n");
    ClipResult first = BakeClip(path, Content(), Path("scratch"));
    // A clip is rebaked when a figure it draws, or the palette, changes.
    EXPECT_THAT(first.inputs, ::testing::IsSupersetOf({path, Content() + "/art/dot.pixels.yaml",
                                                       Content() + "/art/palette.yaml"}));
    Decoded decoded = Decode(first.ogv);
    EXPECT_EQ(decoded.width, 64);
    EXPECT_EQ(decoded.height, 40);
    // 0.5 s at 12 frames a second gives 6 frames.
    EXPECT_EQ(decoded.frames, 6);
    // White has a luma of about 235 in Theora's video range, so 200 leaves room for compression
    // loss and the embers.
    EXPECT_GT(decoded.firstLuma, 200);
    // Baking again must give the same bytes, so nothing that varies between runs, such as a random
    // stream serial, may enter the output.
    EXPECT_EQ(BakeClip(path, Content(), Path("scratch")).ogv, first.ogv);
}

TEST_F(ClipTest, LoopingFogMeetsItsFirstFrame) {
    std::string path = Write("content/video/l.clip.yaml",
                             "size: [32, 32]\nfps: 10\nseconds: 1\nloop: true\nlayers:\n"
                             "  - fog: {color: \"#ffffff\", opacity: 1, scale: 8, speed: [13, 5]}\n"
                             "  - embers: {count: 6, seed: 3, rise: 2}\n");
    Image start = DrawClipFrame(path, Content(), Path("scratch"), 0);
    // Ten frames at 10 a second last 1 s, so frames 0 to 9 make the loop and frame 10 must equal
    // frame 0.
    Image end = DrawClipFrame(path, Content(), Path("scratch"), 10);  // one frame past the last
    Image middle = DrawClipFrame(path, Content(), Path("scratch"), 5);
    EXPECT_EQ(end.pixels, start.pixels);
    // Without this check, a picture that never moves would pass as a perfect loop.
    EXPECT_NE(middle.pixels, start.pixels);
}

TEST_F(ClipTest, BakerSkipsWhatIsUpToDateAndReportsBrokenSources) {
    Write("content/art/a.pixels.yaml", "size: [1, 1]\nframes:\n  a: r\n");
    Write("content/audio/s.sfx.yaml", "wave: sine\nenvelope: {attack: 0.01, decay: 0.01, release: 0.01}\n");
    Write("content/scenes/menu.yaml", "name: Menu\n");  // not art: left alone
    BakeOptions options{Content(), Baked(), 2, false, ""};
    BakeReport report = BakeAll(options);
    // The two are the pixel grid and the sound; the palette and the scene count as neither baked
    // nor failed.
    EXPECT_EQ(report.baked, 2);
    EXPECT_TRUE(report.errors.empty());
    EXPECT_TRUE(std::filesystem::exists(Baked() + "/art/a.png"));
    EXPECT_TRUE(std::filesystem::exists(Baked() + "/art/a.sprites.yaml"));
    EXPECT_TRUE(std::filesystem::exists(Baked() + "/audio/s.wav"));
    EXPECT_FALSE(std::filesystem::exists(Baked() + "/scenes"));
    EXPECT_EQ(BakeAll(options).skipped, 2);
    // A newer palette makes every grid stale; a broken grid is reported by its file.
    auto later = std::filesystem::last_write_time(Baked() + "/art/a.png") + std::chrono::seconds(5);
    // Setting the time forward makes the palette newer than the baked image without sleeping,
    // whatever the file system's time resolution within those seconds.
    std::filesystem::last_write_time(Content() + "/art/palette.yaml", later);
    Write("content/art/broken.pixels.yaml", "size: [1, 1]\nframes:\n  a: Q\n");
    // A deleted source takes its baked files with it.
    std::filesystem::remove(Content() + "/audio/s.sfx.yaml");
    report = BakeAll(options);
    // Only a.pixels.yaml is baked again: the broken grid counts as an error, and the sound's
    // source is gone. One bad source does not stop the others.
    EXPECT_EQ(report.baked, 1);
    EXPECT_EQ(report.removed, 1);
    EXPECT_FALSE(std::filesystem::exists(Baked() + "/audio/s.wav"));
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_THAT(report.errors[0], ::testing::HasSubstr("broken.pixels.yaml"));
}

}  // namespace
