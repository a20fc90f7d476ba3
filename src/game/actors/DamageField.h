#pragma once
#include "engine/data/Schema.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "game/actors/ActorEnums.h"
#include "game/avatar/RunInterfaces.h"
#include "game/avatar/StatsEnums.h"

namespace Morvanthel {

/// An area that hurts each actor once per entry with one of the avatar's elemental damages;
/// explosions, the chain zap and the avatar's skill objects use it. It ignores the global pause.
/// It hurts the avatar too, as an explosion, wherever its layer meets the avatar's.
class DamageField : public BlastArea {
public:
    static void Describe(Engine::Schema<DamageField>& type);

protected:
    void OnTriggerEnter2D(Engine::Collider2D& other) override;

private:
    DamageType _damageType = DamageType::Normal;
    Ailments _causedAilment = Ailments::None;
    Engine::Event<> _onHitEffect;
    float _damageMultiplier = 1;
    bool _canHitObstacles = false;
};

}  // namespace Morvanthel
