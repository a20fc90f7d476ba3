#include "game/avatar/XpOrb.h"

#include "engine/render/TrailRenderer.h"
#include "game/avatar/Player.h"
#include "game/avatar/RunInterfaces.h"
#include "game/avatar/Stats.h"
#include "game/weapons/ObjectPoolManager.h"

namespace Morvanthel {

void XpOrb::Describe(Engine::Schema<XpOrb>& type) {
    type.Field("_trails", &XpOrb::_trails)
        .Field("_isSeen", &XpOrb::_isSeen)
        .Field("_speed", &XpOrb::_speed)
        .Field("_updateTimer", &XpOrb::_updateTimer)
        .Field("IsTaken", &XpOrb::IsTaken);
}

void XpOrb::Awake() {
    RunServices* run = RunServices::Current();
    if (!run) return;
    if (Player* player = run->RunPlayer()) {
        _player = player->GetObjectRef();
        _stats = player->Stats;
    }
    if (ObjectPoolManager* pools = run->RunObjectPoolManager()) _pool = pools->XpPool;
}

void XpOrb::Setup() {
    _isSeen = false;
    if (auto* trail = _trails.Get()) trail->SetEmitting(false);
    _speed = StartSpeed;
    _updateTimer = 0;
    GetObject().SetActive(true);
    IsTaken = false;
}

void XpOrb::Kill() {
    if (IsTaken) return;  // given back once
    IsTaken = true;
    if (_pool) _pool->Release(Engine::Ref<XpOrb>(this));
    GetObject().SetActive(false);
}

void XpOrb::Update() {
    Engine::Object* player = _player.Get();
    Stats* stats = _stats.Get();
    if (!player || IsTaken) return;
    Engine::Object& self = GetObject();
    glm::vec2 here(self.Position());
    glm::vec2 target(player->Position());
    if (!_isSeen) {
        if (!stats || glm::distance(here, target) >= stats->MagnetPower()) return;
        _isSeen = true;
        if (auto* trail = _trails.Get()) trail->SetEmitting(true);
    }
    glm::vec2 toTarget = target - here;
    float distance = glm::length(toTarget);
    glm::vec2 next =
        (_speed >= 0 && _speed >= distance) || distance <= 0 ? target : here + toTarget / distance * _speed;
    self.SetPosition(glm::vec3(next, 0));
    _speed += SpeedGain;
}

}  // namespace Morvanthel
