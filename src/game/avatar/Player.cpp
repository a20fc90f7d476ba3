/*
 * Drives the avatar through a run, from setup in Awake() to the work of each frame in Update() and
 * the contacts in OnTriggerEnter2D(). Awake() creates the Stats component, which the rest reads
 * without a null check, so it has to run first. Skills change Stats through DoSkillUpdate(), which
 * then passes the new numbers on to the gun, HUD, camera and orbiting objects. Contacts become
 * experience, pickups or a call to Damage(). The pause flag and _isRolling are shared gates:
 * shooting, rolling and damage all stop at either one.
 */
#include "game/avatar/Player.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Numbers.h"
#include "engine/data/Random.h"
#include "engine/host/Cursor.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/Vignette.h"
#include "engine/scene/Time.h"
#include "foundation/core/PauseManager.h"
#include "foundation/debugtool/Log.h"
#include "foundation/effects/EffectData.h"
#include "foundation/effects/EffectsManager.h"
#include "game/audience/Invader.h"
#include "game/avatar/AvatarCompanions.h"
#include "game/avatar/RunInterfaces.h"
#include "game/avatar/Stats.h"
#include "game/avatar/TopDownMovement.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/InventoryItem.h"
#include "game/session/InputHandler.h"
#include "game/skills/Experience.h"
#include "game/skills/PickupSkill.h"
#include "game/skills/SkillData.h"
#include "game/skills/SkillManager.h"
#include "game/skills/XpOrb.h"
#include "game/spawning/ObstacleRandomizer.h"
#include "game/weapons/Gun.h"
#include "game/weapons/Projectile.h"
#include "halvo/items/Pickup.h"

