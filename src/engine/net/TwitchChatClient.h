#pragma once
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/Settings.h"
#include "engine/scene/Event.h"

namespace Engine {

class ChatSocket;
struct IrcMessage;

/// Where the chat service listens. TLS is required for any host but this machine.
struct ChatEndpoint {
    std::string host;
    int port = 0;
    bool tls = true;

    /// The settings "twitch_chat_host", "twitch_chat_port" and "twitch_chat_tls".
    static ChatEndpoint FromSettings();
    /// True for "localhost", 127.x.x.x and "::1".
    static bool IsLoopback(std::string_view host);
    /// The line socket's URL: https for TLS, plain http otherwise.
    std::string Url() const;
};

/// A chat command as a viewer typed it: "!invade mage hello" from "rook" is the word
/// "invade", the parameters {"mage", "hello"} and the sender "rook".
struct ChatCommand {
    std::string word;
    std::vector<std::string> parameters;  ///< Split on single spaces, so "a  b" has an empty one.
    std::string sender;                   ///< The sender's login name.
};

/// The streamer's chat as the game sees it: it logs in to the chat service's IRC interface as the
/// streamer, joins their own channel, answers the service's pings and turns each message that
/// starts with '!' into a `ChatCommand`. It is polled once a frame and never waits: a dropped
/// connection is tried again after a pause that doubles up to a minute (a RECONNECT from the
/// service at once), a refused login is not tried again, and a burst of lines is worked off a
/// bounded number a frame. Neither the token nor the lines reach the log.
class TwitchChatClient {
public:
    enum class Status {
        Offline,     ///< Not connected, or closed by its owner.
        Connecting,  ///< Connecting or logging in.
        Joined,      ///< Logged in; the channel's commands arrive.
        Waiting,     ///< The connection ended; the next try is due at `RetryAt`.
        Refused,     ///< The service refused the login, or the login was unusable; no further try.
    };

    static constexpr char CommandPrefix = '!';
    /// Lines read in one frame, and commands raised in one frame (each may cost the game a
    /// spawn); the rest of a burst waits for later frames.
    static constexpr size_t LinesPerFrame = 250;
    static constexpr size_t CommandsPerFrame = 20;
    /// Lines kept waiting at most; chat beyond that is dropped, the service's own lines are not.
    static constexpr size_t MaxWaitingLines = 50000;
    static constexpr double FirstRetrySeconds = 1;
    static constexpr double MaxRetrySeconds = 60;
    /// A connection that has not been let in by then is given up and tried again.
    static constexpr double LoginSeconds = 30;

    explicit TwitchChatClient(ChatEndpoint endpoint = ChatEndpoint::FromSettings());
    ~TwitchChatClient();
    TwitchChatClient(const TwitchChatClient&) = delete;
    TwitchChatClient& operator=(const TwitchChatClient&) = delete;

    /// Logs in as `login` with the chat token (with or without its "oauth:" form) and joins the
    /// channel of that name. False, and `Refused`, for an empty login or token, one with a
    /// space or control character, or a plain connection to another machine.
    bool ConnectChat(std::string_view login, const Secret& token);
    /// The service's topic connection. The game subscribes to no topic and the service has
    /// retired it, so this does nothing.
    void OpenPubSub() {}
    void Disconnect();
    /// Reads what came since the last frame and raises `CommandReceived` for each command.
    void Poll();

    Event<const ChatCommand&>& CommandReceived() { return _commandReceived; }
    Status GetStatus() const { return _status; }
    /// Why the last connection ended or was refused ("" while all is well).
    const std::string& Error() const { return _error; }
    /// When the next try is due (unscaled game seconds); meaningful while `Waiting`.
    double RetryAt() const { return _retryAt; }
    /// Connections opened since `ConnectChat`, the first one included.
    int Attempts() const { return _attempts; }
    /// Lines received and not read yet.
    size_t WaitingLines() const { return _waiting.size(); }
    /// Lines read since this client was made, over every connection.
    uint64_t LinesRead() const { return _linesRead; }
    const ChatEndpoint& Endpoint() const { return _endpoint; }

    /// Whether a login name or token may go into a line: not empty, no space or control character.
    static bool UsableInLine(std::string_view text);
    /// The command in a chat message's text, or none when it does not start with the prefix.
    static bool ReadCommand(std::string_view text, ChatCommand& command);

private:
    void Open();
    /// True when the message was a command that went to the listeners.
    bool Handle(const IrcMessage& message);
    void Dropped(std::string reason);
    void Refuse(std::string reason);

    ChatEndpoint _endpoint;
    std::string _login;
    Secret _token;
    std::unique_ptr<ChatSocket> _socket;
    std::deque<std::string> _waiting;
    Status _status = Status::Offline;
    std::string _error;
    double _retryAt = 0;
    double _openedAt = 0;
    double _retryDelay = FirstRetrySeconds;
    int _attempts = 0;
    uint64_t _linesRead = 0;
    bool _welcomed = false;
    bool _droppedWarned = false;
    Event<const ChatCommand&> _commandReceived;
};

}  // namespace Engine
