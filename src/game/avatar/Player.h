#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

class InputHandler;

namespace Effects {
class EffectData;
}
namespace Halvo {
class Pickup;
}
namespace Engine {
class Animator;
class AudioSource;
class Collider2D;
class SpriteRenderer;
struct Sprite;
class Vignette;
}  // namespace Engine

namespace Morvanthel {

struct CharacterData;
struct GunData;
class AvatarCamera;
class AvatarHud;
class BurnField;
class GroundSensor;
class Gun;
class Knockbacker;
class PickupSkill;
class SkillData;
class RunActor;
class SkillManager;
class Stats;
class TopDownMovement;
class XpOrb;

/// The avatar of a run: it walks, aims, shoots, rolls at the cost of stamina, carries a shield
/// and the earth and fire pulses, and is hurt by what touches it.
class Player : public Engine::Component {
public:
    enum class GameState {
        Playing = 0,
        Paused = 1,
        Leveling = 2,
        GetSkill = 3,
        Dead = 4,
        Won = 5,
        Reward = 6,
        Restarting = 7
    };

    static constexpr float MouthDistance = 0.8f;
    static constexpr int ShieldGunMouths = 6;
    static constexpr float ShieldGunSpread = 360;
    static constexpr int EndlessMagazine = 999999;
    static constexpr int RollStaminaCost = 45;
    static constexpr int MaxStamina = 10000;
    static constexpr float StaminaDelaySeconds = 2;
    static constexpr float HitImmunitySeconds = 2;
    static constexpr int FirstXpTarget = 1000;
    static constexpr float TimeScaleRamp = 0.02f;
    static constexpr float ShotRumbleSeconds = 0.2f, ShotRumbleIntensity = 0.5f;
    static constexpr float ShotShakeSeconds = 0.07f, ShotShakeIntensity = 0.4f;
    static constexpr float HitRumbleSeconds = 0.2f, HitRumbleIntensity = 0.5f;
    static constexpr float HitShakeSeconds = 0.5f, HitShakeIntensity = 2;
    static constexpr float AimEpsilon = 1e-5f;
    static constexpr float ResumeTimeScale = 0.01f;
    static constexpr int LevelDamage = 2;  ///< Damage added by every level.
    static constexpr int AirGunMouths = 6;
    static constexpr float AirGunSpread = 120;

    static void Describe(Engine::Schema<Player>& type);

    /// Fires the main gun (and the back gun with Backshot), unless paused or rolling.
    void Shoot(bool ignored = false);
    /// The run input's roll: needs the Dodge skill, stamina, no pause and no roll under way.
    void Roll(bool started);
    /// Starts a roll: no contact while it lasts.
    void DoRoll();
    /// The roll animation has ended.
    void EndRoll();
    void UseStamina(int amount);
    /// Heals one hit point when `add`, then keeps hit points within [1, max] and shows them.
    void AddHp(bool add);
    /// A contact hit, from an enemy or from nothing in particular.
    void Damage(int damage, RunActor* enemy);
    void SetShield(bool active);
    void SetCursor();
    void Turn(bool flip);
    void OnFire();
    void SpawnExplosion() {}
    void ResetGame();
    // The run's close and the pause (defined with the run flow).
    /// The avatar's hit points ran out: it plays its death and hands the run its close.
    void Die();
    /// The timed run was survived.
    void Win();
    /// The home action: closes a skill screen, moves on from the end screens, or toggles the pause.
    void Pause(bool started);
    /// Pauses or resumes without the pause screen.
    void SilentPause();
    /// The level-up screen was hidden by its own control.
    void HideSkills();
    /// Shows the reward screen.
    void GetRewards();
    /// Leaves the run for the hub, sending the final words to the journal.
    void RestartGame();
    /// `length` characters of capital letters and digits.
    static std::string RandomString(int length);
    /// Takes an experience orb; a full bar raises the level.
    void AddXp(XpOrb& orb);
    /// Applies a skill: learned, into the stat block, its special skill, and everything that
    /// follows from the new numbers (fan, zoom, darkness, size, orbiting balls, a knockback pulse).
    void DoSkillUpdate(const std::shared_ptr<SkillData>& skill);
    /// The avatar's own part of a special skill: objects shown, guns readied.
    void AddSpecialSkills(const SkillData& skill);
    /// A food's skill at the start of the run; no screen, no pause.
    void AddFoodSkills(const std::shared_ptr<SkillData>& skill);
    /// Takes a skill pickup once; its skill is offered on the special-skill screen. A pickup
    /// already taken, or one without a skill, grants nothing.
    void AddPickupSkill(PickupSkill& pickup);
    /// Takes a field pickup once; the item it carries joins the run's field rewards. A pickup
    /// already taken, or one without an item, grants nothing.
    void AddPickup(Halvo::Pickup& pickup);
    /// A special skill granted in the world, by a vote or from the debug panel: its screen comes
    /// up, behind any screen already up, and the skill applies as it does.
    void AddSpecialSkill(const std::shared_ptr<SkillData>& skill);
    /// The home action on the level-up screen: the highlighted card is taken and the screen
    /// closes; the pause lasts until its closing animation is over.
    void FinishLevelUp();
    /// The special-skill screen is left.
    void FinishGettingSpecialSkill();
    /// Raises the level, adds its damage and starts the next bar.
    void LevelUp();
    /// The bar of the current level.
    int XpTarget() const;

