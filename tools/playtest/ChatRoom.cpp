/*
 * Runs an ngircd process as a child of the playtest and speaks IRC to it over blocking sockets,
 * one for each viewer. Starting writes the configuration, forks the server, waits until its port
 * answers and only then points the game's settings at it. A viewer is stored once it has logged in
 * and joined, so lines go out on sockets already in the channel. Folder, port and channel outlive
 * a stop, which lets a drop bring the same server back. Failures are thrown as std::runtime_error.
 */
#include "ChatRoom.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include <chrono>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "engine/host/Settings.h"
#include "support/Loopback.h"

namespace Playtest {

namespace {

/// Real seconds a viewer or the server start may take on loopback before the script fails.
constexpr int ExchangeSeconds = 10;

}  // namespace

ChatRoom::~ChatRoom() {
    Stop();
    // Comes after Stop, since the server keeps its log and pid file here; the path is empty when
    // Start made no folder.
    if (!_folder.empty()) std::filesystem::remove_all(_folder);
}

void ChatRoom::Start(const std::string& channel) {
    if (Running()) throw std::runtime_error("the chat server is already running");
    _channel = channel;
    // mkdtemp writes the real name over the six X's, so this must be a writable array.
    char pattern[] = "/tmp/morvanthel-chat-XXXXXX";
    if (!mkdtemp(pattern)) throw std::runtime_error("no folder for the chat server");
    _folder = pattern;
    std::filesystem::create_directories(_folder / "conf.d");
    _port = Loopback::FreePort();
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // server reads it. All clients come from one address and a flood arrives at once, hence no
    // connection limit per address and no penalty time.
    std::ofstream(_folder / "ngircd.conf") << fmt::format(
        R"([Global]
Name = chat.playtest
Info = Morvanthel playtest chat
Listen = 127.0.0.1
Ports = {port}
Password = oauth:{token}
PidFile = {folder}/ngircd.pid
MotdPhrase = Welcome to the playtest chat
[Limits]
MaxNickLength = 25
MaxPenaltyTime = 0
MaxConnectionsIP = 0
PingTimeout = 600
PongTimeout = 60
[Options]
PAM = no
Ident = no
DNS = no
IncludeDir = {folder}/conf.d
)",
        fmt::arg("port", _port), fmt::arg("token", Token), fmt::arg("folder", _folder.string()));
    Launch();
    Engine::Settings::Set("twitch_chat_host", {"127.0.0.1"});
    Engine::Settings::Set("twitch_chat_port", {std::to_string(_port)});
    Engine::Settings::Set("twitch_chat_tls", {"false"});
    Engine::Settings::Set("twitch_chat_token", {Token});
}

