/*
 * Holds the session state that the loader and the modules' users reach through
 * Bootstrap::Instance. Templates and the descriptor come in through the schema, and StartUp fills
 * the module references from them. LoadScene starts a task and returns, so the scene has not
 * changed yet when the call comes back.
 */
#pragma once
#include <memory>
#include <string>

#include "engine/data/Content.h"
#include "engine/data/Schema.h"
#include "engine/scene/Component.h"
#include "foundation/addressables/AssetReference.h"
#include "foundation/bootstrap/ExperienceData.h"
#include "foundation/bootstrap/SubsystemModule.h"

namespace Core {

/// Starts an application session: creates its six modules and opens the descriptor's main scene
/// through the game loader.
class Bootstrap : public Engine::Component {
public:
    static void Describe(Engine::Schema<Bootstrap>& type);

    static inline Engine::Ref<Bootstrap> Instance;
    static inline bool IsNewVersion = false;
    static constexpr const char* DebugRoom = "DebugRoom";

    const std::shared_ptr<void>& TriplanarShader() const { return _triplanarShaderAsset; }
    // Returns null in every case, so callers must test the result.
    SubsystemModule* AreaSubsystem() const { return nullptr; }
    // The module getters below return null before StartUp has created the modules, or when a
    // template is unset.
    SubsystemModule* ActorSubsystem() const { return _actorModule.Get(); }
    SubsystemModule* OnlineSubsystem() const { return _onlineModule.Get(); }
    SubsystemModule* SettingsSubsystem() const { return _settingsModule.Get(); }
    SubsystemModule* GatheringSubsystem() const { return _gatheringModule.Get(); }
    SubsystemModule* AdSubsystem() const { return _adModule.Get(); }
    SubsystemModule* StoreSubsystem() const { return _storeModule.Get(); }
    const std::shared_ptr<Core::ExperienceSettings>& ExperienceSettings() const {
        return _experienceSettings;
    }

    // Set by LoadSceneTask on each switch, right before the modules are told to leave.
    bool ReconnectOnline = false;
    bool IsVR = false;
    // Read once in StartUp from the preference of the same name; the stored value 1 turns it on,
    // and other values leave it off.
    bool CombatEnabled = false;
    bool IsLoading = false;
    // LoadSceneAsync stores the name of the scene being left here, before DoSceneLoad overwrites
    // that name.
    std::string NextArea;
    std::string PreviousAddress;
    std::shared_ptr<Core::SceneData> SceneData;

    void LoadScene(std::string scene, std::string address);
    void NewSceneLoaded(std::string scene, bool additive);
    void RestartApp();
    void ResetAll() {}

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Task<void> StartUp();
    Engine::Task<void> LoadSceneTask(std::string scene, std::string address);

    std::shared_ptr<Engine::Template> _actorTemplate, _onlineTemplate, _settingsTemplate, _gatheringTemplate,
        _adTemplate, _storeTemplate;
    std::shared_ptr<Core::ExperienceSettings> _experienceSettings;
    Addressable::AssetReference _triplanarShader;
    std::shared_ptr<void> _triplanarShaderAsset;
    Engine::Ref<SubsystemModule> _actorModule, _onlineModule, _settingsModule, _gatheringModule, _adModule,
        _storeModule;
};

}  // namespace Core
