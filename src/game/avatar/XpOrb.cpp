/*
 * Moves a pooled orb to the avatar once it comes within magnet range. Bind supplies the
 * references, Setup resets the orb for each take and Kill returns it; Update does the catching and
 * the flight in between.
 */
#include "game/avatar/XpOrb.h"

#include <glm/geometric.hpp>

#include "engine/scene/Object.h"
#include "game/avatar/Stats.h"

namespace Morvanthel {

void XpOrb::Describe(Engine::Schema<XpOrb>& type) {
    type.Field("_trails", &XpOrb::_trails)
        .Field("_isSeen", &XpOrb::_isSeen)
        .Field("_speed", &XpOrb::_speed)
        .Field("_player", &XpOrb::_player)
        .Field("_stats", &XpOrb::_stats)
        .Field("_updateTimer", &XpOrb::_updateTimer)
        .Field("IsTaken", &XpOrb::IsTaken);
}

void XpOrb::Bind(Engine::Ref<Engine::Object> player, Engine::Ref<Stats> stats,
                 std::function<void(XpOrb&)> release) {
    _player = player;
    _stats = stats;
    _release = std::move(release);
}

void XpOrb::SetTrail(bool on) {
    if (!_trails) return;
    // Old trail points would otherwise show up when the orb is reused elsewhere.
    if (!on) _trails->Clear();
    _trails->SetEnabled(on);
}

void XpOrb::Setup() {
    _isSeen = false;
    SetTrail(false);
    _speed = StartSpeed;
    _updateTimer = 0;
    GetObject().SetActive(true);
    IsTaken = false;
}

void XpOrb::Kill() {
    if (IsTaken) return;  // back in its pool already
    if (_release) _release(*this);
    GetObject().SetActive(false);
    IsTaken = true;
}

void XpOrb::Update() {
    auto* player = _player.Get();
    if (!player) return;
    glm::vec3 here = GetObject().Position();
    glm::vec2 target(player->Position());
    glm::vec2 offset = target - glm::vec2(here);
    float distance = glm::length(offset);
    if (!_isSeen) {
        auto* stats = _stats.Get();
        // Being caught is checked only until it happens; afterwards the orb follows at any
        // distance.
        if (!stats || distance >= stats->MagnetPower()) return;
        _isSeen = true;
        SetTrail(true);
    }
    glm::vec2 next;
    // Landing exactly on the avatar prevents overshooting: with 0.3 left and a speed of 0.4 the
    // orb stops at the target. At distance 0 while still backing away it stays put, which avoids
    // dividing by zero.
    if (_speed >= 0 && _speed >= distance)
        next = target;  // this step reaches or passes the avatar
    else
        next = distance > 0 ? glm::vec2(here) + offset / distance * _speed : glm::vec2(here);
    GetObject().SetPosition(glm::vec3(next, 0));
    _speed += Acceleration;
}

}  // namespace Morvanthel
