/*
 * Runs a chatter's ally, whose body is an Enemy component on the same object. Update counts down
 * the timers, ends the ally when its time or hits run out, and strikes; FixedUpdate does the
 * walking; collisions with enemies only take hits off. Both loops pick their target through
 * NearestEnemy, with a short range for striking and a longer one for seeking. Start announces the
 * ally to the HUD panel, and OnDestroy reports its loss only if that announcement was made.
 */
#include "game/audience/Ally.h"

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/text/WorldText.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "foundation/core/PauseManager.h"
#include "game/actors/ActorData.h"
#include "game/actors/Enemy.h"
#include "game/audience/InvaderPanel.h"
#include "game/avatar/Player.h"
#include "game/ui/GUI.h"

namespace Morvanthel {

namespace {
/// Seconds the strike's slash stays in view.
constexpr float SlashSeconds = 0.15f;
/// Closer than this to its goal, the ally stops rather than jitters.
constexpr float ArriveDistance = 0.15f;
}  // namespace

void Ally::Describe(Engine::Schema<Ally>& type) {
    type.Field("_text", &Ally::_text)
        .Field("UserName", &Ally::UserName)
        .Field("_actorData", &Ally::_actorData)
        .Field("_rigid", &Ally::_rigid)
        .Field("_sprite", &Ally::_sprite)
        .Field("_slash", &Ally::_slash)
        .Field("_strikeSound", &Ally::_strikeSound)
        .Field("_hurtSound", &Ally::_hurtSound)
        .Field("_lifetime", &Ally::_lifetime)
        .Field("_hits", &Ally::_hits)
        .Field("_speed", &Ally::_speed)
        .Field("_followDistance", &Ally::_followDistance)
        .Field("_seekRange", &Ally::_seekRange)
        .Field("_strikeRange", &Ally::_strikeRange)
        .Field("_strikeDamage", &Ally::_strikeDamage)
        .Field("_strikeInterval", &Ally::_strikeInterval)
        .Field("_hurtImmunity", &Ally::_hurtImmunity)
        .Operation("KillAlly", &Ally::KillAlly);
}

void Ally::Awake() {
    if (auto* enemy = GetComponent<Enemy>()) _enemy = Engine::Ref<Enemy>(*enemy);
    _lifeLeft = _lifetime;
    _hitsLeft = _hits;
}

void Ally::Initialize() {
    Enemy* enemy = _enemy.Get();
    // Assist calls this right after spawning and Start calls it again; the IsInitialized check
    // makes the second call harmless.
    if (enemy && _actorData && !enemy->IsInitialized()) enemy->Initialize(_actorData);
}

void Ally::SetInvader(const std::string& name) {
    UserName = name;
    if (auto* text = _text.Get()) {
        // Literal mode is set before the name, because the text was typed by a viewer.
        text->SetLiteral(true);
        text->SetText(name);
    }
}

Enemy* Ally::GetEnemy() const { return _enemy.Get(); }

bool Ally::IsAlive() const {
    Enemy* enemy = _enemy.Get();
    // The _killed flag counts too, so an ally told to leave is no longer alive even if its body
    // does not yet report death.
    return enemy && !enemy->IsDead() && !_killed;
}

void Ally::Start() {
    Initialize();
    if (InvaderPanel* panel = InvaderPanel::OfRun()) {
        panel->OnSpawnAlly(UserName);
        // Remembered only when a panel took the announcement, so OnDestroy never lowers a count
        // that was not raised.
        _announced = true;
    }
}

void Ally::KillAlly() {
    if (_killed) return;
    _killed = true;
    // A body that was never initialised is not put through a death; the whole object is destroyed
    // instead.
    if (Enemy* enemy = _enemy.Get(); enemy && enemy->IsInitialized())
        enemy->InstaKill();  // dead at once, so that the chatter may assist again
    else
        Engine::Destroy(GetObject());
}

void Ally::OnDestroy() {
    // Only an ally that left in play (through KillAlly, or its body fell) is reported; one that
    // goes with its scene leaves the HUD be.
    Enemy* enemy = _enemy.Get();
    if (!_announced || !(_killed || (enemy && enemy->IsDead()))) return;
    if (InvaderPanel* panel = InvaderPanel::OfRun()) panel->OnKillAlly(UserName);
}

// Compares squared distances, which saves a root per candidate. The circle finds colliders, but
// the distance is measured to the object's position: at range 1.1 the limit is 1.21, so an enemy
// whose edge overlaps while its position is 1.2 away (1.44) is rejected.
Enemy* Ally::NearestEnemy(float range) const {
    glm::vec2 here(GetObject().Position());
    std::vector<Engine::Collider2D*> found;
    Engine::Physics2D::OverlapCircleAll(here, range, Engine::LayerMask::Of({"Enemy"}), found);
    Enemy* nearest = nullptr;
    float best = range * range;
    for (auto* collider : found) {
        auto* enemy = collider->GetObject().GetComponent<Enemy>();
        // The ally's own body is an Enemy as well and must be skipped, or it would be its own
        // nearest target.
        if (!enemy || enemy == _enemy.Get() || enemy->IsDead() || !enemy->IsInitialized()) continue;
        glm::vec2 offset = glm::vec2(collider->GetObject().Position()) - here;
        float distance = glm::dot(offset, offset);
        if (distance <= best) best = distance, nearest = enemy;
    }
    return nearest;
}

void Ally::Strike(Enemy& target) {
    ++_strikes;
    _strikeTimer = _strikeInterval;
    _slashTimer = SlashSeconds;
    if (auto* slash = _slash.Get()) {
        slash->SetPosition(target.GetObject().Position());
        slash->SetActive(true);
    }
    if (auto* sound = _strikeSound.Get()) sound->Play();
    target.Damage(_strikeDamage, Ailments::None, false);
}

void Ally::Update() {
    // Returning before the countdowns means that paused time uses up neither the ally's lifetime
    // nor its strike interval.
    if (_killed || Core::PauseManager::Pause) return;
    float dt = Engine::Time::DeltaTime();
    _lifeLeft -= dt;
    _strikeTimer -= dt;
    _hurtTimer -= dt;
    if (_slashTimer > 0) {
        _slashTimer -= dt;
        if (_slashTimer <= 0)
            if (auto* slash = _slash.Get()) slash->SetActive(false);
    }
    // Checked before the strike, so an ally whose time or hits have run out does not strike once
    // more.
    if (_lifeLeft <= 0 || _hitsLeft <= 0) return KillAlly();
    // The timer keeps falling while nobody is in range, so the first enemy to come near is struck
    // without delay.
    if (_strikeTimer <= 0)
        if (Enemy* target = NearestEnemy(_strikeRange)) Strike(*target);
}

void Ally::FixedUpdate() {
    Engine::Rigidbody2D* rigid = _rigid.Get();
    if (!rigid || _killed) return;
    if (Core::PauseManager::Pause) {
        // Update's pause check does not reach the physics body, so any velocity left on it is
        // cleared here.
        rigid->SetVelocity({0, 0});
        return;
    }
    glm::vec2 here(GetObject().Position());
    glm::vec2 goal = here;
    if (Enemy* target = NearestEnemy(_seekRange)) {
        glm::vec2 there(target->GetObject().Position());
        glm::vec2 offset = here - there;
        float distance = glm::length(offset);
        // Stops short of the enemy on the ally's own side. With the default range of 1.1 the goal
        // lies 0.66 from the target, and even with the 0.15 arrival slack the ally ends within
        // striking distance. If both stand on the same spot there is no direction to normalise, so
        // it steps to the right.
        goal = there + (distance > 0 ? offset / distance : glm::vec2(1, 0)) * (_strikeRange * 0.6f);
    } else if (Player* player = RunPlayer()) {
        // Beside the avatar, on the side where it already is.
        glm::vec2 avatar(player->GetObject().Position());
        glm::vec2 offset = here - avatar;
        float distance = glm::length(offset);
        goal = avatar + (distance > 0 ? offset / distance : glm::vec2(1, 0)) * _followDistance;
    }
    glm::vec2 way = goal - here;
    float length = glm::length(way);
    rigid->SetVelocity({0, 0});
    if (length < ArriveDistance) return;
    // Moves at most _speed per physics step: with the goal 1 unit away and a speed of 0.07, it
    // advances 0.07. The jump straight to the goal matters only for speeds of 0.15 or more, since
    // shorter ways have already returned.
    glm::vec2 to = length <= _speed ? goal : here + way / length * _speed;
    rigid->MovePosition(to);
    if (auto* sprite = _sprite.Get(); sprite && std::abs(way.x) > ArriveDistance) sprite->SetFlipX(way.x < 0);
}

// Only counts the touch; the next unpaused Update sees the hits used up and calls KillAlly. With
// the defaults, eight touches at least 0.6 seconds apart take no less than 4.2 seconds to bring it
// down.
void Ally::OnCollisionEnter2D(const Engine::Collision2D& collision) {
    if (_killed || _hurtTimer > 0) return;
    Engine::Collider2D* other = collision.collider.Get();
    auto* enemy = other ? other->GetObject().GetComponent<Enemy>() : nullptr;
    if (!enemy || enemy->IsDead()) return;
    _hurtTimer = _hurtImmunity;
    --_hitsLeft;
    if (auto* sound = _hurtSound.Get()) sound->Play();
}

}  // namespace Morvanthel