namespace Morvanthel {

// Registers members under string names that are separate from the C++ identifiers, so renaming a
// member does not rename its entry. EndRoll and Shoot are registered as operations as well as
// being ordinary methods.
void Player::Describe(Engine::Schema<Player>& type) {
    type.Field("_anim", &Player::_anim)
        .Field("_characterData", &Player::_characterData)
        .Field("_gunData", &Player::_gunData)
        .Field("_movement", &Player::_movement)
        .Field("_gun", &Player::_gun)
        .Field("_gunHolder", &Player::_gunHolder)
        .Field("_hpSprites", &Player::_hpSprites)
        .Field("_gui", &Player::_gui)
        .Field("_sprite", &Player::_sprite)
        .Field("_xpData", &Player::_xpData)
        .Field("_damageData", &Player::_damageData)
        .Field("_deathData", &Player::_deathData)
        .Field("_shieldOffEffect", &Player::_shieldOffEffect)
        .Field("_skillManager", &Player::_skillManager)
        .Field("_shieldSprite", &Player::_shieldSprite)
        .Field("_levelUpBeam", &Player::_levelUpBeam)
        .Field("_bgm", &Player::_bgm)
        .Field("_deathSfx", &Player::_deathSfx)
        .Field("_knockbacker", &Player::_knockbacker)
        .Field("_burnField", &Player::_burnField)
        .Field("_fireball", &Player::_fireball)
        .Field("_fireLaser", &Player::_fireLaser)
        .Field("_fireSteps", &Player::_fireSteps)
        .Field("_firePillars", &Player::_firePillars)
        .Field("_fireSummon", &Player::_fireSummon)
        .Field("_earthball", &Player::_earthball)
        .Field("_earthballUpgrade", &Player::_earthballUpgrade)
        .Field("_earthSummon", &Player::_earthSummon)
        .Field("_waterball", &Player::_waterball)
        .Field("_waterballUpgrade", &Player::_waterballUpgrade)
        .Field("_waterSummon", &Player::_waterSummon)
        .Field("_airball", &Player::_airball)
        .Field("_airSummon", &Player::_airSummon)
        .Field("_airGun", &Player::_airGun)
        .Field("_backshotGun", &Player::_backshotGun)
        .Field("_shieldGun", &Player::_shieldGun)
        .Field("_cursorReticule", &Player::_cursorReticule)
        .Field("_cursorHand", &Player::_cursorHand)
        .Field("_triggerCollider", &Player::_triggerCollider)
        .Field("_rollSfx", &Player::_rollSfx)
        .Field("_spikeRoll", &Player::_spikeRoll)
        .Field("_fireRoll", &Player::_fireRoll)
        .Field("_waterRoll", &Player::_waterRoll)
        .Field("_earthRoll", &Player::_earthRoll)
        .Field("_airRoll", &Player::_airRoll)
        .Field("_playerSpawns", &Player::_playerSpawns)
        .Field("_biomeDetector", &Player::_biomeDetector)
        .Field("_postprocProbe", &Player::_postprocProbe)
        .Field("_thunderBlast", &Player::_thunderBlast)
        .Field("_fireBlast", &Player::_fireBlast)
        .Field("_waterBlast", &Player::_waterBlast)
        .Field("_stoneWall", &Player::_stoneWall)
        .Field("Stats", &Player::Stats)
        .Field("IsDead", &Player::IsDead)
        .Field("HP", &Player::HP)
        .Field("_hitTimer", &Player::_hitTimer)
        .Field("_xp", &Player::_xp)
        .Field("_level", &Player::_level)
        .Field("_xpTarget", &Player::_xpTarget)
        .Field("_xFlip", &Player::_xFlip)
        .Field("_shield", &Player::_shield)
        .Field("_shieldRespawnTimer", &Player::_shieldRespawnTimer)
        .Field("_precisionAim", &Player::_precisionAim)
        .Field("_knockbackActivationTimer", &Player::_knockbackActivationTimer)
        .Field("_burnFieldActivationTimer", &Player::_burnFieldActivationTimer)
        .Field("_cam", &Player::_cam)
        .Field("_brelkasName", &Player::_brelkasName)
        .Field("_stamina", &Player::_stamina)
        .Field("_staminaDelay", &Player::_staminaDelay)
        .Field("_gameState", &Player::_gameState)
        .Field("_isRolling", &Player::_isRolling)
        .Field("_aimInput", &Player::_aimInput)
        .Field("Damagers", &Player::Damagers)
        .Operation("EndRoll", &Player::EndRoll)
        .Operation("Shoot", &Player::Shoot);
}

// Looked up on every call instead of being cached. The result is null when there is no current
// run, so callers test it.
InputHandler* Player::Input() const {
    RunServices* run = RunServices::Current();
    return run ? run->RunInputHandler() : nullptr;
}

void Player::PlayEffect(const std::shared_ptr<Effects::EffectData>& effect) const {
    if (effect) Effects::EffectsManager::SpawnEffect(effect->GetFullID(), GetObject().Position());
}

void Player::Rumble(float seconds, float intensity) const { InputHandler::Rumble(seconds, intensity); }

void Player::Shake(float seconds, float intensity) const {
    if (AvatarCamera* cam = _cam.Get()) cam->Shake(seconds, intensity);
}

// The casts keep the division in floating point: 50 points out of 200 give the slider 0.25.
void Player::ShowStamina() {
    if (AvatarHud* hud = _gui.Get()) hud->SetStaminaSlider(float(_stamina) / float(Stats->Stamina()));
}

void Player::Awake() {
    Engine::Object& self = GetObject();
    if (!_playerSpawns.empty()) {
        // An empty spawn list, or a picked entry that no longer resolves, leaves the avatar where
        // it already stands.
        int pick = Engine::Random::Gameplay().Range(0, int(_playerSpawns.size()));
        if (Engine::Object* spawn = _playerSpawns[size_t(pick)].Get()) self.SetPosition(spawn->Position());
    }
    // This comes after the spawn is applied, so the avatar is already at its starting position
    // when Snap() is called.
    if (Engine::Camera* main = Engine::Camera::Main()) _cam = main->GetComponent<AvatarCamera>();
    if (AvatarCamera* cam = _cam.Get()) {
        cam->Initialize();
        cam->Snap();
    }
    // The callbacks below capture Refs and look them up again on each call, so one that finds no
    // avatar or HUD does nothing instead of following a stale pointer.
    Engine::Ref<Player> me(this);
    if (TopDownMovement* movement = _movement.Get())
        movement->Initialize(*this, [me](bool flip) {
            if (Player* player = me.Get()) player->Turn(flip);
        });
    Engine::Ref<AvatarHud> hud = _gui;
    if (Gun* gun = _gun.Get())
        gun->Initialize(
            this,
            [me] {
                if (Player* player = me.Get()) player->OnFire();
            },
            [hud](bool show, float value) {
                if (AvatarHud* gui = hud.Get()) gui->SetReloadBar(show, value);
            },
            [hud](int bullets, int maxBullets) {
                if (AvatarHud* gui = hud.Get()) gui->SetBullets(bullets, maxBullets);
            });

    // Everything below reads Stats, so it must be created and filled here. Missing character or
    // gun data falls back to default-constructed values.
    Stats = Engine::Ref<Morvanthel::Stats>(self.AddComponent<Morvanthel::Stats>());
    Stats->SetStats(_characterData ? *_characterData : CharacterData{}, _gunData ? *_gunData : GunData{});
    // Added after SetStats(), so the starting numbers are in place before any heal can arrive
    // through this event.
    Stats->HpAdded().Add(this, [me] {
        if (Player* player = me.Get()) player->AddHp(true);
    });

    if (Gun* gun = _gun.Get())
        gun->SetFanning(Stats->ProjectileNumber(), Stats->ProjectileSpread(), MouthDistance);
    // The secondary guns get the endless magazine and empty callbacks: their shots do not go
    // through OnFire() and their bullets are not sent to the HUD.
    if (Gun* back = _backshotGun.Get()) {
        back->SetFanning(1, 0, MouthDistance);
        back->Bullets = EndlessMagazine;
        back->Initialize(this, {}, {}, {});
    }
    if (Gun* ring = _shieldGun.Get()) {
        ring->SetFanning(ShieldGunMouths, ShieldGunSpread, MouthDistance);
        ring->Bullets = EndlessMagazine;
        ring->Initialize(this, {}, {}, {});
    }
    Damagers.clear();
    // A vignette assigned to this avatar wins over the active one. DoSkillUpdate() makes the same
    // choice, so both change the same vignette.
    Engine::Vignette* vignette = _postprocProbe ? _postprocProbe.Get() : Engine::Vignette::Active();
    if (vignette) vignette->SetIntensity(Stats->Darkness());
    SetCursor();
    // Comes last because it takes hit points from Stats and resets the main gun, which must both
    // be ready by now.
    ResetGame();
}

// The listeners added here are the ones OnDisable() removes, so keep the two lists in step.
// Without an input handler at this moment nothing is connected.
void Player::OnEnable() {
    if (InputHandler* input = Input()) {
        input->_run.Add(this, &Player::Roll);
        input->_home.Add(this, &Player::Pause);
    }
}

void Player::OnDisable() {
    if (InputHandler* input = Input()) {
        input->_run.Remove(this, &Player::Roll);
        input->_home.Remove(this, &Player::Pause);
    }
}

// Food skills go through DoSkillUpdate(), so Awake() must have created Stats before this runs.
// Without a run, a null food is passed on.
void Player::Start() {
    RunServices* run = RunServices::Current();
    const auto* food = run ? run->RunConsumedFood() : nullptr;
    for (const auto& skill : Halvo::Inventory::Inventory::FoodEffects(food)) AddFoodSkills(skill);
}

// A null skill is logged and skipped, so one bad entry does not stop the remaining food skills
// from being applied.
void Player::AddFoodSkills(const std::shared_ptr<SkillData>& skill) {
    if (!skill) {
        DebugTool::Log::DebugMessage(DebugTool::DebugGroup::Avatar, "No foodskill!",
                                     Engine::Ref<Engine::Entity>(this));
        return;
    }
    DoSkillUpdate(skill);
    DebugTool::Log::DebugMessage(DebugTool::DebugGroup::Avatar, "Added food skill: " + skill->Title,
                                 Engine::Ref<Engine::Entity>(this));
}

void Player::DoSkillUpdate(const std::shared_ptr<SkillData>& skill) {
    if (!skill) return;
    if (Morvanthel::SkillManager* skills = _skillManager.Get()) skills->AddLearnedSkill(skill);
    // The stat block takes the skill before anything else is refreshed, since the fan, HUD, zoom,
    // darkness and size below are all read back from it.
    Stats->AddSkill(*skill);
    AddSpecialSkills(*skill);
    AvatarHud* hud = _gui.Get();
    if (hud) hud->UpdateStaminaSlider(Stats->Stamina());
    if (Gun* gun = _gun.Get()) {
        gun->SetFanning(Stats->ProjectileNumber(), Stats->ProjectileSpread(), MouthDistance);
        if (hud) hud->SetBullets(gun->Bullets, Stats->ProjectileCount());
    }
    if (AvatarCamera* cam = _cam.Get()) cam->SetZoom(Stats->Zoom());
    Engine::Vignette* vignette = _postprocProbe ? _postprocProbe.Get() : Engine::Vignette::Active();
    if (vignette) vignette->SetIntensity(Stats->Darkness());
    // This pulse goes off for every skill applied, whether or not Stats->Earth is set, and it
    // leaves the timer kept by Update() alone.
    if (Knockbacker* pulse = _knockbacker.Get()) pulse->SetKnockbacker();
    GetObject().SetLocalScale(glm::vec3(Stats->Size()));
    // A value of 1 shows the basic ball, 2 shows the upgraded one instead, and any other value
    // hides both. Each object is set either way, so going from 1 to 2 swaps them.
    const std::pair<Engine::Ref<Engine::Object>*, bool> balls[] = {
        {&_earthball, Stats->EarthBall() == 1},
        {&_waterball, Stats->WaterBall() == 1},
        {&_earthballUpgrade, Stats->EarthBall() == 2},
        {&_waterballUpgrade, Stats->WaterBall() == 2}};
    for (auto [ball, shown] : balls)
        if (Engine::Object* object = ball->Get()) object->SetActive(shown);
}

// Objects are switched on here and not off again, so a special skill stays visible from the moment
// it is applied.
void Player::AddSpecialSkills(const SkillData& skill) {
    auto show = [](Engine::Ref<Engine::Object>& object) {
        if (Engine::Object* shown = object.Get()) shown->SetActive(true);
    };
    Gun* gun = _gun.Get();
    switch (skill.SpecialSkill()) {
        // The shield goes up at once, without waiting for the respawn timer. Its return after a
        // hit depends on Stats->Shield in Update().
        case SpecialSkills::Shield:
            SetShield(true);
            break;
        case SpecialSkills::FireLaser:
            // The laser starts over at every reload.
            if (gun)
                gun->OnReload.Add(this, [laser = _fireLaser] {
                    // Switching off first makes the second call a real activation even if the
                    // laser is still on. The skill itself does not show the object, so it first
                    // appears at the next reload.
                    if (Engine::Object* object = laser.Get()) {
                        object->SetActive(false);
                        object->SetActive(true);
                    }
                });
            break;
        case SpecialSkills::FireBall:
            show(_fireball);
            break;
        case SpecialSkills::FireSteps:
            show(_fireSteps);
            break;
        case SpecialSkills::FirePillar:
            show(_firePillars);
            break;
        case SpecialSkills::FireSummon:
            show(_fireSummon);
            break;
        case SpecialSkills::EarthSummon:
            show(_earthSummon);
            break;
        case SpecialSkills::WaterSummon:
            show(_waterSummon);
            break;
        case SpecialSkills::AirBall:
            show(_airball);
            break;
        case SpecialSkills::AirSummon:
            show(_airSummon);
            break;
        case SpecialSkills::ThunderBlast:
            show(_thunderBlast);
            break;
        case SpecialSkills::FireBlast:
            show(_fireBlast);
            break;
        case SpecialSkills::WaterBlast:
            show(_waterBlast);
            break;
        case SpecialSkills::StoneWall:
            show(_stoneWall);
            break;
        case SpecialSkills::AirUltimate:
            // This gun is set up when the skill is applied, not in Awake(). It has no trigger of
            // its own and fires along with the main gun's reload event, so without a main gun it
            // is readied but gets no shots from here.
            if (Gun* air = _airGun.Get()) {
                air->SetFanning(AirGunMouths, AirGunSpread, MouthDistance);
                air->Bullets = EndlessMagazine;
                air->Initialize(this, {}, {}, {});
                if (gun)
                    gun->OnReload.Add(this, [airGun = _airGun] {
                        if (Gun* fired = airGun.Get()) fired->Fire(false);
                    });
            }
            break;
        default:
            break;
    }
}

// Restores hit points, experience and level from Stats and constants; stamina, the shield and the
// list of damagers are not touched.
void Player::ResetGame() {
    AvatarHud* hud = _gui.Get();
    if (hud) hud->ShowGameOver(false, "");
    _gameState = GameState::Restarting;
    HP = Stats->Hp();
    if (hud) hud->SetHp(HP, Stats->Hp());
    _xp = 0;
    _level = 1;
    // The first bar is a fixed constant. Later ones come from XpTarget() when LevelUp() runs.
    _xpTarget = FirstXpTarget;
    if (Gun* gun = _gun.Get()) gun->Reset();
    if (hud) hud->ResetUI();
}

void Player::Update() {
    bool paused = Core::PauseManager::Pause;
    float dt = Engine::Time::DeltaTime();
    Gun* gun = _gun.Get();

    if (TopDownMovement* movement = _movement.Get()) {
        // The flags are written before HandleMovement() so that it works with this frame's state.
        // The call is made during a pause too.
        movement->IsRolling = _isRolling;
        movement->Slowdown = gun && gun->ShotTimer() > 0;
        movement->HandleMovement();
    }

    if (!paused) {
        Aim();

        // The timer has to fall below zero, not just reach it, because OnTriggerEnter2D() still
        // ignores hits at exactly 0. As it starts at 0, a new avatar can be hurt once a first
        // unpaused frame has passed.
        if (_hitTimer >= 0) _hitTimer -= dt;
        // The wait was set by SetShield(false) when the shield broke, and it runs down just while
        // the shield is down and the skill is owned.
        if (!_shield && Stats->Shield) {
            _shieldRespawnTimer -= dt;
            if (_shieldRespawnTimer < 0) SetShield(true);
        }
        // The timer starts at 0, so the first pulse comes on the first unpaused frame with Earth.
        // With a rate of 1 and frames of 0.4 seconds it then runs 0.6, 0.2, -0.2, and the fourth
        // frame pulses again.
        if (Stats->Earth) {
            if (_knockbackActivationTimer > 0) {
                _knockbackActivationTimer -= dt;
            } else {
                if (Knockbacker* pulse = _knockbacker.Get()) pulse->SetKnockbacker();
                _knockbackActivationTimer = Stats->KnockbackActivationRate();
            }
        }
        // Works like the knockback pulse but on its own timer, so the two can go off at different
        // moments.
        if (Stats->Fire) {
            if (_burnFieldActivationTimer > 0) {
                _burnFieldActivationTimer -= dt;
            } else {
                if (BurnField* pulse = _burnField.Get()) pulse->SetBurnField();
                _burnFieldActivationTimer = Stats->BurnFieldActivationRate();
            }
        }

        // Regrowth waits until the delay set by UseStamina() is below zero, then adds one point
        // per frame up to the maximum. The 45 points of a full-price roll take 45 such frames to
        // come back.
        if (_staminaDelay >= 0) {
            _staminaDelay -= dt;
        } else if (_stamina < Stats->Stamina()) {
            _stamina += 1;
            ShowStamina();
        }
    }

    // This sits outside the pause check because Shoot() tests the pause itself. The alternate fire
    // button counts just while _precisionAim is on.
    if (InputHandler* input = Input()) {
        auto pressed = [input](const std::shared_ptr<Engine::InputAction>& action) {
            return input->IsPressed(action);
        };
        if (pressed(input->FireAction) || pressed(input->ShoulderLAction) ||
            pressed(input->ShoulderRAction) || (_precisionAim && pressed(input->AltFireAction)))
            Shoot(false);
    }

    // The pause is read afresh, since calls made earlier in this frame may have changed it. The
    // step is per frame and not per second, so slowed time does not slow its own recovery: from
    // 0.01 the scale is at 0.99 after 49 frames and the 50th step ends the ramp.
    if (!Core::PauseManager::Pause && Engine::Time::TimeScale() < 1)
        Engine::Time::SetTimeScale(Engine::Time::TimeScale() + TimeScaleRamp);
}

// Turns either kind of input into a direction no longer than 1: a mouse position is converted
// through the camera and measured from the gun, while a stick value is used as it comes unless it
// is too long.
void Player::Aim() {
    InputHandler* input = Input();
    if (!input) return;
    glm::vec2 aim = input->Aiming();
    _aimInput = aim;
    glm::vec2 direction = aim;
    AvatarCamera* cam = _cam.Get();
    if (input->MouseInUse) {
        // A pointer position means nothing without a camera to place it in the world, so the gun
        // keeps its last rotation.
        if (!cam) return;
        glm::vec3 origin = _gun ? _gun->GetObject().Position() : GetObject().Position();
        glm::vec2 toPoint = glm::vec2(cam->ScreenPoint(aim) - origin);
        float length = glm::length(toPoint);
        // With the pointer right on the gun the length is close to zero and dividing by it would
        // give no usable direction, so zero is used instead.
        direction = length <= AimEpsilon ? glm::vec2(0) : toPoint / length;
    } else if (float length = glm::length(direction); length > 1) {
        // A stick or an on-screen aim never reaches past 1; a longer vector is a pointer's screen
        // position arriving before the controls were reported, and must not throw the camera off.
        direction /= length;
    }
    // Rotation 0 points along +y: (0, 1) gives 0 degrees, (1, 0) gives -90 and (-1, 0) gives 90. A
    // zero direction is skipped, so letting go of the stick keeps the last aim.
    if (Engine::Object* holder = _gunHolder.Get(); holder && direction != glm::vec2(0))
        holder->SetRotationZ(glm::degrees(std::atan2(-direction.x, direction.y)));
    if (cam) cam->SetOffset(glm::vec3(direction, 0));
}

// The argument is ignored. The back gun is fired on its own account, whether or not the main gun
// let off a shot.
void Player::Shoot(bool) {
    if (Core::PauseManager::Pause || _isRolling) return;
    if (Gun* gun = _gun.Get()) gun->Fire(false);
    if (Stats->Backshot)
        if (Gun* back = _backshotGun.Get()) back->Fire(false);
}

// Any stamina above zero is enough for a roll, even less than its cost: with 10 left, UseStamina()
// takes the 45 and stops at 0.
void Player::Roll(bool started) {
    if (!started || Core::PauseManager::Pause || _isRolling || _stamina == 0 || !Stats->Dodge) return;
    DoRoll();
    const std::pair<Engine::Ref<Engine::Object>*, bool> rolls[] = {{&_spikeRoll, Stats->SpikeRoll},
                                                                   {&_fireRoll, Stats->FireRoll},
                                                                   {&_waterRoll, Stats->WaterRoll},
                                                                   {&_earthRoll, Stats->EarthRoll},
                                                                   {&_airRoll, Stats->AirRoll}};
    // Sets each roll object to match its stat, so those whose skill is missing are switched off.
    for (auto [roll, shown] : rolls)
        if (Engine::Object* object = roll->Get()) object->SetActive(shown);
    // A roll calls Reload() just when a reload is already under way; it does not begin one from a
    // usable magazine.
    if (Gun* gun = _gun.Get(); Stats->ReloadRoll && gun && gun->IsReloading()) gun->Reload();
    UseStamina(RollStaminaCost);
}

// Shared by the player's roll and the chance dodge in Damage(), which costs no stamina and shows
// no roll objects. The state set here lasts until EndRoll(), and until then shooting, new rolls
// and damage are refused.
void Player::DoRoll() {
    _isRolling = true;
    if (Engine::Collider2D* trigger = _triggerCollider.Get()) trigger->SetEnabled(false);
    if (Engine::AudioSource* sound = _rollSfx.Get()) sound->Play();
    if (Engine::Animator* anim = _anim.Get()) anim->SetTrigger("Roll");
}

// Undoes DoRoll() and hides the roll objects. After a chance dodge none were shown by it, and
// switching them off again changes nothing.
void Player::EndRoll() {
    if (Engine::Collider2D* trigger = _triggerCollider.Get()) trigger->SetEnabled(true);
    _isRolling = false;
    for (auto* roll : {&_spikeRoll, &_fireRoll, &_waterRoll, &_earthRoll, &_airRoll})
        if (Engine::Object* object = roll->Get()) object->SetActive(false);
}

// The clamp lets a roll cost more than is left: 30 minus 45 becomes 0. Spending restarts the
// regrowth delay, while a call at zero stamina returns early and leaves the running delay as it
// is.
void Player::UseStamina(int amount) {
    if (_stamina == 0) return;
    _stamina = std::clamp(_stamina - amount, 0, MaxStamina);
    _staminaDelay = StaminaDelaySeconds;
    ShowStamina();
}

// A heal at full health is cut back to the maximum, and AddHp(false) just refits hit points, so 5
// with a maximum of 4 becomes 4. The floor of 1 means this cannot cause a death. Stats->Hp() must
// be at least 1, as std::clamp requires ordered bounds.
void Player::AddHp(bool add) {
    if (add) HP += 1;
    HP = std::clamp(HP, 1, Stats->Hp());
    if (AvatarHud* hud = _gui.Get()) hud->SetHp(HP, Stats->Hp());
}

void Player::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (IsDead) return;
    Engine::Object& object = other.GetObject();
    // Orbs and pickups are handled before the immunity check below, so they can still be collected
    // in the seconds after a hit.
    if (object.Tag() == "Xp")
        if (XpOrb* orb = object.GetComponent<XpOrb>()) AddXp(*orb);
    if (Halvo::Pickup* pickup = object.GetComponent<Halvo::Pickup>()) AddPickup(*pickup);
    if (PickupSkill* pickup = object.GetComponent<PickupSkill>()) AddPickupSkill(*pickup);
    // From here on the contact can only hurt. The kinds are tried in order and each branch
    // returns, so one contact causes at most one hit.
    if (_hitTimer >= 0) return;
    if (Projectile* shot = object.GetComponent<Projectile>()) {
        if (!shot->InFlight()) return;  // spent: it hurts no more
        Damage(1, nullptr);
        shot->DidHit(false);
        return;
    }
    if (object.GetComponent<BlastArea>()) {
        // Resistance ends the contact here, so a blast object is not tested as an enemy
        // afterwards.
        if (Stats->BlastResistance) return;
        DebugTool::Log::DebugMessage(DebugTool::DebugGroup::Avatar, "HIT BY EXPLOSION!!",
                                     Engine::Ref<Engine::Entity>(this));
        Damage(1, nullptr);
        return;
    }
    if (RunActor* enemy = object.GetComponent<RunActor>(); enemy && enemy->IsEnemy()) Damage(1, enemy);
}

