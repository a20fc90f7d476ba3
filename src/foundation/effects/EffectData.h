#pragma once
#include <string>

#include "engine/data/Schema.h"
#include "foundation/addressables/AssetReference.h"
#include "foundation/idsystem/IdObject.h"

namespace Effects {

enum class EffectType : int { Impact = 0, Continuous = 1 };

/// One pooled effect: its template and how many objects its pool keeps. Its numeric full id
/// names the effect for `EffectsManager::SpawnEffect`.
class EffectData : public ID::IdObject {
public:
    static void Describe(Engine::Schema<EffectData>& type);

    std::string _title;
    EffectType _effectType = EffectType::Impact;  ///< Designer label; nothing reads it.
    Addressable::AssetReference _effectTemplate;  ///< An object template that carries an `EffectObject`.
    int _maxCapacity = 10;                        ///< Most idle objects the pool keeps.
    int _startCapacity = 10;                      ///< Room the pool reserves up front.
};

}  // namespace Effects

template <>
struct Engine::EnumNames<Effects::EffectType> {
    static const std::vector<std::pair<std::string_view, int>>& Names() {
        static const std::vector<std::pair<std::string_view, int>> names = {{"Impact", 0}, {"Continuous", 1}};
        return names;
    }
};
