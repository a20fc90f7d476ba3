/*
 * Plays a five-frame clip, encoded in memory, and checks its headers, timing, looping, time scale,
 * fitting and output to a renderer. Player builds an inactive object, so a test can finish its
 * settings before activating it, which starts playback unless that is turned off. World frames
 * move the clip on, six for each picture. Since each picture is one flat colour, its centre pixel
 * is enough to tell which one is showing.
 */
#include <gtest/gtest.h>

#include "TinyClip.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"

using namespace Engine;

namespace {

// Any two differ by far more than the tolerance in ExpectColour, so a wrong frame cannot pass for
// the right one.
const std::vector<Rgb> Colours = {{220, 30, 30}, {30, 200, 40}, {40, 40, 210}, {235, 235, 235}, {20, 20, 20}};

std::shared_ptr<VideoClip> FiveFrames() {
    std::string error;
    auto clip = VideoClip::FromBytes(EncodeTinyClip({.frames = Colours}), "tiny", &error);
    // An ASSERT cannot be used in a function that returns a value, so a failed clip is reported
    // here and returned as null.
    EXPECT_TRUE(clip) << error;
    return clip;
}

Rgb Centre(const VideoPlayer& player) {
    auto& pixels = player.Pixels();
    glm::ivec2 size = player.Size();
    // Four bytes per pixel, rows one after another. For 60 x 40 this is (20 * 60 + 30) * 4 = 4920.
    size_t at = (size_t(size.y / 2) * size_t(size.x) + size_t(size.x / 2)) * 4;
    return {pixels[at], pixels[at + 1], pixels[at + 2]};
}

void ExpectColour(const VideoPlayer& player, Rgb expected, const char* when) {
    Rgb got = Centre(player);
    // The colour has been through YCbCr rounding and lossy coding, so an exact match is not
    // expected.
    EXPECT_NEAR(got.r, expected.r, 12) << when;
    EXPECT_NEAR(got.g, expected.g, 12) << when;
    EXPECT_NEAR(got.b, expected.b, 12) << when;
}

struct VideoTest : ::testing::Test {
    void SetUp() override {
        World::Shutdown();
        World::Get().LoadSceneNow("Test");
    }
    void TearDown() override { World::Shutdown(); }

    struct Listener : Component {
        int ends = 0;
        void EndReached(Ref<VideoPlayer> player) {
            ++ends;
            // Read during the signal, since the player's time may have changed by the time the
            // test looks.
            lastTime = player->Time();
        }
        double lastTime = 0;
    };

    VideoPlayer& Player(std::shared_ptr<VideoClip> clip, bool loop) {
        auto& object = World::Get().CreateObject("screen");
        // Kept inactive so that play on awake cannot start before the clip, the looping and the
        // listener are in place.
        object.SetActive(false);
        auto& player = object.AddComponent<VideoPlayer>();
        player.SetClip(std::move(clip));
        player.SetLooping(loop);
        // Replaced on each call, so a test with two players would see only the second one's
        // listener.
        listener = &object.AddComponent<Listener>();
        player.LoopPointReached().Add(listener, &Listener::EndReached);
        return player;
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) World::Get().Frame();
    }
    Listener* listener = nullptr;
};

TEST_F(VideoTest, ClipHeadersGiveSizeRateAndLength) {
    auto clip = FiveFrames();
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Width(), 60);
    EXPECT_EQ(clip->Height(), 40);
    EXPECT_DOUBLE_EQ(clip->FrameRate(), 10);
    EXPECT_EQ(clip->FrameCount(), 5);
    EXPECT_DOUBLE_EQ(clip->Length(), 0.5);

    std::string error;
    // Starts with the Ogg page mark but holds no complete page, so recognising the mark alone is
    // not enough to accept it.
    EXPECT_FALSE(VideoClip::FromBytes({'O', 'g', 'g', 'S', 0, 1, 2}, "junk", &error));
    EXPECT_FALSE(error.empty());
    auto bytes = EncodeTinyClip({.frames = Colours});
    // The first page takes 70 bytes, 28 of page header and 42 of Theora's identification packet,
    // so 60 stops inside it.
    bytes.resize(60);
    EXPECT_FALSE(VideoClip::FromBytes(bytes, "cut", &error)) << "cut inside the headers";
}

TEST_F(VideoTest, PlaysFramesAtTheClipRateAndSignalsItsEndOnce) {
    auto& player = Player(FiveFrames(), false);
    player.GetObject().SetActive(true);
    ASSERT_TRUE(player.IsPlaying()) << "plays on awake";
    // At 60 logic frames a second each 10 fps frame shows for 6 logic frames.
    for (int shown = 0; shown < 5; ++shown) {
        EXPECT_EQ(player.Frame(), shown);
        ExpectColour(player, Colours[size_t(shown)], "while playing");
        Frames(6);
    }
    EXPECT_EQ(listener->ends, 1) << "the end comes after the last frame's time";
    EXPECT_DOUBLE_EQ(listener->lastTime, 0.5);
    EXPECT_FALSE(player.IsPlaying());
    ExpectColour(player, Colours.back(), "the last frame stays");
    // As long as the whole clip again, to show that a finished player does not signal a second
    // time.
    Frames(30);
    EXPECT_EQ(listener->ends, 1);
    player.Play();
    EXPECT_EQ(player.Frame(), 0) << "playing again starts over";
    Frames(30);
    EXPECT_EQ(listener->ends, 2);
}