void ChatRoom::Launch() {
    std::string config = (_folder / "ngircd.conf").string();
    std::string log = (_folder / "ngircd.log").string();
    _server = fork();
    if (_server < 0) {
        // Zero means no server to Running and Stop.
        _server = 0;
        throw std::runtime_error("no process for the chat server");
    }
    if (_server == 0) {
        // The server goes with the playtest, however the playtest ends.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        int out = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        dup2(out, STDOUT_FILENO);
        dup2(out, STDERR_FILENO);
        execlp("ngircd", "ngircd", "--nodaemon", "--config", config.c_str(), static_cast<char*>(nullptr));
        // Reached only when execlp fails. _exit skips the exit handlers and stream buffers that
        // the child copied from the playtest.
        _exit(127);
    }
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(ExchangeSeconds);
    while (std::chrono::steady_clock::now() < until) {
        if (int s = Loopback::Dial(_port); s >= 0) {
            close(s);
            return;
        }
        if (waitpid(_server, nullptr, WNOHANG) == _server) {  // it could not start (not installed?)
            // waitpid has reaped the child, so its number may be reused; zero keeps Stop from
            // signalling it.
            _server = 0;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    Stop();
    throw std::runtime_error(fmt::format("the chat server (ngircd) did not listen on port {}", _port));
}

void ChatRoom::Stop() {
    for (auto& [name, viewer] : _viewers)
        if (viewer.socket >= 0) close(viewer.socket);
    if (_server > 0) {
        kill(_server, SIGTERM);
        // Waiting for the exit leaves no zombie and frees the port before Drop launches on it
        // again.
        waitpid(_server, nullptr, 0);
    }
    _server = 0;
}

void ChatRoom::Drop() {
    if (!Running()) throw std::runtime_error("no chat server ('chat server' first)");
    // Only the names of this copy are used: the map is emptied before Launch, so a failed launch
    // leaves no entries with closed sockets.
    auto viewers = _viewers;
    Stop();
    _viewers.clear();
    Launch();
    for (auto& [name, viewer] : viewers) _viewers[name].socket = Connect(name);
}

int ChatRoom::Connect(const std::string& name) {
    int s = Loopback::Dial(_port);
    if (s < 0) throw std::runtime_error("viewer " + name + " could not reach the chat server");
    Send(s, fmt::format("PASS oauth:{0}\r\nNICK {1}\r\nUSER {1} 0 * :{1}\r\n", Token, name));
    // 001 is the IRC welcome reply. JOIN is sent only after it, and the server's echo of JOIN
    // shows that the viewer can now speak in the channel.
    if (!AwaitLine(s, " 001 ")) throw std::runtime_error("viewer " + name + " was not let in");
    Send(s, fmt::format("JOIN #{}\r\n", _channel));
    if (!AwaitLine(s, " JOIN ")) throw std::runtime_error("viewer " + name + " could not join #" + _channel);
    return s;
}

void ChatRoom::AddViewers(const std::vector<std::string>& names) {
    if (!Running()) throw std::runtime_error("no chat server ('chat server' first)");
    // A name already connected is skipped. The right side of the assignment is evaluated first, so
    // a Connect that throws adds no entry.
    for (auto& name : names)
        if (!_viewers.contains(name)) _viewers[name].socket = Connect(name);
}

ChatRoom::Viewer& ChatRoom::Find(const std::string& name) {
    auto found = _viewers.find(name);
    if (found == _viewers.end()) throw std::runtime_error("no viewer " + name + " ('chat viewers' first)");
    return found->second;
}

void ChatRoom::Send(int s, const std::string& bytes) {
    for (size_t sent = 0; sent < bytes.size();) {
        // send may take only part of the bytes, hence the loop; MSG_NOSIGNAL turns a closed
        // connection into an error instead of a SIGPIPE that ends the playtest.
        ssize_t n = send(s, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) throw std::runtime_error("a viewer lost the chat server");
        sent += size_t(n);
    }
}

bool ChatRoom::AwaitLine(int s, const std::string& text) {
    std::string data;
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(ExchangeSeconds);
    char buffer[4096];
    while (std::chrono::steady_clock::now() < until) {
        pollfd p{s, POLLIN, 0};
        // The short wait lets the loop check its deadline while the server is silent. A line cut
        // between two reads stays in data until its end arrives.
        if (poll(&p, 1, 50) <= 0) continue;
        ssize_t n = recv(s, buffer, sizeof buffer, 0);
        if (n <= 0) return false;
        data.append(buffer, size_t(n));
        size_t end;
        while ((end = data.find("\r\n")) != std::string::npos) {
            if (data.substr(0, end).find(text) != std::string::npos) return true;
            data.erase(0, end + 2);
        }
    }
    return false;
}

void ChatRoom::Drain() {
    char buffer[16384];
    // MSG_DONTWAIT ends the loop as soon as a socket is empty, so draining never holds up a frame.
    for (auto& [name, viewer] : _viewers)
        while (viewer.socket >= 0 && recv(viewer.socket, buffer, sizeof buffer, MSG_DONTWAIT) > 0) {
        }
}

void ChatRoom::Say(const std::string& viewer, const std::string& text) {
    Send(Find(viewer).socket, fmt::format("PRIVMSG #{} :{}\r\n", _channel, text));
}

void ChatRoom::Flood(const std::string& viewer, int count) {
    int s = Find(viewer).socket;
    std::string lines;
    for (int i = 0; i < count; ++i) {
        // The kinds take turns: a count of 6 gives chatter for 0 and 4, votes for 1 and 5, and one
        // each of the other two.
        switch (i % 4) {
            case 0:
                lines += fmt::format("PRIVMSG #{} :spam line {} of the flood\r\n", _channel, i);
                break;
            case 1:
                lines += fmt::format("PRIVMSG #{} :!vote\r\n", _channel);
                break;
            case 2:
                lines += fmt::format("PRIVMSG #{} :!Invade {}\r\n", _channel, i);
                break;
            default:
                lines += fmt::format("PRIVMSG #{} :!nosuchcommand {}\r\n", _channel, i);
                break;
        }
    }
    Send(s, lines);
}

}  // namespace Playtest
