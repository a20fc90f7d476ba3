/*
 * Edits volumes and camera view in the stored preferences and shows them as sliders and labels.
 * Opening a page loads the stored values into its widgets without notifying; the Set methods go
 * the other way, clamping a value, saving it, rewriting the label and then telling the mixer or
 * the shell to apply it. The preferences are the shared state between the two directions, so a
 * page reopened later shows what was last saved. Audio, visuals and bindings are sub-pages shown
 * through ShowPage, and DoClose leaves them before the screen itself.
 */
#include "halvo/home/HomeSettingsScreen.h"

#include "engine/data/Numbers.h"
#include "engine/host/App.h"
#include "engine/host/Preferences.h"
#include "engine/host/Settings.h"
#include "engine/scene/Object.h"
#include "engine/ui/EventSystem.h"
#include "foundation/addressables/AudioMaster.h"
#include "halvo/core/HalvoController.h"
#include "halvo/core/InputController.h"
#include "halvo/home/HomeController.h"

namespace Halvo {
namespace {

// These names are the storage keys: OpenAudio and SetVolume must use the same ones, and renaming
// one loses the volume a player has saved under it.
constexpr const char* MasterKey = "MasterVolume";
constexpr const char* BgmKey = "BGMVolume";
constexpr const char* SfxKey = "SFXVolume";

void Write(const Engine::Ref<Engine::Label>& label, std::string text) {
    if (auto* l = label.Get()) l->SetText(std::move(text));
}

// Sets the slider without telling its listeners, so filling a page from the preferences does not
// count as a change by the player.
void Quietly(const Engine::Ref<Engine::Slider>& slider, float value) {
    if (auto* s = slider.Get()) s->SetValueWithoutNotify(value);
}

InputController* Hub() {
    auto* shell = HalvoController::Instance.Get();
    return shell ? shell->Input() : nullptr;
}

}  // namespace

void HomeSettingsScreen::Describe(Engine::Schema<HomeSettingsScreen>& type) {
    using S = HomeSettingsScreen;
    type.Field("_homeScreen", &S::_homeScreen)
        .Field("_masterSlider", &S::_masterSlider)
        .Field("_bgmSlider", &S::_bgmSlider)
        .Field("_sfxSlider", &S::_sfxSlider)
        .Field("_masterText", &S::_masterText)
        .Field("_bgmText", &S::_bgmText)
        .Field("_sfxText", &S::_sfxText)
        .Field("_versionText", &S::_versionText)
        .Field("_audioScreen", &S::_audioScreen)
        .Field("_visualsScreen", &S::_visualsScreen)
        .Field("_bindingsScreen", &S::_bindingsScreen)
        .Field("_eventAudioSettings", &S::_eventAudioSettings)
        .Field("_eventVisualsScreen", &S::_eventVisualsScreen)
        .Field("_eventBindingsScreen", &S::_eventBindingsScreen)
        .Field("_eventSettings", &S::_eventSettings)
        .Field("_zoomSlider", &S::_zoomSlider)
        .Field("_pitchSlider", &S::_pitchSlider)
        .Field("_yawSlider", &S::_yawSlider)
        .Field("_zoomText", &S::_zoomText)
        .Field("_pitchText", &S::_pitchText)
        .Field("_yawText", &S::_yawText)
        .Field("_changelog", &S::_changelog)
        .Operation("OpenScreen", &S::OpenScreen)
        .Operation("OpenAudio", &S::OpenAudio)
        .Operation("OpenVisuals", &S::OpenVisuals)
        .Operation("OpenBindings", &S::OpenBindings)
        .Operation("SetMasterAudioLevel", &S::SetMasterAudioLevel)
        .Operation("SetBgmAudioLevel", &S::SetBgmAudioLevel)
        .Operation("SetSfxAudioLevel", &S::SetSfxAudioLevel)
        .Operation("SetVisualZoom", &S::SetVisualZoom)
        .Operation("SetVisualPitch", &S::SetVisualPitch)
        .Operation("SetVisualYaw", &S::SetVisualYaw)
        .Operation("OpenDiscord", &S::OpenDiscord)
        .Operation("OpenX", &S::OpenX);
}

// Takes the stored fraction, not the slider's value. Ties go to the even number: 0.5 gives "50%",
// while 0.125 becomes 12.5 and gives "12%".
std::string HomeSettingsScreen::PercentText(float stored) {
    return fmt::format("{}%", Engine::RoundHalfEven(double(stored) * 100));
}

// Tilts are shown in tenths without a unit, with the same rounding: 0.25 becomes 2.5 and reads
// "2".
std::string HomeSettingsScreen::TiltText(float stored) {
    return fmt::format("{}", Engine::RoundHalfEven(double(stored) * 10));
}

// The subscription lasts as long as the screen is enabled; OnDisable has to remove the same pair.
void HomeSettingsScreen::OnEnable() {
    if (auto* hub = Hub()) hub->OnRun().Add(this, &HomeSettingsScreen::DoClose);
}

void HomeSettingsScreen::OnDisable() {
    if (auto* hub = Hub()) hub->OnRun().Remove(this, &HomeSettingsScreen::DoClose);
}

void HomeSettingsScreen::Update() {
    auto* hub = Hub();
    // Zero means there is no pinch. Without this test each update would store a zoom of 0 over the
    // player's setting.
    if (hub && hub->TouchZoom() != 0) SetVisualZoom(float(hub->TouchZoom()) * PinchStep);
}

// Closing only hides the object and lets the home controller bring back the main menu and its
// focus.
void HomeSettingsScreen::OpenScreen(bool open) {
    GetObject().SetActive(open);
    auto* home = _homeScreen.Get();
    if (open) {
        if (home) home->PlaySelect();
        HomeController::Select(_eventSettings);
        SetSettingsScreen();
    } else if (home) {
        home->TriggerAccountMenu(false);
    }
}

void HomeSettingsScreen::SetSettingsScreen() {
    auto* shell = HalvoController::Instance.Get();
    if (shell) Write(_versionText, shell->Version());
    // With no version entries the changelog is not initialized and stays as it is.
    if (auto* changelog = _changelog.Get(); changelog && shell && !shell->Versions().empty())
        changelog->Initialize(shell->Versions());
    HomeController::Select(_eventSettings);
}

// Opening moves the focus to the page's own widget, closing returns it to _eventSettings, so the
// selection does not stay on a hidden page.
void HomeSettingsScreen::ShowPage(const Engine::Ref<Engine::Object>& page, bool open,
                                  const Engine::Ref<Engine::Selectable>& widget) {
    if (auto* p = page.Get()) p->SetActive(open);
    HomeController::Select(open ? widget : _eventSettings);
}

// The widgets are filled before the page is shown; closing skips the reading. The tuples hold
// pointers to the members, so the loop works on the screen's own references.
void HomeSettingsScreen::OpenAudio(bool open) {
    if (open) {
        for (auto [key, slider, label] :
             {std::tuple{MasterKey, &_masterSlider, &_masterText}, std::tuple{BgmKey, &_bgmSlider, &_bgmText},
              std::tuple{SfxKey, &_sfxSlider, &_sfxText}}) {
            // A volume never stored counts as 1, which reads "100%" and puts the slider at
            // VolumeSliderScale. A stored 0.5 puts it at half of that, and SetVolume undoes the
            // same scaling.
            float stored = Engine::Preferences::GetFloat(key, 1);
            Quietly(*slider, stored * VolumeSliderScale);
            Write(*label, PercentText(stored));
        }
    }
    ShowPage(_audioScreen, open, _eventAudioSettings);
}

// Zoom falls back to the shell's default and both tilts to 0. Unlike the volumes, these values go
// to the sliders unscaled, and the setters take them back unscaled.
void HomeSettingsScreen::OpenVisuals(bool open) {
    if (open) {
        float zoom = Engine::Preferences::GetFloat(HalvoController::ZoomKey, HalvoController::DefaultZoom);
        float pitch = Engine::Preferences::GetFloat(HalvoController::PitchKey, 0);
        float yaw = Engine::Preferences::GetFloat(HalvoController::YawKey, 0);
        Quietly(_zoomSlider, zoom);
        Quietly(_pitchSlider, pitch);
        Quietly(_yawSlider, yaw);
        Write(_zoomText, PercentText(zoom));
        Write(_pitchText, TiltText(pitch));
        Write(_yawText, TiltText(yaw));
    }
    ShowPage(_visualsScreen, open, _eventVisualsScreen);
}

void HomeSettingsScreen::OpenBindings(bool open) { ShowPage(_bindingsScreen, open, _eventBindingsScreen); }

// Expects the slider's value, not the stored fraction: a slider at half of VolumeSliderScale is
// stored as 0.5 and labelled "50%". The lower bound is VolumeFloor, so a slider pulled down to
// zero stores that floor.
void HomeSettingsScreen::SetVolume(const char* key, float value, const Engine::Ref<Engine::Label>& label) {
    float stored = std::clamp(value * (1 / VolumeSliderScale), VolumeFloor, 1.0f);
    Engine::Preferences::SetFloat(key, stored);
    Engine::Preferences::Save();
    Write(label, PercentText(stored));
    // SetMixer is given no value, so the new volume has to be in the preferences before this call.
    if (auto* master = Addressable::AudioMaster::Instance.Get()) master->SetMixer();
}

void HomeSettingsScreen::SetMasterAudioLevel(float v) { SetVolume(MasterKey, v, _masterText); }
void HomeSettingsScreen::SetBgmAudioLevel(float v) { SetVolume(BgmKey, v, _bgmText); }
void HomeSettingsScreen::SetSfxAudioLevel(float v) { SetVolume(SfxKey, v, _sfxText); }

// Sets an absolute zoom, used by both the slider and the pinch in Update. Values outside 0 to 1
// are cut off: 1.3 is stored as 1 and reads "100%".
void HomeSettingsScreen::SetVisualZoom(float f) {
    float stored = std::clamp(f, 0.0f, 1.0f);
    Engine::Preferences::SetFloat(HalvoController::ZoomKey, stored);
    Engine::Preferences::Save();
    Write(_zoomText, PercentText(stored));
    if (auto* shell = HalvoController::Instance.Get()) shell->UpdateVisualSettings();
}

// Pitch and yaw share this path and differ only in key and label. The limit is the same in both
// directions, and the label shows the clamped value rather than the one passed in.
void HomeSettingsScreen::SetTilt(const char* key, float f, const Engine::Ref<Engine::Label>& label) {
    float stored = std::clamp(f, -TiltLimit, TiltLimit);
    Engine::Preferences::SetFloat(key, stored);
    Engine::Preferences::Save();
    Write(label, TiltText(stored));
    // The shell is told after the save, as this call carries neither the key nor the new tilt.
    if (auto* shell = HalvoController::Instance.Get()) shell->UpdateVisualSettings();
}

void HomeSettingsScreen::SetVisualPitch(float f) { SetTilt(HalvoController::PitchKey, f, _pitchText); }
void HomeSettingsScreen::SetVisualYaw(float f) { SetTilt(HalvoController::YawKey, f, _yawText); }

// The address is looked up in the engine's settings at each press, so it can change without
// touching this code.
void HomeSettingsScreen::OpenDiscord() {
    Engine::App::OpenUrl(Engine::Settings::Get("community_invite_url"));
}
void HomeSettingsScreen::OpenX() { Engine::App::OpenUrl(Engine::Settings::Get("social_page_url")); }

// One press closes one level: with the audio page open, the first press hides it and returns the
// focus to the settings, and the second leaves the screen. The back sound plays once per accepted
// press, whichever level closes.
void HomeSettingsScreen::DoClose(bool started) {
    if (!started || !GetObject().ActiveInHierarchy()) return;
    if (Engine::EventSystem::Editing()) return;  // Typing (a capital's shift) is not back.
    if (auto* home = _homeScreen.Get()) home->PlayBack();
    // Each page is paired with its own open method, so it closes through ShowPage and the focus is
    // restored; hiding the object alone would leave the selection behind.
    for (auto [page, close] : {std::pair{&_audioScreen, &HomeSettingsScreen::OpenAudio},
                               std::pair{&_visualsScreen, &HomeSettingsScreen::OpenVisuals},
                               std::pair{&_bindingsScreen, &HomeSettingsScreen::OpenBindings}})
        if (auto* p = page->Get(); p && p->ActiveSelf()) {
            (this->*close)(false);
            // Stops at the first active page, so OpenScreen(false) runs only when none of the
            // three is showing.
            return;
        }
    OpenScreen(false);
}

}  // namespace Halvo