TEST_F(VideoTest, LoopingStartsOverAfterEachEnd) {
    auto& player = Player(FiveFrames(), true);
    // Has to be set before activation, which would otherwise start playback.
    player.SetPlayOnAwake(false);
    player.GetObject().SetActive(true);
    EXPECT_FALSE(player.IsPrepared());
    int prepared = 0;
    player.PrepareCompleted().Add([&](Ref<VideoPlayer>) { ++prepared; });
    player.Prepare();
    // No world frame has run since Prepare, so preparing completes within the call.
    EXPECT_TRUE(player.IsPrepared());
    EXPECT_FALSE(player.IsPlaying());
    ExpectColour(player, Colours[0], "prepared shows the first frame");
    Frames(10);
    EXPECT_EQ(player.Frame(), 0) << "prepared is not playing";
    player.Play();
    // 5 pictures of 6 logic frames each: exactly one pass, which ends on frame 0 again.
    Frames(30);
    EXPECT_EQ(listener->ends, 1);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_EQ(player.Frame(), 0);
    ExpectColour(player, Colours[0], "started over");
    // Two more passes of 30 and then 7 logic frames. That brings the ends to 3, and 7 is one past
    // the 6 of frame 0, so frame 1 shows.
    Frames(6 * 5 * 2 + 7);
    EXPECT_EQ(listener->ends, 3);
    EXPECT_EQ(player.Frame(), 1);
    EXPECT_EQ(prepared, 1) << "looping does not prepare again";
    player.GetObject().SetActive(false);
    EXPECT_FALSE(player.IsPrepared()) << "hiding stops it";
}

TEST_F(VideoTest, TimeScaleSlowsThePicture) {
    auto& player = Player(FiveFrames(), false);
    player.GetObject().SetActive(true);
    Time::SetTimeScale(0.5f);
    // At half speed 12 logic frames count as 6, just enough to reach frame 1.
    Frames(12);
    EXPECT_EQ(player.Frame(), 1);
    Time::SetTimeScale(0);
    Frames(100);
    EXPECT_EQ(player.Frame(), 1);
    // The scale is static and outlives this test's world, so it is put back for the tests that
    // follow.
    Time::SetTimeScale(1);
}

TEST_F(VideoTest, AspectModesFitThePicture) {
    auto& player = Player(FiveFrames(), false);  // 60 x 40
    // The picture is 60 x 40, or 3 to 2. For an area of 300 x 100 the scales are 5 across and 2.5
    // down. FitInside takes the smaller, giving 150 x 100, and FitOutside the larger, giving 300 x
    // 200. FitVertically looks at the height alone, so it may be wider than the area: 10 x 80
    // gives 120 x 80.
    struct Case {
        VideoAspectRatio mode;
        glm::vec2 area, size;
    } cases[] = {
        {VideoAspectRatio::FitVertically, {300, 100}, {150, 100}},
        {VideoAspectRatio::FitVertically, {10, 80}, {120, 80}},
        {VideoAspectRatio::FitHorizontally, {300, 100}, {300, 200}},
        {VideoAspectRatio::FitInside, {300, 100}, {150, 100}},
        {VideoAspectRatio::FitOutside, {300, 100}, {300, 200}},
        {VideoAspectRatio::Stretch, {300, 100}, {300, 100}},
        {VideoAspectRatio::NoScaling, {300, 100}, {60, 40}},
    };
    for (auto& c : cases) {
        // The player stays inactive throughout; its clip alone gives the size to fit.
        player.SetAspectRatio(c.mode);
        EXPECT_EQ(player.FittedSize(c.area), c.size) << int(c.mode);
    }
}

TEST_F(VideoTest, TheTargetRendererShowsEachFrame) {
    auto& player = Player(FiveFrames(), false);
    auto& renderer = player.GetObject().AddComponent<SpriteRenderer>();
    player.SetTargetRenderer(renderer);
    player.GetObject().SetActive(true);
    // Made 1 x 1 on purpose: the size check below then shows that the player resizes it to the
    // picture.
    auto own = Texture::FromPixels({}, {1, 1});
    for (size_t shown = 0; shown < 3; ++shown) {
        // No world frame runs between this switch and the checks, so the new texture must receive
        // the current picture at once.
        if (shown == 2) player.SetTargetTexture(own);
        auto sprite = renderer.GetSprite();
        ASSERT_TRUE(sprite && sprite->texture);
        EXPECT_EQ(sprite->texture->Size(), glm::ivec2(60, 40));
        EXPECT_EQ(sprite->WorldSize(), glm::vec2(1.5f, 1)) << "fitted vertically: one unit tall";
        if (shown == 2) EXPECT_EQ(sprite->texture, own) << "a texture of the caller's takes the frames";
        auto& pixels = sprite->texture->Pixels();
        // The same centre pixel as in Centre, read here from the texture on the renderer instead
        // of from the player.
        size_t centre = size_t{20 * 60 + 30} * 4;
        EXPECT_NEAR(pixels[centre], Colours[shown].r, 12) << "frame " << shown;
        EXPECT_NEAR(pixels[centre + 1], Colours[shown].g, 12) << "frame " << shown;
        EXPECT_NEAR(pixels[centre + 2], Colours[shown].b, 12) << "frame " << shown;
        Frames(6);
    }
}

}  // namespace
