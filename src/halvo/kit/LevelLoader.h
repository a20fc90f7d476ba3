#pragma once
#include <memory>
#include <vector>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "foundation/addressables/AddressableLoader.h"

namespace Halvo {

class CameraController;
class HalvoActorData;
class Level;
class LevelData;
class Parallax;
class ScoreManager;
class UI;

/// The runtime of a cartridge game, on the root of its template: the levels in play order, the
/// player, the level now in play, the background, the HUD and the points. It loads a level in
/// five awaited steps (music, level, player, background, screen look), showing their progress,
/// and starts, switches, ends and resets levels, or goes back to a map screen.
class LevelLoader : public Engine::Component {
public:
    static void Describe(Engine::Schema<LevelLoader>& type);

    void Initialize();
    /// The jump button: starts the game, or opens the loading screen first.
    void SelectLevel(bool started);
    void OpenLoadingScreen();
    void CloseLoadingScreen();
    /// Opens the map screen, or starts the current level; refused while the home menu is open or
    /// a level is loaded or loading.
    void StartGame();
    /// Loads the level at an index of `Levels`.
    void StartLevel(int i);
    /// A load that runs on its own; it refuses while a level is loaded.
    void LoadLevel(std::shared_ptr<LevelData> level);
    void SwitchLevel(int level, int playerSpawn);
    /// Goes on to the next level (the first after the last), or back to the map.
    void EndLevel();
    void ReturnToMap();
    void ResetLevels();
    void SetDifficulty(int difficulty) { _difficulty = difficulty; }

    const std::vector<std::shared_ptr<LevelData>>& Levels() const { return _level; }
    CameraController* Camera() const;
    UI* Ui() const;
    Halvo::ScoreManager* ScoreManager() const;
    Level* CurrentLevel() const;
    const std::shared_ptr<LevelData>& CurrentLevelData() const { return _currentLevelData; }
    Halvo::Parallax* Parallax() const;
    Engine::Object* Player() const;
    int Difficulty() const { return _difficulty; }
    bool LevelLoaded() const { return _levelLoaded; }
    bool LoadingLevel() const { return _loadingLevel; }
    bool IsLoading() const { return _isLoading; }
    int CurrentLevelId() const { return _currentLevelId; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override { Initialize(); }

private:
    Engine::Task<void> Load(std::shared_ptr<LevelData> level);
    /// Undoes a load that failed part of the way, so that the game can be started again.
    void RecoverFromFailedLoad();
    /// The progress callback of a step that starts at `base` (in fifths).
    Addressable::AddressableLoader::Progress StepProgress(float base);
    Engine::Task<void> SetupBgm();
    Engine::Task<void> SetupLevel();
    Engine::Task<void> SetupPlayer();
    Engine::Task<void> SetupParallax();
    Engine::Task<void> SetupPostProc();

    std::vector<std::shared_ptr<LevelData>> _level;
    std::shared_ptr<HalvoActorData> _playerData;
    Addressable::AssetReference _parallaxRef;  ///< Its root carries a Parallax.
    Engine::Ref<CameraController> _camera;
    Engine::Ref<UI> _ui;
    bool _useLoadingScreen = false;
    Engine::Ref<Engine::Object> _loadingScreen;
    bool _useMapScreen = false;
    Engine::Ref<Engine::Object> _mapScreen;
    bool _isLoading = false;
    Engine::Ref<Engine::Object> _player;
    bool _levelLoaded = false;
    int _currentLevelId = 0;
    bool _loadingLevel = false;
    Engine::Ref<Halvo::ScoreManager> _scoreManager;
    Engine::Ref<Engine::Object> _currentLevel;
    std::shared_ptr<LevelData> _currentLevelData;
    Engine::Ref<Engine::Object> _parallax;
    int _difficulty = 0;
    int _playerSpawn = 0;
};

}  // namespace Halvo
