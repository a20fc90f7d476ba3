/*
 * Keeps a raw IRC connection to the chat and turns its lines into chat messages; ChatCommand binds
 * such a message to a game command. Start calls Connect, and Update moves received lines into
 * _reader, answers pings and counts down to the next Connect while the link is down. ReadChat then
 * takes one queued line per call and has ReadLine parse it. The login values must be usable before
 * a socket is made.
 */
#include "game/audience/TwitchChat.h"

#include <algorithm>
#include <cctype>

#include "engine/host/Log.h"
#include "engine/net/ChatSocket.h"
#include "engine/net/TwitchChatClient.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/audience/IGameCommand.h"
#include "game/session/GameManager.h"

namespace Morvanthel {

// Splits on whitespace, so repeated spaces give no empty words: "!cmd  a b" yields the arguments
// "a" and "b".
ChatCommand::ChatCommand(const ChatMessage& chat, Engine::Component& gameCommand, double time)
    : command(gameCommand), username(chat.user), timestamp(time) {
    std::vector<std::string> words;
    std::string word;
    for (char c : chat.message) {
        // The cast matters because isspace is undefined for negative values, which bytes of
        // non-ASCII text can have.
        if (std::isspace(static_cast<unsigned char>(c))) {
            if (!word.empty()) words.push_back(std::move(word));
            // A moved-from string has an unspecified value, so it is cleared before the next word
            // is built.
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
    // A blank message has no words, and begin() + 1 would then run past the end.
    if (!words.empty()) arguments.assign(words.begin() + 1, words.end());
}

bool ChatCommand::Execute(TwitchManager& manager) const {
    auto* game = dynamic_cast<IGameCommand*>(command.Get());
    return game && game->Execute(username, arguments, manager);
}

TwitchChat::TwitchChat() = default;
// Defined here because the unique_ptr needs the complete ChatSocket type, which the header only
// declares.
TwitchChat::~TwitchChat() = default;

void TwitchChat::Describe(Engine::Schema<TwitchChat>& type) {
    type.Field("_username", &TwitchChat::_username)
        .Field("_reconnectAfter", &TwitchChat::_reconnectAfter)
        .Field("_reconnectTimer", &TwitchChat::_reconnectTimer);
}

void TwitchChat::Start() {
    GameManager* game = GameManager::Instance();
    if (!game || !game->UseTwitch) {
        Engine::Destroy(GetObject());
        return;
    }
    Connect();
}

bool TwitchChat::Connect() {
    // Reset before the checks below, so a refused attempt also waits the full interval before
    // Update tries again.
    _reconnectTimer = _reconnectAfter;
    if (_twitchClient) _twitchClient->Close();
    _twitchClient.reset();
    // Settings fill only empty fields: a user name set through the schema wins, and a value once
    // read is kept for later reconnects.
    if (_username.empty()) _username = Engine::Settings::Get(LoginSetting);
    if (_password.Empty()) _password = Engine::Settings::GetSecret(PasswordSetting);
    GameManager* game = GameManager::Instance();
    std::string channel = game ? game->TwitchChannel : std::string();
    using Engine::TwitchChatClient;
    // These values are pasted into IRC lines, where a space or line break would split a parameter
    // or a command.
    if (!TwitchChatClient::UsableInLine(_username) || !TwitchChatClient::UsableInLine(_password.Reveal()) ||
        !TwitchChatClient::UsableInLine(channel)) {
        Engine::Log::Warning(
            "TwitchChat: the login name, password or channel is empty or holds a space or control character");
        return false;
    }
    _twitchClient = std::make_unique<Engine::ChatSocket>(ChooseEndpoint().Url());
    _twitchClient->Open();
    // IRC expects PASS before NICK and USER; the channel is joined after the login lines.
    _twitchClient->SendLine("PASS " + _password.Reveal());
    _twitchClient->SendLine("NICK " + _username);
    _twitchClient->SendLine("USER " + _username + " 8 *:" + _username);
    _twitchClient->SendLine("JOIN #" + channel);
    return true;
}

Engine::ChatEndpoint TwitchChat::ChooseEndpoint() {
    Engine::ChatEndpoint endpoint{Engine::Settings::Get("twitch_chat_host"), TlsPort, true};
    // Only a loopback host reads the port and TLS settings; for another host they are ignored and
    // the login goes to 6697 with TLS.
    if (Engine::ChatEndpoint::IsLoopback(endpoint.host)) {
        endpoint.port = Engine::Settings::GetInt("twitch_chat_port");
        endpoint.tls = Engine::Settings::GetBool("twitch_chat_tls", true);
    }
    return endpoint;
}

bool TwitchChat::IsConnected() const {
    if (!_twitchClient) return false;
    auto state = _twitchClient->GetState();
    // Connecting counts as connected, so Update starts no second attempt while the first is still
    // under way.
    return state == Engine::ChatSocket::State::Open || state == Engine::ChatSocket::State::Connecting;
}

void TwitchChat::Update() {
    if (_twitchClient)
        for (auto& line : _twitchClient->TakeLines()) {
            // A prefix test: "PING :abc" is answered with "PONG :abc" and never reaches _reader.
            if (line.rfind("PING ", 0) == 0)
                _twitchClient->SendLine("PONG " + line.substr(5));
            else
                _reader.push_back(std::move(line));
        }
    if (IsConnected()) return;
    // Unscaled time keeps the countdown independent of the game's time scale; it runs only while
    // disconnected.
    _reconnectTimer -= Engine::Time::UnscaledDeltaTime();
    if (_reconnectTimer <= 0) Connect();
}

void TwitchChat::OnDestroy() { _twitchClient.reset(); }

// For example ":ann!ann@host PRIVMSG #room :!Vote Now" gives the user "ann" and the message "!vote
// now".
std::optional<ChatMessage> TwitchChat::ReadLine(const std::string& line) {
    if (line.find("PRIVMSG") == std::string::npos || line.empty() || line.front() != ':') return std::nullopt;
    size_t bang = line.find('!');
    // The search starts at 1 to skip the leading colon; a '!' found only after this second colon
    // belongs to the text and is no sender mark.
    size_t text = line.find(':', 1);
    if (bang == std::string::npos || text == std::string::npos || bang > text) return std::nullopt;
    ChatMessage chat{line.substr(1, bang - 1), line.substr(text + 1)};
    if (chat.user.empty()) return std::nullopt;
    std::transform(chat.message.begin(), chat.message.end(), chat.message.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return chat;
}

std::optional<ChatMessage> TwitchChat::ReadChat() {
    // A malformed line is skipped; the next one is read on the next call.
    if (_reader.empty()) return std::nullopt;
    // Moved out before pop_front destroys the element. An empty result can also mean a skipped
    // line, so it does not prove the queue is drained.
    std::string line = std::move(_reader.front());
    _reader.pop_front();
    return ReadLine(line);
}

}  // namespace Morvanthel
