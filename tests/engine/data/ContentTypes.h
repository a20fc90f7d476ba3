/*
 * Gives content tests a small set of assets and components whose static Describe functions bind
 * names to fields or operations. Register ties most of these types to the names that content uses.
 * Probe and Gun report their resolved references to one shared journal as they wake, while Door
 * records the calls made on it, so a test can check wiring by looking at plain data afterwards.
 */
#pragma once
#include <string>
#include <vector>

#include "SourceDir.h"
#include "engine/data/Content.h"
#include "engine/data/Schema.h"
#include "engine/scene/World.h"

/// Small described types that the content fixtures use.
namespace ContentFixture {

// Being inline, this is one list for the whole program, and nothing here empties it. Entries from
// an earlier test in the same process stay until the test clears them.
inline std::vector<std::string> journal;

// The virtual destructor makes the type polymorphic, so a BossStats held through a Stats pointer
// can be recognised by a dynamic cast and is destroyed fully.
struct Stats {
    virtual ~Stats() = default;
    float _speed = 0;
    static void Describe(Engine::Schema<Stats>& type) { type.Field("_speed", &Stats::_speed); }
};

struct BossStats : Stats {
    std::string _title;
    std::shared_ptr<Stats> _squire;
    std::shared_ptr<const Engine::Template> _guard;
    static void Describe(Engine::Schema<BossStats>& type) {
        // Base brings in the fields Stats describes, so _speed is not repeated here.
        type.Base<Stats>()
            .Field("_title", &BossStats::_title)
            .Field("_squire", &BossStats::_squire)
            .Field("_guard", &BossStats::_guard);
    }
};

class Health : public Engine::Component {
public:
    static void Describe(Engine::Schema<Health>& type) {
        type.Field("_max", &Health::_max).Field("_regen", &Health::_regen);
    }
    int _max = 0;
    float _regen = 0;
};

/// Notes in the journal, when it wakes, what its reference points at.
class Probe : public Engine::Component {
public:
    static void Describe(Engine::Schema<Probe>& type) { type.Field("_peer", &Probe::_peer); }
    Engine::Ref<Engine::Object> _peer;

protected:
    void Awake() override {
        // An unset reference is written as "none": an object named A without a peer gives "awake
        // A->none".
        journal.push_back("awake " + GetObject().Name() + "->" + (_peer ? _peer->Name() : "none"));
    }
};

class Gun : public Engine::Component {
public:
    static void Describe(Engine::Schema<Gun>& type) {
        type.Field("_damage", &Gun::_damage)
            .Field("_muzzle", &Gun::_muzzle)
            .Field("_owner", &Gun::_owner)
            .Field("_stats", &Gun::_stats);
    }
    int _damage = 0;
    Engine::Ref<Engine::Object> _muzzle;
    Engine::Ref<Health> _owner;
    std::shared_ptr<Stats> _stats;

protected:
    void Awake() override {
        // The line does not name the gun's own object, so two guns differ in the journal only by
        // muzzle and owner.
        journal.push_back("awake Gun muzzle=" + (_muzzle ? _muzzle->Name() : "none") +
                          " owner=" + (_owner ? _owner->GetObject().Name() : "none"));
    }
};

class Door : public Engine::Component {
public:
    static void Describe(Engine::Schema<Door>& type) {
        type.Operation("Open", &Door::Open).Operation("SetCode", &Door::SetCode);
    }
    void Open() { opened = true; }
    void SetCode(int code) { codes.push_back(code); }
    bool opened = false;
    // Keeps each argument in call order, so repeated calls show up, whereas opened only tells that
    // Open ran at least once.
    std::vector<int> codes;
};

class Button : public Engine::Component {
public:
    static void Describe(Engine::Schema<Button>& type) {
        type.Field("_onPress", &Button::_onPress).Field("_onValue", &Button::_onValue);
    }
    Engine::Event<> _onPress;
    Engine::Event<int> _onValue;
};

/// A base that is never described: references to it are told apart by the C++ type alone.
class Damageable : public Engine::Component {};

class Shield : public Damageable {
public:
    static void Describe(Engine::Schema<Shield>&) {}
};

class Turret : public Engine::Component {
public:
    static void Describe(Engine::Schema<Turret>& type) { type.Field("_aim", &Turret::_aim); }
    // Damageable is not registered by name, so a component such as Shield fits here only because
    // it derives from it.
    Engine::Ref<Damageable> _aim;
};

inline void Register() {
    using Engine::TypeRegistry;
    TypeRegistry::Asset<Stats>("Stats");
    TypeRegistry::Asset<BossStats>("BossStats");
    TypeRegistry::Component<Health>("Health");
    TypeRegistry::Component<Probe>("Probe");
    TypeRegistry::Component<Gun>("Gun");
    TypeRegistry::Component<Door>("Door");
    TypeRegistry::Component<Button>("Button");
    TypeRegistry::Component<Shield>("Shield");
    TypeRegistry::Component<Turret>("Turret");
}

// The path is joined from adjacent literals at compile time, so MORVANTHEL_SOURCE_DIR must itself
// be a string literal.
inline const char* Root() { return MORVANTHEL_SOURCE_DIR "/tests/engine/data/fixtures/content"; }

}  // namespace ContentFixture
