#pragma once
#include <memory>
#include <vector>

#include "engine/data/Schema.h"
#include "engine/render/Types.h"
#include "foundation/addressables/AssetReference.h"
#include "foundation/effects/EffectData.h"
#include "foundation/idsystem/IdObject.h"

namespace Halvo {

/// How a behaviour reacts when it notices the player.
enum class AIReaction { Turn = 0, Teleport = 1, Rush = 2, Attack = 3, None = 4 };

/// Settings of one behaviour of an actor; kept for the cartridge's own behaviours.
class AIListenerData {
public:
    static void Describe(Engine::Schema<AIListenerData>& type);

    AIReaction _reaction = AIReaction::None;
    Engine::Color _color;
    bool _debugMode = false;
};

/// What a platformer actor is: its template, hit points, hostility and the effects of its hits.
class HalvoActorData : public ID::IdObject {
public:
    static constexpr float DefaultIFrameLength = 0.6f;

    static void Describe(Engine::Schema<HalvoActorData>& type);

    Addressable::AssetReference _actorRef;  ///< The actor's object template.
    float _speed = 0;                       ///< For the cartridge's own movement.
    int _hp = 0;                            ///< Hits taken before the killing one.
    int _pointsValue = 0;                   ///< For the cartridge's own scoring.
    bool _isHostile = false;                ///< Gets a DamageObject marker.
    bool _isKillable = false;
    std::vector<std::shared_ptr<AIListenerData>> _listeners;
    bool _useIframes = false;
    float _iFrameLength = DefaultIFrameLength;
    std::shared_ptr<Effects::EffectData> _damageFx;  ///< Optional.
    std::shared_ptr<Effects::EffectData> _deathFx;   ///< Optional.
};

}  // namespace Halvo

template <>
struct Engine::EnumNames<Halvo::AIReaction> {
    static const std::vector<std::pair<std::string_view, int>>& Names() {
        static const std::vector<std::pair<std::string_view, int>> names = {
            {"Turn", 0}, {"Teleport", 1}, {"Rush", 2}, {"Attack", 3}, {"None", 4}};
        return names;
    }
};
