#include "Bot.h"

#include <cmath>
#include <glm/glm.hpp>

#include "engine/host/App.h"
#include "engine/host/Synthetic.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "foundation/core/PauseManager.h"
#include "game/actors/Enemy.h"
#include "game/avatar/Player.h"
#include "game/run/RoundManager.h"

namespace Playtest {
namespace {

constexpr const char* MoveKeys[4] = {"W", "A", "S", "D"};
/// Enemies nearer than this push the bot away; beyond it the bot circles.
constexpr float FleeRadius = 6;
/// How far the bot looks for a target.
constexpr float AimRadius = 14;
/// Frames between card moves and the confirmation of a level-up.
constexpr int CardFrames = 12;
/// The share of the walk that goes round the middle of the horde rather than away from it.
constexpr float CircleShare = 0.6f;
/// Below this share of a key's direction the bot lets the key go.
constexpr float KeyThreshold = 0.35f;

}  // namespace

void Bot::Play(int frames, const std::function<void()>& step) {
    for (_frame = 0; _frame < frames; ++_frame) {
        Morvanthel::RoundManager* run = Morvanthel::RoundManager::Instance();
        Morvanthel::Player* player = run ? run->Player() : nullptr;
        if (!player || player->IsDead) break;
        Decide();
        step();
    }
    ReleaseAll();
    step();
}

void Bot::HoldKey(const char* key, bool down) {
    for (int i = 0; i < 4; ++i)
        if (MoveKeys[i] == key && _keys[i] != down) {
            _keys[i] = down;
            Engine::Synthetic::Key(key, down);
        }
}

void Bot::ReleaseAll() {
    for (const char* key : MoveKeys) HoldKey(key, false);
    if (_firing) Engine::Synthetic::MouseButton({0, 0}, 1, false);
    _firing = false;
}

void Bot::Decide() {
    Morvanthel::Player& player = *Morvanthel::RoundManager::Instance()->Player();
    if (_confirming) {  // a key must stay down for a frame to be seen
        Engine::Synthetic::Key("Return", false);
        _confirming = false;
        return;
    }
    if (Core::PauseManager::Pause) {
        // A level-up or skill screen holds the game: look at a card or two, then take one.
        for (const char* key : MoveKeys) HoldKey(key, false);
        // The screen's selected control (a card, or its confirmation) takes the key.
        if (++_cardDelay < CardFrames) return;
        _cardDelay = 0;
        Engine::Synthetic::Key("Return", true);
        _confirming = true;
        return;
    }
    _cardDelay = 0;
    glm::vec2 self(player.GetObject().Position());
    glm::vec2 away(0), nearest(0);
    float nearestDistance = AimRadius;
    glm::vec2 crowd(0);
    int count = 0;
    Engine::World::Get().ForEachObject([&](Engine::Object& object) {
        auto* enemy = object.GetComponent<Morvanthel::Enemy>();
        if (!enemy || enemy->IsDead()) return;
        glm::vec2 offset = glm::vec2(object.Position()) - self;
        float distance = glm::length(offset);
        crowd += offset;
        ++count;
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = offset;
        }
        if (distance < FleeRadius && distance > 1e-3f) away -= offset / (distance * distance);
    });
    glm::vec2 walk(0);
    if (count > 0) {
        glm::vec2 centre = crowd / float(count);
        glm::vec2 round(-centre.y, centre.x);
        if (glm::length(round) > 1e-3f) walk += glm::normalize(round) * CircleShare;
    } else {
        walk = glm::vec2(std::cos(float(_frame) * 0.01f), std::sin(float(_frame) * 0.01f));
    }
    if (glm::length(away) > 1e-4f) walk += glm::normalize(away);
    if (glm::length(walk) > 1e-4f) walk = glm::normalize(walk);
    HoldKey("W", walk.y > KeyThreshold);
    HoldKey("S", walk.y < -KeyThreshold);
    HoldKey("D", walk.x > KeyThreshold);
    HoldKey("A", walk.x < -KeyThreshold);

    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return;
    glm::vec3 target = count > 0 && nearestDistance < AimRadius ? glm::vec3(self + nearest, 0)
                                                                : glm::vec3(self + walk * 3.0f, 0);
    glm::vec3 screen = camera->WorldToScreen(target);
    glm::vec2 size(Engine::App::Get().ScreenSize());
    if (!std::isfinite(screen.x) || !std::isfinite(screen.y)) return;
    glm::vec2 window = glm::clamp(glm::vec2(screen.x, size.y - screen.y), glm::vec2(0), size - 1.0f);
    Engine::Synthetic::MouseMove(window);
    bool fire = count > 0 && nearestDistance < AimRadius;
    if (fire != _firing) Engine::Synthetic::MouseButton(window, 1, fire);
    _firing = fire;
}

}  // namespace Playtest
