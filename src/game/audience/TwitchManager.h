#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Schema.h"
#include "engine/host/Settings.h"
#include "engine/scene/Component.h"
#include "game/audience/InvaderInfo.h"
#include "game/ui/RunUiInterfaces.h"

namespace Engine {
class TwitchChatClient;
struct ChatCommand;
}  // namespace Engine

namespace Morvanthel {

class Ally;
class IGameCommand;
class Invade;
class Invader;

/// Audience play in a run: it logs in to the streamer's chat, runs the command components of its
/// object for each chat command, and keeps the run's invaders, allies and participation records,
/// which the reward screen reads. With audience play off it removes itself and opens nothing.
/// The chat connection lives and ends with this component, so nothing of it outlasts the run.
class TwitchManager : public Engine::Component, public AudienceResults {
public:
    static void Describe(Engine::Schema<TwitchManager>& type);

    static constexpr const char* TokenSetting = "twitch_chat_token";

    void Connect();
    /// Runs every command whose long or short word is the chat command's word (case-sensitive).
    void CheckCommand(const Engine::ChatCommand& command);
    /// Counts an invasion of `user`: a new record, or one more on the first record of the name.
    void NewInvasion(const std::string& user, const std::string& message);
    void NewAssist(const std::string& user, const std::string& message);

    std::string GetInvaderTexts() const override;
    std::vector<AudienceEntry> Participants() const override;

    const std::vector<InvaderInfo>& Invaders() const { return _invaders; }
    std::vector<Engine::Ref<Invader>>& Enemies() { return _enemies; }
    std::vector<Engine::Ref<Ally>>& Allies() { return _allies; }
    /// The chat client; null while audience play is off.
    Engine::TwitchChatClient* Chat() const { return _tim.get(); }

    TwitchManager();
    ~TwitchManager() override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Record(const std::string& user, const std::string& message);

    Engine::Secret _oAuth;
    std::unique_ptr<Engine::TwitchChatClient> _tim;
    Engine::Ref<Invade> _invade;
    std::vector<Engine::Ref<Engine::Component>> _gameCommands;  ///< Each an IGameCommand.
    std::vector<Engine::Ref<Invader>> _enemies;
    std::vector<Engine::Ref<Ally>> _allies;
    std::vector<InvaderInfo> _invaders;
};

}  // namespace Morvanthel
