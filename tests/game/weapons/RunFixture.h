#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/animation/AnimationTypes.h"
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
#include "game/avatar/RunInterfaces.h"
#include "game/avatar/Stats.h"
#include "game/inventory/InventoryItem.h"
#include "game/session/InputHandler.h"
#include "game/skills/SkillData.h"
#include "game/weapons/Gun.h"
#include "game/weapons/GunFire.h"
#include "game/weapons/ObjectPoolManager.h"
#include "game/weapons/Projectile.h"

namespace RunTesting {

using namespace Morvanthel;

/// A run with nothing but the services the avatar and its guns ask for.
class TestRun : public Engine::Component, public RunServices {
public:
    static void Describe(Engine::Schema<TestRun>& type) {
        type.Field("input", &TestRun::input)
            .Field("pools", &TestRun::pools)
            .Field("player", &TestRun::player);
    }
    InputHandler* RunInputHandler() override { return input.Get(); }
    ObjectPoolManager* RunObjectPoolManager() override { return pools.Get(); }
    Player* RunPlayer() override { return player.Get(); }
    // Only counted: the run goes on, so a test can look at the avatar after its death.
    void AvatarDied() override { ++deaths; }
    void AvatarLeveledUp() override { ++levelUps; }
    GameMode RunGameMode() const override { return mode; }
    // No food is reported as null, not as an empty list. The pointer leads to the field itself, so
    // it is valid only while this component lives and shows later changes.
    const std::vector<Halvo::Inventory::InventorySlot>* RunConsumedFood() const override {
        return food.empty() ? nullptr : &food;
    }

    Engine::Ref<InputHandler> input;
    Engine::Ref<ObjectPoolManager> pools;
    // Set by MakeAvatar once Instantiate has returned, so it is still empty while the avatar is
    // being created.
    Engine::Ref<Player> player;
    int deaths = 0;
    int levelUps = 0;
    GameMode mode = GameMode::Endless;
    std::vector<Halvo::Inventory::InventorySlot> food;

protected:
    // Makes this run the one that RunServices gives out, which is why the object is activated only
    // after its references are filled.
    void Awake() override { RunServices::SetCurrent(*this); }
};

/// Keeps what the avatar last showed.
class TestHud : public AvatarHud {
public:
    static void Describe(Engine::Schema<TestHud>&) {}
    void SetHp(int value, int max) override { hp = {value, max}; }
    void SetBullets(int value, int max) override { bullets = {value, max}; }
    // Unlike the other setters this keeps the whole history, so a test can follow the bar from its
    // first step to being hidden.
    void SetReloadBar(bool show, float value) override { reloadBar.emplace_back(show, value); }
    void SetStaminaSlider(float value) override { stamina = value; }
    void UpdateStaminaSlider(int max) override { staminaWidth = max; }
    void ShowGameOver(bool show, const std::string&) override { gameOver = show; }
    void ShowPauseScreen(bool show) override { pauseScreen = show; }
    void SetXpSlider(float value) override { xp = value; }
    void ResetUI() override { ++resets; }

    // Values of -1 mean nothing was shown yet, which keeps a displayed 0 distinct from no call.
    std::pair<int, int> hp{-1, -1};
    std::pair<int, int> bullets{-1, -1};
    std::vector<std::pair<bool, float>> reloadBar;
    float stamina = -1;
    int staminaWidth = -1;
    float xp = -1;
    // Starts true, so reading false shows that ShowGameOver(false) was really called.
    bool gameOver = true;
    bool pauseScreen = false;
    int resets = 0;
};

/// A camera that maps screen points one to one onto the world and counts shakes.
class TestCamera : public AvatarCamera {
public:
    static void Describe(Engine::Schema<TestCamera>&) {}
    void Initialize() override { ++initialized; }
    void Snap() override { ++snapped; }
    // Aiming at screen point (3, 4) means world point (3, 4, 0), so tests need no projection
    // arithmetic.
    glm::vec3 ScreenPoint(glm::vec2 screen) const override { return glm::vec3(screen, 0); }
    void SetOffset(glm::vec3 value) override { offset = value; }
    void Shake(float duration, float intensity) override { shakes.emplace_back(duration, intensity); }
    void SetZoom(int pixelsPerUnit) override { zoom = pixelsPerUnit; }

