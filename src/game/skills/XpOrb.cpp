/*
 * Moves experience orbs towards the avatar and spares the distant ones a check in every frame. An
 * orb out of the magnet's reach measures once in Update, then lies in the OrbField with its own
 * updates switched off. Attract looks through the cells around the avatar, takes out the orbs
 * within reach and hands them to Catch, after which Update steps them again. The field keeps raw
 * pointers and recorded positions, so an orb has to leave it before it is placed anew, rebound or
 * destroyed.
 */
#include "game/skills/XpOrb.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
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
                 std::function<void(XpOrb&)> release, std::shared_ptr<OrbField> field) {
    // Leaving comes before _field is replaced, because LeaveField removes the orb from whichever
    // field is set at that moment.
    LeaveField();
    _player = player;
    _stats = stats;
    _release = std::move(release);
    _field = std::move(field);
}

void XpOrb::SetTrail(bool on) {
    if (!_trails) return;
    if (!on) _trails->Clear();
    _trails->SetEnabled(on);
}

void XpOrb::Setup() {
    // The pool places the orb after this, so it measures again before it lies in the field.
    LeaveField();
    SetUpdating(true);
    _isSeen = false;
    SetTrail(false);
    _speed = StartSpeed;
    _updateTimer = 0;
    GetObject().SetActive(true);
    IsTaken = false;
}

void XpOrb::Kill() {
    if (_release) _release(*this);
    GetObject().SetActive(false);
    IsTaken = true;
}

void XpOrb::OnDisable() {
    LeaveField();
    SetUpdating(true);
}

void XpOrb::OnDestroy() { LeaveField(); }

void XpOrb::LeaveField() {
    // Remove clears _inField, so a second call, say from OnDestroy after OnDisable, does nothing.
    if (_inField && _field) _field->Remove(*this);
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
        // The reach is exclusive: with a magnet power of 3, an orb exactly 3 away stays uncaught,
        // as in Attract.
        if (!stats || distance >= stats->MagnetPower()) {
            // Out of reach: from the next frame on the field looks for the avatar instead.
            if (stats && _field && _field->_attended) {
                _field->Add(*this, here);
                SetUpdating(false);
            }
            return;
        }
        _isSeen = true;
        SetTrail(true);
    }
    Step(here, target, offset, distance);
}

void XpOrb::Catch() {
    SetUpdating(true);
    _isSeen = true;
    SetTrail(true);
    auto* player = _player.Get();
    if (!player) return;
    glm::vec3 here = GetObject().Position();
    glm::vec2 target(player->Position());
    glm::vec2 offset = target - glm::vec2(here);
    Step(here, target, offset, glm::length(offset));
}

void XpOrb::Step(glm::vec3 here, glm::vec2 target, glm::vec2 offset, float distance) {
    glm::vec2 next;
    if (_speed >= 0 && _speed >= distance)
        next = target;  // this step reaches or passes the avatar
    else
        next = distance > 0 ? glm::vec2(here) + offset / distance * _speed : glm::vec2(here);
    GetObject().SetPosition(glm::vec3(next, 0));
    // Speed is in units per frame: the first five steps go back by about 0.5, 0.4, 0.3, 0.2 and
    // 0.1, the sixth hardly moves, and the seventh goes about 0.1 forward.
    _speed += Acceleration;
}

uint64_t OrbField::CellOf(glm::vec2 position) {
    auto x = static_cast<int32_t>(std::floor(position.x / CellSize));
    auto y = static_cast<int32_t>(std::floor(position.y / CellSize));
    // Position (-1, 5) gives cell (-1, 1): floor keeps it apart from cell 0, and the uint32_t cast
    // keeps a negative y from filling the upper half with sign bits.
    return uint64_t(uint32_t(x)) << 32 | uint32_t(y);
}

void OrbField::Add(XpOrb& orb, glm::vec3 position) {
    uint64_t cell = CellOf(glm::vec2(position));
    auto& lying = _cells[cell];
    orb._inField = true;
    orb._cell = cell;
    orb._cellIndex = lying.size();
    orb._lyingFrom = Engine::World::Get().FrameNumber();
    lying.push_back({&orb, position});
    ++_count;
}

void OrbField::Remove(XpOrb& orb) {
    auto found = _cells.find(orb._cell);
    orb._inField = false;
    if (found == _cells.end()) return;
    auto& lying = found->second;
    size_t index = orb._cellIndex;
    if (index >= lying.size() || lying[index].orb != &orb) return;
    // The last entry fills the gap, so nothing has to shift; the moved orb must learn its new
    // index, or its own removal would fail the check above. An emptied cell stays in the map.
    lying[index] = lying.back();
    lying[index].orb->_cellIndex = index;
    lying.pop_back();
    --_count;
}

void OrbField::SetAttended(bool attended) {
    _attended = attended;
    if (!attended) Release();
}

void OrbField::Attract() {
    if (_count == 0) return;
    Engine::Object* player = _player.Get();
    Stats* stats = _stats.Get();
    if (!player || !stats) return;
    glm::vec2 target(player->Position());
    float reach = stats->MagnetPower();
    // The negated test also turns away a NaN, which would otherwise reach the integer casts below.
    if (!(reach > 0)) return;  // no distance is below a reach of zero
    uint64_t frame = Engine::World::Get().FrameNumber();
    _caught.clear();
    auto look = [&](const std::vector<Lying>& lying) {
        for (const Lying& entry : lying) {
            // An orb that measured for itself this frame waits for the next one.
            if (entry.orb->_lyingFrom == frame) continue;
            if (glm::length(target - glm::vec2(entry.position)) < reach) _caught.push_back(entry.orb);
        }
    };
    // A target at x 5 with reach 3 spans x 2 to 8, cells 0 to 2, so 3 across. The counts are
    // doubles because a huge reach could overflow an int; when the box has more cells than the
    // map, walking the map is shorter.
    double cellsAcross =
        std::floor((target.x + reach) / CellSize) - std::floor((target.x - reach) / CellSize) + 1;
    double cellsUp =
        std::floor((target.y + reach) / CellSize) - std::floor((target.y - reach) / CellSize) + 1;
    if (cellsAcross * cellsUp > double(_cells.size())) {
        for (const auto& [cell, lying] : _cells) look(lying);
    } else {
        auto x0 = static_cast<int32_t>(std::floor((target.x - reach) / CellSize));
        auto y0 = static_cast<int32_t>(std::floor((target.y - reach) / CellSize));
        for (int32_t dx = 0; dx < int32_t(cellsAcross); ++dx)
            for (int32_t dy = 0; dy < int32_t(cellsUp); ++dy) {
                auto found = _cells.find(uint64_t(uint32_t(x0 + dx)) << 32 | uint32_t(y0 + dy));
                if (found != _cells.end()) look(found->second);
            }
    }
    // Catching waits until the search is over, since Remove changes the vectors that the search
    // iterates.
    for (XpOrb* orb : _caught) {
        Remove(*orb);
        orb->Catch();
    }
}

void OrbField::Release() {
    auto cells = std::move(_cells);
    _cells.clear();
    _count = 0;
    for (auto& [cell, lying] : cells)
        for (Lying& entry : lying) {
            entry.orb->_inField = false;
            entry.orb->SetUpdating(true);
        }
}

}  // namespace Morvanthel