void Player::Damage(int damage, RunActor* enemy) {
    if (Core::PauseManager::Pause || _isRolling) return;
    // Set before the dodge roll is drawn, so a dodged hit gives the same immunity as one that
    // lands.
    _hitTimer = HitImmunitySeconds;
    // With DamageDodge() at 0.25, a draw below 0.25 turns the hit into a free roll: no hit points
    // are lost, the shield stays up and the enemy is not killed by the touch.
    if (Engine::Random::Gameplay().Value() < Stats->DamageDodge()) {
        DoRoll();
        return;
    }
    // Held through a Ref and looked up again at each use, because effects, a shield shot or Die()
    // may run in between and the enemy could be gone.
    Engine::Ref<RunActor> toucher(enemy);
    // A shield takes the whole hit however large the damage is. No hit points are lost and no
    // damager is recorded.
    if (_shield) {
        SetShield(false);
    } else {
        HP -= damage;
        PlayEffect(_damageData);
        if (AvatarHud* hud = _gui.Get()) hud->SetHp(HP, Stats->Hp());
        Rumble(HitRumbleSeconds, HitRumbleIntensity);
        Shake(HitShakeSeconds, HitShakeIntensity);
        if (Engine::Animator* anim = _anim.Get()) anim->SetTrigger("Damage");
        if (RunActor* actor = toucher.Get()) {
            // A chatter's invader is remembered by the chatter's name, not by its kind.
            const Invader* invader = actor->GetComponent<Invader>();
            Damagers.push_back(invader ? invader->UserName : actor->DamagerName());
        }
        // Checked after the damager is added, so the one that dealt the last blow is already in
        // the list when Die() runs.
        if (HP <= 0) Die();
    }
    // A touching enemy that is not a boss dies even if the shield took the hit. Projectiles and
    // blasts pass null and skip this.
    if (RunActor* actor = toucher.Get(); actor && !actor->IsBoss()) actor->InstaKill();
}