    int initialized = 0, snapped = 0, zoom = 0;
    glm::vec3 offset{0};
    // Duration and intensity of each shake, in call order.
    std::vector<std::pair<float, float>> shakes;
};

/// An enemy that only knows whether it was removed.
class TestEnemy : public RunActor {
public:
    // These can be set from a template. The enemy template sets none of them, so it spawns as an
    // ordinary enemy, not a boss.
    static void Describe(Engine::Schema<TestEnemy>& type) {
        type.Field("boss", &TestEnemy::boss)
            .Field("name", &TestEnemy::name)
            .Field("enemy", &TestEnemy::enemy);
    }
    bool IsBoss() const override { return boss; }
    bool IsEnemy() const override { return enemy; }
    std::string DamagerName() const override { return name; }
    // The object stays in the world; only the call is counted, so a second removal shows as 2.
    void InstaKill() override { ++removed; }
    // Summed over calls, so two pushes of 2 read as 4.
    void AddKnockback(float force) override { knockback += force; }

    bool boss = false;
    bool enemy = true;
    std::string name = "Slime";
    int removed = 0;
    float knockback = 0;
};

/// An area that hurts like an explosion.
class TestBlast : public BlastArea {
public:
    static void Describe(Engine::Schema<TestBlast>&) {}
};

/// A content folder of small templates: shots, an orb, an avatar with its guns and an enemy.
class ScratchContent {
public:
    // Writes every file first and switches the content root last, so nothing is loaded from a
    // half-filled folder.
    ScratchContent() {
        std::string pattern = (std::filesystem::temp_directory_path() / "run-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer. The
        // unique name keeps test processes running side by side out of each other's folders.
        _root = mkdtemp(pattern.data());
        // Each action is bound to an on-screen control, which lets Hold and Press stand in for a
        // device. Jump listens to the control named home.
        Write("data/input/run.yaml", R"(type: InputActionAsset
maps:
  - name: Player
    actions:
      - {name: Move, type: Vector2, bindings: [{path: onscreen/move}]}
      - {name: Aim, type: Vector2, bindings: [{path: onscreen/aim}]}
      - {name: Fire, bindings: [{path: onscreen/fire}]}
      - {name: AltFire, bindings: [{path: onscreen/altfire}]}
      - {name: Run, bindings: [{path: onscreen/run}]}
      - {name: ShoulderR, bindings: [{path: onscreen/shoulderr}]}
      - {name: ShoulderL, bindings: [{path: onscreen/shoulderl}]}
      - {name: Jump, bindings: [{path: onscreen/home}]}
)");
        // The avatar template refers to this file and the next as data/hero and data/pistol, so
        // the names have to stay in step.
        Write("data/hero.yaml", "type: CharacterData\n_baseSpeed: 4\n");
        Write("data/pistol.yaml",
              "type: GunData\n_baseBullets: 3\n_reloadSpeed: 1\n_fireRate: 0.25\n_bulletSpeed: "
              "6\n_baseDamage: 2\n");
        // A reference is written as path:Component. The Homing child reaches the Projectile on the
        // root object with ".:Projectile". Homing starts inactive and is switched on only for
        // shots that home.
        Write("templates/shot.yaml", R"(name: Shot
tag: Projectile
layer: PlayerBullet
components:
  Rigidbody2D: {_gravityScale: 0}
  CircleCollider2D: {_radius: 0.5, _isTrigger: true}
  BlastSpawner: {}
  Projectile: {_rigid: ".:Rigidbody2D", _homing: "Homing:HomingCollider", _blastSpawner: ".:BlastSpawner"}
children:
  - name: Homing
    active: false
    components:
      HomingCollider: {_projectile: ".:Projectile", _radius: 3, _targets: [Enemy]}
)");
        // Takes everything from shot and changes only the name and the layer, so an edit to shot
        // reaches both pools.
        Write("templates/red_shot.yaml", "name: Red Shot\ntemplate: shot\nlayer: EnemyBullet\n");
        Write("templates/orb.yaml", R"(name: Orb
tag: Xp
layer: Xp
components:
  CircleCollider2D: {_radius: 0.2, _isTrigger: true}
  XpOrb: {}
)");
        // Bullets is 1 on purpose small: a turret that used its magazine would stop after one
        // shot.
        Write("templates/turret.yaml", R"(name: Turret
components:
  Gun: {_enemyGun: true, Bullets: 1}
  GunFire: {_gun: ".:Gun", _frequency: 0.5}
)");
        // The layer has to be Enemy, because that is what the homing area of a shot lists as its
        // target.
        Write("templates/enemy.yaml", R"(name: Enemy
layer: Enemy
components:
  Rigidbody2D: {_gravityScale: 0}
  CircleCollider2D: {_radius: 0.4}
  TestEnemy: {}
)");
        // The Player fields name the children below by path, so renaming a child means changing
        // its field too. Back is turned by 180 degrees to face away from the main gun, and Ring
        // hangs on the avatar itself, so turning Holder leaves it alone.
        Write("templates/avatar.yaml", R"(name: Avatar
layer: Player
components:
  Rigidbody2D: {_gravityScale: 0, _fixedRotation: true}
  CircleCollider2D: {_radius: 0.4, _isTrigger: true}
  TopDownMovement: {_rigid: ".:Rigidbody2D"}
  TestHud: {}
  SpriteRenderer: {}
  Player:
    _sprite: ".:SpriteRenderer"
    _characterData: data/hero
    _gunData: data/pistol
    _movement: ".:TopDownMovement"
    _gun: "Holder/Gun:Gun"
    _gunHolder: Holder
    _gui: ".:TestHud"
    _shieldSprite: Shield
    _knockbacker: "Knockback:Knockbacker"
    _burnField: "Burn:BurnField"
    _backshotGun: "Holder/Back:Gun"
    _airGun: "Holder/Air:Gun"
    _shieldGun: "Ring:Gun"
    _triggerCollider: ".:CircleCollider2D"
    _spikeRoll: SpikeRoll
    _fireRoll: FireRoll
children:
  - name: Holder
    children:
      - {name: Gun, components: {Gun: {}}}
      - {name: Back, rotation: 180, components: {Gun: {}}}
      - {name: Air, components: {Gun: {}}}
  - {name: Ring, components: {Gun: {}}}
  - {name: Shield, active: false}
  - {name: Knockback, active: false, components: {Knockbacker: {}}}
  - {name: Burn, active: false, components: {BurnField: {}}}
  - {name: SpikeRoll, active: false}
  - {name: FireRoll, active: false}
)");
        Engine::Content::SetRoot(_root);
    }
    ~ScratchContent() { std::filesystem::remove_all(_root); }

private:
    void Write(const std::string& path, const char* text) {
        std::filesystem::create_directories((_root / path).parent_path());
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // anything reads it. An existing file is replaced.
        std::ofstream(_root / path) << text;
    }
    std::filesystem::path _root;
};

/// A run scene: a camera, the run with its input and pools, and the avatar.
struct RunTest : ::testing::Test {
    // Owns the folder. The raw pointers below belong to the world and dangle once it is shut down.
    std::unique_ptr<ScratchContent> content;
    TestRun* run = nullptr;
    InputHandler* input = nullptr;
    ObjectPoolManager* pools = nullptr;
    Player* player = nullptr;
    TestHud* hud = nullptr;
    TestCamera* camera = nullptr;

