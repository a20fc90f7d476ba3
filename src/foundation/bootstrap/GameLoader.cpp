/*
 * Moves the game between scenes while a loading screen covers the change. DoSceneLoad starts the
 * load and hands it to TrackProgress, which drives the bar, activates the scene, hides the screen
 * and raises OnNewSceneLoaded. LoadSceneAsync puts an unload of the current scene in front of that
 * path, and the session methods load or tear down the bootstrap scene beside it. The scene handles
 * are static and must match what is loaded, because the unloads go through them.
 */
#include "foundation/bootstrap/GameLoader.h"

#include "engine/host/Cursor.h"
#include "engine/host/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "foundation/bootstrap/Bootstrap.h"

namespace Core {

void GameLoader::Describe(Engine::Schema<GameLoader>& type) {
    type.Field("_loadObject", &GameLoader::_loadObject)
        .Field("_loadMask", &GameLoader::_loadMask)
        .Field("_progressBar", &GameLoader::_progressBar)
        .Field("_sceneLoad", &GameLoader::OnNewSceneLoaded);
}

void GameLoader::Awake() {
    Instance = this;
    DoSceneLoad(MenuScene);
}

void GameLoader::ShowLoadObject(bool shown) {
    if (auto* object = _loadObject.Get()) object->SetActive(shown);
}

void GameLoader::DoSceneLoad(std::string scene) {
    ShowLoadObject(true);
    _currentScene = scene;
    _currentSceneInstance = Addressable::AddressableSceneLoader::LoadSceneOperation(scene, true);
    _sceneLoading = _currentSceneInstance;
    Run(TrackProgress(_sceneLoading, std::move(scene)));
}

Engine::Task<void> GameLoader::TrackProgress(std::shared_ptr<Addressable::SceneOperation> load,
                                             std::string scene) {
    while (!load->Succeeded()) {
        // A scene missing from content has already failed when it arrives here, so the task ends
        // on its first pass and OnNewSceneLoaded is not raised.
        if (load->status == Addressable::OperationStatus::Failed) {
            // Nothing more will come: the screen goes back to how it was.
            ShowLoadObject(false);
            if (auto* camera = Engine::Camera::Main()) camera->SetCullingMask(_currentMask);
            co_return;
        }
        _totalSceneProgress = load->percentComplete;
        if (auto* bar = _progressBar.Get()) bar->SetValue(_totalSceneProgress);
        co_await Engine::NextFrame();
    }
    _totalSceneProgress = 1;
    if (auto* bar = _progressBar.Get()) bar->SetValue(1);
    co_await Engine::WaitUntil([scene] { return Engine::World::Get().IsSceneLoaded(scene); });
    Engine::World::Get().SetActiveScene(scene);
    co_await Engine::WaitSeconds(SettleSeconds);
    if (!_loadObject)
        Engine::Log::Warning("Load object is null!?", &GetObject());
    else
        ShowLoadObject(false);
    if (auto* camera = Engine::Camera::Main()) camera->SetCullingMask(_currentMask);
    OnNewSceneLoaded.Raise(scene, true);
}

void GameLoader::ActivateGameLoader() {
    _activated = true;
    // ResetGameAsync reopens the menu without updating this name, so it is set again for the next
    // session.
    _currentScene = MenuScene;
    ShowLoadObject(false);
    if (auto* bootstrap = Bootstrap::Instance.Get())
        OnNewSceneLoaded.Add(bootstrap, &Bootstrap::NewSceneLoaded);
}

void GameLoader::ActivateLoadScene() { ShowLoadObject(true); }

Engine::Task<void> GameLoader::Wait(std::shared_ptr<Addressable::SceneOperation> operation) {
    // Waits for an end of either kind: a failed operation also counts as done, so the caller goes
    // on instead of hanging.
    co_await Engine::WaitUntil([operation] { return operation->IsDone(); });
}

Engine::Task<void> GameLoader::LoadSceneAsync(std::string scene, std::string address) {
    if (auto* bootstrap = Bootstrap::Instance.Get()) {
        // Read now, because DoSceneLoad overwrites _currentScene with the new name.
        bootstrap->NextArea = _currentScene;
        bootstrap->PreviousAddress = address;
    }
    if (auto* camera = Engine::Camera::Main()) {
        _currentMask = camera->CullingMask();
        camera->SetCullingMask(_loadMask);
    }
    // The old scene must be gone first. Loads are detected by name, so reloading the same scene
    // would otherwise count as finished while the old copy is still there.
    co_await Wait(Addressable::AddressableSceneLoader::UnloadSceneOperation(_currentSceneInstance));
    DoSceneLoad(std::move(scene));
}

Engine::Task<void> GameLoader::LoadAppSession() {
    // Set before the load, since Bootstrap::StartUp reads it to choose the first scene.
    DebugMode = false;
    _appSession = Addressable::AddressableSceneLoader::LoadSceneOperation(Bootstrapper, true);
    co_await Wait(_appSession);
}

Engine::Task<void> GameLoader::LoadDebugSession() {
    Engine::Log::Info("Loading Debug-session");
    DebugMode = true;
    _appSession = Addressable::AddressableSceneLoader::LoadSceneOperation(Bootstrapper, true);
    co_await Wait(_appSession);
}

Engine::Task<void> GameLoader::ResetGameAsync() {
    if (auto* bootstrap = Bootstrap::Instance.Get()) {
        OnNewSceneLoaded.Remove(bootstrap, &Bootstrap::NewSceneLoaded);
        Engine::World::Get().Destroy(bootstrap->GetObject());
    }
    // Without this the next session's bootstrap could take itself for a duplicate and remove
    // itself in Awake.
    Bootstrap::Instance.Reset();
    co_await Wait(Addressable::AddressableSceneLoader::UnloadSceneOperation(_appSession));
    ShowLoadObject(true);
    co_await Wait(Addressable::AddressableSceneLoader::UnloadSceneOperation(_currentSceneInstance));
    _currentSceneInstance = Addressable::AddressableSceneLoader::LoadSceneOperation(MenuScene, true);
    co_await Wait(_currentSceneInstance);
    ShowLoadObject(false);
    // Lets the next bootstrap's Awake activate the loader and subscribe again.
    _activated = false;
    Engine::Cursor::SetVisible(true);
    Engine::Cursor::SetLocked(false);
}

}  // namespace Core
