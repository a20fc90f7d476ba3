/*
 * Tests the parsing of IRC lines and chat commands on their own, then the whole chat client
 * against a scripted server on loopback. The server plays the service: a test waits until it has
 * heard a certain line, then makes it say the next one. The client moves on when it is polled
 * after a world frame, which Until does in a loop. Connections are numbered from 1, and the tests
 * use those numbers to tell a reconnect from the login before it. After a client test the fixture
 * also checks that the token is not in the log.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ChatServer.h"
#include "engine/host/Log.h"
#include "engine/net/IrcMessage.h"
#include "engine/net/TwitchChatClient.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

using namespace Engine;

namespace {

constexpr int MaxFrames = 3000;  // a bound on waiting, far above any real exchange
const Secret Token("abcdefghij0123456789klmnopqrst");

TEST(IrcMessage, ReadsTagsSourceCommandAndParameters) {
    auto message = IrcMessage::Parse(
        "@badge-info=;display-name=Rook\\sthe\\:Bold;emotes=;user-id=42 :rook!rook@rook.tmi.twitch.tv "
        "PRIVMSG "
        "#streamer :!invade  mage hello");
    ASSERT_TRUE(message);
    // In a tag value, \s stands for a space and \: for a semicolon, which could not be written
    // plainly because it separates tags.
    EXPECT_EQ(message->Tag("display-name"), "Rook the;Bold");
    EXPECT_EQ(message->Tag("badge-info"), "");
    EXPECT_EQ(message->Tag("user-id"), "42");
    EXPECT_EQ(message->Nick(), "rook");
    EXPECT_EQ(message->command, "PRIVMSG");
    // The colon starts the last parameter, which runs to the end of the line and keeps its double
    // space.
    EXPECT_EQ(message->params, (std::vector<std::string>{"#streamer", "!invade  mage hello"}));

    auto ping = IrcMessage::Parse("PING :tmi.twitch.tv");
    ASSERT_TRUE(ping);
    EXPECT_EQ(ping->source, "");
    EXPECT_EQ(ping->Trailing(), "tmi.twitch.tv");
    auto numeric = IrcMessage::Parse(":tmi.twitch.tv 001 streamer :Welcome, GLHF!");
    ASSERT_TRUE(numeric);
    EXPECT_EQ(numeric->command, "001");
    EXPECT_EQ(numeric->params, (std::vector<std::string>{"streamer", "Welcome, GLHF!"}));
    // The doubled backslash becomes one, while the \n escape and the lone backslash at the end
    // leave nothing in the expected text.
    EXPECT_EQ(IrcMessage::UnescapeTag("a\\\\b\\nc\\"), "a\\bc");

    // Covers lines without a command, a tag without a key, a source without a name, a command with
    // a hyphen, and numbers of two or four digits where a numeric command has three.
    for (const char* malformed : {"", "   ", "@a=b", ":source", "@a=b :source", "12 x", "PRIV-MSG #a :b",
                                  "1234", "@=x PING :a", ": PING"})
        EXPECT_FALSE(IrcMessage::Parse(malformed)) << '"' << malformed << '"';
    // The length is given because a plain C string would end at the NUL and leave "PRIVMSG #a :b",
    // which is well formed. It counts 13 characters, the NUL and the "c".
    EXPECT_FALSE(IrcMessage::Parse(std::string_view("PRIVMSG #a :b\0c", 15)));
}

TEST(TwitchChatClient, ReadsCommandsFromChatText) {
    struct Case {
        const char* text;
        bool command;
        const char* word;
        std::vector<std::string> parameters;
    };
    // Parameters are split at single spaces, so "!vote  a" gives an empty one and then "a", and a
    // trailing space gives an empty last one. The word must follow the "!" directly and keeps its
    // case. The \x01 literal stands apart because the "AC" of ACTION would otherwise be read as
    // more hex digits.
    const Case cases[] = {
        {"!invade mage hello", true, "invade", {"mage", "hello"}},
        {"!i", true, "i", {}},
        {"!vote  a", true, "vote", {"", "a"}},
        {"!Invade", true, "Invade", {}},
        {"!a trailing ", true, "a", {"trailing", ""}},
        {"! invade", false, "", {}},
        {"!", false, "", {}},
        {"invade me", false, "", {}},
        {"\x01"
         "ACTION !invade\x01",
         false,
         "",
         {}},
    };
    for (const auto& c : cases) {
        ChatCommand command;
        EXPECT_EQ(TwitchChatClient::ReadCommand(c.text, command), c.command) << c.text;
        // When the text is no command, what is left in the output is not checked.
        if (!c.command) continue;
        EXPECT_EQ(command.word, c.word) << c.text;
        EXPECT_EQ(command.parameters, c.parameters) << c.text;
    }
}

// Gives a test a fresh world and gathers all log messages sent while it runs.
struct ChatClientTest : ::testing::Test {
    void SetUp() override {
        World::Shutdown();
        World::Get().LoadSceneNow("Test");
        _listener = Log::AddListener([this](const LogEntry& entry) { log += entry.message + "\n"; });
    }
    void TearDown() override {
        // Removed first, since the listener writes to a member of this fixture, which is about to
        // go away.
        Log::RemoveListener(_listener);
        EXPECT_EQ(log.find(Token.Reveal()), std::string::npos) << "the token reached the log";
        World::Shutdown();
    }

    // The last field turns TLS off, so the client talks plainly to the loopback server.
    ChatEndpoint Local(const ChatServer& server) const { return {"127.0.0.1", server.Port(), false}; }
    /// Frames (polling the client each) until the condition holds; false when it never did.
    bool Until(TwitchChatClient& client, const std::function<bool()>& condition, int limit = MaxFrames) {
        // The condition is tested before a frame runs and once more after the last one. With a
        // condition that is never true this simply runs limit frames, which tests use to show that
        // nothing more happens.
        for (int i = 0; i < limit; ++i) {
            if (condition()) return true;
            WebRequests::WaitForActivity(2);
            World::Get().Frame();
            client.Poll();
        }
        return condition();
    }
    // Connection 0 matches a line from any connection.
    static bool HeardLine(ChatServer& server, const std::string& line, int connection = 0) {
        for (auto& [number, heard] : server.Heard())
            if (heard == line && (connection == 0 || number == connection)) return true;
        return false;
    }
    /// Connects and answers the login as the service does; the client has joined afterwards.
    void Join(TwitchChatClient& client, ChatServer& server, int connection,
              const std::string& channel = "streamer") {
        // Waits for the line on this very connection, because what the server says goes to
        // whichever connection is open. A failed ASSERT leaves this helper but not the test that
        // called it.
        ASSERT_TRUE(Until(client, [&] { return HeardLine(server, "NICK " + channel, connection); }));
        server.Say(":tmi.twitch.tv 001 " + channel + " :Welcome, GLHF!\r\n");
        ASSERT_TRUE(Until(client, [&] { return HeardLine(server, "JOIN #" + channel, connection); }));
        // The service confirms a join by sending the user's own JOIN back, and the client counts
        // as joined after that.
        server.Say(":" + channel + "!" + channel + "@" + channel + ".tmi.twitch.tv JOIN #" + channel +
                   "\r\n");
        ASSERT_TRUE(Until(client, [&] { return client.GetStatus() == TwitchChatClient::Status::Joined; }));
    }

    std::string log;
    int _listener = 0;
};

TEST_F(ChatClientTest, LogsInAnswersPingsAndDeliversCommandsInOrder) {
    ChatServer server;
    TwitchChatClient client(Local(server));
    std::vector<ChatCommand> commands;
    client.CommandReceived().Add([&](const ChatCommand& c) { commands.push_back(c); });
    // The token is passed with its "oauth:" prefix here and without it in other tests; the PASS
    // line checked below must carry the prefix once.
    ASSERT_TRUE(client.ConnectChat("Streamer", Secret("oauth:" + Token.Reveal())));
    Join(client, server, 1);
    auto heard = server.Heard();
    // PASS and NICK are the third and fourth lines, so a shorter list must stop the test before it
    // is indexed.
    ASSERT_GE(heard.size(), 4u);
    EXPECT_EQ(heard[2].second, "PASS oauth:" + Token.Reveal()) << "the token goes once, in its IRC form";
    EXPECT_EQ(heard[3].second, "NICK streamer") << "the login is lower-cased";

    server.Say("PING :tmi.twitch.tv\r\n");
    server.Say(
        "@display-name=Rook;user-id=1 :rook!rook@rook.tmi.twitch.tv PRIVMSG #streamer :!invade mage hel");
    // The PONG shows that the PING was handled, while the command sent behind it still lacks its
    // end.
    ASSERT_TRUE(Until(client, [&] { return HeardLine(server, "PONG :tmi.twitch.tv"); }));
    EXPECT_TRUE(commands.empty()) << "half a line waits for its end";
    // "lo" completes the earlier "hel", so the command arrives once with "hello" as its second
    // parameter. The line after it has no "!" and yields no command.
    server.Say("lo\r\n:wren!wren@wren PRIVMSG #streamer :just chatting\r\n");
    server.Say("@bad :\r\n:PRIVMSG\r\n");                      // malformed: skipped
    server.Say(":elsewhere!e@e PRIVMSG #another :!vote\r\n");  // another channel
    // The sender is expected in lower case although the line says "Wren". This command also marks
    // the end: once it is here, the lines before it have been dealt with.
    server.Say(":Wren!wren@wren PRIVMSG #streamer :!v\r\n");
    ASSERT_TRUE(Until(client, [&] { return commands.size() >= 2; }));
    EXPECT_EQ(commands[0].word, "invade");
    EXPECT_EQ(commands[0].parameters, (std::vector<std::string>{"mage", "hello"}));
    EXPECT_EQ(commands[0].sender, "rook");
    EXPECT_EQ(commands[1].word, "v");
    EXPECT_EQ(commands[1].sender, "wren");
    // Thirty more frames leave time for a stray command to turn up before the count is checked.
    Until(
        client, [] { return false; }, 30);
    EXPECT_EQ(commands.size(), 2u);
    EXPECT_EQ(client.Attempts(), 1);
}

TEST_F(ChatClientTest, ReconnectsAtOnceWhenAskedAndWithGrowingPausesWhenDropped) {
    ChatServer server;
    TwitchChatClient client(Local(server));
    int delivered = 0;
    client.CommandReceived().Add([&](const ChatCommand&) { ++delivered; });
    ASSERT_TRUE(client.ConnectChat("streamer", Token));
    Join(client, server, 1);

    server.Say(":tmi.twitch.tv RECONNECT\r\n");
    ASSERT_TRUE(Until(client, [&] { return client.Attempts() == 2; }));
    // A retry time that is not in the future means no pause was put in front of the second
    // attempt.
    EXPECT_LE(client.RetryAt(), Time::UnscaledNow()) << "a RECONNECT is followed at once";
    Join(client, server, 2);

    // Dropped twice without getting in again: the pause doubles.
    server.HangUp();
    ASSERT_TRUE(Until(client, [&] { return client.GetStatus() == TwitchChatClient::Status::Waiting; }));
    // The tolerance allows for the time that passes between setting the retry and reading the
    // clock here.
    EXPECT_NEAR(client.RetryAt() - Time::UnscaledNow(), TwitchChatClient::FirstRetrySeconds, 0.05);
    // The third connection logs in but gets no welcome, so its drop counts as a second failure in
    // a row. Waiting for its NICK also makes sure that the hang-up hits this connection.
    ASSERT_TRUE(Until(client, [&] { return HeardLine(server, "NICK streamer", 3); }));
    server.HangUp();
    ASSERT_TRUE(Until(client, [&] { return client.GetStatus() == TwitchChatClient::Status::Waiting; }));
    EXPECT_NEAR(client.RetryAt() - Time::UnscaledNow(), 2 * TwitchChatClient::FirstRetrySeconds, 0.05);
    Join(client, server, 4);
    // The four attempts are the first login, the one after RECONNECT and one after either drop.
    EXPECT_EQ(client.Attempts(), 4);

    // Once in again, commands flow and the next drop starts from the first pause.
    server.Say(":rook!rook@rook PRIVMSG #streamer :!vote\r\n");
    ASSERT_TRUE(Until(client, [&] { return delivered == 1; }));
    server.HangUp();
    ASSERT_TRUE(Until(client, [&] { return client.GetStatus() == TwitchChatClient::Status::Waiting; }));
    // Having joined on the fourth connection, the client is back at the first pause and does not
    // go on to four times its length.
    EXPECT_NEAR(client.RetryAt() - Time::UnscaledNow(), TwitchChatClient::FirstRetrySeconds, 0.05);
}

TEST_F(ChatClientTest, ASilentServiceIsGivenUpAndTriedAgain) {
    ChatServer server;
    TwitchChatClient client(Local(server));
    ASSERT_TRUE(client.ConnectChat("streamer", Token));
    ASSERT_TRUE(Until(client, [&] { return HeardLine(server, "NICK streamer", 1); }));
    double opened = Time::UnscaledNow();
    // The limit reckons 60 frames to a second and adds one second to the login time, so a
    // LoginSeconds of 10 would give 660 frames.
    ASSERT_TRUE(Until(
        client, [&] { return client.GetStatus() == TwitchChatClient::Status::Waiting; },
        int((TwitchChatClient::LoginSeconds + 1) * 60)));
    // The time was noted after NICK had been heard, a little later than the client began to count,
    // hence the small allowance.
    EXPECT_GE(Time::UnscaledNow() - opened, TwitchChatClient::LoginSeconds - 0.1);
    ASSERT_TRUE(Until(client, [&] { return HeardLine(server, "NICK streamer", 2); }));
}

TEST_F(ChatClientTest, ARefusedLoginIsNotTriedAgain) {
    // The service can refuse a login with a NOTICE or with an ERROR line; both must end the
    // attempts. The server and client are made anew for either one, so the connection count starts
    // from zero.
    for (const char* refusal : {":tmi.twitch.tv NOTICE * :Login authentication failed\r\n",
                                "ERROR :Access denied: Bad password?\r\n"}) {
        ChatServer server;
        TwitchChatClient client(Local(server));
        ASSERT_TRUE(client.ConnectChat("streamer", Token));
        ASSERT_TRUE(Until(client, [&] { return HeardLine(server, "NICK streamer"); }));
        server.Say(refusal);
        ASSERT_TRUE(Until(client, [&] { return client.GetStatus() == TwitchChatClient::Status::Refused; }))
            << refusal;
        // Runs for about five times the first pause, long enough for a retry to show up if one had
        // been planned.
        Until(
            client, [] { return false; }, int(5 * TwitchChatClient::FirstRetrySeconds * 60));
        EXPECT_EQ(server.Connections(), 1) << refusal;
        EXPECT_EQ(client.GetStatus(), TwitchChatClient::Status::Refused);
    }
}

TEST_F(ChatClientTest, UnusableLoginsAndPlainRoutesAwayFromThisMachineSendNothing) {
    ChatServer server;
    struct Case {
        ChatEndpoint endpoint;
        std::string login;
        std::string token;
    };
    // A line break in the login or token would start an IRC line of its own, and a space would
    // split the login. The NUL case gives its length so that the text does not end at "abc". The
    // last two are plain connections to other hosts, where the token would travel unencrypted.
    const Case cases[] = {
        {Local(server), "streamer\r\nPRIVMSG #x :hi", Token.Reveal()},
        {Local(server), "stream er", Token.Reveal()},
        {Local(server), "", Token.Reveal()},
        {Local(server), "streamer", Token.Reveal() + "\nJOIN #x"},
        {Local(server), "streamer", std::string("abc\0def", 7)},
        {Local(server), "streamer", "oauth:"},
        {Local(server), "streamer", ""},
        {{"irc.chat.example.net", 6667, false}, "streamer", Token.Reveal()},
        {{"10.0.0.1", server.Port(), false}, "streamer", Token.Reveal()},
    };
    for (const auto& c : cases) {
        TwitchChatClient client(c.endpoint);
        EXPECT_FALSE(client.ConnectChat(c.login, Secret(c.token))) << c.login << " " << c.endpoint.host;
        EXPECT_EQ(client.GetStatus(), TwitchChatClient::Status::Refused);
        // Zero attempts means the refusal came before any connection was tried.
        EXPECT_EQ(client.Attempts(), 0);
        Until(
            client, [] { return false; }, 10);
    }
    // Checked once for all cases, since they share one server, after ten frames of each client in
    // which a late connection could have come in.
    EXPECT_EQ(server.Connections(), 0);
    // With TLS on, the same kind of remote host yields an https address.
    EXPECT_EQ(ChatEndpoint({"irc.chat.example.net", 6697, true}).Url(), "https://irc.chat.example.net:6697");
}

TEST_F(ChatClientTest, AFloodIsWorkedOffABoundedNumberOfLinesAFrame) {
    ChatServer server;
    TwitchChatClient client(Local(server));
    size_t delivered = 0, mostInOneFrame = 0, thisFrame = 0;
    // Counts twice: over the whole test and for the current frame alone.
    client.CommandReceived().Add([&](const ChatCommand&) { ++delivered, ++thisFrame; });
    ASSERT_TRUE(client.ConnectChat("streamer", Token));
    Join(client, server, 1);
    constexpr int FloodLines = 10000;
    std::string flood;
    for (int i = 0; i < FloodLines; ++i)
        flood += fmt::format("@id={0} :viewer{0}!v@v PRIVMSG #streamer :!vote {0}\r\n", i);
    // The PING stands behind the flood, so its PONG shows that the client has worked through to
    // the end.
    server.Say(flood + "PING :after\r\n");
    ASSERT_TRUE(Until(client, [&] {
        // Until calls this before each frame, so thisFrame holds what the last poll delivered; it
        // is folded into the maximum and then reset.
        mostInOneFrame = std::max(mostInOneFrame, thisFrame);
        thisFrame = 0;
        return delivered == FloodLines && HeardLine(server, "PONG :after");
    }));
    EXPECT_LE(mostInOneFrame, TwitchChatClient::CommandsPerFrame);
    EXPECT_EQ(client.GetStatus(), TwitchChatClient::Status::Joined);
    // Still the first attempt: the backlog did not cost the client its connection.
    EXPECT_EQ(client.Attempts(), 1);
}

}  // namespace