    // Templates name components by these strings, so this has to run before the first Instantiate.
    static void RegisterTypes() {
        RegisterAllTypes();
        Engine::TypeRegistry::Component<TestRun>("TestRun");
        Engine::TypeRegistry::Component<TestHud>("TestHud");
        Engine::TypeRegistry::Component<TestCamera>("TestCamera");
        Engine::TypeRegistry::Component<TestEnemy>("TestEnemy");
        Engine::TypeRegistry::Component<TestBlast>("TestBlast");
    }

    void SetUp() override {
        Engine::World::Shutdown();
        Engine::Layers::LoadFromContent();
        RegisterTypes();
        content = std::make_unique<ScratchContent>();
        Engine::Input::Reset();
        Engine::Time::Reset();
        Engine::Time::SetTimeScale(1);
        // A fixed seed gives each test the same random sequence on every run.
        Engine::Random::InjectSeed(7);
        Core::PauseManager::ResetPause();
        Engine::World::Get().LoadSceneNow("Run");
        auto& world = Engine::World::Get();

        // Created before the avatar, so that the camera is already there when the avatar starts.
        Engine::Object& cameraObject = world.CreateObject("Main Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.AddComponent<Engine::Camera>();
        camera = &cameraObject.AddComponent<TestCamera>();

        Engine::Object& runObject = world.CreateObject("Run");
        // Kept inactive while components are added. Otherwise they would wake before the input
        // asset, the pool templates and the run's references are set; activating the object below
        // wakes them together.
        runObject.SetActive(false);
        run = &runObject.AddComponent<TestRun>();
        input = &runObject.AddComponent<InputHandler>();
        input->InputAsset = Engine::InputActionAsset::Load("data/input/run");
        pools = &runObject.AddComponent<ObjectPoolManager>();
        // The order is orb, avatar shot, red shot.
        pools->SetTemplates(Engine::Content::LoadTemplate("orb"), Engine::Content::LoadTemplate("shot"),
                            Engine::Content::LoadTemplate("red_shot"));
        run->input = input;
        run->pools = pools;
        runObject.SetActive(true);
        // Actions that are still empty are skipped rather than dereferenced.
        for (auto* action : {&input->FireAction, &input->AltFireAction, &input->RunAction,
                             &input->ShoulderLAction, &input->ShoulderRAction, &input->HomeAction})
            if (*action) (*action)->Enable();

        MakeAvatar();
    }

    // A further call points player, hud and the run at a new avatar; the earlier one stays in the
    // world.
    void MakeAvatar() {
        Engine::Object& avatar = Engine::Content::Instantiate("avatar");
        player = avatar.GetComponent<Player>();
        hud = avatar.GetComponent<TestHud>();
        run->player = player;
    }

    // The world goes first, while its content folder still exists. Clearing the current run drops
    // the registration of the TestRun that went with the world, and the folder is deleted last.
    void TearDown() override {
        Engine::World::Shutdown();
        Engine::Input::Reset();
        Core::PauseManager::ResetPause();
        Engine::Time::SetTimeScale(1);
        RunServices::ClearCurrent();
        content.reset();
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // Events are pumped before each frame, so a control changed by Hold or Press acts in
            // the very next one.
            Engine::Input::PumpEvents();
            Engine::World::Get().Frame();
        }
    }
    // The control keeps this state over any number of frames until it is set again, so a release
    // needs its own call with down false.
    static void Hold(const std::string& control, bool down, glm::vec2 value = glm::vec2(0)) {
        Engine::Input::SetOnScreenControl(control, value, down);
    }
    static void Press(const std::string& button, bool down) {
        Engine::Input::SetOnScreenControl(button, glm::vec2(down ? 1.0f : 0.0f, 0), down);
    }
    // Needs an avatar with a main gun; there is no null check.
    Gun& MainGun() const { return *player->MainGun(); }
    Stats& AvatarStats() const { return *player->Stats; }
    /// Projectiles out of either pool.
    int ProjectilesOut() const { return pools->ProjectilePool->ActiveCount(); }
};

}  // namespace RunTesting
