/*
 * Registers the designer-set fields of one effect with the schema, after naming ID::IdObject as
 * the base whose description they extend.
 */
#include "foundation/effects/EffectData.h"

namespace Effects {

void EffectData::Describe(Engine::Schema<EffectData>& type) {
    type.Base<ID::IdObject>()
        .Field("_title", &EffectData::_title)
        .Field("_effectType", &EffectData::_effectType)
        .Field("_effectTemplate", &EffectData::_effectTemplate)
        .Field("_maxCapacity", &EffectData::_maxCapacity)
        .Field("_startCapacity", &EffectData::_startCapacity);
}

}  // namespace Effects
