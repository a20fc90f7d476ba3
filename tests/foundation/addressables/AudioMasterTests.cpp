/*
 * Checks how stored volume preferences reach an audio mixer as decibels, which audio master stays
 * when several are made, and how a fixer routes audio sources to the master's groups. Each test
 * gets a fresh world, silent audio and a preference folder of its own process. Components are
 * built inside a world batch, so their fields are filled before the end of the batch wakes them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/host/Preferences.h"
#include "engine/scene/World.h"
#include "foundation/addressables/AudioFixer.h"
#include "foundation/addressables/AudioMaster.h"

using namespace Engine;
using Addressable::AudioFixer;
using Addressable::AudioMaster;

namespace {

/// A designer field of a component, set as content loading sets it.
template <class F, class T>
F& FieldOf(T& component, const char* key) {
    // The address comes from the type registry as a raw pointer and the cast is unchecked, so F
    // has to be exactly the type the field was declared with.
    return *static_cast<F*>(TypeRegistry::Of<T>().FindField(key)->Address(&component));
}

struct AudioMasterTest : ::testing::Test {
    std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("volumes-" + std::to_string(getpid()));

    void SetUp() override {
        World::Shutdown();
        World::Get().LoadSceneNow("Test");
        Audio::OpenSilent();
        // Set before Reload, so the preferences are read again with the variable pointing at the
        // temporary folder.
        setenv("MORVANTHEL_DATA_DIR", data.c_str(), 1);
        Preferences::Reload();
    }
    void TearDown() override {
        World::Shutdown();
        Audio::Close();
        std::filesystem::remove_all(data);
    }
    static void Store(const char* key, float volume) { Preferences::SetFloat(key, volume); }

    /// An audio master on a new object, woken with the given mixer.
    AudioMaster& Master(std::shared_ptr<AudioMixer> mixer) {
        // The batch holds back the wake step until EndBatch. Without it the master would wake
        // before its mixer is set. A master that removes itself is still valid on return, until
        // the next frame.
        World::Get().BeginBatch();
        auto& object = World::Get().CreateObject("audio");
        auto& master = object.AddComponent<AudioMaster>();
        FieldOf<std::shared_ptr<AudioMixer>>(master, "_mixer") = std::move(mixer);
        World::Get().EndBatch();
        return master;
    }
};

TEST_F(AudioMasterTest, StoredVolumesBecomeDecibels) {
    const float nan = std::nanf("");
    // Decibels are 20 * log10(volume), with the volume kept between 0.0001 and 1. So 0.5 gives
    // -6.02 and 0.1 gives -20, while 0, -3 and NaN end at the floor of -80 and infinity at 0. No
    // stored value counts as full volume, 0 dB.
    struct Case {
        std::optional<float> volume;
        float decibels;
    } cases[] = {
        {std::nullopt, 0}, {1, 0},
        {0.5f, -6.0206f},  {0.0001f, -80},
        {0.1f, -20},       {0, -80},
        {-3, -80},         {nan, -80},
        {-0.0f, -80},      {std::numeric_limits<float>::infinity(), 0},
    };
    auto mixer = std::make_shared<AudioMixer>();
    auto& master = Master(mixer);
    for (const char* key : {"MasterVolume", "BGMVolume", "SFXVolume"}) {
        for (auto& c : cases) {
            // Clears the value of the round before, so one key at most is stored and the other two
            // must read 0 dB.
            Preferences::DeleteAll();
            if (c.volume) Store(key, *c.volume);
            master.SetMixer();
            for (const char* other : {"MasterVolume", "BGMVolume", "SFXVolume"}) {
                float decibels = 99;
                ASSERT_TRUE(mixer->GetFloat(other, decibels));
                EXPECT_NEAR(decibels, other == std::string(key) ? c.decibels : 0.f, 1e-3)
                    << key << " stored as " << c.volume.value_or(-1) << ", read from " << other;
            }
        }
    }
    ASSERT_TRUE(master.MixerSFX());
    ASSERT_TRUE(master.MixerBGM());
    EXPECT_EQ(master.MixerSFX()->Path(), "Master/SFX");
    EXPECT_EQ(master.MixerBGM()->Path(), "Master/BGM");
}

TEST_F(AudioMasterTest, TheFirstMasterStaysAndLaterOnesRemoveThemselves) {
    Store("SFXVolume", 0.5f);
    auto firstMixer = std::make_shared<AudioMixer>();
    auto& first = Master(firstMixer);
    EXPECT_EQ(AudioMaster::Instance.Get(), &first);
    World::Get().LoadScene("Next");
    World::Get().Frame();
    ASSERT_TRUE(AudioMaster::Instance) << "kept across scene loads";

    // Differs from the 0.5 the first master woke with: 0.25 gives -12.04 dB, so the check below
    // shows that the second master read it.
    Store("SFXVolume", 0.25f);
    auto secondMixer = std::make_shared<AudioMixer>();
    auto& second = Master(secondMixer);
    // Taken before the frame, because the component is gone after it while the object lives on.
    auto& secondObject = second.GetObject();
    World::Get().Frame();
    EXPECT_EQ(AudioMaster::Instance.Get(), &first);
    EXPECT_EQ(secondObject.GetComponent<AudioMaster>(), nullptr) << "the newcomer removed its component";
    float decibels = 0;
    secondMixer->GetFloat("SFXVolume", decibels);
    EXPECT_NEAR(decibels, -12.04f, 0.01) << "its wake step still applied the volumes";
    World::Get().LoadScene("Third");
    World::Get().Frame();
    EXPECT_FALSE(secondObject.IsDestroyed()) << "its object survives scene loads too";
}

TEST_F(AudioMasterTest, AudioFixerRoutesSourcesToTheMastersGroups) {
    auto mixer = std::make_shared<AudioMixer>();
    auto& master = Master(mixer);
    auto before = mixer->Groups().front();  // the top group: neither of the two
    ASSERT_NE(before, master.MixerSFX());
    ASSERT_NE(before, master.MixerBGM());
    // Group 0 leads to the effects group and 1 to the music group; 7 matches neither, so the
    // source keeps the group it had.
    struct Case {
        int group;
        std::shared_ptr<AudioMixerGroup> expected;
    } cases[] = {{0, master.MixerSFX()}, {1, master.MixerBGM()}, {7, before}};
    for (auto& c : cases) {
        World::Get().BeginBatch();
        auto& object = World::Get().CreateObject("speaker");
        auto& source = object.AddComponent<AudioSource>();
        source.SetOutputAudioMixerGroup(before);
        auto& fixer = object.AddComponent<AudioFixer>();
        FieldOf<Ref<AudioSource>>(fixer, "_source") = source;
        FieldOf<AudioFixer::MixerGroups>(fixer, "_group") = AudioFixer::MixerGroups(c.group);
        World::Get().EndBatch();
        EXPECT_EQ(source.OutputAudioMixerGroup(), c.expected) << "group value " << c.group;
    }
}

TEST_F(AudioMasterTest, AudioFixerWithoutAMasterLeavesTheSourceAlone) {
    AudioMaster::Instance = {};
    // The mixer is a temporary, but the copied shared pointer keeps its group alive for the
    // comparison below.
    auto group = AudioMixer().Groups().front();
    World::Get().BeginBatch();
    auto& object = World::Get().CreateObject("speaker");
    auto& source = object.AddComponent<AudioSource>();
    source.SetOutputAudioMixerGroup(group);
    auto& fixer = object.AddComponent<AudioFixer>();
    FieldOf<Ref<AudioSource>>(fixer, "_source") = source;
    // The fixer wakes inside EndBatch, so a throw caused by the missing master would surface here.
    EXPECT_NO_THROW(World::Get().EndBatch());
    EXPECT_EQ(source.OutputAudioMixerGroup(), group);
}

}  // namespace
