#pragma once
// A chat server on loopback for the chat client's tests: it takes one connection at a time on a
// thread of its own, keeps every line it hears and says what the test gives it, as given (so a
// line may arrive in parts).
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "support/Loopback.h"

class ChatServer {
public:
    ChatServer() {
        _listener = Loopback::Listen(_port, 8);
        _thread = std::thread([this] { Serve(); });
    }
    ~ChatServer() {
        _stopping = true;
        _thread.join();
        close(_listener);
    }
    int Port() const { return _port; }

    /// Bytes for the current connection (or the next one, when none is open yet).
    void Say(const std::string& bytes) {
        std::lock_guard lock(_mutex);
        _outbox += bytes;
    }
    /// Ends the current connection.
    void HangUp() { _hangUp = true; }
    /// Every line heard so far, each with the number of the connection it came on (from 1).
    std::vector<std::pair<int, std::string>> Heard() {
        std::lock_guard lock(_mutex);
        return _heard;
    }
    int Connections() const { return _connections; }
    /// True while a connection is open.
    bool Open() const { return _open; }

private:
    static bool Readable(int fd, int ms) {
        pollfd p{fd, POLLIN, 0};
        return poll(&p, 1, ms) > 0;
    }
    void Serve() {
        while (!_stopping) {
            if (!Readable(_listener, 10)) continue;
            int connection = accept(_listener, nullptr, nullptr);
            int number = ++_connections;
            _open = true;
            std::string data;
            char buffer[4096];
            while (!_stopping && !_hangUp) {
                std::string out;
                {
                    std::lock_guard lock(_mutex);
                    out.swap(_outbox);
                }
                for (size_t sent = 0; sent < out.size();) {
                    ssize_t n = send(connection, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
                    if (n <= 0) break;
                    sent += size_t(n);
                }
                if (!Readable(connection, 5)) continue;
                ssize_t n = recv(connection, buffer, sizeof buffer, 0);
                if (n <= 0) break;
                data.append(buffer, size_t(n));
                size_t end;
                while ((end = data.find("\r\n")) != std::string::npos) {
                    std::lock_guard lock(_mutex);
                    _heard.emplace_back(number, data.substr(0, end));
                    data.erase(0, end + 2);
                }
            }
            close(connection);
            _open = false;
            _hangUp = false;
        }
    }
    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _stopping = false;
    std::atomic<bool> _hangUp = false;
    std::atomic<int> _connections = 0;
    std::atomic<bool> _open = false;
    std::mutex _mutex;
    std::string _outbox;
    std::vector<std::pair<int, std::string>> _heard;
    std::thread _thread;
};
