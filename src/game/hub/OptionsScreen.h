#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

namespace Engine {
class AudioMixer;
class Label;
class Slider;
class TextField;
class Toggle;
}  // namespace Engine
namespace Versioning {
class ChangelogMenu;
}

namespace Morvanthel {

/// The options panel: the three volumes, audience play and its swarm mode with the streamer's
/// channel, the changelog, and the account's deletion after a typed confirmation. Every change
/// is stored as a preference and written at once.
class OptionsScreen : public Engine::Component {
public:
    static void Describe(Engine::Schema<OptionsScreen>& type);

    void SetMasterAudioLevel(float value);
    void SetBgmAudioLevel(float value);
    void SetSfxAudioLevel(float value);
    /// Applies the stored volumes to the mixer in decibels.
    void UpdateAudioSettings();
    void EnableTwitch(bool on);
    void EnableTwitchSwarm(bool on);
    void SetTwitchAccount(const std::string& text);
    /// Shows the delete button exactly when the confirmation reads "Delete".
    void CheckAccountDeletion(const std::string& text);
    void OnDeleteAccount();
    void OpenDeletePanel();
    /// Hides the panel and whatever it opened.
    void Close();
    /// Hides the topmost panel opened from this one; false when none was open.
    bool CloseSubPanel();

    /// The stored volume's label: the percentage rounded halves to even, and "%".
    static std::string PercentText(float volume);
    /// What a slider value stores: a tenth of it, kept within [0.0001, 1].
    static float StoredVolume(float sliderValue);

    static constexpr const char* MasterKey = "MasterVolume";
    static constexpr const char* BgmKey = "BGMVolume";
    static constexpr const char* SfxKey = "SFXVolume";
    static constexpr const char* TwitchKey = "TwitchEnabled";
    static constexpr const char* SwarmKey = "TwitchSwarmEnabled";
    static constexpr const char* ChannelKey = "TwitchUsername";
    static constexpr const char* DeleteWord = "Delete";
    static constexpr float SliderScale = 10;
    static constexpr int TitleBuildIndex = 0;

protected:
    void Awake() override;

private:
    void SetLevel(const char* key, float value, const Engine::Ref<Engine::Label>& label);
    void ShowTwitchFields(bool on);

    std::shared_ptr<Engine::AudioMixer> _mixer;
    Engine::Ref<Engine::Slider> _masterSlider;
    Engine::Ref<Engine::Slider> _bgmSlider;
    Engine::Ref<Engine::Slider> _sfxSlider;
    Engine::Ref<Engine::Label> _masterText;
    Engine::Ref<Engine::Label> _bgmText;
    Engine::Ref<Engine::Label> _sfxText;
    Engine::Ref<Engine::Toggle> _twitchToggle;
    Engine::Ref<Engine::Toggle> _twitchSwarmToggle;
    Engine::Ref<Engine::TextField> _twitchAccount;
    Engine::Ref<Engine::Object> _deletePanel;
    Engine::Ref<Engine::TextField> _deleteVerifier;
    Engine::Ref<Engine::Object> _actualDeleteButton;
    Engine::Ref<Versioning::ChangelogMenu> _changelog;    ///< Given the game's versions on waking.
    std::vector<Engine::Ref<Engine::Object>> _subPanels;  ///< Panels opened from here, for back.
};

}  // namespace Morvanthel
