#include "game/audience/Invader.h"

#include "engine/render/text/WorldText.h"
#include "engine/scene/Object.h"
#include "game/actors/Enemy.h"
#include "game/audience/InvaderPanel.h"

namespace Morvanthel {

void Invader::Describe(Engine::Schema<Invader>& type) {
    type.Field("_text", &Invader::_text).Field("UserName", &Invader::UserName);
}

void Invader::Awake() {
    if (auto* enemy = GetComponent<Enemy>()) _enemy = Engine::Ref<Enemy>(*enemy);
}

void Invader::SetInvader(const std::string& name) {
    UserName = name;
    if (auto* text = _text.Get()) {
        text->SetLiteral(true);
        text->SetText(name);
    }
}

Enemy* Invader::GetEnemy() const { return _enemy.Get(); }

bool Invader::IsAlive() const {
    Enemy* enemy = _enemy.Get();
    return enemy && !enemy->IsDead();
}

void Invader::Start() {
    if (InvaderPanel* panel = InvaderPanel::OfRun()) {
        panel->OnSpawnInvader(UserName);
        _announced = true;
    }
}

void Invader::OnDestroy() {
    // Killed or removed in play, its enemy is dead by now; going with its scene, it is not, and
    // the HUD (going too) is left alone.
    Enemy* enemy = _enemy.Get();
    if (!_announced || !enemy || !enemy->IsDead()) return;
    if (InvaderPanel* panel = InvaderPanel::OfRun()) panel->OnKillInvader(UserName);
}

}  // namespace Morvanthel
