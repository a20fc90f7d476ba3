/*
 * Drives a cartridge game from its menu through its levels. Jump input leads to the loading screen
 * or to StartGame, and starting, switching and ending a level meet in StartLevel, which checks the
 * index and launches the awaited load. Two flags guard the flow: _loadingLevel is set when a start
 * is requested, and _levelLoaded only once a load has finished. Ending or switching a level must
 * clear _levelLoaded first, because the load returns at once while it is set.
 */
#include "halvo/kit/LevelLoader.h"

#include <fmt/format.h>

#include "engine/audio/AudioSource.h"
#include "engine/host/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/World.h"
#include "foundation/core/PauseManager.h"
#include "foundation/debugtool/Log.h"
#include "halvo/kit/CameraController.h"
#include "halvo/kit/HalvoActorData.h"
#include "halvo/kit/KitConsole.h"
#include "halvo/kit/Level.h"
#include "halvo/kit/Parallax.h"
#include "halvo/kit/ScoreManager.h"
#include "halvo/kit/UI.h"

namespace Halvo {
namespace {

// The loader is passed along as the message's context; the cast is needed because the reference is
// to a non-const entity.
void Note(const LevelLoader& loader, std::string_view message) {
    DebugTool::Log::DebugMessage(DebugTool::DebugGroup::VelkariHalvo, message,
                                 Engine::Ref<Engine::Entity>(const_cast<LevelLoader*>(&loader)));
}

/// A scene object that is there and not on its way out.
bool Exists(const Engine::Ref<Engine::Object>& object) {
    Engine::Object* alive = object.Get();
    return alive && !alive->IsDestroyed();
}

}  // namespace

void LevelLoader::Describe(Engine::Schema<LevelLoader>& type) {
    type.Field("_level", &LevelLoader::_level)
        .Field("_playerData", &LevelLoader::_playerData)
        .Field("_parallaxRef", &LevelLoader::_parallaxRef)
        .Field("_camera", &LevelLoader::_camera)
        .Field("_ui", &LevelLoader::_ui)
        .Field("_useLoadingScreen", &LevelLoader::_useLoadingScreen)
        .Field("_loadingScreen", &LevelLoader::_loadingScreen)
        .Field("_useMapScreen", &LevelLoader::_useMapScreen)
        .Field("_mapScreen", &LevelLoader::_mapScreen)
        .Field("_currentLevelId", &LevelLoader::_currentLevelId)
        .Operation("StartGame", &LevelLoader::StartGame)
        .Operation("StartLevel", &LevelLoader::StartLevel)
        .Operation("SetDifficulty", &LevelLoader::SetDifficulty)
        .Operation("OpenLoadingScreen", &LevelLoader::OpenLoadingScreen)
        .Operation("CloseLoadingScreen", &LevelLoader::CloseLoadingScreen)
        .Operation("EndLevel", &LevelLoader::EndLevel)
        .Operation("ResetLevels", &LevelLoader::ResetLevels)
        .Operation("ReturnToMap", &LevelLoader::ReturnToMap);
}

CameraController* LevelLoader::Camera() const { return _camera.Get(); }
UI* LevelLoader::Ui() const { return _ui.Get(); }
// Inside the class, ScoreManager names this getter, so the type has to be written with its
// namespace.
Halvo::ScoreManager* LevelLoader::ScoreManager() const { return _scoreManager.Get(); }
Engine::Object* LevelLoader::Player() const { return Exists(_player) ? _player.Get() : nullptr; }

Level* LevelLoader::CurrentLevel() const {
    return Exists(_currentLevel) ? _currentLevel->GetComponent<Level>() : nullptr;
}

Halvo::Parallax* LevelLoader::Parallax() const {
    return Exists(_parallax) ? _parallax->GetComponent<Halvo::Parallax>() : nullptr;
}

void LevelLoader::Awake() {
    // The physics world joins the frame's phases when it is first used. Made now, it is there
    // before a level load begins inside an input callback, while the input phase runs.
    Engine::Physics2D::SetGravity(Engine::Physics2D::Gravity());
    Core::PauseManager::ResetPause();
    // The reset drops every listener; the game's own HUD, already listening, listens again.
    if (UI* ui = _ui.Get(); ui && ui->IsActiveAndEnabled()) ui->ListenToPause();
}

void LevelLoader::OnEnable() {
    // A console registered after this point is not listened to until the component is enabled
    // again.
    if (KitConsole* console = KitConsole::Current())
        console->JumpInput().Add(this, &LevelLoader::SelectLevel);
}

void LevelLoader::OnDisable() {
    if (KitConsole* console = KitConsole::Current())
        console->JumpInput().Remove(this, &LevelLoader::SelectLevel);
}

void LevelLoader::Initialize() {
    Note(*this, "Game started");
    if (UI* ui = _ui.Get()) ui->TriggerMenuScreen(true);
    auto& points = GetObject().AddComponent<Halvo::ScoreManager>();
    // Stored before Initialize runs, so ScoreManager() already answers if it is asked during that
    // call.
    _scoreManager = points;
    points.Initialize(*this);
}

void LevelLoader::SelectLevel(bool started) {
    // While the home menu is open its buttons belong to it.
    if (!started || KitConsole::IsHomeMenuOpen()) return;
    if (_useLoadingScreen)
        OpenLoadingScreen();
    else
        StartGame();
}

void LevelLoader::OpenLoadingScreen() {
    // This only shows the screen and does not start the game. Further presses are ignored until
    // CloseLoadingScreen clears the flag.
    if (_isLoading) return;
    _isLoading = true;
    if (Engine::Object* screen = _loadingScreen.Get()) screen->SetActive(true);
}

void LevelLoader::CloseLoadingScreen() {
    _isLoading = false;
    if (Engine::Object* screen = _loadingScreen.Get()) screen->SetActive(false);
}

void LevelLoader::StartGame() {
    // _loadingLevel covers the time between the request and the end of the load, when _levelLoaded
    // is still false; without it a second press would start a second load.
    if (KitConsole::IsHomeMenuOpen() || _levelLoaded || _loadingLevel) return;
    if (_useMapScreen) {
        // With a map screen, no level starts here; that takes a separate StartLevel call with an
        // index.
        if (Engine::Object* map = _mapScreen.Get()) map->SetActive(true);
        return;
    }
    Note(*this, "Selected level");
    Note(*this, "Level was not loaded...");
    // StartLevel leaves the spawn index alone so that SwitchLevel can choose one, hence a fresh
    // start sets it back to the first.
    _playerSpawn = 0;
    StartLevel(_currentLevelId);
}

// SwitchLevel and EndLevel store the index in _currentLevelId before they call this; the method
// itself does not record it.
void LevelLoader::StartLevel(int i) {
    _loadingLevel = true;
    Note(*this, fmt::format("Select Level: {}", i));
    if (UI* ui = _ui.Get()) ui->TriggerMenuScreen(false);
    if (i < 0 || i >= int(_level.size())) {
        Engine::Log::Error(fmt::format("There is no level {}", i), this);
        // Clears the loading flag set above and brings the menu back; otherwise StartGame would go
        // on refusing.
        RecoverFromFailedLoad();
        return;
    }
    LoadLevel(_level[i]);
}

void LevelLoader::LoadLevel(std::shared_ptr<LevelData> level) { Run(Load(std::move(level))); }

void LevelLoader::SwitchLevel(int level, int playerSpawn) {
    if (!_levelLoaded) return;
    Note(*this, "Switch level!");
    // Must come before StartLevel, or the load would see a loaded level and return without doing
    // anything.
    _levelLoaded = false;
    _currentLevelId = level;
    _playerSpawn = playerSpawn;
    StartLevel(level);
}

void LevelLoader::EndLevel() {
    if (!_levelLoaded) return;
    Note(*this, "Ending level!");
    _levelLoaded = false;
    _playerSpawn = 0;
    if (_useMapScreen) {
        ReturnToMap();
        return;
    }
    // With three levels, ending level 1 leads to 2, and ending level 2 gives 3, which is past the
    // end and wraps to 0.
    int next = _currentLevelId + 1;
    if (next >= int(_level.size())) {
        DebugTool::Log::DebugMessage(DebugTool::DebugGroup::VelkariHalvo, "Game completed!!");
        next = 0;
    }
    _currentLevelId = next;
    StartLevel(next);
}

void LevelLoader::ReturnToMap() {
    Engine::Log::Info("Returning to map!");
    if (_useMapScreen)
        if (Engine::Object* map = _mapScreen.Get()) map->SetActive(true);
    Core::PauseManager::SetPause(false);
    if (Engine::AudioSource* music = GetComponent<Engine::AudioSource>()) music->Stop();
    // The player goes too, so the next load makes a new one; moving straight on to another level
    // keeps a living player unless that level brings its own.
    for (Engine::Ref<Engine::Object>* part : {&_currentLevel, &_player, &_parallax})
        if (Exists(*part)) Engine::Destroy(**part);
    _currentLevelData.reset();
    _levelLoaded = false;
    _loadingLevel = false;
}

void LevelLoader::ResetLevels() {
    if (Level* level = CurrentLevel()) level->RespawnLevel(*this);
}

// Resets flags and screens only. Objects made by steps that had finished stay: the next load
// replaces the level and can use the player again.
void LevelLoader::RecoverFromFailedLoad() {
    _loadingLevel = false;
    _levelLoaded = false;
    if (UI* ui = _ui.Get()) {
        ui->SetLoadScreen(false);
        ui->TriggerMenuScreen(true);
    }
}

}  // namespace Halvo
