/*
 * Keeps a chat login going and turns channel messages into commands. ConnectChat checks the login,
 * token and endpoint, then Open starts a socket and queues the login lines. Poll, which has to be
 * called regularly, moves received lines into a queue, hands a limited number to Handle and
 * watches for time-outs and closed connections. Trouble ends in one of two ways: Dropped schedules
 * another try, while Refuse stops until ConnectChat is called again. Both destroy the socket, so
 * code that may reach them must check `_socket` before using it again.
 */
#include "engine/net/TwitchChatClient.h"

#include <algorithm>
#include <cctype>

#include "engine/host/Log.h"
#include "engine/net/ChatSocket.h"
#include "engine/net/IrcMessage.h"
#include "engine/net/NetTransport.h"
#include "engine/scene/Time.h"

namespace Engine {

namespace {

constexpr std::string_view TokenForm = "oauth:";

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return lower;
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// The service's answers to a login it will not take: its notices, the password reply and the
/// closing error of a server that checks passwords.
bool IsLoginRefusal(const IrcMessage& message, bool welcomed) {
    // 464 counts at any time, but the notice and error texts only before the welcome, so later
    // wording can't end a working login.
    if (message.command == "464") return true;
    if (welcomed) return false;
    std::string text = Lower(message.Trailing());
    if (message.command == "NOTICE")
        return Contains(text, "login authentication failed") || Contains(text, "improperly formatted auth") ||
               Contains(text, "login unsuccessful");
    return message.command == "ERROR" && (Contains(text, "access denied") || Contains(text, "bad password"));
}

}  // namespace

ChatEndpoint ChatEndpoint::FromSettings() {
    ChatEndpoint endpoint;
    endpoint.host = Settings::Get("twitch_chat_host");
    endpoint.port = Settings::GetInt("twitch_chat_port");
    endpoint.tls = Settings::GetBool("twitch_chat_tls", true);
    return endpoint;
}

bool ChatEndpoint::IsLoopback(std::string_view host) {
    return NetTransport::IsLoopbackHost(std::string(host));
}

std::string ChatEndpoint::Url() const {
    std::string shown = host.find(':') != std::string::npos && host.front() != '[' ? "[" + host + "]" : host;
    return fmt::format("{}://{}:{}", tls ? "https" : "http", shown, port);
}

TwitchChatClient::TwitchChatClient(ChatEndpoint endpoint) : _endpoint(std::move(endpoint)) {}

TwitchChatClient::~TwitchChatClient() = default;

// The login and token are put into protocol lines, where a space would split the word and a line
// break would start another command. The unsigned comparison keeps bytes from 0x80 up usable.
bool TwitchChatClient::UsableInLine(std::string_view text) {
    if (text.empty()) return false;
    return std::none_of(text.begin(), text.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u <= ' ' || u == 0x7f;
    });
}

// Leaves `command` untouched on false. After the prefix, "give bob  3" yields the word "give" and
// the parameters "bob", "" and "3", since each space ends a parameter.
bool TwitchChatClient::ReadCommand(std::string_view text, ChatCommand& command) {
    if (text.size() < 2 || text.front() != CommandPrefix || text[1] == ' ') return false;
    text.remove_prefix(1);
    size_t end = text.find(' ');
    command.word = std::string(text.substr(0, end));
    command.parameters.clear();
    while (end != std::string_view::npos) {
        text.remove_prefix(end + 1);
        end = text.find(' ');
        command.parameters.emplace_back(text.substr(0, end));
    }
    return true;
}

// True means that a try has begun, not that the login worked; that shows later in the status.
bool TwitchChatClient::ConnectChat(std::string_view login, const Secret& token) {
    Disconnect();
    _error.clear();
    _attempts = 0;
    _retryDelay = FirstRetrySeconds;
    std::string_view key = token.Reveal();
    // A prefix in any letter case is cut off because Open adds its own: "OAuth:abc" and "abc" both
    // go out as "oauth:abc".
    if (key.size() >= TokenForm.size() && Lower(key.substr(0, TokenForm.size())) == TokenForm)
        key.remove_prefix(TokenForm.size());
    if (!UsableInLine(login)) {
        Refuse("the channel name is empty or holds a space or control character");
        return false;
    }
    if (!UsableInLine(key)) {
        Refuse("the chat token is empty or holds a space or control character");
        return false;
    }
    if (!_endpoint.tls && !ChatEndpoint::IsLoopback(_endpoint.host)) {
        Refuse("the chat token goes to another machine over TLS only");
        return false;
    }
    _login = Lower(login);
    _token = Secret(std::string(key));
    Open();
    return true;
}

void TwitchChatClient::Open() {
    _socket = std::make_unique<ChatSocket>(_endpoint.Url());
    _waiting.clear();
    _welcomed = false;
    ++_attempts;
    _openedAt = Time::UnscaledNow();
    _status = Status::Connecting;
    _socket->Open();
    // These lines wait in the socket's outbox until it is open. Their order matters: PASS has to
    // come ahead of NICK and USER, which complete the login.
    _socket->SendLine("CAP REQ :twitch.tv/tags twitch.tv/commands");
    _socket->SendLine("CAP END");
    _socket->SendLine(fmt::format("PASS {}{}", TokenForm, _token.Reveal()));
    _socket->SendLine("NICK " + _login);
    _socket->SendLine(fmt::format("USER {0} 0 * :{0}", _login));
    // Checked last because Dropped resets `_socket`, which the calls above still use.
    if (_socket->GetState() == ChatSocket::State::Failed) Dropped(_socket->Error());
}

