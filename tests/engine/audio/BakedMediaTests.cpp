/*
 * Derives an asset key from the path of each baked sound or video and loads it through Assets
 * under that key. A sound is checked for length and channel count; a video goes further and is
 * played by a VideoPlayer while the world is stepped frame by frame past its end.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/data/Assets.h"
#include "engine/data/Content.h"
#include "engine/scene/World.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "engine/video/VideoTypes.h"

using namespace Engine;

namespace {

// Every sound and clip that the build bakes loads by its key and plays to its end.
TEST(BakedMediaTest, EveryBakedSoundAndClipLoadsByKey) {
    RegisterAudioTypes();
    RegisterVideoTypes();
    World::Shutdown();
    World::Get().LoadSceneNow("Test");
    auto root = Content::BakedRoot();
    int sounds = 0, clips = 0;
    for (auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        auto relative = std::filesystem::relative(entry.path(), root);
        // The key drops the extension and uses forward slashes: audio/hit.wav under the root gives
        // "audio/hit".
        std::string key = (relative.parent_path() / relative.stem()).generic_string();
        if (entry.path().extension() == ".wav") {
            auto clip = Assets::Load<AudioClip>(key);
            ASSERT_TRUE(clip) << key;
            EXPECT_GT(clip->Length(), 0) << key;
            // The marker is looked up in the source content, not in the baked folder.
            bool music = std::filesystem::exists(Content::Root() / (key + ".music.yaml"));
            EXPECT_EQ(clip->Channels(), music ? 2 : 1) << key << ": music is stereo, sounds are mono";
            ++sounds;
        } else if (entry.path().extension() == ".ogv") {
            auto clip = Assets::Load<VideoClip>(key);
            ASSERT_TRUE(clip) << key;
            auto& player = World::Get().CreateObject(key).AddComponent<VideoPlayer>();
            int ends = 0;
            player.LoopPointReached().Add([&](Ref<VideoPlayer>) { ++ends; });
            player.SetClip(clip);
            player.Play();
            // A world frame lasts 1/60 s. The cast rounds down, so two more frames carry the
            // player past the end: 1.51 s gives 90 + 2 = 92.
            int frames = int(clip->Length() * 60) + 2;
            for (int i = 0; i < frames; ++i) World::Get().Frame();
            EXPECT_EQ(ends, 1) << key;
            EXPECT_EQ(player.Frame() + 1, clip->FrameCount()) << key << ": every frame decodes";
            ++clips;
        }
    }
    // Without these two checks an empty folder would pass, since the loop would assert nothing.
    EXPECT_GT(sounds, 0) << "nothing baked under " << root;
    EXPECT_GT(clips, 0) << "nothing baked under " << root;
    EXPECT_THROW(Assets::Load<AudioClip>("audio/none"), MissingAsset);
    World::Shutdown();
}

}  // namespace
