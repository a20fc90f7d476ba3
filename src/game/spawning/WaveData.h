#pragma once
#include <memory>
#include <vector>

#include "engine/data/Schema.h"
#include "game/actors/ActorData.h"

namespace Morvanthel {

/// One wave: the enemy it releases and how the interval between releases tightens.
class WaveData {
public:
    static void Describe(Engine::Schema<WaveData>& type) {
        type.Field("_actorData", &WaveData::_actorData)
            .Field("_spawnTimerMax", &WaveData::_spawnTimerMax)
            .Field("_spawnTimerDegradation", &WaveData::_spawnTimerDegradation)
            .Field("_spawnTimerMinimum", &WaveData::_spawnTimerMinimum)
            .Field("_startTimer", &WaveData::_startTimer)
            .Field("_spawnTimerRandom", &WaveData::_spawnTimerRandom);
    }

    std::shared_ptr<ActorData> _actorData;
    float _spawnTimerMax = 10;             ///< Seconds between releases when the wave begins.
    float _spawnTimerDegradation = 0.01f;  ///< Seconds the interval shrinks after each release.
    float _spawnTimerMinimum = 5;          ///< Below this the interval stops shrinking.
    float _startTimer = 0;                 ///< Delay of a spawner whose first wave this is.
    float _spawnTimerRandom = 2;           ///< Upper bound of the random extra per interval.
};

/// One entry of a spawner's schedule. Times are cumulative: the spawner's wave clock is never
/// reset between entries.
struct WaveOrder {
    static void Describe(Engine::Schema<WaveOrder>& type) {
        type.Field("_hasNextWave", &WaveOrder::_hasNextWave)
            .Field("_time", &WaveOrder::_time)
            .Field("_wave", &WaveOrder::_wave);
    }

    bool _hasNextWave = false;  ///< Another entry follows.
    float _time = 0;            ///< Wave-clock seconds at which the next entry starts.
    std::shared_ptr<WaveData> _wave;
};

/// The schedule of one kind of wave spawner.
class SpawnerData {
public:
    static void Describe(Engine::Schema<SpawnerData>& type) { type.Field("_waves", &SpawnerData::_waves); }

    std::vector<WaveOrder> _waves;
};

}  // namespace Morvanthel
