/*
 * Runs a session from the component's wake-up to its restart. Awake claims the shared Instance and
 * has the loader subscribe NewSceneLoaded. Start then launches StartUp, which waits for the
 * loader, creates the modules under this object and requests the first scene. Later switches also
 * go through LoadScene, where the online and actor modules leave before the loader swaps scenes,
 * and the loader's event brings control back to NewSceneLoaded.
 */
#include "foundation/bootstrap/Bootstrap.h"

#include "engine/host/Preferences.h"
#include "engine/render3d/Material.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "foundation/addressables/AddressableLoader.h"
#include "foundation/bootstrap/GameLoader.h"

namespace Core {

void Bootstrap::Describe(Engine::Schema<Bootstrap>& type) {
    type.Field("_actorTemplate", &Bootstrap::_actorTemplate)
        .Field("_onlineTemplate", &Bootstrap::_onlineTemplate)
        .Field("_settingsTemplate", &Bootstrap::_settingsTemplate)
        .Field("_gatheringTemplate", &Bootstrap::_gatheringTemplate)
        .Field("_adTemplate", &Bootstrap::_adTemplate)
        .Field("_storeTemplate", &Bootstrap::_storeTemplate)
        .Field("_experienceSettings", &Bootstrap::_experienceSettings)
        .Field("_triplanarShader", &Bootstrap::_triplanarShader)
        .Operation("RestartApp", &Bootstrap::RestartApp)
        .Operation("ResetAll", &Bootstrap::ResetAll);
}

void Bootstrap::Awake() {
    if (Instance && Instance.Get() != this) {
        Engine::World::Get().Destroy(*this);
        return;
    }
    // Must be set before the loader is activated, because ActivateGameLoader subscribes through
    // Bootstrap::Instance.
    Instance = this;
    if (auto* loader = GameLoader::Instance.Get(); loader && !loader->Activated())
        loader->ActivateGameLoader();
}

void Bootstrap::Start() {
    // A duplicate turned away in Awake must not create a second set of modules.
    if (Instance.Get() == this) Run(StartUp());
}

Engine::Task<void> Bootstrap::StartUp() {
    co_await Engine::WaitUntil([] { return GameLoader::Instance.IsAlive(); });
    GameLoader::Instance->ActivateLoadScene();
    if (_triplanarShader)
        _triplanarShaderAsset = co_await Addressable::AddressableLoader::LoadAsset<Engine::Material>(
            _triplanarShader, [](float) {});
    co_await Engine::NextFrame();
    CombatEnabled = Engine::Preferences::GetInt("CombatEnabled") == 1;
    // An unset template gives an empty reference, so that module is skipped and the others are
    // still created.
    auto make = [this](const std::shared_ptr<Engine::Template>& source) -> Engine::Ref<SubsystemModule> {
        if (!source) return {};
        return Engine::Content::Instantiate(*source, &GetObject()).GetComponent<SubsystemModule>();
    };
    _actorModule = make(_actorTemplate);
    _onlineModule = make(_onlineTemplate);
    _settingsModule = make(_settingsTemplate);
    _gatheringModule = make(_gatheringTemplate);
    _adModule = make(_adTemplate);
    _storeModule = make(_storeTemplate);
    IsLoading = true;
    // Debug mode or a missing descriptor selects "DebugRoom"; otherwise the descriptor's main
    // scene is used.
    std::string scene =
        GameLoader::DebugMode || !_experienceSettings ? DebugRoom : _experienceSettings->MainScene();
    LoadScene(scene, "");
}

void Bootstrap::LoadScene(std::string scene, std::string address) {
    Run(LoadSceneTask(std::move(scene), std::move(address)));
}

Engine::Task<void> Bootstrap::LoadSceneTask(std::string scene, std::string address) {
    if (auto* loader = GameLoader::Instance.Get()) loader->ActivateLoadScene();
    co_await Engine::NextFrame();
    ReconnectOnline = true;
    // Both modules leave while the old scene is still loaded, since LoadSceneAsync unloads it.
    if (auto* online = _onlineModule.Get()) online->LeaveScene();
    if (auto* actor = _actorModule.Get()) actor->LeaveScene();
    if (auto* loader = GameLoader::Instance.Get())
        co_await loader->LoadSceneAsync(std::move(scene), std::move(address));
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the signature of an OnNewSceneLoaded handler.
void Bootstrap::NewSceneLoaded(std::string, bool) {
    if (auto* actor = _actorModule.Get()) actor->SceneChange();
}

void Bootstrap::RestartApp() {
    if (auto* actor = _actorModule.Get()) actor->RestartApp();
    // Run on the loader, not here, because ResetGameAsync destroys this component's object partway
    // through.
    if (auto* loader = GameLoader::Instance.Get()) loader->Run(loader->ResetGameAsync());
}

}  // namespace Core
