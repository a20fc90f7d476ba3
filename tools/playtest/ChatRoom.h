#pragma once
#include <sys/types.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Playtest {

/// A real chat server on loopback for audience-play scripts, and the viewers who talk in it.
/// The server is a private ngircd instance with its own configuration in a temporary folder, on
/// a free port; the game's chat settings are pointed at it. Viewers are small blocking clients:
/// on loopback each exchange takes a moment, and only the script waits on them, never the game.
class ChatRoom {
public:
    ChatRoom() = default;
    ~ChatRoom();
    ChatRoom(const ChatRoom&) = delete;
    ChatRoom& operator=(const ChatRoom&) = delete;

    /// Starts the server for a channel and points the game's settings at it.
    void Start(const std::string& channel);
    /// Stops the server and starts it again on the same port: every connection drops. The
    /// viewers come back by themselves.
    void Drop();
    /// Connects viewers and has them join the channel.
    void AddViewers(const std::vector<std::string>& names);
    /// A viewer says a line in the channel.
    void Say(const std::string& viewer, const std::string& text);
    /// A viewer says `count` lines at once: chatter, commands, and lines no client can use.
    void Flood(const std::string& viewer, int count);
    /// Reads and forgets what the viewers were sent, so that the server never finds them full.
    void Drain();
    bool Running() const { return _server > 0; }

    /// The chat token the server takes (the game's setting is given it).
    static constexpr const char* Token = "playtestchattoken0123456789abc";

private:
    struct Viewer {
        int socket = -1;
    };
    void Launch();
    void Stop();
    int Connect(const std::string& name);
    void Send(int socket, const std::string& bytes);
    /// Reads until a line holding `text` comes (or a few seconds pass); false when it never did.
    bool AwaitLine(int socket, const std::string& text);
    Viewer& Find(const std::string& name);

    std::filesystem::path _folder;
    std::string _channel;
    int _port = 0;
    pid_t _server = 0;
    std::map<std::string, Viewer> _viewers;
};

}  // namespace Playtest
