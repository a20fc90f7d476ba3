#pragma once
#include <memory>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class AudioSource;
}  // namespace Engine

namespace Morvanthel {

class ActorData;
class Enemy;
class EvergaolManager;
class Spawner;

/// A sealed arena: once primed, the avatar walking in closes its wall and, a second later,
/// one enemy comes out; that enemy's death breaks the arena open and unlocks others. Its timers
/// ignore the global pause.
class Evergaol : public Engine::Component {
public:
    enum class EverGaolState : int {
        Inactive = 0,
        Primed = 1,
        Entrance = 2,
        Active = 3,
        Broken = 4,
        Destroyed = 5
    };

    /// Seconds from the avatar's entrance to the enemy's release.
    static constexpr float EntranceTime = 1;
    /// Seconds from the enemy's death to the wall coming down.
    static constexpr float BreakTime = 2;

    static void Describe(Engine::Schema<Evergaol>& type);

    void PrimeGaol();
    void EnterEverknight();
    void SpawnEnemy();
    /// The arena's enemy died (or was removed without dying): the arena breaks.
    void OnDie();
    void DestroyEvergaol();

    EverGaolState State() const { return _state; }
    const Engine::Ref<Enemy>& ArenaEnemy() const { return _actor; }

protected:
    void Update() override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;

private:
    Engine::Ref<Engine::Animator> _anim;
    Engine::Ref<Spawner> _spawner;
    std::shared_ptr<ActorData> _data;
    Engine::Ref<Engine::Object> _wall;
    Engine::Ref<EvergaolManager> _evergaolManager;
    Engine::Ref<Engine::AudioSource> _evergaolStartSFX;
    Engine::Ref<Engine::AudioSource> _evergaolBrokenSFX;

    Engine::Ref<Enemy> _actor;
    EverGaolState _state = EverGaolState::Inactive;
    float _breakTimer = 0;
};

/// Counts broken arenas: the fourth primes the second ring, the eighth the final arena.
class EvergaolManager : public Engine::Component {
public:
    static constexpr int SecondRingAt = 4;
    static constexpr int FinalAt = 8;

    static void Describe(Engine::Schema<EvergaolManager>& type);

    void EvergaolBroken();
    int EvergaolsBroken() const { return _evergaolsBroken; }

private:
    std::vector<Engine::Ref<Evergaol>> _secondGaols;
    Engine::Ref<Evergaol> _finalGaol;
    int _evergaolsBroken = 0;
};

}  // namespace Morvanthel

template <>
struct Engine::EnumNames<Morvanthel::Evergaol::EverGaolState> {
    static const std::vector<std::pair<std::string_view, int>>& Names() {
        static const std::vector<std::pair<std::string_view, int>> names{
            {"Inactive", 0}, {"Primed", 1}, {"Entrance", 2}, {"Active", 3}, {"Broken", 4}, {"Destroyed", 5},
        };
        return names;
    }
};
