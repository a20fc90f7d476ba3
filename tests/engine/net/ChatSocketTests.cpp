/*
 * Tests a chat socket against real servers on loopback, over plain TCP and over TLS. Opening and
 * sending return at once, and the traffic moves while the test waits for network activity and runs
 * world frames, which Gather does in a loop. A small line server covers the ordinary exchange, and
 * an HTTP server with a test certificate covers trust. The failure cases look at the socket's
 * state and its error text.
 */
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include <filesystem>
#include <fstream>

#include "engine/host/Settings.h"
#include "engine/net/ChatSocket.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/World.h"
#include "support/Loopback.h"
#include "support/LoopbackServer.h"
#include "support/TestCertificate.h"

using namespace Engine;

namespace {

constexpr int MaxFrames = 2000;  // a bound on waiting, far above any real exchange

/// Greets, then answers each line it hears with "heard: <line>" until it hears "QUIT".
class LineServer {
public:
    // The listener is open before the thread starts, so a client may connect as soon as the
    // constructor returns and wait in the backlog until it is accepted.
    LineServer() {
        _listener = Loopback::Listen(_port, 4);
        _thread = std::thread([this] { Serve(); });
    }
    ~LineServer() {
        // The flag goes first, since the thread's loops look at it between waits of at most 20 ms;
        // the listener is closed after the join, when nobody polls it any more.
        _stopping = true;
        _thread.join();
        close(_listener);
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port); }

private:
    static bool Readable(int fd) {
        pollfd p{fd, POLLIN, 0};
        return poll(&p, 1, 20) > 0;
    }
    static void Say(int fd, const std::string& text) { send(fd, text.data(), text.size(), MSG_NOSIGNAL); }
    // Serves a single connection and then ends the thread; a later client would connect to the
    // backlog but get no greeting.
    void Serve() {
        while (!_stopping && !Readable(_listener)) {
        }
        if (_stopping) return;
        int connection = accept(_listener, nullptr, nullptr);
        Say(connection, ":server 001 welcome\r\n:server 002 in two");  // the second line arrives in parts
        Say(connection, " parts\r\n");
        std::string data;
        char buffer[256];
        while (!_stopping) {
            if (!Readable(connection)) continue;
            ssize_t n = recv(connection, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            data.append(buffer, size_t(n));
            size_t end;
            // One read may hold several lines or part of one. Complete lines are answered in
            // order, and the rest stays in data until more bytes come.
            while ((end = data.find("\r\n")) != std::string::npos) {
                std::string line = data.substr(0, end);
                data.erase(0, end + 2);
                // Returns without a reply, so the client sees the connection end right after its
                // QUIT.
                if (line == "QUIT") return void(close(connection));
                Say(connection, "heard: " + line + "\r\n");
            }
        }
        close(connection);
    }
    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _stopping = false;
    std::thread _thread;
};

// Shuts the world down before and after a test, so no state passes from one test to the next.
struct ChatSocketTest : ::testing::Test {
    void SetUp() override {
        World::Shutdown();
        World::Get().LoadSceneNow("Test");
    }
    void TearDown() override { World::Shutdown(); }

