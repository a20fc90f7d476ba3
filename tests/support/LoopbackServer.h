#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for tests, plain or over TLS: each connection is served on
// a thread of its own, so that a held reply does not stop the others. Replies can be held until
// released, withheld, cut short, unsized or made of bytes that are no HTTP at all.
#include <openssl/ssl.h>
#include <poll.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <csignal>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Loopback.h"

struct ReceivedRequest {
    std::string method, path, body;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string Header(const std::string& name) const {
        for (auto& [key, value] : headers)
            if (strcasecmp(key.c_str(), name.c_str()) == 0) return value;
        return "<absent>";
    }
};

/// How the server answers one request.
struct Reply {
    int status = 200;
    std::string body;
    bool hold = false;     ///< Answer only once the test releases held replies.
    bool cut = false;      ///< Promise more bytes than are sent, then hang up.
    bool garbage = false;  ///< Answer with bytes that are no HTTP at all.
    bool hang = false;     ///< Never answer (until the server stops or the client goes).
    bool unsized = false;  ///< No Content-Length: the reply ends when the connection closes.
    bool drop = false;     ///< Hang up without a word, as a server that went away.
};

class LoopbackServer {
public:
    using Handler = std::function<Reply(const ReceivedRequest&)>;

    /// With a certificate and key it speaks TLS.
    explicit LoopbackServer(Handler handler, X509* certificate = nullptr, EVP_PKEY* key = nullptr)
        : _handler(std::move(handler)) {
        signal(SIGPIPE, SIG_IGN);  // a client that goes away mid-reply must not end the test
        if (certificate) {
            _tls = SSL_CTX_new(TLS_server_method());
            SSL_CTX_use_certificate(_tls, certificate);
            SSL_CTX_use_PrivateKey(_tls, key);
        }
        _listener = Loopback::Listen(_port, ListenBacklog);
        _acceptor = std::thread([this] { Accept(); });
    }
    ~LoopbackServer() {
        _stopping = true;
        Release();
        _acceptor.join();
        for (auto& thread : _connections) thread.join();
        close(_listener);
        if (_tls) SSL_CTX_free(_tls);
    }
    int Port() const { return _port; }
    /// The URL of a path; "/" gives the base URL.
    std::string Url(const std::string& path = "/", const std::string& host = "127.0.0.1") const {
        return std::string(_tls ? "https://" : "http://") + host + ":" + std::to_string(_port) + path;
    }
    std::vector<ReceivedRequest> Received() {
        std::lock_guard lock(_mutex);
        return _received;
    }
    /// Lets every held reply go, now and from now on.
    void Release() {
        std::lock_guard lock(_mutex);
        _released = true;
        _wake.notify_all();
    }
    /// Holds replies again from now on, until the next Release.
    void HoldAgain() {
        std::lock_guard lock(_mutex);
        _released = false;
    }
    /// A base URL where nobody listens.
    static std::string Refusing() { return "http://127.0.0.1:" + std::to_string(Loopback::FreePort()) + "/"; }

private:
    static constexpr int ListenBacklog = 16;

    static bool Readable(int fd) {
        pollfd p{fd, POLLIN, 0};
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
        SSL* tls = nullptr;
        if (_tls) {
            timeval wait{2, 0};  // the client may refuse the certificate and go
            setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
            tls = SSL_new(_tls);
            SSL_set_fd(tls, connection);
            if (SSL_accept(tls) != 1) {
                SSL_free(tls);
                return void(close(connection));
            }
        }
        auto receive = [&](char* buffer, size_t size) -> ssize_t {
            return tls ? SSL_read(tls, buffer, int(size)) : recv(connection, buffer, size, 0);
        };
        auto transmit = [&](const char* data, size_t size) -> ssize_t {
            return tls ? SSL_write(tls, data, int(size)) : send(connection, data, size, MSG_NOSIGNAL);
        };
        auto finish = [&] {
            if (tls) {
                SSL_shutdown(tls);
                SSL_free(tls);
            }
            close(connection);
        };
        std::string data;
        char buffer[4096];
        size_t headEnd;
        while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
            if (_stopping) return finish();
            if (!tls && !Readable(connection)) continue;
            ssize_t n = receive(buffer, sizeof buffer);
            if (n <= 0) return finish();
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
            if (!tls && !Readable(connection)) continue;
            ssize_t n = receive(buffer, sizeof buffer);
            if (n <= 0) break;
            request.body.append(buffer, size_t(n));
        }
        {
            std::lock_guard lock(_mutex);
            _received.push_back(request);
        }
        Reply reply = _handler(request);
        if (reply.hold) {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _released; });
        }
        while (reply.hang && !_stopping)
            if (Readable(connection) && recv(connection, buffer, sizeof buffer, 0) <= 0) break;
        if (reply.hang || reply.drop) return finish();
        std::string out;
        if (reply.garbage) {
            out = "\x01\x02 no protocol here\r\n\r\n";
        } else {
            out = "HTTP/1.1 " + std::to_string(reply.status) + " Scripted\r\n";
            size_t promised = reply.cut ? reply.body.size() + 100 : reply.body.size();
            if (!reply.unsized) out += "Content-Length: " + std::to_string(promised) + "\r\n";
            out += "Connection: close\r\n\r\n" + reply.body;
        }
        for (size_t sent = 0; sent < out.size();) {
            ssize_t n = transmit(out.data() + sent, out.size() - sent);
            if (n <= 0) break;
            sent += size_t(n);
        }
        finish();
    }

    Handler _handler;
    SSL_CTX* _tls = nullptr;
    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _stopping = false;
    std::thread _acceptor;
    std::vector<std::thread> _connections;
    std::mutex _mutex;
    std::condition_variable _wake;
    bool _released = false;
    std::vector<ReceivedRequest> _received;
};
