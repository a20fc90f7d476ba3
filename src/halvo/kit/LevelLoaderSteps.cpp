// The five steps of a level load.
#include <fmt/format.h>

#include <stdexcept>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/host/Log.h"
#include "engine/render/Vignette.h"
#include "engine/scene/World.h"
#include "foundation/debugtool/Log.h"
#include "halvo/kit/CameraController.h"
#include "halvo/kit/HalvoActor.h"
#include "halvo/kit/KitConsole.h"
#include "halvo/kit/Level.h"
#include "halvo/kit/LevelLoader.h"
#include "halvo/kit/Parallax.h"
#include "halvo/kit/PostProcessProfile.h"
#include "halvo/kit/UI.h"

namespace Halvo {
namespace {

/// Each step is a fifth of the load.
constexpr float StepShare = 0.2f;

void Note(std::string_view message) {
    DebugTool::Log::DebugMessage(DebugTool::DebugGroup::VelkariHalvo, message);
}

}  // namespace

// The callback holds a reference to the UI instead of the loader, so a report that comes after the
// UI is gone does nothing. For the third step, with base 0.4, half progress shows as 0.2 * 0.5 +
// 0.4 = 0.5.
Addressable::AddressableLoader::Progress LevelLoader::StepProgress(float base) {
    Engine::Ref<UI> ui = _ui;
    return [ui, base](float p) {
        if (UI* shown = ui.Get()) shown->SetLoadPercentage(StepShare * p + base);
    };
}

// Runs the steps strictly in turn, since later ones use what earlier ones made: the player needs
// the level's spawns, and the background needs the player. A step reports failure by throwing,
// which skips the remaining steps.
Engine::Task<void> LevelLoader::Load(std::shared_ptr<LevelData> level) {
    if (_levelLoaded) co_return;
    _levelLoaded = false;
    _currentLevelData = std::move(level);
    if (UI* ui = _ui.Get()) ui->SetLoadScreen(true);
    bool failed = false;
    try {
        // Thrown inside the try block so that missing data takes the same recovery path as a
        // failed step.
        if (!_currentLevelData) throw std::runtime_error("no level data");
        co_await SetupBgm();
        co_await SetupLevel();
        co_await SetupPlayer();
        co_await SetupParallax();
        co_await SetupPostProc();
    } catch (const std::exception& e) {
        Engine::Log::Error(fmt::format("A level could not be loaded: {}", e.what()), this);
        failed = true;
    }
    if (failed) {
        RecoverFromFailedLoad();
        co_return;
    }
    if (UI* ui = _ui.Get()) ui->SetLoadScreen(false);
    // Set only after all five steps, so EndLevel and SwitchLevel are refused while a load is still
    // under way.
    _levelLoaded = true;
    _loadingLevel = false;
    if (CameraController* camera = _camera.Get()) camera->SnapCamera();
    Note("Level loaded!");
}

Engine::Task<void> LevelLoader::SetupBgm() {
    Note("Setup BGM");
    const auto& reference = _currentLevelData->_bgmRef;
    // Music is optional. Without a reference the audio source keeps the clip it had; a reference
    // that yields no clip fails the load.
    if (!reference) co_return;
    auto clip =
        co_await Addressable::AddressableLoader::LoadAsset<Engine::AudioClip>(reference, StepProgress(0));
    if (!clip) throw std::runtime_error("no music " + reference.Key());
    if (Engine::AudioSource* music = GetComponent<Engine::AudioSource>()) music->SetClip(std::move(clip));
}

Engine::Task<void> LevelLoader::SetupLevel() {
    Note("Setup Level");
    if (Engine::Object* old = _currentLevel.Get(); old && !old->IsDestroyed()) Engine::Destroy(*old);
    // Cleared before the wait, so CurrentLevel() returns null during the load and after a failure.
    _currentLevel.Reset();
    const auto& reference = _currentLevelData->_levelRef;
    Engine::Ref<Engine::Object> made = co_await Addressable::AddressableLoader::LoadSceneObject(
        reference, GetObjectRef(), true, StepProgress(StepShare));
    if (!made) throw std::runtime_error("no level " + reference.Key());
    // Checked before _currentLevel is set; SetupPlayer relies on this when it dereferences
    // CurrentLevel() without a test.
    if (!made->GetComponent<Level>())
        throw std::runtime_error("the level " + reference.Key() + " has no Level");
    _currentLevel = made;
}

Engine::Task<void> LevelLoader::SetupPlayer() {
    Note("Setup Player");
    const std::shared_ptr<HalvoActorData>& playerOverride = _currentLevelData->_playerOverride;
    std::shared_ptr<HalvoActorData> made;
    // There are three cases: a level with its own player always replaces the old one, a living
    // player is otherwise kept and `made` stays null, and with no player the loader's default data
    // is used.
    if (playerOverride) {
        if (Engine::Object* old = Player()) Engine::Destroy(*old);
        made = playerOverride;
    } else if (!Player()) {
        made = _playerData;
    }
    if (made) {
        if (!made->_actorRef) throw std::runtime_error("the player data names no template");
        _player = co_await Addressable::AddressableLoader::LoadSceneObject(made->_actorRef, GetObjectRef(),
                                                                           true, StepProgress(2 * StepShare));
    }
    Engine::Object* player = Player();
    // Catches both a template that produced nothing and the case where there was neither a player
    // nor any data to make one from.
    if (!player) throw std::runtime_error("no player");
    Level& level = *CurrentLevel();
    const auto& spawns = level.PlayerSpawns();
    // With two spawns, indexes 0 and 1 pass and 2 fails the load. An entry whose object is gone
    // fails as well.
    if (_playerSpawn < 0 || _playerSpawn >= int(spawns.size()) || !spawns[_playerSpawn])
        throw std::runtime_error(fmt::format("the level has no player spawn {}", _playerSpawn));
    // The player is placed before the camera is initialised with it, so the camera starts from the
    // spawn point.
    player->SetPosition(spawns[_playerSpawn]->Position());
    if (CameraController* camera = _camera.Get()) camera->Initialize(*player);
    HalvoActor* actor = player->GetComponent<HalvoActor>();
    if (!actor) throw std::runtime_error("the player has no HalvoActor");
    actor->Initialize(*this, _playerData);
}

Engine::Task<void> LevelLoader::SetupParallax() {
    Note("Setup Parallax");
    if (!_currentLevelData->_useParallax) co_return;
    // A background left from the previous level is used again; only its player, camera and layers
    // are set anew below.
    if (!Parallax()) {
        _parallax = co_await Addressable::AddressableLoader::LoadSceneObject(
            _parallaxRef, GetObjectRef(), true, StepProgress(3 * StepShare));
        if (!Parallax()) throw std::runtime_error("no parallax " + _parallaxRef.Key());
    }
    Parallax()->Initialize(Player(), KitConsole::CurrentCamera(), _currentLevelData->_parallaxLayerDatas);
}

Engine::Task<void> LevelLoader::SetupPostProc() {
    Note("Setup PostProc");
    KitConsole* console = KitConsole::Current();
    std::shared_ptr<PostProcessProfile> profile;
    const auto& reference = _currentLevelData->_postProcessingProfileRef;
    // A profile named by the level must load, or the whole load fails. Without one the console's
    // default is used, and with no console either, the profile stays null.
    if (reference) {
        profile = co_await Addressable::AddressableLoader::LoadAsset<PostProcessProfile>(
            reference, StepProgress(4 * StepShare));
        if (!profile) throw std::runtime_error("no screen look " + reference.Key());
    } else if (console) {
        profile = console->DefaultProfile();
    }
    Engine::Vignette* volume = console ? console->ScreenEffect() : nullptr;
    // A missing console or screen effect only leaves the look unchanged; the level still loads.
    if (profile && volume) profile->Apply(*volume);
}

}  // namespace Halvo
