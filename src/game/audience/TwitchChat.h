#pragma once
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Schema.h"
#include "engine/host/Settings.h"
#include "engine/net/TwitchChatClient.h"
#include "engine/scene/Component.h"

namespace Engine {
class ChatSocket;
}

namespace Morvanthel {

class IGameCommand;
class TwitchManager;

/// A chat line as the old client reads it.
struct ChatMessage {
    std::string user;
    std::string message;  ///< Lower-cased.
};

/// A chat message bound to the game command it names: the words after the first are its
/// arguments.
struct ChatCommand {
    ChatCommand(const ChatMessage& chat, Engine::Component& gameCommand, double time);
    /// Runs the game command with the arguments; false when it is gone or refused.
    bool Execute(TwitchManager& manager) const;

    Engine::Ref<Engine::Component> command;  ///< An IGameCommand.
    std::string username;
    double timestamp = 0;
    std::vector<std::string> arguments;
};

/// The first, raw chat client: it speaks IRC over its own line socket, sends the login once and
/// tries again a minute after the connection ends. The game's chat now comes through the
/// engine's client; this one stands in no scene and nothing reads its messages.
class TwitchChat : public Engine::Component {
public:
    static void Describe(Engine::Schema<TwitchChat>& type);

    TwitchChat();
    ~TwitchChat() override;

    /// The secure chat port, used for every host but this machine.
    static constexpr int TlsPort = 6697;
    static constexpr const char* LoginSetting = "twitch_legacy_login";
    static constexpr const char* PasswordSetting = "twitch_legacy_password";

    /// Opens the connection and sends the login; false (and nothing sent) when the login name,
    /// password or channel is unusable in a line, or the token would go unencrypted to another
    /// machine.
    bool Connect();
    /// The next waiting chat message, or none when no line waits or it is no chat message.
    std::optional<ChatMessage> ReadChat();
    /// Reads one line as the old client did: none unless it holds "PRIVMSG" and has a sender
    /// and a text.
    static std::optional<ChatMessage> ReadLine(const std::string& line);

    bool IsConnected() const;
    /// Where the login goes: TLS on the secure port for any host but this machine, which may be
    /// reached as the settings say (plain or not, on their port).
    static Engine::ChatEndpoint ChooseEndpoint();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::string _username;
    Engine::Secret _password;
    float _reconnectAfter = 60;
    std::unique_ptr<Engine::ChatSocket> _twitchClient;
    std::deque<std::string> _reader;  ///< Lines received and not read yet.
    float _reconnectTimer = 0;
};

}  // namespace Morvanthel