void Player::SetShield(bool active) {
    if (Engine::Object* sprite = _shieldSprite.Get()) sprite->SetActive(active);
    _shield = active;
    // The wait is refilled on both changes, but it matters when the shield drops, since Update()
    // counts it down just while the shield is down.
    _shieldRespawnTimer = Stats->ShieldRespawn();
    // What follows belongs to the loss of the shield: its effect and, with ShieldFire, one volley
    // from the ring gun.
    if (active) return;
    PlayEffect(_shieldOffEffect);
    if (Stats->ShieldFire)
        if (Gun* ring = _shieldGun.Get()) ring->Fire(false);
}

void Player::SetCursor() {
    bool paused = Core::PauseManager::Pause;
    InputHandler* input = Input();
    // While the mouse is in use the visibility is left alone and just the image below changes.
    if (!input || !input->MouseInUse) Engine::Cursor::SetVisible(paused);
    const std::shared_ptr<Engine::Sprite>& image = paused ? _cursorHand : _cursorReticule;
    if (!image) {
        // The typed null picks the texture overload of SetImage(), which is also called with a
        // sprite below.
        Engine::Cursor::SetImage(std::shared_ptr<Engine::Texture>(), glm::vec2(0));
        return;
    }
    // The reticule's hot spot is its middle, so a 32 pixel wide image gives (16, 16). Half the
    // width serves both axes, which is the centre for a square image. The hand points from its
    // corner at (0, 0).
    float half = image->pixels.size.x * 0.5f;
    Engine::Cursor::SetImage(*image, paused ? glm::vec2(0) : glm::vec2(half, half));
}

