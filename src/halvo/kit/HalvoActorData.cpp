/*
 * Registers the fields of the actor settings, which other classes then read: the spawner loads the
 * object from _actorRef, and HalvoActor takes its hit points, flags and effects from the rest. One
 * instance may serve many actors, so values that change during play belong in the actor, not here.
 */
#include "halvo/kit/HalvoActorData.h"

namespace Halvo {

void AIListenerData::Describe(Engine::Schema<AIListenerData>& type) {
    type.Field("_reaction", &AIListenerData::_reaction)
        .Field("_color", &AIListenerData::_color)
        .Field("_debugMode", &AIListenerData::_debugMode);
}

void HalvoActorData::Describe(Engine::Schema<HalvoActorData>& type) {
    type.Base<ID::IdObject>()
        .Field("_actorRef", &HalvoActorData::_actorRef)
        .Field("_speed", &HalvoActorData::_speed)
        .Field("_hp", &HalvoActorData::_hp)
        .Field("_pointsValue", &HalvoActorData::_pointsValue)
        .Field("_isHostile", &HalvoActorData::_isHostile)
        .Field("_isKillable", &HalvoActorData::_isKillable)
        .Field("_listeners", &HalvoActorData::_listeners)
        .Field("_useIframes", &HalvoActorData::_useIframes)
        .Field("_iFrameLength", &HalvoActorData::_iFrameLength)
        .Field("_damageFx", &HalvoActorData::_damageFx)
        .Field("_deathFx", &HalvoActorData::_deathFx);
}

}  // namespace Halvo
