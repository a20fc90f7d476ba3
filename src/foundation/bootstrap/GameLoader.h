/*
 * Keeps the loading screen, the progress value and the handles of the loaded scenes in one
 * component reached through Instance. Awake opens the menu; LoadAppSession or LoadDebugSession
 * then adds the bootstrap scene, LoadSceneAsync swaps content scenes, and ResetGameAsync returns
 * to the menu. The tasks work over several frames, so a caller awaits them or starts them with
 * Run.
 */
#pragma once
#include <memory>
#include <string>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Object.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Slider.h"
#include "foundation/bootstrap/AddressableSceneLoader.h"

namespace Core {

/// Switches between the title scene, an application session and content scenes, with a loading
/// screen and its progress bar while a scene loads.
class GameLoader : public Engine::Component {
public:
    static void Describe(Engine::Schema<GameLoader>& type);

    static constexpr const char* MenuScene = "Menu";
    static constexpr const char* Bootstrapper = "Bootstrap";
    // Seconds the screen stays up after a scene becomes active; OnNewSceneLoaded is raised after
    // this delay.
    static constexpr float SettleSeconds = 2;

    static inline Engine::Ref<GameLoader> Instance;
    static inline bool DebugMode = false;

    /// Raised with the scene's name and whether it was loaded additively.
    Engine::Event<std::string, bool> OnNewSceneLoaded;

    // Loads additively and leaves the current scene in place; LoadSceneAsync is the call that
    // replaces it.
    void DoSceneLoad(std::string scene);
    void ActivateGameLoader();
    void ActivateLoadScene();
    Engine::Task<void> LoadSceneAsync(std::string scene, std::string address);
    Engine::Task<void> LoadAppSession();
    Engine::Task<void> LoadDebugSession();
    Engine::Task<void> ResetGameAsync();

    bool Activated() const { return _activated; }
    float TotalSceneProgress() const { return _totalSceneProgress; }

protected:
    void Awake() override;

private:
    Engine::Task<void> TrackProgress(std::shared_ptr<Addressable::SceneOperation> load, std::string scene);
    void ShowLoadObject(bool shown);
    static Engine::Task<void> Wait(std::shared_ptr<Addressable::SceneOperation> operation);

    Engine::Ref<Engine::Object> _loadObject;
    uint32_t _loadMask = 0;
    Engine::Ref<Engine::Slider> _progressBar;
    std::shared_ptr<Addressable::SceneOperation> _sceneLoading;
    // The main camera's mask as saved before a switch. The initial value has every bit set, so the
    // first menu load, which saves none, ends with all layers shown.
    uint32_t _currentMask = ~0u;
    float _totalSceneProgress = 0;
    bool _activated = false;

    static inline std::string _currentScene;
    static inline std::shared_ptr<Addressable::SceneOperation> _currentSceneInstance;
    // Handle of the bootstrap scene, kept apart from the content scene so that switching content
    // leaves the session loaded.
    static inline std::shared_ptr<Addressable::SceneOperation> _appSession;
    static inline std::shared_ptr<Addressable::SceneOperation> _environment;
};

}  // namespace Core
