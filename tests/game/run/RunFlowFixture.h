/*
 * Builds a small but complete run from templates written to a temporary folder, so that tests can
 * drive it and inspect its state. RunContent writes the YAML files and makes the folder the
 * content root; RunFlowTest then creates the game manager, calls BeforeRun, and instantiates the
 * camera and the run. TestRunHud takes the HUD's place on the avatar and records what it is told.
 * The world, input, time, pause state and current run services are global, so they are reset
 * around each test.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/data/Content.h"
#include "engine/data/Random.h"
#include "engine/input/Input.h"
#include "engine/input/InputActionAsset.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "foundation/FoundationTypes.h"
#include "foundation/core/PauseManager.h"
#include "game/GameTypes.h"
#include "game/avatar/Player.h"
#include "game/inventory/Inventory.h"
#include "game/run/RoundManager.h"
#include "game/run/RunHud.h"
#include "game/run/ScoreManager.h"
#include "game/session/GameManager.h"
#include "game/session/InputHandler.h"
#include "game/weapons/ObjectPoolManager.h"

namespace RunFlowTesting {

using namespace Morvanthel;
using Halvo::Inventory::Inventory;
using Halvo::Inventory::InventoryItem;

/// Keeps what the run and the avatar last showed.
class TestRunHud : public RunHud {
public:
    // There are no fields to fill from a template, but the type still needs this to be registered
    // as a component.
    static void Describe(Engine::Schema<TestRunHud>&) {}
    void SetHp(int, int) override {}
    void SetBullets(int, int) override {}
    void SetReloadBar(bool, float) override {}
    void SetStaminaSlider(float) override {}
    void UpdateStaminaSlider(int) override {}
    void ShowGameOver(bool show, const std::string& name) override {
        // Showing and hiding both add an entry, the latter with a leading minus, so screens holds
        // the order of events and its back is the latest one.
        screens.push_back(show ? "loss " + name : "-loss");
    }
    void ShowPauseScreen(bool show) override { pauseScreen = show; }
    void SetXpSlider(float) override {}
    void ResetUI() override {}
    void ShowWinScreen(bool show, const std::string& name) override {
        screens.push_back(show ? "win " + name : "-win");
    }
    void ShowRewardScreen(bool show) override { screens.push_back(show ? "reward" : "-reward"); }
    void ShowTimer(const std::string& text) override { timer = text; }
    std::string FinalMessage() const override { return finalWords; }

    std::vector<std::string> screens;
    bool pauseScreen = false;
    // Stays empty until ShowTimer is called, which lets a test see that a run shows no timer.
    std::string timer;
    std::string finalWords;
};

/// A content folder with an avatar, its shots and orbs, and the death-point marker.
class RunContent {
public:
    RunContent() {
        std::string pattern = (std::filesystem::temp_directory_path() / "runflow-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it is given the string's own writable
        // buffer. Each fixture gets a fresh folder this way, and tests running side by side do not
        // share files.
        _root = mkdtemp(pattern.data());
        Write("data/input/run.yaml", R"(type: InputActionAsset
maps:
  - name: Player
    actions:
      - {name: Move, type: Vector2, bindings: [{path: onscreen/move}]}
      - {name: Aim, type: Vector2, bindings: [{path: onscreen/aim}]}
      - {name: Fire, bindings: [{path: onscreen/fire}]}
      - {name: Jump, bindings: [{path: onscreen/home}]}
)");
        Write("data/hero.yaml", "type: CharacterData\n_baseSpeed: 4\n");
        Write("data/pistol.yaml", "type: GunData\n_baseBullets: 3\n_reloadSpeed: 1\n_fireRate: 0.25\n");
        Write("templates/shot.yaml", R"(name: Shot
tag: Projectile
components:
  Rigidbody2D: {_gravityScale: 0}
  CircleCollider2D: {_radius: 0.5, _isTrigger: true}
  Projectile: {_rigid: ".:Rigidbody2D"}
)");
        Write("templates/orb.yaml", "name: Orb\ntag: Xp\ncomponents:\n  XpOrb: {}\n");
        // The names Stone and Shards tie the marker's fields to its children, and tests look the
        // children up by the same names. Shards starts inactive so that its appearance can be
        // checked.
        Write("templates/marker.yaml", R"(name: Marker
components:
  CircleCollider2D: {_radius: 1, _isTrigger: true}
  DeathPointObject: {_deathObject: Stone, _onDestroy: Shards}
children:
  - {name: Stone}
  - {name: Shards, active: false}
)");
        Write("templates/avatar.yaml", R"(name: Avatar
components:
  Rigidbody2D: {_gravityScale: 0, _fixedRotation: true}
  TopDownMovement: {_rigid: ".:Rigidbody2D"}
  TestRunHud: {}
  Player:
    _characterData: data/hero
    _gunData: data/pistol
    _movement: ".:TopDownMovement"
    _gun: "Gun:Gun"
    _gui: ".:TestRunHud"
children:
  - {name: Gun, components: {Gun: {}}}
)");
        // One item for each reward tier, titled with a single letter, so a test can tell from a
        // title which tier a reward came from.
        for (const char* name : {"a", "b", "c", "d"})
            Write(std::string("data/items/") + name + ".yaml",
                  (std::string("type: InventoryItem\nTitle: ") + name + "\n").c_str());
        Write("templates/camera.yaml", R"(name: Main Camera
tag: MainCamera
position: [0, 0, -10]
components:
  Camera: {}
  CameraController: {}
)");
        // The references are paths: "Avatar:Player" names a component on a child, and "../Main
        // Camera:CameraController" one on an object beside the run. Renaming an object in one
        // template therefore breaks the links in another.
        Write("templates/run.yaml", R"(name: Run
components:
  RoundManager:
    _inputHandler: ":InputHandler"
    _scoreManager: ":ScoreManager"
    _player: "Avatar:Player"
    _cameraController: "../Main Camera:CameraController"
    _objectPool: ":ObjectPoolManager"
    _gui: "Avatar:TestRunHud"
    _deathPoint: marker
    _tier1Rewards: [data/items/a]
    _tier2Rewards: [data/items/b]
    _tier3Rewards: [data/items/c]
    _tier4Rewards: [data/items/d]
  ScoreManager: {_gui: "Avatar:TestRunHud"}
  InputHandler: {InputAsset: data/input/run}
  ObjectPoolManager: {_xpOrb: orb, _bulletTemplate: shot, _redBulletTemplate: shot}
children:
  - {name: Avatar, template: avatar}
)");
        Engine::Content::SetRoot(_root);
    }
    ~RunContent() { std::filesystem::remove_all(_root); }

    // Creates the folders on the way and overwrites an existing file. The stream is a temporary
    // that closes at the end of its statement, so the file is complete when this returns and a
    // test can instantiate a template it has just added.
    void Write(const std::string& path, const char* text) {
        std::filesystem::create_directories((_root / path).parent_path());
        std::ofstream(_root / path) << text;
    }

private:
    std::filesystem::path _root;
};

/// A run scene: the game manager with its inventories, a camera, the run manager with its score
/// clock, input and pools, and the avatar.
struct RunFlowTest : ::testing::Test {
    std::unique_ptr<RunContent> content;
    // These five pointers do not own anything: they point into objects held by the world and must
    // not be used once it has been shut down.
    GameManager* game = nullptr;
    RoundManager* run = nullptr;
    ScoreManager* score = nullptr;
    Player* player = nullptr;
    TestRunHud* hud = nullptr;

    static void RegisterTypes() {
        RegisterAllTypes();
        // The avatar template names TestRunHud, so it has to be registered before the run is
        // instantiated.
        Engine::TypeRegistry::Component<TestRunHud>("TestRunHud");
    }

    void SetUp() override {
        Engine::World::Shutdown();
        Engine::Layers::LoadFromContent();
        RegisterTypes();
        content = std::make_unique<RunContent>();
        Engine::Input::Reset();
        Engine::Time::Reset();
        Engine::Time::SetTimeScale(1);
        // A fixed seed makes the random draws the same each time the test is run.
        Engine::Random::InjectSeed(11);
        Core::PauseManager::ResetPause();
        auto& world = Engine::World::Get();
        // Hub is listed because leaving a finished run loads it.
        world.SetBuildScenes({"Menu", "Hub", "Run"});
        world.LoadSceneNow("Run");

        Engine::Object& gameObject = world.CreateObject("Game");
        game = &gameObject.AddComponent<GameManager>();
        // Called when the game manager exists but the run does not, so an override can use game
        // while run, score, player and hud are still null.
        BeforeRun();

        // The run template links to the main camera by path, so the camera is created first.
        Engine::Content::Instantiate("camera");
        StartRun();
    }

    /// Lets a test fill the save record and the inventories before the run wakes.
    virtual void BeforeRun() {}

    void StartRun() {
        Engine::Object& runObject = Engine::Content::Instantiate("run");
        run = runObject.GetComponent<RoundManager>();
        score = runObject.GetComponent<ScoreManager>();
        // The player and the HUD sit on the Avatar child, whereas the run and score managers are
        // on the root object, hence the different lookups.
        player = runObject.GetComponentInChildren<Player>();
        hud = runObject.GetComponentInChildren<TestRunHud>();
    }

    void TearDown() override {
        // The world goes first, while the content folder still exists; the folder is deleted last.
        Engine::World::Shutdown();
        Engine::Input::Reset();
        Core::PauseManager::ResetPause();
        Engine::Time::SetTimeScale(1);
        RunServices::ClearCurrent();
        ActorRun::ClearCurrent();
        content.reset();
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // Input is pumped before the frame, so events waiting at this point are handled ahead
            // of the frame's updates.
            Engine::Input::PumpEvents();
            Engine::World::Get().Frame();
        }
    }
    // Makes a new item on each call without touching the content folder, so two items with the
    // same title are still different objects.
    static std::shared_ptr<InventoryItem> Item(const std::string& title) {
        auto item = std::make_shared<InventoryItem>();
        item->Title = title;
        return item;
    }
};

}  // namespace RunFlowTesting
