#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A connection that carries lines of text, as chat services speak: TLS to a host
/// ("https://chat.example.net:6697", certificates verified) or plain to this machine only
/// ("http://127.0.0.1:6667"). It connects, sends and receives alongside the frames, polled once
/// a frame, so no frame waits on it; received lines wait in order until taken.
class ChatSocket {
public:
    enum class State { Idle, Connecting, Open, Closed, Failed };

    explicit ChatSocket(std::string url);
    ~ChatSocket();
    ChatSocket(const ChatSocket&) = delete;
    ChatSocket& operator=(const ChatSocket&) = delete;

    /// Starts connecting; a refused URL fails at once.
    void Open();
    void Close();
    State GetState() const;
    /// Why it failed or closed ("" while all is well).
    const std::string& Error() const;
    /// Queues a line (the line end is added); lines queued while connecting go once it is open.
    void SendLine(std::string_view line);
    /// The whole lines received since the last call, without their line ends.
    std::vector<std::string> TakeLines();

    /// A longer line ends the connection: a stranger's stream is bounded like a reply.
    static constexpr size_t MaxLineBytes = 16384;

    struct Connection;

private:
    std::shared_ptr<Connection> _connection;
};

}  // namespace Engine
