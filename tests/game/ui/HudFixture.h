/*
 * Builds a complete run for interface tests: a temporary content folder, a scene with avatar and
 * HUD, and a small skill pool. HudContent links the game's real interface templates and data into
 * that folder and adds a run template and an input asset of its own. HudTest points the engine at
 * it, instantiates the run and keeps pointers to its parts. Tests then step time with Frames or
 * Seconds, reach objects by path and act through Tap and Steer.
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
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "foundation/FoundationTypes.h"
#include "foundation/core/PauseManager.h"
#include "game/GameTypes.h"
#include "game/avatar/Player.h"
#include "game/avatar/RunInterfaces.h"
#include "game/avatar/Stats.h"
#include "game/run/RoundManager.h"
#include "game/run/ScoreManager.h"
#include "game/session/GameManager.h"
#include "game/session/InputHandler.h"
#include "game/skills/SkillFixture.h"
#include "game/skills/SkillManager.h"
#include "game/ui/GUI.h"
#include "game/ui/LevelUpScreen.h"

namespace HudTesting {

using namespace Morvanthel;

/// A content folder that sees the game's own interface templates and data beside one run
/// template of its own: the run, an avatar and the HUD.
class HudContent {
public:
    HudContent() {
        // mkdtemp overwrites the six X characters in place, so it needs the string's own writable
        // buffer.
        std::string pattern = (std::filesystem::temp_directory_path() / "hud-XXXXXX").string();
        _root = mkdtemp(pattern.data());
        std::filesystem::path game = Engine::Content::Root();
        // The templates folder is a real directory holding links, so that run.yaml can be written
        // beside them without touching the game's files.
        std::filesystem::create_directories(_root / "templates");
        std::filesystem::create_directory_symlink(game / "templates/ui", _root / "templates/ui");
        // The HUD's audience panel comes from the run's audience templates.
        std::filesystem::create_directories(_root / "templates/run");
        std::filesystem::create_directory_symlink(game / "templates/run/audience",
                                                  _root / "templates/run/audience");
        std::filesystem::create_directories(_root / "data/test");
        // Entries are linked one by one because data must also hold the test folder. An entry
        // named test in the game's data would make create_symlink throw, as that name is already
        // taken.
        for (const auto& entry : std::filesystem::directory_iterator(game / "data"))
            std::filesystem::create_symlink(entry.path(), _root / "data" / entry.path().filename());
        // One stick for every device, so that a test steers without choosing a scheme.
        std::ofstream(_root / "data/test/input.yaml") << R"(type: InputActionAsset
maps:
  - name: Player
    actions:
      - {name: Move, type: Vector2, bindings: [{path: onscreen/move}]}
      - {name: Jump, bindings: [{path: onscreen/home}]}
)";
        std::filesystem::create_directory_symlink(game / "engine", _root / "engine");
        // References name an object path and a component. Tests look up the same paths, so
        // renaming Avatar or Run HUD here breaks them.
        std::ofstream(_root / "templates/run.yaml") << R"(name: Run
components:
  AudioMaster: {_mixer: data/audio/mixer}
  InputHandler: {InputAsset: data/test/input}
  SkillManager: {}
  ScoreManager: {_gui: "Run HUD:GUI"}
  RoundManager: {_inputHandler: ".:InputHandler", _scoreManager: ".:ScoreManager", _player: "Avatar:Player", _gui: "Run HUD:GUI"}
children:
  - name: Avatar
    components:
      Player: {_gui: "Run HUD:GUI", _skillManager: ".:SkillManager", _levelUpBeam: Avatar/Beam}
    children:
      - {name: Beam, active: false}
  - name: Run HUD
    template: ui/run/hud
)";
        // The switch comes last, when every file is written and the links to the game's folder
        // have been made from the earlier root.
        Engine::Content::SetRoot(_root);
    }
    // remove_all deletes symbolic links without following them, so the game's templates and data
    // stay untouched.
    ~HudContent() { std::filesystem::remove_all(_root); }

private:
    std::filesystem::path _root;
};

/// A run scene with the real HUD on a 1280x720 screen and a pool of ten plain skills.
struct HudTest : ::testing::Test {
    // The fixture owns only the content folder. The pointers below lead to objects of the world
    // and are dead once TearDown has shut it down.
    std::unique_ptr<HudContent> content;
    RoundManager* run = nullptr;
    ScoreManager* score = nullptr;
    GameManager* manager = nullptr;
    Player* player = nullptr;
    GUI* gui = nullptr;
    SkillManager* skills = nullptr;
    Engine::Object* root = nullptr;

    static void RegisterTypes() { RegisterAllTypes(); }

    void SetUp() override {
        Engine::World::Shutdown();
        Engine::EventSystem::Reset();
        RegisterTypes();
        std::filesystem::path game = Engine::Content::Root();
        content = std::make_unique<HudContent>();
        // Layers are read from content, so this has to follow the creation of HudContent.
        Engine::Layers::LoadFromContent();
        Engine::Input::Reset();
        Engine::Time::Reset();
        Engine::Time::SetTimeScale(1);
        // A fixed seed makes the skill draws repeat from run to run.
        Engine::Random::InjectSeed(11);
        Core::PauseManager::ResetPause();
        Engine::Renderer::Get().Resize({1280, 720});
        Engine::World::Get().LoadSceneNow("Run");
        manager = &Engine::World::Get().CreateObject("Game").AddComponent<GameManager>();
        root = &Engine::Content::Instantiate("run");
        run = root->GetComponent<RoundManager>();
        score = root->GetComponent<ScoreManager>();
        player = run->Player();
        // The run hands out its HUD through an interface, while the tests need members of the
        // concrete class.
        gui = dynamic_cast<GUI*>(run->GUI());
        skills = root->GetComponent<SkillManager>();
        auto group = std::make_shared<ID::IdGroup>();
        ID::IdCategoryList category;
        category._groupId = 0;
        // Ten skills without requirements fill a draw of five with some to spare, so the "Nothing"
        // card stays out until more than five are learned.
        for (int i = 1; i <= 10; ++i)
            category._list.push_back(SkillFixture::Make(0, i, "Skill " + std::to_string(i)));
        group->_categories.push_back(category);
        skills->Setup(group, SkillFixture::Make(9, 1, "Nothing"));
        Frames(1);
    }

    void TearDown() override {
        // The world goes first, while the services and the content folder its objects may use
        // still exist; the folder is deleted last.
        Engine::World::Shutdown();
        Engine::EventSystem::Reset();
        Engine::Input::Reset();
        Core::PauseManager::ResetPause();
        Engine::Time::SetTimeScale(1);
        RunServices::ClearCurrent();
        content.reset();
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // Input is pumped before the world steps, so an event sent by a test counts in the
            // very next frame.
            Engine::Input::PumpEvents();
            Engine::World::Get().Frame();
        }
    }
    /// Frames of game time, in seconds.
    static void Seconds(float seconds) { Frames(int(seconds * 60) + 1); }

    LevelUpScreen& Screen() const { return *gui->GetLevelUpScreen(); }
    // This is also false when a parent of the screen is switched off, which the screen's own flag
    // would not tell.
    bool ScreenUp() const { return Screen().GetObject().ActiveInHierarchy(); }
    // Paths start below the run's root. A wrong one throws with its name, so the test fails there
    // instead of crashing on a null pointer.
    Engine::Object& Find(const std::string& path) const {
        Engine::Object* found = root->Find(path);
        if (!found) throw std::runtime_error("no object " + path);
        return *found;
    }
    template <class T>
    T& Get(const std::string& path) const {
        T* component = Find(path).GetComponent<T>();
        if (!component) throw std::runtime_error("no component on " + path);
        return *component;
    }
    /// A tap (or mouse click) on the middle of an object's rectangle.
    void Tap(const std::string& path) const {
        Engine::Canvas& canvas = *gui->GetComponent<Engine::Canvas>();
        // The layout is brought up to date first, or the tap could land where the object used to
        // be.
        canvas.UpdateLayout();
        glm::vec2 centre = Find(path).GetComponent<Engine::RectTransform>()->ScreenRect().Center();
        Engine::EventSystem::PointerDown(0, centre);
        // Press and release are kept in separate frames, so the interface sees the pointer held
        // before it is lifted; the last frame lets the tap take effect.
        Frames(2);
        Engine::EventSystem::PointerUp(0, centre);
        Frames(1);
    }
    /// Holds the run's movement input (keys, stick and on-screen stick all feed it).
    static void Steer(float x) { Engine::Input::SetOnScreenControl("move", {x, 0}, x != 0); }
};

}  // namespace HudTesting
