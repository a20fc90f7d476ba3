#pragma once
#include "engine/data/Schema.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "foundation/versions/ChangelogMenu.h"

namespace Halvo {

class HomeController;

/// The settings page of the home menu: volumes, the console's zoom and tilt (also by pinching),
/// the bindings, the version with its changelog, and the community links. Back closes the open
/// page, then the screen.
class HomeSettingsScreen : public Engine::Component {
public:
    static void Describe(Engine::Schema<HomeSettingsScreen>& type);

    static constexpr float VolumeFloor = 0.0001f;
    static constexpr float VolumeSliderScale = 10;
    static constexpr float TiltLimit = 8;
    static constexpr float PinchStep = 0.1f;

    void OpenScreen(bool open);
    void SetSettingsScreen();
    void OpenAudio(bool open);
    void OpenVisuals(bool open);
    void OpenBindings(bool open);
    void SetMasterAudioLevel(float value);
    void SetBgmAudioLevel(float value);
    void SetSfxAudioLevel(float value);
    void SetVisualZoom(float value);
    void SetVisualPitch(float value);
    void SetVisualYaw(float value);
    void OpenDiscord();
    void OpenX();
    /// Back: closes the open page, else the screen.
    void DoClose(bool started);

    /// The label of a volume ("{0}%" of the stored value) and of a tilt ("{0}" of ten times it).
    static std::string PercentText(float stored);
    static std::string TiltText(float stored);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void SetVolume(const char* key, float sliderValue, const Engine::Ref<Engine::Label>& label);
    void SetTilt(const char* key, float value, const Engine::Ref<Engine::Label>& label);
    void ShowPage(const Engine::Ref<Engine::Object>& page, bool open,
                  const Engine::Ref<Engine::Selectable>& widget);

    Engine::Ref<HomeController> _homeScreen;
    Engine::Ref<Engine::Slider> _masterSlider, _bgmSlider, _sfxSlider;
    Engine::Ref<Engine::Label> _masterText, _bgmText, _sfxText;
    Engine::Ref<Engine::Label> _versionText;
    Engine::Ref<Engine::Object> _audioScreen, _visualsScreen, _bindingsScreen;
    Engine::Ref<Engine::Selectable> _eventAudioSettings, _eventVisualsScreen, _eventBindingsScreen,
        _eventSettings;
    Engine::Ref<Engine::Slider> _zoomSlider, _pitchSlider, _yawSlider;
    Engine::Ref<Engine::Label> _zoomText, _pitchText, _yawText;
    Engine::Ref<Versioning::ChangelogMenu> _changelog;
};

}  // namespace Halvo
