/*
 * Runs one line-based connection over a libcurl connect-only transfer: curl sets up the
 * connection, after which raw bytes are sent and received by hand. Open hands the handle to
 * NetTransport, whose completion callback switches the state to Open and registers Pump as a
 * per-frame poller. SendLine and TakeLines touch just the outbox and the line list, and Pump moves
 * bytes between those and the socket. The callbacks hold weak pointers, so the transport does not
 * keep a destroyed socket alive.
 */
#include "engine/net/ChatSocket.h"

#include <curl/curl.h>

#include <utility>

#include "engine/net/NetTransport.h"

namespace Engine {

struct ChatSocket::Connection {
    std::string url;
    State state = State::Idle;
    std::string error;
    CURL* easy = nullptr;
    int poller = 0;
    std::string outbox;
    std::string partial;  ///< Received bytes of a line not yet ended.
    std::vector<std::string> lines;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    // Frees the handle along with the state change, so a failed or closed connection holds no curl
    // resources; lines already received stay for TakeLines.
    void Fail(State to, std::string reason) {
        state = to;
        error = std::move(reason);
        Release();
    }
    // The handle leaves the multi before its cleanup, as libcurl requires. Zero and null mark what
    // is already gone, so a second call does nothing.
    void Release() {
        if (poller) NetTransport::RemovePoller(poller);
        poller = 0;
        if (easy) {
            NetTransport::Remove(easy);
            curl_easy_cleanup(easy);
        }
        easy = nullptr;
    }
    /// Sends what waits and reads what came (once a frame while open).
    void Pump();
};

namespace {
constexpr size_t ReadBytes = 4096;
}

void ChatSocket::Connection::Pump() {
    while (!outbox.empty()) {
        size_t sent = 0;
        CURLcode code = curl_easy_send(easy, outbox.data(), outbox.size(), &sent);
        // A full send buffer ends only the sending; the reading below still runs.
        if (code == CURLE_AGAIN) break;
        if (code != CURLE_OK) return Fail(State::Failed, curl_easy_strerror(code));
        // A send may be partial: of 10 bytes with 4 sent, the last 6 stay for the next round.
        outbox.erase(0, sent);
    }
    char buffer[ReadBytes];
    for (;;) {
        size_t received = 0;
        CURLcode code = curl_easy_recv(easy, buffer, sizeof buffer, &received);
        if (code == CURLE_AGAIN) return;
        if (code != CURLE_OK) return Fail(State::Failed, curl_easy_strerror(code));
        if (received == 0) return Fail(State::Closed, "the other side closed the connection");
        partial.append(buffer, received);
        size_t end;
        while ((end = partial.find('\n')) != std::string::npos) {
            std::string line = partial.substr(0, end);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(std::move(line));
            partial.erase(0, end + 1);
        }
        // Checked after whole lines are cut out, so it bounds the unfinished remainder.
        if (partial.size() > MaxLineBytes)
            return Fail(State::Failed, fmt::format("a line is longer than {} bytes", MaxLineBytes));
    }
}

ChatSocket::ChatSocket(std::string url) : _connection(std::make_shared<Connection>()) {
    _connection->url = std::move(url);
}

ChatSocket::~ChatSocket() { Close(); }

void ChatSocket::Open() {
    auto& c = *_connection;
    if (c.state != State::Idle && c.state != State::Closed && c.state != State::Failed) return;
    c.error.clear();
    c.partial.clear();
    bool plain = false;
    if (std::string refusal = NetTransport::Refusal(c.url, plain); !refusal.empty())
        return c.Fail(State::Failed, refusal);
    c.easy = curl_easy_init();
    NetTransport::ApplyPolicy(c.easy, plain);
    curl_easy_setopt(c.easy, CURLOPT_URL, c.url.c_str());
    curl_easy_setopt(c.easy, CURLOPT_CONNECT_ONLY, 1L);
    curl_easy_setopt(c.easy, CURLOPT_ERRORBUFFER, c.errorBuffer);
    c.state = State::Connecting;
    std::weak_ptr<Connection> weak = _connection;
    bool added = NetTransport::Add(
        c.easy,
        [weak](CURLcode code) {
            auto connection = weak.lock();
            if (!connection) return;
            if (code != CURLE_OK) {
                std::string reason =
                    connection->errorBuffer[0] ? connection->errorBuffer : curl_easy_strerror(code);
                return connection->Fail(State::Failed, reason);
            }
            connection->state = State::Open;
            connection->poller = NetTransport::AddPoller([weak] {
                if (auto open = weak.lock(); open && open->state == State::Open) open->Pump();
            });
        },
        true);
    if (!added) return c.Fail(State::Failed, "the connection could not be started");
    // Starts connecting without waiting for the next frame. The callback can run in here, so the
    // state may already be Failed when Open returns.
    NetTransport::Poll();
}

void ChatSocket::Close() {
    auto& c = *_connection;
    if (c.state == State::Connecting || c.state == State::Open) {
        c.Release();
        c.state = State::Closed;
    }
}

ChatSocket::State ChatSocket::GetState() const { return _connection->state; }
const std::string& ChatSocket::Error() const { return _connection->error; }

void ChatSocket::SendLine(std::string_view line) {
    _connection->outbox.append(line);
    _connection->outbox += "\r\n";
}

std::vector<std::string> ChatSocket::TakeLines() { return std::exchange(_connection->lines, {}); }

}  // namespace Engine
