/*
 * Reads one request from a connection, records it, hands it to the test's handler and writes the
 * reply, then closes the connection. The same path serves plain TCP and TLS; small local functions
 * in Handle hide the difference. The handler runs on the server's thread, so what it shares with
 * the test needs its own protection, while the list of requests is guarded by a mutex. Waits are
 * kept short or given a time limit so that the destructor can stop the thread.
 */
#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for tests: one connection at a time, on its own thread.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A request as it was parsed: header names keep their spelling, order and duplicates, and values
// lose their leading spaces.
struct ReceivedRequest {
    std::string method, path, body;
    std::vector<std::pair<std::string, std::string>> headers;
    // Ignores case and returns the first match. The "<absent>" text lets a test tell a missing
    // header from one that is present but empty.
    std::string Header(const std::string& name) const {
        for (auto& [key, value] : headers)
            if (strcasecmp(key.c_str(), name.c_str()) == 0) return value;
        return "<absent>";
    }
};

// What the handler wants sent. With hang set, the other fields have no effect.
struct Reply {
    int status = 200;
    std::string body;
    bool hang = false;     ///< Never answer (until the server stops).
    bool unsized = false;  ///< No Content-Length: the reply ends when the connection closes.
};

class LoopbackServer {
public:
    /// With a certificate and key it speaks TLS.
    explicit LoopbackServer(std::function<Reply(const ReceivedRequest&)> handler, X509* certificate = nullptr,
                            EVP_PKEY* key = nullptr)
        : _handler(std::move(handler)) {
        if (certificate) {
            // SSL_write has no flag like MSG_NOSIGNAL, which the plain path uses, so the signal is
            // ignored for the whole process.
            signal(SIGPIPE, SIG_IGN);  // a client that refuses the certificate hangs up mid-write
            _tls = SSL_CTX_new(TLS_server_method());
            SSL_CTX_use_certificate(_tls, certificate);
            SSL_CTX_use_PrivateKey(_tls, key);
        }
        _listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(_listener, 8);
        // The address was bound with port 0, which lets the system pick a free one, so the real
        // number has to be read back.
        socklen_t length = sizeof address;
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        // Started last, when the port, the listener and the TLS context that the thread uses are
        // ready.
        _thread = std::thread([this] { Serve(); });
    }
    ~LoopbackServer() {
        _stopping = true;
        // The join comes before the listener and the TLS context are released, because the thread
        // may be using either until then.
        _thread.join();
        close(_listener);
        if (_tls) SSL_CTX_free(_tls);
    }
    int Port() const { return _port; }
    std::string Url(const std::string& path, const std::string& host = "127.0.0.1") const {
        return std::string(_tls ? "https://" : "http://") + host + ":" + std::to_string(_port) + path;
    }
    // Returns a copy made under the lock, so the caller can walk through it while the thread adds
    // more.
    std::vector<ReceivedRequest> Received() {
        std::lock_guard lock(_mutex);
        return _received;
    }

private:
    // Waits at most 20 ms, so the loops around it get to look at _stopping. It is also true when
    // the peer has hung up; the read that follows then returns 0 or less.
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
        SSL* tls = nullptr;
        if (_tls) {
            // Reads over TLS are not polled first, so this two-second limit is what bounds the
            // handshake and later reads.
            timeval wait{2, 0};  // the client may refuse the certificate and go
            setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
            tls = SSL_new(_tls);
            SSL_set_fd(tls, connection);
            // A failed handshake leaves no session to shut down, so this path frees and closes
            // directly instead of using finish.
            if (SSL_accept(tls) != 1) {
                SSL_free(tls);
                return void(close(connection));
            }
        }
        // Both kinds of read return 0 or less at the end or on failure, so the callers need one
        // test for either.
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
            // TLS skips the poll because the library may already hold decrypted bytes while the
            // descriptor itself has nothing to read.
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
        // Takes what lies between the first and the last space: in "GET /chat HTTP/1.1" they are
        // at 3 and 9, so 5 characters from position 4 give "/chat".
        request.path = first.substr(first.find(' ') + 1, first.rfind(' ') - first.find(' ') - 1);
        size_t length = 0;
        // Here at stands on the CRLF in front of a header, so the text starts two characters on.
        // The last header has no CRLF behind it within head; next is then npos and the loop ends.
        for (size_t at = lineEnd; at != std::string::npos && at + 2 < head.size();) {
            size_t next = head.find("\r\n", at + 2);
            std::string line =
                head.substr(at + 2, next == std::string::npos ? std::string::npos : next - at - 2);
            size_t colon = line.find(':');
            std::string name = line.substr(0, colon), value = line.substr(colon + 1);
            // A value made up of spaces becomes empty, since the search gives npos and everything
            // is erased.
            value.erase(0, value.find_first_not_of(' '));
            if (strcasecmp(name.c_str(), "Content-Length") == 0) length = std::stoul(value);
            request.headers.emplace_back(name, value);
            at = next;
        }
        // Bytes of the body may have come along with the head. With a Content-Length of 10 and 4
        // bytes already here, the loop below waits for 6 more.
        request.body = data.substr(headEnd + 4);
        while (request.body.size() < length && !_stopping) {
            if (!tls && !Readable(connection)) continue;
            ssize_t n = receive(buffer, sizeof buffer);
            if (n <= 0) break;
            request.body.append(buffer, size_t(n));
        }
        {
            // Recorded before the handler and the reply, so a test that has its answer finds the
            // request in Received(). The lock is released before the handler runs, which may
            // therefore call Received() itself.
            std::lock_guard lock(_mutex);
            _received.push_back(request);
        }
        Reply reply = _handler(request);
        // Keeps the connection open without a reply until the client leaves or the server stops;
        // bytes that arrive meanwhile are dropped.
        while (reply.hang && !_stopping)
            if (Readable(connection) && recv(connection, buffer, sizeof buffer, 0) <= 0) break;
        if (!reply.hang) {
            std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " Whatever\r\n";
            if (!reply.unsized) out += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
            out += "Connection: close\r\n\r\n" + reply.body;
            // A send may take just part of the bytes, so it goes on from where the last one
            // stopped.
            for (size_t sent = 0; sent < out.size();) {
                ssize_t n = transmit(out.data() + sent, out.size() - sent);
                if (n <= 0) break;
                sent += size_t(n);
            }
        }
        finish();
    }

    std::function<Reply(const ReceivedRequest&)> _handler;
    SSL_CTX* _tls = nullptr;
    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _stopping = false;
    std::thread _thread;
    std::mutex _mutex;
    std::vector<ReceivedRequest> _received;
};
