/*
 * Turns a chat command into a named enemy. Execute refuses duplicates and empty lists, picks a
 * class at random, lets the arguments override it, and releases the enemy through a random
 * spawner. The Invader found on that enemy gets the chatter's name and is stored with the manager,
 * where the next call looks for duplicates.
 */
#include "game/audience/Invade.h"

#include <algorithm>
#include <cctype>

#include "engine/data/Random.h"
#include "engine/host/Log.h"
#include "engine/scene/Object.h"
#include "game/actors/ActorData.h"
#include "game/actors/Enemy.h"
#include "game/audience/Invader.h"
#include "game/audience/TwitchManager.h"
#include "game/session/GameManager.h"
#include "game/spawning/Spawner.h"

namespace Morvanthel {

void Invade::Describe(Engine::Schema<Invade>& type) {
    type.Field("_spawners", &Invade::_spawners).Field("_actorData", &Invade::_actorData);
}

bool Invade::Execute(const std::string& user, const std::vector<std::string>& arguments,
                     TwitchManager& manager) {
    GameManager* game = GameManager::Instance();
    if (!(game && game->TwitchSwarm))
        for (auto& invader : manager.Enemies())
            if (Invader* living = invader.Get(); living && living->UserName == user && living->IsAlive())
                return false;
    if (_actorData.empty() || _spawners.empty()) {
        Engine::Log::Warning("Invade: no invader classes or spawn points are set");
        return false;
    }
    auto& random = Engine::Random::Gameplay();
    // The upper bound is exclusive: five entries give Range(0, 4), so 0 to 3 and never the last. A
    // single entry is used as it is.
    size_t kind = _actorData.size() > 1 ? size_t(random.Range(0, int(_actorData.size()) - 1)) : 0;
    std::string message;
    for (const auto& argument : arguments) {
        std::string lower = argument;
        // The cast to unsigned char matters, since tolower is undefined for negative values, which
        // non-ASCII chat text can produce.
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        auto word = std::find(std::begin(ClassWords), std::end(ClassWords), lower);
        // The last match wins, for the class as for the message: "Tank hello" gives class 2 and
        // the message "hello". A class word without an entry in _actorData becomes the message
        // instead.
        if (word != std::end(ClassWords) && size_t(word - std::begin(ClassWords)) < _actorData.size())
            kind = size_t(word - std::begin(ClassWords));
        else
            message = argument;
    }
    Spawner* spawner = _spawners[size_t(random.Range(0, int(_spawners.size())))].Get();
    if (!spawner) return false;
    Enemy& enemy = spawner->SpawnEnemy(_actorData[kind]);
    auto* invader = enemy.GetComponent<Invader>();
    if (!invader) {
        Engine::Log::Warning("Invade: the invader's template carries no Invader");
        return false;
    }
    invader->SetInvader(user);
    manager.Enemies().emplace_back(*invader);
    manager.NewInvasion(user, message);
    return true;
}

}  // namespace Morvanthel
