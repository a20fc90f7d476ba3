#include "Bot.h"

#include <fmt/format.h>

#include <cmath>
#include <glm/glm.hpp>

#include "engine/host/App.h"
#include "engine/host/Synthetic.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "foundation/core/PauseManager.h"
#include "game/actors/Enemy.h"
#include "game/actors/Obstacle.h"
#include "game/avatar/Player.h"
#include "game/run/DeathPointObject.h"
#include "game/run/RoundManager.h"
#include "game/run/ScoreManager.h"
#include "game/spawning/EnemySpawner.h"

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
/// A chaser this near makes the bot stop shooting and run at full speed.
constexpr float DangerRadius = 1.5f;
/// Props and nests are shot only this near, and only when no chaser is in sight; a nest counts
/// as this much farther than it is.
constexpr float PropRadius = 9, NestPenalty = 6;
/// Enemy shots nearer than this push the bot aside, with this weight against the chasers.
constexpr float ShotRadius = 4, ShotWeight = 2;
constexpr int EnemyShotLayer = 4;
/// Beyond this distance from the start the bot walks back with this share.
constexpr float HomeRadius = 25, HomePull = 0.8f;
/// Orbs this near are fetched while no chaser is nearer than the safety distance.
constexpr float OrbRadius = 10, OrbSafety = 4, OrbPull = 1.5f;
/// A shown death marker is walked to until it is this near, and shot while no chaser is nearer
/// than the safety distance; the aim goes to the middle of the stone.
constexpr float MarkerRange = 6, MarkerPull = 1.2f, MarkerSafety = 3.5f;
constexpr glm::vec2 MarkerAim{0, 0.6f};
/// The share of an aimless walk.
constexpr float WanderShare = 0.5f;

}  // namespace

void Bot::Play(int frames, const std::function<void()>& step, const std::function<bool()>& stop) {
    for (_frame = 0; _frame < frames; ++_frame) {
        if (stop && stop()) break;
        Morvanthel::RoundManager* run = Morvanthel::RoundManager::Instance();
        Morvanthel::Player* player = run ? run->Player() : nullptr;
        if (!player || player->IsDead) break;
        if (_frame == 0) _startLevel = player->Level();
        if (_firstLevelUp < 0 && _startLevel == 1 && player->Level() > 1)
            if (auto* score = run->ScoreManager()) _firstLevelUp = score->TimeSurvived;
        Decide();
        step();
    }
    ReleaseAll();
    step();
    // One line for whoever tunes the run: how far the bot got.
    Morvanthel::RoundManager* run = Morvanthel::RoundManager::Instance();
    Morvanthel::Player* player = run ? run->Player() : nullptr;
    Morvanthel::ScoreManager* score = run ? run->ScoreManager() : nullptr;
    if (player && score)
        fmt::print("bot: {:.0f} s into the run, {} hit points, level {}, {} kills{}{}\n", score->TimeSurvived,
                   player->HP, player->Level(), score->EnemiesKilled, player->IsDead ? ", fallen" : "",
                   _firstLevelUp >= 0 ? fmt::format(", first level-up at {:.0f} s", _firstLevelUp) : "");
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
    Sight sight = Look(self);
    glm::vec2 walk(0);
    if (sight.chasers > 0) {
        glm::vec2 round(-sight.crowd.y, sight.crowd.x);
        if (glm::length(round) > 1e-3f) walk += glm::normalize(round) * CircleShare;
    } else {
        walk = glm::vec2(std::cos(float(_frame) * 0.01f), std::sin(float(_frame) * 0.01f)) * WanderShare;
    }
    if (glm::length(sight.away) > 1e-4f) walk += glm::normalize(sight.away);
    if (sight.hasMarker && glm::length(sight.marker) > MarkerRange)
        walk += glm::normalize(sight.marker) * MarkerPull;
    // With no chaser close, the bot fetches the experience lying about.
    if (sight.hasOrb && sight.nearestChaser > OrbSafety) walk += glm::normalize(sight.orb) * OrbPull;
    // Far from the start the bot turns home, where the props and the nests it knows are.
    if (float fromHome = glm::length(self); fromHome > HomeRadius) walk -= self / fromHome * HomePull;
    if (glm::length(walk) > 1e-4f) walk = glm::normalize(walk);
    HoldKey("W", walk.y > KeyThreshold);
    HoldKey("S", walk.y < -KeyThreshold);
    HoldKey("D", walk.x > KeyThreshold);
    HoldKey("A", walk.x < -KeyThreshold);

    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return;
    // Shooting slows the walk to a crawl: with a chaser at its heels the bot only runs.
    bool fire = sight.hasTarget && sight.nearestChaser > DangerRadius;
    glm::vec3 target = fire ? glm::vec3(sight.target, 0) : glm::vec3(self + walk * 3.0f, 0);
    glm::vec3 screen = camera->WorldToScreen(target);
    glm::vec2 size(Engine::App::Get().ScreenSize());
    if (!std::isfinite(screen.x) || !std::isfinite(screen.y)) return;
    glm::vec2 window = glm::clamp(glm::vec2(screen.x, size.y - screen.y), glm::vec2(0), size - 1.0f);
    Engine::Synthetic::MouseMove(window);
    if (fire != _firing) Engine::Synthetic::MouseButton(window, 1, fire);
    _firing = fire;
}

