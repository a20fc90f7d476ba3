#pragma once
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/TrailRenderer.h"
#include "engine/scene/Component.h"

namespace Morvanthel {

class Stats;
class OrbField;

/// A pooled experience orb. Once the avatar's magnet catches it, it backs away for a few frames
/// and then speeds towards the avatar, a little faster every frame; it keeps moving during a
/// pause.
class XpOrb : public Engine::Component {
public:
    static void Describe(Engine::Schema<XpOrb>& type);

    /// Speed at every take from the pool: the orb first backs away.
    static constexpr float StartSpeed = -0.5f;
    /// Added to the speed every frame once caught.
    static constexpr float Acceleration = 0.1f;

    /// Who the orb flies to, whose magnet catches it and how it goes back to its pool. With a
    /// field, an orb that lies uncaught waits in it instead of looking for the avatar itself.
    void Bind(Engine::Ref<Engine::Object> player, Engine::Ref<Stats> stats,
              std::function<void(XpOrb&)> release, std::shared_ptr<OrbField> field = nullptr);
    /// Every take from the pool: not caught, trail off, backing speed, active, not taken.
    void Setup();
    /// Back to the pool: inactive and taken.
    void Kill();

    bool IsSeen() const { return _isSeen; }
    float Speed() const { return _speed; }

    bool IsTaken = false;

private:
    friend class OrbField;

    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void SetTrail(bool on);
    /// The magnet caught the orb: trail on, and its first step towards the avatar.
    void Catch();
    /// One step towards (or, while the speed is negative, away from) the avatar.
    void Step(glm::vec3 here, glm::vec2 target, glm::vec2 offset, float distance);
    void LeaveField();

    Engine::Ref<Engine::TrailRenderer> _trails;
    bool _isSeen = false;
    float _speed = StartSpeed;
    Engine::Ref<Engine::Object> _player;
    Engine::Ref<Stats> _stats;
    int _updateTimer = 0;  ///< Kept; the orb's behaviour does not use it.
    std::function<void(XpOrb&)> _release;

    std::shared_ptr<OrbField> _field;
    bool _inField = false;
    uint64_t _cell = 0;       ///< Its cell in the field while it waits there.
    size_t _cellIndex = 0;    ///< Its place in that cell.
    uint64_t _lyingFrom = 0;  ///< The frame in which it began to wait.
};

/// The orbs of one pool that lie uncaught, by where they lie. A lying orb does not move, so
/// instead of every orb measuring its distance to the avatar each frame, one query around the
/// avatar each frame finds those that its magnet reaches and lets them fly. Only the orb
/// itself and its pool's spawn move an orb.
class OrbField {
public:
    /// Width of a cell of the field, in world units.
    static constexpr float CellSize = 4;

    OrbField(Engine::Ref<Engine::Object> player, Engine::Ref<Stats> stats) : _player(player), _stats(stats) {}
    OrbField(const OrbField&) = delete;
    OrbField& operator=(const OrbField&) = delete;

    /// Whether someone calls Attract every frame; only then do orbs wait here. Unattended, the
    /// waiting orbs go back to looking for the avatar themselves.
    void SetAttended(bool attended);
    /// This frame's look for the avatar's magnet: every lying orb closer to the avatar than
    /// its magnet power is caught and takes its first step, as its own check would have done.
    void Attract();
    /// Hands every waiting orb back to its own per-frame check (the field's owner goes away).
    void Release();

    size_t LyingCount() const { return _count; }

private:
    friend class XpOrb;
    struct Lying {
        XpOrb* orb;
        glm::vec3 position;
    };

    static uint64_t CellOf(glm::vec2 position);
    void Add(XpOrb& orb, glm::vec3 position);
    void Remove(XpOrb& orb);

    Engine::Ref<Engine::Object> _player;
    Engine::Ref<Stats> _stats;
    std::unordered_map<uint64_t, std::vector<Lying>> _cells;
    std::vector<XpOrb*> _caught;
    size_t _count = 0;
    bool _attended = false;
};

}  // namespace Morvanthel
