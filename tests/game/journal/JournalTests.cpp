/*
 * Sends the journal's fetch and post calls to a loopback HTTP server and checks what travels over
 * the wire and what ends up on a tablet object. A request test picks the server's next reply with
 * Answer, starts a call, then uses Settle to step world frames until the callbacks have run. That
 * reply is shared between the test and the server's handler, so both sides take the same mutex.
 * One test sends no request and moves bodies through a tablet's trigger area instead. The last one
 * goes through the RunLinks slots rather than calling JournalManager directly.
 */
#include <gtest/gtest.h>

#include <optional>

#include "SourceDir.h"
#include "engine/EngineTypes.h"
#include "engine/data/Content.h"
#include "engine/host/Settings.h"
#include "engine/net/WebRequest.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/text/WorldText.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/tasks/Task.h"
#include "foundation/LogCapture.h"
#include "game/avatar/Player.h"
#include "game/journal/InfoTablets.h"
#include "game/journal/JournalManager.h"
#include "game/journal/JournalTypes.h"
#include "support/Lines.h"
#include "support/LoopbackServer.h"
#include "support/NetworkFrames.h"

using namespace Morvanthel;

namespace {

bool Logged(const LogCapture& log, std::string_view part) { return AnyLineHolds(log.Lines(), part); }

struct JournalTest : ::testing::Test, NetworkFrames {
    Reply reply{200, "{}"};
    std::mutex replyMutex;
    // The handler uses reply and replyMutex, so both are declared above the server: members are
    // destroyed in reverse order, which keeps the two alive for as long as the server exists.
    LoopbackServer server{[this](const ReceivedRequest&) {
        std::lock_guard lock(replyMutex);
        return reply;
    }};