Bot::Sight Bot::Look(glm::vec2 self) const {
    Sight sight;
    // The nearest chaser is the target; without one in sight, the nearest prop or nest.
    float chaserDistance = AimRadius, propScore = AimRadius + NestPenalty;
    glm::vec2 chaser(0), prop(0);
    bool hasProp = false;
    Engine::World::Get().ForEachObject([&](Engine::Object& object) {
        if (!object.ActiveInHierarchy()) return;
        glm::vec2 offset = glm::vec2(object.Position()) - self;
        float distance = glm::length(offset);
        if (distance > AimRadius && !object.GetComponent<Morvanthel::DeathPointObject>()) return;
        float score = distance;
        if (auto* enemy = object.GetComponent<Morvanthel::Enemy>()) {
            if (enemy->IsDead()) return;
            sight.crowd += offset;
            ++sight.chasers;
            sight.nearestChaser = std::min(sight.nearestChaser, distance);
            if (distance < FleeRadius && distance > 1e-3f) sight.away -= offset / (distance * distance);
            if (distance < chaserDistance) {
                chaserDistance = distance;
                chaser = offset;
            }
            return;
        }
        if (auto* marker = object.GetComponent<Morvanthel::DeathPointObject>()) {
            // The stone of an earlier death holds its points: the bot breaks it when it shows.
            if (marker->DeathPointPlaced() &&
                marker->Damage() < Morvanthel::DeathPointObject::HitsToShatter) {
                sight.marker = offset + MarkerAim;
                sight.hasMarker = true;
            }
            return;
        }
        if (auto* obstacle = object.GetComponent<Morvanthel::Obstacle>()) {
            if (obstacle->IsDead() || distance > PropRadius) return;
        } else if (auto* nest = object.GetComponent<Morvanthel::EnemySpawner>()) {
            if (nest->IsDead() || distance > PropRadius) return;
            score += NestPenalty;  // a nest gives no experience: props first
        } else if (object.Tag() == "Xp") {
            if (distance < OrbRadius && (!sight.hasOrb || distance < glm::length(sight.orb)) &&
                distance > 1e-3f) {
                sight.orb = offset;
                sight.hasOrb = true;
            }
            return;
        } else {
            if (object.Layer() == EnemyShotLayer && distance < ShotRadius && distance > 1e-3f)
                sight.away -= offset / (distance * distance) * ShotWeight;
            return;
        }
        if (score < propScore) {
            propScore = score;
            prop = offset;
            hasProp = true;
        }
    });
    sight.hasTarget = sight.chasers > 0 || hasProp;
    sight.target = self + (sight.chasers > 0 ? chaser : prop);
    if (sight.hasMarker && glm::length(sight.marker) < AimRadius && chaserDistance > MarkerSafety) {
        sight.hasTarget = true;
        sight.target = self + sight.marker;
    }
    return sight;
}

}  // namespace Playtest