void TwitchChatClient::Disconnect() {
    if (_socket) _socket->Close();
    _socket.reset();
    _waiting.clear();
    if (_status != Status::Refused) _status = Status::Offline;
}

void TwitchChatClient::Refuse(std::string reason) {
    if (_socket) _socket->Close();
    _socket.reset();
    _waiting.clear();
    _status = Status::Refused;
    _error = std::move(reason);
    Log::Warning(fmt::format("Twitch chat: {} (no further try)", _error));
}

void TwitchChatClient::Dropped(std::string reason) {
    if (_socket) _socket->Close();
    _socket.reset();
    _status = Status::Waiting;
    _error = std::move(reason);
    _retryAt = Time::UnscaledNow() + _retryDelay;
    Log::Info(fmt::format("Twitch chat at {}:{}: {}; trying again in {} s", _endpoint.host, _endpoint.port,
                          _error, _retryDelay));
    // Doubled after use, so repeated failures wait d, 2d, 4d and so on up to MaxRetrySeconds,
    // where d is the first delay.
    _retryDelay = std::min(_retryDelay * 2, MaxRetrySeconds);
}

void TwitchChatClient::Poll() {
    if (_status == Status::Waiting && Time::UnscaledNow() >= _retryAt) Open();
    if (!_socket) return;
    for (auto& line : _socket->TakeLines()) {
        // Under a flood the chat waits in a bounded queue; what the service says about the
        // connection itself (pings, reconnects, errors) is always kept.
        if (_waiting.size() >= MaxWaitingLines && Contains(line, " PRIVMSG ")) {
            if (!_droppedWarned) Log::Warning("Twitch chat: too many lines at once; some chat is dropped");
            _droppedWarned = true;
            continue;
        }
        _waiting.push_back(std::move(line));
    }
    size_t commands = 0;
    // Lines beyond the limits wait for the next call. `_socket` is tested on each round because
    // Handle, or a listener it raises, may have ended the connection.
    for (size_t read = 0; read < LinesPerFrame && commands < CommandsPerFrame && !_waiting.empty() && _socket;
         ++read) {
        std::string line = std::move(_waiting.front());
        _waiting.pop_front();
        ++_linesRead;
        if (auto message = IrcMessage::Parse(line))  // a malformed line is skipped
            commands += Handle(*message);
    }
    if (!_socket) return;
    if (_waiting.empty()) _droppedWarned = false;
    if (!_welcomed && Time::UnscaledNow() - _openedAt > LoginSeconds)
        return Dropped("the service did not let the login in");
    // A closed connection is acted on only when the queue is empty; a refusal still waiting there
    // would otherwise turn into a retry.
    if (auto state = _socket->GetState();
        state == ChatSocket::State::Closed || state == ChatSocket::State::Failed)
        if (_waiting.empty()) Dropped(_socket->Error().empty() ? "the connection closed" : _socket->Error());
}

// Returns true only when a chat command was raised, which Poll counts against CommandsPerFrame.
// The refusal test must precede the ERROR branch, or a rejected login would be tried again and
// again.
bool TwitchChatClient::Handle(const IrcMessage& message) {
    const std::string& command = message.command;
    if (command == "PING") {
        _socket->SendLine("PONG :" + message.Trailing());
    } else if (IsLoginRefusal(message, _welcomed)) {
        Refuse("the chat service refused the login");
    } else if (command == "001") {
        _welcomed = true;
        _socket->SendLine("JOIN #" + _login);
    } else if (command == "JOIN" && message.Nick() == _login) {
        _status = Status::Joined;
        // The delay resets on a join, not on connecting, so a service that accepts connections and
        // then drops them still meets growing delays.
        _retryDelay = FirstRetrySeconds;
        _error.clear();
        Log::Info(fmt::format("Twitch chat: joined #{}", _login));
    } else if (command == "RECONNECT") {
        _retryDelay = 0;  // the service asks for a new connection now
        Dropped("the service asked for a new connection");
        // Dropped doubles the delay, and zero doubled stays zero, so it is restored here.
        _retryDelay = FirstRetrySeconds;
    } else if (command == "ERROR") {
        Dropped("the service closed the connection");
    } else if (command == "PRIVMSG" && message.params.size() == 2 && !message.source.empty() &&
               Lower(message.params[0]) == "#" + _login) {
        ChatCommand chat;
        if (!ReadCommand(message.params.back(), chat) || chat.word.empty()) return false;
        chat.sender = Lower(message.Nick());
        if (!UsableInLine(chat.sender)) return false;
        _commandReceived.Raise(chat);
        return true;
    }
    return false;
}

}  // namespace Engine