    GameState State() const { return _gameState; }
    void SetState(GameState state) { _gameState = state; }
    bool IsRolling() const { return _isRolling; }
    bool ShieldUp() const { return _shield; }
    int StaminaLeft() const { return _stamina; }
    float StaminaDelay() const { return _staminaDelay; }
    float HitTimer() const { return _hitTimer; }
    float KnockbackActivationTimer() const { return _knockbackActivationTimer; }
    int Xp() const { return _xp; }
    int Level() const { return _level; }
    int XpTargetValue() const { return _xpTarget; }
    const std::string& BrelkasName() const { return _brelkasName; }

    Engine::Ref<AvatarHud> Gui() const { return _gui; }
    Engine::Ref<SkillManager> SkillManager() const { return _skillManager; }
    Engine::Ref<GroundSensor> BiomeDetector() const { return _biomeDetector; }
    Engine::Ref<Gun> MainGun() const { return _gun; }
    Engine::Ref<Gun> BackshotGun() const { return _backshotGun; }
    Engine::Ref<Gun> ShieldGun() const { return _shieldGun; }
    Engine::Ref<Gun> AirGun() const { return _airGun; }
    Engine::Ref<TopDownMovement> Movement() const { return _movement; }
    Engine::Ref<AvatarCamera> CameraController() const { return _cam; }

    Engine::Ref<Morvanthel::Stats> Stats;
    bool IsDead = false;
    int HP = 0;
    std::vector<std::string> Damagers;

    void OnTriggerEnter2D(Engine::Collider2D& other) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    InputHandler* Input() const;
    void PlayEffect(const std::shared_ptr<Effects::EffectData>& effect) const;
    void ShowStamina();
    /// A skill screen has been left: the next waiting one comes up, or play resumes.
    void LeaveSkillScreen();
    /// The run has ended: every skill screen goes, and none comes up any more.
    void DropSkillScreens();
    void Rumble(float seconds, float intensity) const;
    void Shake(float seconds, float intensity) const;
    void Aim();

    Engine::Ref<Engine::Animator> _anim;
    std::shared_ptr<CharacterData> _characterData;
    std::shared_ptr<GunData> _gunData;
    Engine::Ref<TopDownMovement> _movement;
    Engine::Ref<Gun> _gun;
    Engine::Ref<Engine::Object> _gunHolder;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> _hpSprites;
    Engine::Ref<AvatarHud> _gui;
    Engine::Ref<Engine::SpriteRenderer> _sprite;
    std::shared_ptr<Effects::EffectData> _xpData;
    std::shared_ptr<Effects::EffectData> _damageData;
    std::shared_ptr<Effects::EffectData> _deathData;
    std::shared_ptr<Effects::EffectData> _shieldOffEffect;
    Engine::Ref<Morvanthel::SkillManager> _skillManager;
    Engine::Ref<Engine::Object> _shieldSprite;
    Engine::Ref<Engine::Object> _levelUpBeam;
    Engine::Ref<Engine::AudioSource> _bgm;
    Engine::Ref<Engine::AudioSource> _deathSfx;
    Engine::Ref<Knockbacker> _knockbacker;
    Engine::Ref<BurnField> _burnField;
    Engine::Ref<Engine::Object> _fireball, _fireLaser, _fireSteps, _firePillars, _fireSummon;
    Engine::Ref<Engine::Object> _earthball, _earthballUpgrade, _earthSummon;
    Engine::Ref<Engine::Object> _waterball, _waterballUpgrade, _waterSummon;
    Engine::Ref<Engine::Object> _airball, _airSummon;
    Engine::Ref<Gun> _airGun;
    Engine::Ref<Gun> _backshotGun;
    Engine::Ref<Gun> _shieldGun;
    // One sprite each, not a whole sheet: a sheet would draw every frame side by side.
    std::shared_ptr<Engine::Sprite> _cursorReticule;
    std::shared_ptr<Engine::Sprite> _cursorHand;
    Engine::Ref<Engine::Collider2D> _triggerCollider;
    Engine::Ref<Engine::AudioSource> _rollSfx;
    Engine::Ref<Engine::Object> _spikeRoll, _fireRoll, _waterRoll, _earthRoll, _airRoll;
    std::vector<Engine::Ref<Engine::Object>> _playerSpawns;
    Engine::Ref<GroundSensor> _biomeDetector;
    Engine::Ref<Engine::Vignette> _postprocProbe;
    Engine::Ref<Engine::Object> _thunderBlast, _fireBlast, _waterBlast, _stoneWall;

    float _hitTimer = 0;
    int _xp = 0;
    int _level = 1;
    int _xpTarget = FirstXpTarget;
    bool _xFlip = false;  ///< Kept for designers.
    bool _shield = false;
    float _shieldRespawnTimer = 0;
    bool _precisionAim = false;
    float _knockbackActivationTimer = 0;
    float _burnFieldActivationTimer = 0;
    Engine::Ref<AvatarCamera> _cam;
    std::string _brelkasName;
    int _stamina = 0;
    float _staminaDelay = 0;
    GameState _gameState = GameState::Restarting;
    bool _isRolling = false;
    glm::vec2 _aimInput{0};
};

}  // namespace Morvanthel

template <>
struct Engine::EnumNames<Morvanthel::Player::GameState> {
    static const std::vector<std::pair<std::string_view, int>>& Names() {
        static const std::vector<std::pair<std::string_view, int>> names{
            {"Playing", 0}, {"Paused", 1}, {"Leveling", 2}, {"GetSkill", 3},
            {"Dead", 4},    {"Won", 5},    {"Reward", 6},   {"Restarting", 7}};
        return names;
    }
};
