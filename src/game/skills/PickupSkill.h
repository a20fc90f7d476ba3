#pragma once
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "foundation/effects/EffectData.h"
#include "game/skills/SkillData.h"

namespace Morvanthel {

/// A skill lying in the world. Taking it hands the skill to the avatar; a timed pickup vanishes
/// after its time, taken or not, also while the game is paused.
class PickupSkill : public Engine::Component {
public:
    static void Describe(Engine::Schema<PickupSkill>& type);

    static constexpr float DefaultTimeout = 8;

    /// Marks it taken, raises the designer's pickup actions, plays the effect and, when set,
    /// destroys the pickup after its delay.
    void TakePickup();
    /// Makes it available again and raises the designer's respawn actions.
    void Respawn();

    const std::shared_ptr<SkillData>& Skill() const { return _skill; }
    void SetSkill(std::shared_ptr<SkillData> skill) { _skill = std::move(skill); }
    bool Taken() const { return _taken; }
    void SetTaken(bool taken) { _taken = taken; }

private:
    void Awake() override;
    void Update() override;

    std::shared_ptr<Effects::EffectData> _effect;
    Engine::Event<> _onPickup;
    Engine::Event<> _onRespawn;
    bool _destroyOnPickup = false;
    float _destroyTime = 0;  ///< Seconds between taking and vanishing.
    bool _timeout = false;
    float _timeoutTime = DefaultTimeout;
    std::shared_ptr<SkillData> _skill;
    float _timer = 0;
    bool _taken = false;
};

}  // namespace Morvanthel