void Player::Turn(bool flip) {
    if (Engine::SpriteRenderer* sprite = _sprite.Get()) sprite->SetFlipX(flip);
}

void Player::OnFire() {
    Rumble(ShotRumbleSeconds, ShotRumbleIntensity);
    Shake(ShotShakeSeconds, ShotShakeIntensity);
}

void Player::AddXp(XpOrb& orb) {
    // An orb that touches the avatar again after being taken must not pay out twice.
    if (orb.IsTaken) return;
    orb.Kill();
    RunServices* run = RunServices::Current();
    GameMode mode = run ? run->RunGameMode() : GameMode::Endless;
    _xp += Experience::XpGain(Stats->XpMultiplier(), mode);
    // LevelUp() empties the bar, so any surplus is dropped: 990 plus 50 against 1000 gives one
    // level and 0 experience. The slider line at the end then uses the new target.
    if (_xp >= _xpTarget) LevelUp();
    if (_xpData) Effects::EffectsManager::SpawnEffect(_xpData->GetFullID(), orb.GetObject().Position());
    if (AvatarHud* hud = _gui.Get()) hud->SetXpSlider(float(_xp) / float(_xpTarget));
}

// Computed from _level, while _xpTarget holds the bar in play. LevelUp() brings the two together.
int Player::XpTarget() const { return Experience::XpTarget(_level); }

