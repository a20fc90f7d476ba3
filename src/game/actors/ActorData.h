#pragma once
#include <memory>
#include <string>

#include "engine/data/Content.h"
#include "engine/data/Schema.h"

namespace Morvanthel {

/// One kind of enemy or obstacle: its body, hit points, pace, score and resistances.
class ActorData {
public:
    static void Describe(Engine::Schema<ActorData>& type) {
        type.Field("_name", &ActorData::_name)
            .Field("_template", &ActorData::_template)
            .Field("_hp", &ActorData::_hp)
            .Field("_speed", &ActorData::_speed)
            .Field("_score", &ActorData::_score)
            .Field("_burnResistance", &ActorData::_burnResistance)
            .Field("_dazeResistance", &ActorData::_dazeResistance)
            .Field("_freezeResistance", &ActorData::_freezeResistance)
            .Field("_zapResistance", &ActorData::_zapResistance);
    }

    std::string _name;  ///< Shown on the boss bar and recorded as the avatar's damager.
    std::shared_ptr<Engine::Template> _template;  ///< The enemy's body, made by the spawn points.
    int _hp = 0;
    float _speed = 0;  ///< Top chase speed in world units per physics step.
    int _score = 100;
    float _burnResistance = 0;  ///< Subtracted from the avatar's chance of each ailment.
    float _dazeResistance = 0;
    float _freezeResistance = 0;
    float _zapResistance = 0;
};

}  // namespace Morvanthel