    /// Runs frames until the lines have come (or the socket is no longer open).
    static std::vector<std::string> Gather(ChatSocket& socket, size_t count) {
        std::vector<std::string> lines;
        for (int i = 0; i < MaxFrames && lines.size() < count; ++i) {
            WebRequests::WaitForActivity(10);
            World::Get().Frame();
            // Lines are taken before the state is checked, so those that came in the same frame as
            // a failure are still returned. Several may arrive in one frame, and the result can
            // then hold more than count.
            for (auto& line : socket.TakeLines()) lines.push_back(line);
            if (socket.GetState() == ChatSocket::State::Failed) break;
        }
        return lines;
    }
};

TEST_F(ChatSocketTest, LinesGoBothWaysInOrder) {
    LineServer server;
    ChatSocket socket(server.Url());
    socket.Open();
    socket.SendLine("NICK viewer");  // waits for the connection
    EXPECT_NE(socket.GetState(), ChatSocket::State::Failed) << socket.Error();
    // Three lines: the two of the greeting, the second joined from its parts, and the answer to
    // the line queued before the connection stood.
    auto lines = Gather(socket, 3);
    EXPECT_EQ(socket.GetState(), ChatSocket::State::Open) << socket.Error();
    EXPECT_EQ(lines, (std::vector<std::string>{":server 001 welcome", ":server 002 in two parts",
                                               "heard: NICK viewer"}));
    socket.SendLine("JOIN #channel");
    socket.SendLine("PRIVMSG #channel :!vote 3");
    EXPECT_EQ(Gather(socket, 2),
              (std::vector<std::string>{"heard: JOIN #channel", "heard: PRIVMSG #channel :!vote 3"}));
    socket.SendLine("QUIT");
    // The hang-up shows once frames have run, so the loop goes on until the state leaves Open.
    for (int i = 0; i < MaxFrames && socket.GetState() == ChatSocket::State::Open; ++i) {
        WebRequests::WaitForActivity(10);
        World::Get().Frame();
    }
    EXPECT_EQ(socket.GetState(), ChatSocket::State::Closed) << "the other side hung up";
}

TEST_F(ChatSocketTest, RefusedOrUnreachableHostsFail) {
    int closedPort;
    {
        // Finds a port with nobody behind it: the server takes a port, and the end of this scope
        // closes it again. The client socket is declared later and so is destroyed before the
        // server.
        LineServer gone;
        closedPort = std::stoi(gone.Url().substr(gone.Url().rfind(':') + 1));
        ChatSocket touch(gone.Url());  // lets the server's accept loop end
        touch.Open();
        Gather(touch, 1);
    }
    for (std::string url : {"http://chat.example.com:6667", "ftp://127.0.0.1:21", ""}) {
        ChatSocket socket(url);
        socket.Open();
        // No frame runs between Open and this check, so the refusal has to come from Open itself.
        EXPECT_EQ(socket.GetState(), ChatSocket::State::Failed) << "refused at once: " << url;
        EXPECT_FALSE(socket.Error().empty());
    }
    ChatSocket unreachable("http://127.0.0.1:" + std::to_string(closedPort));
    unreachable.Open();
    Gather(unreachable, 1);
    EXPECT_EQ(unreachable.GetState(), ChatSocket::State::Failed);
}

TEST_F(ChatSocketTest, TlsNeedsATrustedCertificate) {
    TestCertificate certificate;
    LoopbackServer server(
        [](const ReceivedRequest&) {
            return Reply{200, "hi"};
        },
        certificate.certificate, certificate.key);
    // The process id keeps test processes that run at the same time from sharing one file.
    auto caFile = std::filesystem::temp_directory_path() / ("chat-ca-" + std::to_string(getpid()) + ".pem");
    // The unnamed stream is closed at the end of this statement, so the certificate is fully on
    // disk before a socket needs it.
    std::ofstream(caFile) << certificate.Pem();
    for (bool trusted : {false, true}) {
        // Set before the socket is made, so that its handshake works with this choice. The server
        // stays the same in both rounds; the setting alone decides the outcome.
        Settings::Set("ca_file", {trusted ? caFile.string() : ""});
        ChatSocket socket(server.Url(""));
        socket.Open();
        // The socket sends lines ended by CRLF, so an HTTP request can be written line by line;
        // the server answers when it has seen the blank line that ends the head.
        socket.SendLine("GET /chat HTTP/1.1");
        socket.SendLine("Host: localhost");
        socket.SendLine("");
        auto lines = Gather(socket, 1);
        if (trusted) {
            ASSERT_FALSE(lines.empty()) << socket.Error();
            EXPECT_EQ(lines.front().substr(0, 12), "HTTP/1.1 200");
        } else {
            EXPECT_EQ(socket.GetState(), ChatSocket::State::Failed);
            EXPECT_TRUE(lines.empty());
        }
    }
    // The setting outlives this test, so it is changed back before the file it named is removed.
    Settings::Set("ca_file", {""});
    std::filesystem::remove(caFile);
}

}  // namespace
