/*
 * Listens on a free loopback port, records each request it can read and answers with whatever the
 * script returns for it. One thread accepts connections and hands each to its own thread, which
 * reads the request, stores it, asks the script, waits if the reply is held, sends and closes. The
 * mutex guards the recorded requests and the release flag. The script is called outside that lock,
 * possibly from several threads at once, so it must cope with that itself.
 */
#pragma once
// A scripted HTTP/1.1 server on 127.0.0.1 for the account client's tests: each connection on a
// thread of its own, so that a held reply does not stop the others.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct SeenRequest {
    std::string method, path, body;
    std::vector<std::pair<std::string, std::string>> headers;
    // Header names are matched without regard to case, as HTTP requires, and the first match wins.
    // A missing header gives a fixed text instead of an empty string, which keeps it apart from a
    // header sent with no value.
    std::string Header(const std::string& name) const {
        for (auto& [key, value] : headers)
            if (strcasecmp(key.c_str(), name.c_str()) == 0) return value;
        return "<absent>";
    }
};

/// How the server answers one request.
struct Scripted {
    int status = 200;
    std::string body;
    bool hold = false;     ///< Answer only once the test releases held replies.
    bool cut = false;      ///< Promise more bytes than are sent, then hang up.
    bool garbage = false;  ///< Answer with bytes that are no HTTP at all.
};

class ScriptedServer {
public:
    explicit ScriptedServer(std::function<Scripted(const SeenRequest&)> script) : _script(std::move(script)) {
        _listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        // The port stays 0 from the zeroed struct, which makes the system choose a free one;
        // getsockname below reads back which.
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(_listener, 16);
        socklen_t length = sizeof address;
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        // Started last, because the thread uses the listening socket at once.
        _acceptor = std::thread([this] { Accept(); });
    }
    ~ScriptedServer() {
        // The order matters. The flag ends the polling loops and Release frees threads waiting on
        // a held reply; without it their join would never return. The acceptor is joined before
        // the others because it alone adds to _connections.
        _stopping = true;
        Release();
        _acceptor.join();
        for (auto& thread : _connections) thread.join();
        close(_listener);
    }
    /// The base URL, ending in "/".
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }
    // Returns a copy made under the lock, since connection threads may append at any moment.
    std::vector<SeenRequest> Seen() {
        std::lock_guard lock(_mutex);
        return _seen;
    }
    /// Lets every held reply go, now and from now on.
    void Release() {
        std::lock_guard lock(_mutex);
        _released = true;
        _wake.notify_all();
    }
    /// A base URL where nobody listens.
    static std::string Refusing() {
        // Binds a port to learn a free number but never listens on it, then closes it. Connecting
        // there is refused as long as no other socket takes the port meanwhile.
        int probe = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
        close(probe);
        return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    }

private:
    static bool Readable(int fd) {
        pollfd p{fd, POLLIN, 0};
        // The 20 ms limit lets the calling loops look at _stopping regularly instead of blocking
        // in accept or recv.
        return poll(&p, 1, 20) > 0;
    }
    void Accept() {
        while (!_stopping) {
            if (!Readable(_listener)) continue;
            int connection = accept(_listener, nullptr, nullptr);
            if (connection >= 0) _connections.emplace_back([this, connection] { Handle(connection); });
        }
    }
    void Handle(int connection) {
        std::string data;
        char buffer[4096];
        size_t headEnd;
        // The head may arrive in several pieces, so the whole buffer is searched again after each
        // one. Bytes past the blank line already belong to the body.
        while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
            if (_stopping) return void(close(connection));
            if (!Readable(connection)) continue;
            ssize_t n = recv(connection, buffer, sizeof buffer, 0);
            if (n <= 0) return void(close(connection));
            data.append(buffer, size_t(n));
        }
        SeenRequest request;
        std::string head = data.substr(0, headEnd);
        size_t lineEnd = head.find("\r\n");
        std::string first = head.substr(0, lineEnd);
        request.method = first.substr(0, first.find(' '));
        // Takes what lies between the first and the last space: in "GET /a/b HTTP/1.1" these are
        // at 3 and 8, so 4 characters from position 4 give "/a/b".
        request.path = first.substr(first.find(' ') + 1, first.rfind(' ') - first.find(' ') - 1);
        size_t length = 0;
        // Here at points to the line break before a header line. The head was cut before the blank
        // line, so the last header has no break after it; next is then npos and the loop ends.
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
        // Reads on until Content-Length is met. If the client hangs up early, the request is still
        // recorded with the shorter body.
        while (request.body.size() < length && !_stopping) {
            if (!Readable(connection)) continue;
            ssize_t n = recv(connection, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            request.body.append(buffer, size_t(n));
        }
        {
            // Recorded before the script runs and before any hold, so a test can see that a
            // request has arrived while its reply is still outstanding.
            std::lock_guard lock(_mutex);
            _seen.push_back(request);
        }
        Scripted reply = _script(request);
        if (reply.hold) {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _released; });
        }
        std::string out;
        if (reply.garbage) {
            out = "\x01\x02 no protocol here\r\n\r\n";
        } else {
            // A cut reply promises 100 bytes more than it has, so the client sees the connection
            // close in the middle of the body.
            size_t promised = reply.cut ? reply.body.size() + 100 : reply.body.size();
            out = "HTTP/1.1 " + std::to_string(reply.status) +
                  " Scripted\r\nContent-Length: " + std::to_string(promised) +
                  "\r\nConnection: close\r\n\r\n" + reply.body;
        }
        for (size_t sent = 0; sent < out.size();) {
            // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a client
            // that has already gone into an error return; otherwise SIGPIPE could end the test
            // process.
            ssize_t n = send(connection, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += size_t(n);
        }
        close(connection);
    }

    std::function<Scripted(const SeenRequest&)> _script;
    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _stopping = false;
    std::thread _acceptor;
    std::vector<std::thread> _connections;
    std::mutex _mutex;
    std::condition_variable _wake;
    // Once set it is never cleared, so replies marked as held after a release go out without
    // waiting.
    bool _released = false;
    std::vector<SeenRequest> _seen;
};
