#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for tests: one connection at a time, on its own thread.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct ReceivedRequest {
    std::string method, path, body;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string Header(const std::string& name) const {
        for (auto& [key, value] : headers)
            if (strcasecmp(key.c_str(), name.c_str()) == 0) return value;
        return "<absent>";
    }
};

struct Reply {
    int status = 200;
    std::string body;
    bool hang = false;     ///< Never answer (until the server stops).
    bool unsized = false;  ///< No Content-Length: the reply ends when the connection closes.
};

class LoopbackServer {
public:
    explicit LoopbackServer(std::function<Reply(const ReceivedRequest&)> handler)
        : _handler(std::move(handler)) {
        _listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(_listener, 8);
        socklen_t length = sizeof address;
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        _thread = std::thread([this] { Serve(); });
    }
    ~LoopbackServer() {
        _stopping = true;
        _thread.join();
        close(_listener);
    }
    int Port() const { return _port; }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }
    std::vector<ReceivedRequest> Received() {
        std::lock_guard lock(_mutex);
        return _received;
    }

private:
    bool Readable(int fd) {
        pollfd p{fd, POLLIN, 0};
        return poll(&p, 1, 20) > 0;
    }
    void Serve() {
        while (!_stopping) {
            if (!Readable(_listener)) continue;
            int connection = accept(_listener, nullptr, nullptr);
            if (connection >= 0) Handle(connection);
        }
    }
    void Handle(int connection) {
        std::string data;
        char buffer[4096];
        size_t headEnd;
        while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
            if (_stopping) return void(close(connection));
            if (!Readable(connection)) continue;
            ssize_t n = recv(connection, buffer, sizeof buffer, 0);
            if (n <= 0) return void(close(connection));
            data.append(buffer, size_t(n));
        }
        ReceivedRequest request;
        std::string head = data.substr(0, headEnd);
        size_t lineEnd = head.find("\r\n");
        std::string first = head.substr(0, lineEnd);
        request.method = first.substr(0, first.find(' '));
        request.path = first.substr(first.find(' ') + 1, first.rfind(' ') - first.find(' ') - 1);
        size_t length = 0;
        for (size_t at = lineEnd; at != std::string::npos && at + 2 < head.size();) {
            size_t next = head.find("\r\n", at + 2);
            std::string line =
                head.substr(at + 2, next == std::string::npos ? std::string::npos : next - at - 2);
            size_t colon = line.find(':');
            std::string name = line.substr(0, colon), value = line.substr(colon + 1);
            value.erase(0, value.find_first_not_of(' '));
            if (strcasecmp(name.c_str(), "Content-Length") == 0) length = std::stoul(value);
            request.headers.emplace_back(name, value);
            at = next;
        }
        request.body = data.substr(headEnd + 4);
        while (request.body.size() < length && !_stopping) {
            if (!Readable(connection)) continue;
            ssize_t n = recv(connection, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            request.body.append(buffer, size_t(n));
        }
        {
            std::lock_guard lock(_mutex);
            _received.push_back(request);
        }
        Reply reply = _handler(request);
        while (reply.hang && !_stopping)
            if (Readable(connection) && recv(connection, buffer, sizeof buffer, 0) <= 0) break;
        if (!reply.hang) {
            std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " Whatever\r\n";
            if (!reply.unsized) out += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
            out += "Connection: close\r\n\r\n" + reply.body;
            for (size_t sent = 0; sent < out.size();) {
                ssize_t n = send(connection, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += size_t(n);
            }
        }
        close(connection);
    }

    std::function<Reply(const ReceivedRequest&)> _handler;
    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _stopping = false;
    std::thread _thread;
    std::mutex _mutex;
    std::vector<ReceivedRequest> _received;
};
