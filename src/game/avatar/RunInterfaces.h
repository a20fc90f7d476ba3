#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"
#include "game/session/GameMode.h"

class InputHandler;

namespace Halvo::Inventory {
class InventoryItem;
class InventorySlot;
}  // namespace Halvo::Inventory

namespace Morvanthel {

class ActorData;
class ObjectPoolManager;
class Player;
class SkillData;
class Stats;

/// What the avatar, its guns and the projectiles need from the run that owns them. The run
/// manager implements it and registers itself when it wakes, before any other run component.
class RunServices {
public:
    virtual ~RunServices() = default;

    /// The registered run, or null when there is none (or it has been destroyed).
    static RunServices* Current();
    /// Registers the run; `owner` is the component that implements this interface.
    static void SetCurrent(Engine::Component& owner);
    static void ClearCurrent() { _current.Reset(); }
    /// The stat block of the current run's avatar, or null.
    static Stats* AvatarStats();

    virtual InputHandler* RunInputHandler() = 0;
    virtual ObjectPoolManager* RunObjectPoolManager() = 0;
    virtual Player* RunPlayer() = 0;
    /// The avatar's hit points ran out and it has played its death; the run closes itself.
    virtual void AvatarDied() {}
    /// The avatar reached a new level; the run offers its skill cards.
    virtual void AvatarLeveledUp() {}
    /// The food brought from the hub, applied as skills when the run starts; null for none.
    virtual const std::vector<Halvo::Inventory::InventorySlot>* RunConsumedFood() const { return nullptr; }
    /// The run's game mode decides what an orb is worth.
    virtual GameMode RunGameMode() const;
    /// An item the avatar picked up in the field; a won run pays it out with its rewards.
    // NOLINTNEXTLINE(performance-unnecessary-value-param): a sink; the run that keeps it moves it in.
    virtual void AddFieldReward(std::shared_ptr<Halvo::Inventory::InventoryItem> item) {}

private:
    static inline Engine::Ref<Engine::Component> _current;
};

/// The parts of the run HUD that the avatar and its main gun write to.
class AvatarHud : public Engine::Component {
public:
    virtual void SetHp(int hp, int maxHp) = 0;
    virtual void SetBullets(int bullets, int maxBullets) = 0;
    virtual void SetReloadBar(bool show, float value) = 0;
    virtual void SetStaminaSlider(float value) = 0;
    /// Resizes the stamina bar to the maximum stamina.
    virtual void UpdateStaminaSlider(int maxStamina) {}
    virtual void ShowGameOver(bool show, const std::string& name) = 0;
    virtual void ShowPauseScreen(bool show) = 0;
    virtual void SetXpSlider(float value) = 0;
    virtual void ResetUI() = 0;
    virtual void SetLevelText(int level) {}
    /// true shows the level-up screen with the drawn cards; false takes the highlighted card
    /// and starts the closing animation (ignored unless the screen waits for a choice).
    virtual void ShowLevelUp(bool show) {}
    virtual void ShowSpecialSkill(bool show, const std::shared_ptr<SkillData>& skill) {}
    /// Takes every skill screen down at once: the run has ended.
    virtual void HideSkillScreens() {}
};

/// The run camera as the avatar drives it: follow set-up, aim look-ahead and shakes.
class AvatarCamera : public Engine::Component {
public:
    virtual void Initialize() = 0;
    virtual void Snap() = 0;
    /// The world point under a screen position.
    virtual glm::vec3 ScreenPoint(glm::vec2 screen) const = 0;
    virtual void SetOffset(glm::vec3 offset) = 0;
    virtual void Shake(float duration, float intensity) = 0;
    /// The pixel-perfect camera's pixels per unit.
    virtual void SetZoom(int pixelsPerUnit) {}
};

/// What the avatar's contact code, the guns and the homing areas see of a run actor (an enemy,
/// spawner or obstacle); the run's actors derive from it.
class RunActor : public Engine::Component {
public:
    /// Bosses survive touching the avatar.
    virtual bool IsBoss() const { return false; }
    /// Enemies hurt the avatar by touching it; spawners and obstacles do not.
    virtual bool IsEnemy() const { return false; }
    /// The name written into the avatar's damagers list.
    virtual std::string DamagerName() const = 0;
    /// Removes the actor without drops, score or events.
    virtual void InstaKill() = 0;
    /// Lowers a chasing actor's speed (the avatar's knockback pulse); others ignore it.
    virtual void AddKnockback(float force) {}
    /// The data asset of the actor; projectiles its guns fire carry it.
    virtual std::shared_ptr<ActorData> CreatorData() const { return nullptr; }
};

/// An area that hurts whatever enters it (the explosions' damage fields derive from it).
class BlastArea : public Engine::Component {};

/// The ground the avatar stands on, as far as walking cares.
class GroundSensor : public Engine::Component {
public:
    virtual bool OnSwamp() const = 0;
};

}  // namespace Morvanthel
