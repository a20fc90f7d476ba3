/*
 * Connects audience chat to the command components on the same object and keeps a record per
 * participant. Start collects the commands, makes this the current manager and connects; Update
 * then polls the client, whose command event leads to CheckCommand. Matching commands get this
 * manager passed in and can report back through NewInvasion and NewAssist, which share one list of
 * records.
 */
#include "game/audience/TwitchManager.h"

#include "engine/net/TwitchChatClient.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/audience/Ally.h"
#include "game/audience/IGameCommand.h"
#include "game/audience/Invade.h"
#include "game/audience/Invader.h"
#include "game/session/GameManager.h"

namespace Morvanthel {

void TwitchManager::Describe(Engine::Schema<TwitchManager>& type) {
    type.Field("_invade", &TwitchManager::_invade)
        .Field("_enemies", &TwitchManager::_enemies)
        .Field("_allies", &TwitchManager::_allies)
        .Field("_invaders", &TwitchManager::_invaders);
}

TwitchManager::TwitchManager() = default;
TwitchManager::~TwitchManager() = default;

void TwitchManager::Start() {
    GameManager* game = GameManager::Instance();
    if (!game || !game->UseTwitch) {
        Engine::Destroy(GetObject());
        return;
    }
    _gameCommands.clear();
    // IGameCommand is found by a cast on each component; the list is built once, so commands added
    // to the object after Start are not seen.
    for (auto* component : GetObject().GetComponents<Engine::Component>())
        if (dynamic_cast<IGameCommand*>(component)) _gameCommands.emplace_back(*component);
    _enemies.clear();
    _allies.clear();
    _invaders.clear();
    SetCurrent(*this);
    Connect();
}

void TwitchManager::Connect() {
    GameManager* game = GameManager::Instance();
    _oAuth = Engine::Settings::GetSecret(TokenSetting);
    _tim = std::make_unique<Engine::TwitchChatClient>();
    _tim->OpenPubSub();
    _tim->ConnectChat(game ? game->TwitchChannel : std::string(), _oAuth);
    _tim->CommandReceived().Add(this, &TwitchManager::CheckCommand);
}

void TwitchManager::Update() {
    if (_tim) _tim->Poll();
}

void TwitchManager::OnDestroy() {
    _tim.reset();
    // Clears the current manager only if it is still this one, so a successor that has already
    // registered stays in place.
    if (Current() == this) ClearCurrent();
}

void TwitchManager::CheckCommand(const Engine::ChatCommand& command) {
    auto commands = _gameCommands;  // a command may end the run, and this manager with it
    for (auto& ref : commands) {
        auto* game = dynamic_cast<IGameCommand*>(ref.Get());
        // References are resolved one by one, as an earlier command in this loop may have removed
        // a later one.
        if (!game) continue;
        if (game->CommandString() == command.word || game->ShortString() == command.word)
            game->Execute(command.sender, command.parameters, *this);
    }
}

// The first message is kept: "ann" with "hi" and then "yo" leaves one record with a count of 2 and
// the text "hi". Names are compared exactly.
void TwitchManager::Record(const std::string& user, const std::string& message) {
    for (auto& info : _invaders)
        if (info._userName == user) {
            ++info._timesInvaded;
            return;
        }
    _invaders.push_back({user, 1, message});
}

void TwitchManager::NewInvasion(const std::string& user, const std::string& message) {
    Record(user, message);
}
// Assists go into the same records as invasions, so one of each by the same user counts as 2.
void TwitchManager::NewAssist(const std::string& user, const std::string& message) { Record(user, message); }

std::string TwitchManager::GetInvaderTexts() const {
    std::string text;
    // Every record ends with a newline, the last included; without records the text is empty.
    for (const auto& info : _invaders) text += info.ToString() + "\n";
    return text;
}

std::vector<AudienceEntry> TwitchManager::Participants() const {
    std::vector<AudienceEntry> entries;
    entries.reserve(_invaders.size());
    for (const auto& info : _invaders)
        entries.push_back({info._userName, info._arguments, info._timesInvaded});
    return entries;
}

}  // namespace Morvanthel
