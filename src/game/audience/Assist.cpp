/*
 * Turns a chat command into an ally near the avatar. Execute first refuses a chatter who already
 * has a living ally (unless swarms are on) and a run without an avatar or template, then spawns
 * the body, readies and names it, and records it with the manager. That record is what the next
 * call searches for duplicates.
 */
#include "game/audience/Assist.h"

#include <glm/gtc/constants.hpp>

#include "engine/data/Content.h"
#include "engine/data/Random.h"
#include "engine/scene/Object.h"
#include "game/audience/Ally.h"
#include "game/audience/TwitchManager.h"
#include "game/avatar/Player.h"
#include "game/session/GameManager.h"
#include "game/ui/GUI.h"

namespace Morvanthel {

void Assist::Describe(Engine::Schema<Assist>& type) { type.Field("_allyTemplate", &Assist::_allyTemplate); }

bool Assist::Execute(const std::string& user, const std::vector<std::string>& arguments,
                     TwitchManager& manager) {
    GameManager* game = GameManager::Instance();
    if (!(game && game->TwitchSwarm))
        for (auto& ally : manager.Allies())
            if (Ally* living = ally.Get(); living && living->UserName == user && living->IsAlive())
                return false;
    Player* player = RunPlayer();
    if (!_allyTemplate || !player) return false;
    std::string message = arguments.empty() ? std::string() : arguments.back();
    // Drawn after the refusals, so a refused command uses up no gameplay random number. Angle 0
    // places the ally 1.5 units to the right, a quarter turn 1.5 units up.
    float angle = Engine::Random::Gameplay().Range(0.0f, glm::two_pi<float>());
    glm::vec3 place =
        player->GetObject().Position() + glm::vec3(std::cos(angle), std::sin(angle), 0) * SpawnDistance;
    Engine::Object& body = Engine::Content::Instantiate(*_allyTemplate, nullptr, place);
    body.SetRotation(glm::quat(1, 0, 0, 0));
    auto* ally = body.GetComponent<Ally>();
    if (!ally) {
        Engine::Destroy(body);
        return false;
    }
    ally->Initialize();
    // Ally::Start announces UserName to the HUD, so the name has to be set before it runs.
    ally->SetInvader(user);
    manager.Allies().emplace_back(*ally);
    manager.NewAssist(user, message);
    return true;
}

}  // namespace Morvanthel
