/*
 * Opens the shipped options panel on its own, without the hub scene, and checks that its controls
 * agree with the preferences, the manager and the audio mixer. Values a test wants the panel to
 * start from are set before Open; after that the test works the controls by path and reads back
 * labels, visibility and stored values. The base fixture supplies the manager and a data directory
 * of its own, so preferences not set by a test are absent.
 */
#include <cmath>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/data/Assets.h"
#include "engine/data/Json.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "game/hub/FeedbackScreen.h"
#include "game/hub/HubFixture.h"
#include "game/hub/OptionsScreen.h"

using Morvanthel::OptionsScreen;

namespace {

/// The shipped options panel, opened once.
struct OptionsTest : HubTesting::HubTest {
    Engine::Object* panel = nullptr;
    OptionsScreen* options = nullptr;

    // Called by each test and not from SetUp, so that preferences and manager fields can be
    // prepared first. Part and Text need the panel made here.
    void Open() {
        panel = &Engine::Content::Instantiate("hub/options");
        panel->SetActive(true);
        options = panel->GetComponent<OptionsScreen>();
        ASSERT_NE(options, nullptr);
    }
    template <class T>
    T* Part(const char* path) const {
        return panel->Find(path)->GetComponent<T>();
    }
    std::string Text(const char* path) const { return Part<Engine::Label>(path)->Text(); }
};

}  // namespace

TEST_F(OptionsTest, SlidersStoreATenthAndShowTheRoundedPercentage) {
    // 0.125 is exact in binary, so the percentage is a true tie at 12.5 and shows the rounding to
    // even. The slider runs from 0 to 10, hence 1.25.
    Engine::Preferences::SetFloat("BGMVolume", 0.125f);
    Open();
    EXPECT_FLOAT_EQ(Part<Engine::Slider>("Music/Slider")->Value(), 1.25f);
    EXPECT_EQ(Text("Music/Value"), "12%") << "12.5 rounds to the even 12";
    EXPECT_EQ(Text("Master/Value"), "100%") << "an absent volume is full";

    // Decibels are 20 * log10 of the stored volume: 0.75 gives about -2.5. Slider 0 stores 0.0001
    // instead of 0, because the logarithm of 0 has no finite value; 20 * -4 gives -80, and the
    // label still rounds to 0%.
    struct Case {
        float slider;
        float stored;
        const char* label;
        float decibels;
    } cases[] = {{7.5f, 0.75f, "75%", 20 * std::log10(0.75f)}, {0, 0.0001f, "0%", -80}, {10, 1, "100%", 0}};
    auto* mixer = Engine::Assets::Load<Engine::AudioMixer>("data/audio/mixer").get();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slider);
        Part<Engine::Slider>("Effects/Slider")->SetValue(c.slider);
        EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat("SFXVolume", -1), c.stored);
        EXPECT_EQ(Text("Effects/Value"), c.label);
        // Starts at a value that no row expects, so a result left unwritten cannot pass.
        float decibels = 1;
        ASSERT_TRUE(mixer->GetFloat("SFXVolume", decibels));
        EXPECT_NEAR(decibels, c.decibels, 1e-3);
    }
    // Stored at once: a fresh read of the file sees the last value.
    Engine::Preferences::Reload();
    // Depends on the row with slider 10 being the last one above.
    EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat("SFXVolume", -1), 1);
}

TEST_F(OptionsTest, AudiencePlayShowsItsFieldsOnlyWhileOn) {
    manager->UseTwitch = true;
    manager->TwitchSwarm = false;
    manager->TwitchChannel = "brelka_plays";
    Open();
    EXPECT_TRUE(panel->Find("Audience/Channel")->ActiveSelf());
    EXPECT_TRUE(panel->Find("Audience/Swarm")->ActiveSelf());
    EXPECT_FALSE(Part<Engine::Toggle>("Audience/Swarm")->IsOn());
    EXPECT_EQ(Part<Engine::TextField>("Audience/Channel")->Text(), "brelka_plays");

    // Switching off must reach three places: the manager, the two dependent fields and the
    // preference. The default of -1 tells a stored 0 from nothing stored.
    Part<Engine::Toggle>("Audience/Play")->SetIsOn(false);
    EXPECT_FALSE(manager->UseTwitch);
    EXPECT_FALSE(panel->Find("Audience/Channel")->ActiveSelf());
    EXPECT_FALSE(panel->Find("Audience/Swarm")->ActiveSelf());
    EXPECT_EQ(Engine::Preferences::GetInt("TwitchEnabled", -1), 0);
    // The account is taken over even while audience play is off, in both the preference and the
    // manager.
    options->SetTwitchAccount("other_channel");
    EXPECT_EQ(Engine::Preferences::GetString("TwitchUsername"), "other_channel");
    EXPECT_EQ(manager->TwitchChannel, "other_channel");
}

TEST_F(OptionsTest, OnlyTheExactWordShowsTheDeleteButton) {
    Open();
    options->OpenDeletePanel();
    auto* field = Part<Engine::TextField>("Delete Account/Verifier");
    // Case and surrounding spaces count. The empty text comes after the match on purpose of order:
    // the button is showing by then and has to hide again.
    struct Case {
        const char* typed;
        bool shown;
    } cases[] = {{"delete", false}, {" Delete", false}, {"Delete ", false}, {"Delete", true}, {"", false}};
    for (const auto& c : cases) {
        field->SetText(c.typed);
        EXPECT_EQ(panel->Find("Delete Account/Delete")->ActiveSelf(), c.shown) << '"' << c.typed << '"';
    }
    // Back closes the deletion first and keeps the options open.
    EXPECT_TRUE(options->CloseSubPanel());
    EXPECT_FALSE(panel->Find("Delete Account")->ActiveSelf());
    EXPECT_TRUE(panel->ActiveSelf());
    // With no sub-panel left to close the answer is false, which lets a caller tell the two kinds
    // of Back apart.
    EXPECT_FALSE(options->CloseSubPanel());
}

TEST_F(OptionsTest, FeedbackCarriesTheSubjectInItsTitle) {
    Open();
    panel->Find("Feedback")->SetActive(true);
    Part<Engine::TextField>("Feedback/Subject")->SetText("Crash");
    Part<Engine::TextField>("Feedback/Details")->SetText("The \"well\" ate my lantern");
    auto record = Part<Morvanthel::FeedbackScreen>("Feedback")->Compose();
    // The comparison is on the exact text, so the order of the keys counts too. In the raw string
    // the backslashes are part of the expected JSON, as the escapes of the quotes typed above.
    EXPECT_EQ(Engine::ToJson(record),
              R"({"title":"Feedback Morvanthel: Crash","feedback":"The \"well\" ate my lantern"})");
}
