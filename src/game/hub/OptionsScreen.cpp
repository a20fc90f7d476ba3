/*
 * Reads and writes the player's sound, Twitch and account settings through three routes that meet
 * in the preferences. Awake fills the controls from what is already stored; after that each
 * control's handler writes its new value back and saves. The volume handlers all go through
 * SetLevel, which stores, relabels and then has UpdateAudioSettings push the stored levels to the
 * mixer, so the preferences and not the sliders are the source for sound. The Twitch handlers also
 * copy their value into the GameManager when there is one. Closing works on the panels' own active
 * flags, one at a time or all together.
 */
#include "game/hub/OptionsScreen.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "account/kestrane/VelkariApi.h"
#include "engine/audio/AudioMixer.h"
#include "engine/data/Numbers.h"
#include "engine/host/Preferences.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "foundation/addressables/AudioMaster.h"
#include "foundation/versions/ChangelogMenu.h"
#include "game/session/GameManager.h"

namespace Morvanthel {

namespace {

// A volume that was never stored reads as 1, which is full level: the slider stands at 10, the
// label says 100% and the mixer gets 0 dB.
float Stored(const char* key) { return Engine::Preferences::GetFloat(key, 1.0f); }

}  // namespace

void OptionsScreen::Describe(Engine::Schema<OptionsScreen>& type) {
    type.Field("_mixer", &OptionsScreen::_mixer)
        .Field("_masterSlider", &OptionsScreen::_masterSlider)
        .Field("_bgmSlider", &OptionsScreen::_bgmSlider)
        .Field("_sfxSlider", &OptionsScreen::_sfxSlider)
        .Field("_masterText", &OptionsScreen::_masterText)
        .Field("_bgmText", &OptionsScreen::_bgmText)
        .Field("_sfxText", &OptionsScreen::_sfxText)
        .Field("_twitchToggle", &OptionsScreen::_twitchToggle)
        .Field("_twitchSwarmToggle", &OptionsScreen::_twitchSwarmToggle)
        .Field("_twitchAccount", &OptionsScreen::_twitchAccount)
        .Field("_deletePanel", &OptionsScreen::_deletePanel)
        .Field("_deleteVerifier", &OptionsScreen::_deleteVerifier)
        .Field("_actualDeleteButton", &OptionsScreen::_actualDeleteButton)
        .Field("_changelog", &OptionsScreen::_changelog)
        .Field("_subPanels", &OptionsScreen::_subPanels)
        .Operation("SetMasterAudioLevel", &OptionsScreen::SetMasterAudioLevel)
        .Operation("SetBgmAudioLevel", &OptionsScreen::SetBgmAudioLevel)
        .Operation("SetSfxAudioLevel", &OptionsScreen::SetSfxAudioLevel)
        .Operation("UpdateAudioSettings", &OptionsScreen::UpdateAudioSettings)
        .Operation("EnableTwitch", &OptionsScreen::EnableTwitch)
        .Operation("EnableTwitchSwarm", &OptionsScreen::EnableTwitchSwarm)
        .Operation("SetTwitchAccount", &OptionsScreen::SetTwitchAccount)
        .Operation("CheckAccountDeletion", &OptionsScreen::CheckAccountDeletion)
        .Operation("OnDeleteAccount", &OptionsScreen::OnDeleteAccount)
        .Operation("OpenDeletePanel", &OptionsScreen::OpenDeletePanel)
        .Operation("Close", &OptionsScreen::Close);
}

// Halves go to the even neighbour: 0.125 gives 12.5 and reads "12%", while 0.375 gives 37.5 and
// reads "38%". The lowest stored volume, 0.0001, reads "0%".
std::string OptionsScreen::PercentText(float volume) {
    return fmt::format("{0}%", Engine::RoundHalfEven(double(volume) * 100.0));
}

// The floor keeps zero out of the preferences, because UpdateAudioSettings takes a logarithm of
// the stored value and log10(0) is minus infinity. A slider at 7 stores 0.7; a slider at 0 stores
// 0.0001, which becomes -80 dB. The factor 0.1 must stay the inverse of SliderScale, or a slider
// would come back at another place than it was left.
float OptionsScreen::StoredVolume(float sliderValue) {
    return std::clamp(sliderValue * 0.1f, Addressable::AudioMaster::VolumeFloor, 1.0f);
}

void OptionsScreen::Awake() {
    auto setup = [](const Engine::Ref<Engine::Slider>& slider, const Engine::Ref<Engine::Label>& label,
                    const char* key) {
        const float volume = Stored(key);
        // Set without notifying, so that filling in the controls does not run the handlers that
        // write preferences.
        if (Engine::Slider* target = slider.Get()) target->SetValueWithoutNotify(volume * SliderScale);
        if (Engine::Label* text = label.Get()) text->SetText(PercentText(volume));
    };
    setup(_masterSlider, _masterText, MasterKey);
    setup(_bgmSlider, _bgmText, BgmKey);
    setup(_sfxSlider, _sfxText, SfxKey);
    GameManager* manager = GameManager::Instance();
    const bool twitch = manager && manager->UseTwitch;
    if (Engine::Toggle* toggle = _twitchToggle.Get()) toggle->SetIsOnWithoutNotify(twitch);
    if (Engine::Toggle* toggle = _twitchSwarmToggle.Get())
        toggle->SetIsOnWithoutNotify(manager && manager->TwitchSwarm);
    if (Engine::TextField* field = _twitchAccount.Get())
        field->SetTextWithoutNotify(manager ? manager->TwitchChannel : std::string());
    // Called directly because the toggle above was set silently and so does not bring the
    // dependent fields in line itself.
    ShowTwitchFields(twitch);
    if (Versioning::ChangelogMenu* changelog = _changelog.Get())
        if (manager && !manager->Versions().empty()) changelog->Initialize(manager->Versions());
}

void OptionsScreen::ShowTwitchFields(bool on) {
    if (Engine::TextField* field = _twitchAccount.Get()) field->GetObject().SetActive(on);
    if (Engine::Toggle* toggle = _twitchSwarmToggle.Get()) toggle->GetObject().SetActive(on);
}

// The label is made from the value read back, not from the slider's, so it shows the volume after
// clamping. Storing has to come before UpdateAudioSettings, which takes no argument and reads the
// preferences.
void OptionsScreen::SetLevel(const char* key, float value, const Engine::Ref<Engine::Label>& label) {
    Engine::Preferences::SetFloat(key, StoredVolume(value));
    Engine::Preferences::Save();
    if (Engine::Label* text = label.Get()) text->SetText(PercentText(Stored(key)));
    UpdateAudioSettings();
}

void OptionsScreen::SetMasterAudioLevel(float value) { SetLevel(MasterKey, value, _masterText); }
void OptionsScreen::SetBgmAudioLevel(float value) { SetLevel(BgmKey, value, _bgmText); }
void OptionsScreen::SetSfxAudioLevel(float value) { SetLevel(SfxKey, value, _sfxText); }

// The mixer assigned to this screen wins; otherwise the AudioMaster's is used, and with neither
// nothing happens. Each preference key is also the name of the mixer parameter it sets. A stored
// 0.5 becomes 20 * log10(0.5), about -6 dB.
void OptionsScreen::UpdateAudioSettings() {
    Engine::AudioMixer* mixer = _mixer.get();
    if (!mixer)
        if (Addressable::AudioMaster* master = Addressable::AudioMaster::Instance.Get())
            mixer = master->Mixer().get();
    if (!mixer) return;
    for (const char* key : {MasterKey, BgmKey, SfxKey}) mixer->SetFloat(key, 20.0f * std::log10(Stored(key)));
}

// Turning this off only hides the channel field and the swarm toggle; their stored values stay and
// are there again when it is turned back on.
void OptionsScreen::EnableTwitch(bool on) {
    if (GameManager* manager = GameManager::Instance()) manager->UseTwitch = on;
    ShowTwitchFields(on);
    Engine::Preferences::SetInt(TwitchKey, on ? 1 : 0);
    Engine::Preferences::Save();
}

void OptionsScreen::EnableTwitchSwarm(bool on) {
    if (GameManager* manager = GameManager::Instance()) manager->TwitchSwarm = on;
    Engine::Preferences::SetInt(SwarmKey, on ? 1 : 0);
    Engine::Preferences::Save();
}

void OptionsScreen::SetTwitchAccount(const std::string& text) {
    if (GameManager* manager = GameManager::Instance()) manager->TwitchChannel = text;
    Engine::Preferences::SetString(ChannelKey, text);
    Engine::Preferences::Save();
}

// The comparison is exact, including case and spaces: "delete" or "Delete " keeps the button
// hidden.
void OptionsScreen::CheckAccountDeletion(const std::string& text) {
    if (Engine::Object* button = _actualDeleteButton.Get()) button->SetActive(text == DeleteWord);
}

// The field is emptied before the panel shows, so a word typed on an earlier visit has to be typed
// again.
void OptionsScreen::OpenDeletePanel() {
    if (Engine::TextField* field = _deleteVerifier.Get()) field->SetText("");
    if (Engine::Object* panel = _deletePanel.Get()) panel->SetActive(true);
}

void OptionsScreen::OnDeleteAccount() {
    GameManager* manager = GameManager::Instance();
    if (Kestrane::VelkariApi* api = manager ? manager->Api() : nullptr) api->DeleteUser();
    if (Engine::Object* panel = _deletePanel.Get()) panel->SetActive(false);
    Engine::World::Get().LoadScene(TitleBuildIndex);
}

// Closes at most one panel per call, the deletion panel first and then the list from its end. With
// two listed panels open, the first call hides the later one, the second call the earlier one, and
// the third returns false.
bool OptionsScreen::CloseSubPanel() {
    // A panel's own flag can still be set while this screen is hidden, so without this check a
    // hidden screen could claim the back input.
    if (!GetObject().ActiveSelf()) return false;
    if (Engine::Object* panel = _deletePanel.Get(); panel && panel->ActiveSelf()) {
        panel->SetActive(false);
        return true;
    }
    for (auto it = _subPanels.rbegin(); it != _subPanels.rend(); ++it)
        if (Engine::Object* panel = it->Get(); panel && panel->ActiveSelf()) {
            panel->SetActive(false);
            return true;
        }
    return false;
}

// The inner panels are switched off one by one because hiding the screen leaves their own flags
// set, and they would show again with it the next time it opens.
void OptionsScreen::Close() {
    if (Engine::Object* panel = _deletePanel.Get()) panel->SetActive(false);
    for (auto& sub : _subPanels)
        if (Engine::Object* panel = sub.Get()) panel->SetActive(false);
    GetObject().SetActive(false);
}

}  // namespace Morvanthel