    void SetUp() override {
        Engine::RegisterEngineTypes();
        RegisterJournalTypes();
        Engine::Content::SetRoot(MORVANTHEL_SOURCE_DIR "/tests/game/journal/fixtures");
        Engine::World::Shutdown();
        Engine::World::Get().LoadSceneNow("Test");
        // The address is known only once the server has been constructed, so it goes into the
        // settings at run time, before a test can start a request.
        Engine::Settings::Set("account_server_url", {server.Url()});
    }
    void TearDown() override {
        server.Release();
        Engine::World::Shutdown();
        Engine::Tasks::Clear();
    }
    void Answer(::Reply next) {
        // Pairs with the lock in the server's handler, so a request sees either the old reply or
        // the new one, not a half-moved mixture.
        std::lock_guard lock(replyMutex);
        reply = std::move(next);
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::World::Get().Frame();
    }
    /// Frames until every request is answered and its task has finished.
    static void Settle() {
        // InFlight counts requests only, so the two frames after it let the waiting tasks resume
        // and run their callbacks.
        RunUntil([] { return Engine::WebRequests::InFlight() == 0; });
        Engine::World::Get().Frame();
        Engine::World::Get().Frame();
    }
};

// The tablet starts at z 9 and the stored messages expect z 0, so placing it replaces the whole
// position and not just x and y. In the flood case each line-break character turns into one space:
// "\n" gives one and "\r\n" gives two. In the cut case 400 letters shrink to 338 plus three dots.
TEST_F(JournalTest, FetchPlacesTheTabletOrLeavesItAsDesigned) {
    struct Case {
        const char* name;
        Reply reply;
        std::string text;
        glm::vec3 position;
        const char* logged;
    } cases[] = {
        {"stored message",
         {200, R"({"title":"A","message":"B","posX":3,"posY":-2})"},
         "A\nB",
         {3, -2, 0},
         nullptr},
        {"markup stays literal",
         {200, R"({"title":"<b>x</b>","message":"m","posX":0,"posY":1})"},
         "<b>x</b>\nm",
         {0, 1, 0},
         nullptr},
        {"a flood of lines stays on the page",
         {200, R"({"title":"T","message":"a\nb\r\nc","posX":1,"posY":1})"},
         "T\na b  c",
         {1, 1, 0},
         nullptr},
        {"an endless message is cut",
         {200, R"({"title":"T","message":")" + std::string(400, 'x') + R"(","posX":1,"posY":1})"},
         "T\n" + std::string(338, 'x') + "...",
         {1, 1, 0},
         nullptr},
        {"no message kept", {200, "null"}, "designer", {7, 8, 9}, nullptr},
        {"server error", {500, "broken"}, "designer", {7, 8, 9}, " and this broken"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Answer(c.reply);
        // The server keeps its requests from one case to the next, so the test compares against
        // this count to prove that the case sent exactly one.
        size_t before = server.Received().size();
        Engine::Object& object = Engine::Content::Instantiate("tablet", nullptr, glm::vec3(7, 8, 9));
        auto& tablet = *object.GetComponent<InfoTablets>();
        auto& label = *object.Find("Label")->GetComponent<Engine::WorldText>();
        ASSERT_EQ(label.Text(), "designer");
        LogCapture log;
        int calls = 0;
        JournalManager::GetJournalMessage([&](const std::string& text, glm::vec2 at) {
            ++calls;
            tablet.SetText(text, at);
        });
        Settle();
        // "designer" is the text the template starts with, so a case that expects it also expects
        // that the callback was not called.
        EXPECT_EQ(calls, c.text == "designer" ? 0 : 1);
        EXPECT_EQ(label.Text(), c.text);
        // Checked for the failed fetches too, where SetText has not run, so the label must be
        // literal without its help.
        EXPECT_TRUE(label.Literal());
        EXPECT_EQ(object.Position(), c.position);
        // A null here leaves the log unchecked; it does not claim that the case logs nothing.
        if (c.logged) {
            EXPECT_TRUE(Logged(log, std::string(JournalManager::FetchErrorLabel)));
            EXPECT_TRUE(Logged(log, c.logged));
        }
        auto seen = server.Received();
        ASSERT_EQ(seen.size(), before + 1);
        EXPECT_EQ(seen.back().method + " " + seen.back().path, "GET /morvanthel/journalMessage");
        EXPECT_EQ(seen.back().Header("Authorization"), "<absent>");
        Engine::Destroy(object);
    }
}

TEST_F(JournalTest, TheAvatarStandingOnTheTabletOpensItsBox) {
    // The layer names come from the shipped content and the tablet from the fixtures, so the root
    // is switched for the layer load and then set back before Instantiate.
    Engine::Content::SetRoot(MORVANTHEL_SOURCE_DIR "/content");
    Engine::Layers::LoadFromContent();
    Engine::Content::SetRoot(MORVANTHEL_SOURCE_DIR "/tests/game/journal/fixtures");
    Engine::Physics2D::SetGravity({0, 0});
    Engine::Object& tablet = Engine::Content::Instantiate("tablet");
    tablet.SetLayer(Engine::Layers::NameToLayer("Trigger"));
    auto& area = tablet.AddComponent<Engine::BoxCollider2D>();
    area.SetIsTrigger(true);
    area.SetSize({2, 2});
    Engine::Object& box = *tablet.Find("Box");
    // Both walkers are built alike except for the Player component, so a difference in the box's
    // reaction can only come from that. They start at x 10, well outside the area, which reaches
    // one unit from the tablet's centre.
    auto walker = [](const char* name, bool avatar) -> Engine::Object& {
        Engine::Object& object = Engine::World::Get().CreateObject(name);
        object.SetLayer(Engine::Layers::NameToLayer("Player"));
        object.SetPosition({10, 0, 0});
        if (avatar) object.AddComponent<Player>();
        object.AddComponent<Engine::Rigidbody2D>().SetBodyType(Engine::BodyType2D::Kinematic);
        object.AddComponent<Engine::CircleCollider2D>().SetIsTrigger(true);
        return object;
    };
    Engine::Object& stranger = walker("Stranger", false);
    Engine::Object& avatar = walker("Avatar", true);
    Frames(2);
    // The stranger stays on the tablet for the rest of the test, so the last check also shows that
    // its presence does not keep the box open once the avatar leaves.
    stranger.SetPosition({0, 0, 0});
    Frames(2);
    EXPECT_FALSE(box.ActiveSelf()) << "only the avatar opens the box";
    avatar.SetPosition({0, 0, 0});
    Frames(2);
    EXPECT_TRUE(box.ActiveSelf());
    avatar.SetPosition({10, 0, 0});
    Frames(2);
    EXPECT_FALSE(box.ActiveSelf());
}

TEST_F(JournalTest, PostSendsTheFourKeysWithoutBearerAndReportsFailure) {
    struct Case {
        const char* name;
        Reply reply;
        bool failed;
    } cases[] = {
        {"accepted", {201, R"({"message":"ok"})"}, false},
        {"refused", {400, "too long"}, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Answer(c.reply);
        size_t before = server.Received().size();
        LogCapture log;
        // Stays empty unless the error callback runs, so has_value tells a refused post from an
        // accepted one.
        std::optional<Kestrane::ErrorResponse> failure;
        JournalManager::SendJournalMessage("Brelka-Ossan", "Mind the \"wolves\"", 12.5f, -3.f,
                                           [&](const Kestrane::ErrorResponse& error) { failure = error; });
        // Checked before Settle, so the line has to be logged during the call itself and not when
        // the answer arrives.
        EXPECT_TRUE(Logged(log, JournalManager::SendLine));
        Settle();
        auto seen = server.Received();
        ASSERT_EQ(seen.size(), before + 1);
        const ReceivedRequest& request = seen.back();
        EXPECT_EQ(request.method + " " + request.path, "POST /morvanthel/journalMessage");
        // The whole body is compared as text, which pins the key order, the escaped quotes and the
        // number format: 12.5f stays 12.5 and -3.f is written as -3.
        EXPECT_EQ(request.body,
                  R"({"title":"Brelka-Ossan","message":"Mind the \"wolves\"","posX":12.5,"posY":-3})");
        EXPECT_EQ(request.Header("Authorization"), "<absent>");
        EXPECT_EQ(request.Header("Content-Type"), "application/json");
        ASSERT_EQ(failure.has_value(), c.failed);
        if (failure) {
            EXPECT_FALSE(failure->_code.empty());
            EXPECT_EQ(failure->_msg, "too long");
        }
    }
}

TEST_F(JournalTest, TheRunLinksReachTheServer) {
    // Fills the RunLinks slots that are called below; without it they would have no journal
    // function behind them.
    JournalManager::ConnectRun();
    Answer({200, R"({"title":"T","message":"M","posX":1,"posY":2})"});
    std::string shown;
    glm::vec2 where{0, 0};
    RunLinks::GetJournalMessage([&](std::string text, glm::vec2 position) {
        shown = std::move(text);
        where = position;
    });
    // The callback writes to locals by reference, so it has to finish here, before they are read.
    Settle();
    EXPECT_EQ(shown, "T\nM");
    EXPECT_EQ(where, glm::vec2(1, 2));
    RunLinks::SendJournalMessage("Brelka-A", "words", 11, 0);
    Settle();
    EXPECT_EQ(server.Received().back().body, R"({"title":"Brelka-A","message":"words","posX":11,"posY":0})");
    // The slots outlive the test, so they are emptied to keep later tests from reaching the
    // journal through them.
    RunLinks::GetJournalMessage = nullptr;
    RunLinks::SendJournalMessage = nullptr;
}

}  // namespace
