/*
 * Checks a chat client from single lines up to a whole session: parsing, choice of endpoint, and a
 * login against the fixture's server. In the login test each round waits for network activity and
 * steps a frame, until the sent lines reach the server or a parsed message can be read. The last
 * test turns such a message into a command run on a vote.
 */
#include "AudienceFixture.h"

#include "engine/net/WebRequest.h"
#include "game/audience/TwitchChat.h"
#include "game/audience/Vote.h"

namespace {

using namespace AudienceTesting;

TEST(TwitchChat, ReadsASenderAndTheLowerCasedTextOfChatLinesOnly) {
    struct Case {
        const char* line;
        bool chat;
        const char* user;
        const char* message;
    };
    // The name stands between the leading colon and the '!' and must not be empty. The text starts
    // after the channel's colon, so a later colon belongs to it: wren's line gives "time: now".
    const Case cases[] = {
        {":rook!rook@rook.tmi.twitch.tv PRIVMSG #streamer :!Invade MAGE hello", true, "rook",
         "!invade mage hello"},
        {":wren!w@w PRIVMSG #streamer :time: now", true, "wren", "time: now"},
        {":tmi.twitch.tv 001 streamer :Welcome", false, "", ""},
        {"PING :tmi.twitch.tv", false, "", ""},
        {"PRIVMSG #streamer :no sender", false, "", ""},
        {":nobang PRIVMSG #streamer :text", false, "", ""},
        {":!x@x PRIVMSG #streamer :empty name", false, "", ""},
        {":rook!rook@rook PRIVMSG #streamer", false, "", ""},
    };
    for (const auto& c : cases) {
        auto chat = TwitchChat::ReadLine(c.line);
        ASSERT_EQ(chat.has_value(), c.chat) << c.line;
        if (!chat) continue;
        EXPECT_EQ(chat->user, c.user);
        EXPECT_EQ(chat->message, c.message);
    }
}

TEST(TwitchChat, TheTokenGoesOverTlsOnTheSecurePortUnlessTheHostIsThisMachine) {
    Engine::Settings::Set("twitch_chat_host", {"irc.chat.twitch.tv"});
    Engine::Settings::Set("twitch_chat_port", {"6667"});
    Engine::Settings::Set("twitch_chat_tls", {"false"});
    // For the remote host both the port 6667 and the false TLS setting are overruled. The loopback
    // address keeps its port, and the setting decides the scheme.
    EXPECT_EQ(TwitchChat::ChooseEndpoint().Url(), "https://irc.chat.twitch.tv:6697");
    Engine::Settings::Set("twitch_chat_host", {"127.0.0.1"});
    EXPECT_EQ(TwitchChat::ChooseEndpoint().Url(), "http://127.0.0.1:6667");
    Engine::Settings::Set("twitch_chat_tls", {""});
    EXPECT_EQ(TwitchChat::ChooseEndpoint().Url(), "https://127.0.0.1:6667");
}

TEST_F(AudienceTest, TheOldClientLogsInOnceAndRefusesUnusableNames) {
    Engine::Settings::Set("twitch_legacy_login", {"streamer"});
    Engine::Settings::Set("twitch_legacy_password", {"oauth:" + Token});
    GameManager& game = *GameManager::Instance();
    game.UseTwitch = true;
    auto& object = Engine::World::Get().CreateObject("Old Chat");
    auto& chat = object.AddComponent<TwitchChat>();
    // IRC ends a command at a line break and parts its words at spaces, so either one inside a
    // channel name would change the JOIN line.
    for (const char* channel : {"stream\r\nPRIVMSG #x :hi", "two words", ""}) {
        game.TwitchChannel = channel;
        EXPECT_FALSE(chat.Connect()) << channel;
        EXPECT_FALSE(chat.IsConnected());
    }
    Frames(5);
    EXPECT_EQ(server.Connections(), 0);

    game.TwitchChannel = "streamer";
    ASSERT_TRUE(chat.Connect());
    auto lines = [&] {
        std::vector<std::string> heard;
        for (auto& [n, line] : server.Heard()) heard.push_back(line);
        return heard;
    };
    for (int i = 0; i < 600 && lines().size() < 4; ++i) {
        Engine::WebRequests::WaitForActivity(2);
        Frames(1);
    }
    // The whole list is compared, so the order counts and a repeated login line would fail. IRC
    // wants PASS before NICK and USER.
    EXPECT_EQ(lines(), (std::vector<std::string>{"PASS oauth:" + Token, "NICK streamer",
                                                 "USER streamer 8 *:streamer", "JOIN #streamer"}));
    // Two lines arrive in one piece and have to be split at the line break; one of them yields a
    // message.
    server.Say(":rook!rook@rook PRIVMSG #streamer :!Vote NOW\r\n:server NOTICE * :hello\r\n");
    std::optional<ChatMessage> message;
    for (int i = 0; i < 600 && !message; ++i) {
        Engine::WebRequests::WaitForActivity(2);
        Frames(1);
        message = chat.ReadChat();
    }
    ASSERT_TRUE(message);
    EXPECT_EQ(message->user, "rook");
    EXPECT_EQ(message->message, "!vote now");
    Frames(5);
    EXPECT_FALSE(chat.ReadChat()) << "the notice is no chat message";
}

TEST_F(AudienceTest, AnOldChatCommandRunsItsGameCommandWithTheWordsAfterTheFirst) {
    StartRun(true);
    Vote* vote = manager->GetComponent<Vote>();
    ASSERT_NE(vote, nullptr);
    // Arguments are split at runs of whitespace, so the two spaces give no empty argument and the
    // tab parts words as a space does.
    ChatCommand command(ChatMessage{"rook", "!vote  now\tplease"}, *vote, 12.5);
    EXPECT_EQ(command.username, "rook");
    EXPECT_EQ(command.timestamp, 12.5);
    EXPECT_EQ(command.arguments, (std::vector<std::string>{"now", "please"}));
    EXPECT_TRUE(command.Execute(*manager));
    EXPECT_FALSE(command.Execute(*manager)) << "the same voter twice in one ballot";
    EXPECT_EQ(vote->Voters(), (std::vector<std::string>{"rook"}));
}

}  // namespace