void Player::AddPickupSkill(PickupSkill& pickup) {
    // Both checks come before TakePickup(), so a pickup without a skill is left untaken. The skill
    // is offered here and not yet applied.
    if (pickup.Taken() || !pickup.Skill()) return;
    pickup.TakePickup();
    AddSpecialSkill(pickup.Skill());
}

void Player::AddPickup(Halvo::Pickup& pickup) {
    // The item sits on a separate component of the pickup, and a pickup lacking that component or
    // its item is left in place.
    auto* carried = pickup.GetComponent<PickupInventoryItem>();
    if (pickup.Taken() || !carried || !carried->Item()) return;
    pickup.TakePickup();
    if (RunServices* run = RunServices::Current()) run->AddFieldReward(carried->Item());
}

void Player::AddSpecialSkill(const std::shared_ptr<SkillData>& skill) {
    // A dead avatar gets no offer, so no skill screen is requested after the end of the run.
    if (!skill || IsDead) return;
    if (Morvanthel::SkillManager* skills = _skillManager.Get()) skills->OfferSpecialSkill(skill);
}

void Player::LevelUp() {
    // The level must rise first, because XpTarget() reads it to size the next bar.
    _level += 1;
    Stats->AddStat(StatNames::ProjectileDamage, LevelDamage);
    _xpTarget = XpTarget();
    _xp = 0;
    if (Engine::Object* beam = _levelUpBeam.Get()) beam->SetActive(true);
    if (AvatarHud* hud = _gui.Get()) {
        hud->SetXpSlider(0);
        hud->SetLevelText(_level);
    }
    // The screen takes the state to Leveling when it comes up, which may be after the screens
    // (or the pause menu) before it.
    if (RunServices* run = RunServices::Current()) run->AvatarLeveledUp();
}

}  // namespace Morvanthel
