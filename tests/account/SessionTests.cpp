/*
 * Follows a session from sign-in to sign-out or deletion and checks what is left at each step in
 * the client object, the settings and the stored preferences. Held replies fix the order of
 * events: a call is started, the state is changed while its answer is outstanding, and Release
 * then lets the answer land. Callbacks run while RunUntil drives the program, so values they set
 * are read only after that wait. The last tests search the log for secrets and sign in over TLS.
 */
#include <fstream>

#include "AccountFixture.h"
#include "engine/host/Credentials.h"
#include "foundation/LogCapture.h"
#include "support/Lines.h"
#include "support/TestCertificate.h"

using namespace Engine;
using Kestrane::ErrorResponse;
using Kestrane::VelkariApi;

namespace {

// Both ways in must behave alike: a good reply gives only "done", while a failure gives "fail" and
// then "done". A caller can thus hang its cleanup on "done" alone. A token made only of blanks
// counts as no token.
TEST_F(AccountTest, SignInAndSignUpReportEveryOutcomeAndFinishTheWait) {
    struct Case {
        const char* name;
        Reply reply;
        // Sends the attempt to a port where nobody listens, so no reply is involved.
        bool refused = false;
        // Whether the attempt ends with an open session.
        bool opens = false;
    } cases[] = {
        {"accepted", {200, SessionReply()}, false, true},
        {"server error", {500, R"({"message":"no such user"})"}},
        {"refused", {}, true},
        {"cut reply", {.status = 200, .body = SessionReply(), .cut = true}},
        {"garbage", {.garbage = true}},
        {"reply without token", {200, R"({"user":{"_id":"u1"},"token":" "})"}},
        {"reply that is no JSON", {200, "<html>busy</html>"}},
    };
    for (bool signup : {false, true}) {
        for (auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (signup ? " (sign-up)" : " (sign-in)"));
            // The settings outlive the API object, so a session opened by the previous case would
            // otherwise still show here.
            Settings()._user.reset();
            Settings()._isLoggedIn = false;
            Engine::Settings::Set("account_server_url",
                                  {c.refused ? LoopbackServer::Refusing() : server.Url()});
            Script([&](const ReceivedRequest&) { return c.reply; });
            auto& api = NewApi();
            std::vector<std::string> events;
            ErrorResponse error;
            auto onDone = [&] { events.push_back("done"); };
            auto onFail = [&](const ErrorResponse& e) {
                events.push_back("fail");
                error = e;
            };
            if (signup)
                api.StartSignup("mira", "m@x.io", "pw", false, onDone, onFail);
            else
                api.StartLogin("mira", "pw", false, onDone, onFail);
            // Only a sign-in sets this state; a sign-up in progress doesn't show as logging in.
            EXPECT_EQ(api.IsLoggingIn(), !signup);
            // Waits for the last event, "done", so that an extra or misplaced "fail" shows up in
            // the comparison below.
            ASSERT_TRUE(RunUntil([&] { return !events.empty() && events.back() == "done"; }));
            EXPECT_FALSE(api.IsLoggingIn());
            EXPECT_EQ(api.IsLoggedIn(), c.opens);
            EXPECT_EQ(Settings()._isLoggedIn, c.opens);
            if (c.opens) {
                EXPECT_EQ(events, std::vector<std::string>({"done"}));
                EXPECT_EQ(api.Token(), Token);
                ASSERT_TRUE(Settings()._user.has_value());
                EXPECT_EQ(Settings()._user->_id, "u1");
            } else {
                EXPECT_EQ(events, std::vector<std::string>({"fail", "done"}));
                // Failures without an HTTP status, such as a refused connection or a blank token,
                // need a code too, because an empty one stands for success in completion reports.
                EXPECT_FALSE(error._code.empty());
                EXPECT_FALSE(Settings()._user.has_value());
                // The body is passed on as raw text; the "message" field inside it isn't picked
                // out.
                if (c.reply.status == 500) EXPECT_EQ(error._msg, c.reply.body);
            }
            // Destruction takes effect at the end of a frame, so one frame is run before the next
            // case makes its own object.
            World::Get().Destroy(api.GetObject());
            World::Get().Frame();
        }
    }
}

TEST_F(AccountTest, FailedSignInKeepsTheSessionAndRepliesAfterSignOutAreDropped) {
    auto& api = SignedIn();
    Script([](const ReceivedRequest&) { return Reply{401, "wrong password"}; });
    bool done = false;
    // A second sign-in while a session is open. Its failure must not touch the user or token
    // already there.
    api.StartLogin("mira", "Wrong", false, [&] { done = true; });
    ASSERT_TRUE(RunUntil([&] { return done; }));
    ASSERT_TRUE(api.IsLoggedIn());
    EXPECT_EQ(api.AccountData()->user._id, "u1");
    EXPECT_EQ(api.Token(), Token);

    // A sign-in still in flight when the player signs out opens nothing when it lands.
    Script([](const ReceivedRequest&) {
        // Holding the reply guarantees that it lands after the sign-out below. It carries another
        // user, so adopting it by mistake would show.
        return Reply{.status = 200, .body = SessionReply("u2"), .hold = true};
    });
    done = false;
    api.StartLogin("other", "pw", false, [&] { done = true; });
    api.StartLogout();
    server.Release();
    // The completion callback still runs for a dropped reply; otherwise a caller waiting for it
    // would hang.
    ASSERT_TRUE(RunUntil([&] { return done; }));
    EXPECT_FALSE(api.IsLoggedIn());
    EXPECT_FALSE(api.IsLoggingIn());
    EXPECT_FALSE(Settings()._isLoggedIn);
    EXPECT_FALSE(Settings()._user.has_value());
}

// Two calls write the user record when they are answered, the refresh and the wallet change. Both
// replies are held past the sign-out, and neither may bring the user back into the settings.
TEST_F(AccountTest, UserRecordThatLandsAfterSignOutChangesNothing) {
    auto& api = SignedIn();
    Script([](const ReceivedRequest& request) {
        return Reply{.status = 200, .body = R"({"_id":"u1","waxWallet":"late.wam"})", .hold = true};
    });
    auto refresh = api.RefreshUser();
    size_t before = SeenCount();
    api.PatchWaxWallet("late.wam");
    NextSeen(before);
    api.StartLogout();
    server.Release();
    Await(std::move(refresh));
    // The refresh was awaited above, but the wallet change returns nothing that is awaited here,
    // so the test waits until no request is left.
    RunUntil([&] { return WebRequests::InFlight() == 0; });
    EXPECT_FALSE(Settings()._user.has_value());
    EXPECT_FALSE(api.IsLoggedIn());
}

TEST_F(AccountTest, RememberMeKeepsTheNameBeforeSendingAndNeverThePlainPassword) {
    LogCapture log;
    // The held reply keeps the attempt open while the preferences are checked, which shows they
    // are written at the start and not on success.
    Script([](const ReceivedRequest&) { return Reply{.status = 500, .body = "down", .hold = true}; });
    auto& api = NewApi();
    bool done = false;
    api.StartLogin("mira", "pw-remembered", true, [&] { done = true; });
    EXPECT_EQ(Preferences::GetInt(VelkariApi::RememberMeKey), 1);
    EXPECT_EQ(Preferences::GetString(VelkariApi::UsernameKey), "mira");
    EXPECT_FALSE(Preferences::HasKey(VelkariApi::OldPasswordKey));
    int notKept = 0;
    // Adds 1 for each line that holds the text, so a repeated warning fails the test as well as a
    // missing one.
    for (auto& line : log.Lines()) notKept += line.find("not remembered") != std::string::npos;
    EXPECT_EQ(notKept, 1) << "without a keyring one line says the password is not kept";
    server.Release();
    ASSERT_TRUE(RunUntil([&] { return done; }));
    EXPECT_EQ(Preferences::GetString(VelkariApi::UsernameKey), "mira") << "a failed attempt keeps them";

    done = false;
    api.StartLogin("other", "pw", false, [&] { done = true; });
    ASSERT_TRUE(RunUntil([&] { return done; }));
    EXPECT_EQ(Preferences::GetString(VelkariApi::UsernameKey), "mira") << "remember-me off writes nothing";

    // Planted by hand, since signing in doesn't write this key; sign-out has to clear it along
    // with the other two.
    Preferences::SetString(VelkariApi::OldPasswordKey, "old");
    api.StartLogout();
    for (auto* key : {VelkariApi::RememberMeKey, VelkariApi::UsernameKey, VelkariApi::OldPasswordKey})
        EXPECT_FALSE(Preferences::HasKey(key)) << key;
    // After a reload the saved state is read from the preferences again, so the signed-out flag
    // must already have been stored there.
    Preferences::Reload();
    EXPECT_NE(Preferences::GetString(Saving::SaveManager::PreferenceKey).find(R"("_isLoggedIn":false)"),
              std::string::npos)
        << "signing out saves the local file";
}

// With remember-me set, making the object is enough to start a sign-in; no call to StartLogin
// appears here. The second case has the flag but no name or password, and still sends a request,
// with both as empty strings.
TEST_F(AccountTest, WakeSignsInWithTheOldPasswordAndDropsItsPlainCopy) {
    struct Case {
        const char* user;
        const char* oldPassword;
        bool accepted;
    } cases[] = {{"mira", "old-pw", true}, {nullptr, nullptr, false}};
    for (auto& c : cases) {
        Preferences::SetInt(VelkariApi::RememberMeKey, 1);
        if (c.user) Preferences::SetString(VelkariApi::UsernameKey, c.user);
        if (c.oldPassword) Preferences::SetString(VelkariApi::OldPasswordKey, c.oldPassword);
        Script([&](const ReceivedRequest&) {
            return c.accepted ? Reply{200, SessionReply()} : Reply{400, "no"};
        });
        size_t before = SeenCount();
        auto& api = NewApi();
        // True before any frame is run, so other code can see at once that a sign-in is under way.
        EXPECT_TRUE(api.IsLoggingIn());
        auto login = NextSeen(before);
        EXPECT_EQ(login.path, "/auth/login");
        EXPECT_EQ(login.body, std::string(R"({"userName":")") + (c.user ? c.user : "") + R"(","password":")" +
                                  (c.oldPassword ? c.oldPassword : "") + R"("})");
        ASSERT_TRUE(RunUntil([&] { return !api.IsLoggingIn(); }));
        EXPECT_EQ(api.IsLoggedIn(), c.accepted);
        EXPECT_EQ(Settings()._isLoggedIn, c.accepted);
        // The plain copy goes whether the server accepts or refuses, so it serves for one attempt
        // only.
        EXPECT_FALSE(Preferences::HasKey(VelkariApi::OldPasswordKey));
        // Clears the remembered name too. The second case sets none and relies on finding none.
        api.StartLogout();
    }
}

// The session ends locally when the call is made, not when the server agrees. The token must
// therefore be taken for the request before sign-out clears it, and a refused deletion leaves the
// player signed out all the same.
TEST_F(AccountTest, DeletionSignsOutAtOnceSendsTheOldTokenAndLogsAFailure) {
    auto& api = SignedIn();
    Preferences::SetInt(VelkariApi::RememberMeKey, 1);
    Script([](const ReceivedRequest&) { return Reply{500, "cannot delete"}; });
    LogCapture log;
    std::optional<ErrorResponse> failure;
    size_t before = SeenCount();
    api.DeleteUser({}, [&](const ErrorResponse& e) { failure = e; });
    // Checked straight after the call, with no frame or reply in between.
    EXPECT_FALSE(api.IsLoggedIn());
    EXPECT_FALSE(Settings()._isLoggedIn);
    EXPECT_FALSE(Preferences::HasKey(VelkariApi::RememberMeKey));
    auto request = NextSeen(before);
    EXPECT_EQ(request.method + " " + request.path, "GET /users/delete");
    EXPECT_EQ(request.Header("Authorization"), std::string("Bearer ") + Token);
    ASSERT_TRUE(RunUntil([&] { return failure.has_value(); }));
    EXPECT_EQ(failure->_msg, "cannot delete");
    EXPECT_TRUE(AnyLineHolds(log.Lines(), "DELETE USER ERROR!! "));

    before = SeenCount();
    api.DeleteUser();
    World::Get().Frame();
    EXPECT_EQ(SeenCount(), before) << "without a session nothing is sent";
}

TEST_F(AccountTest, NoLogLineShowsAPasswordTokenCodeOrRecoveryHash) {
    // In order: the password, session token, verification code, stored recovery hash, recovery
    // code and new password, as they are sent or returned below.
    const std::vector<std::string> secrets = {"Hunter-2-pass", "tok-SECRET-77", "918273",
                                              "rh-55aa",       "rc-HASH-991",   "NewPass-42"};
    Script([](const ReceivedRequest& request) {
        // The code is a bare number in the JSON here, so hiding only quoted values would miss it.
        if (request.path == "/auth/login")
            return Reply{200, R"({"user":{"_id":"u1","verificationCode":918273},"token":"tok-SECRET-77"})"};
        if (request.path == "/users/u2/following")
            return Reply{200, R"([{"_id":"u2","verificationCode":918273,"passwordRecoveryHash":"rh-55aa"}])"};
        if (request.path.starts_with("/users/u1/eth/"))
            return Reply{200, R"({"_id":"u1","passwordRecoveryHash":"rh-55aa"})"};
        // Other paths fail and echo the request's body and bearer header, so an error reply logged
        // as it stands would show both.
        return Reply{500, request.body + " Authorization: " + request.Header("Authorization")};
    });
    LogCapture log;
    auto& api = NewApi();
    bool done = false;
    api.StartLogin("mira", "Hunter-2-pass", true, [&] { done = true; });
    ASSERT_TRUE(RunUntil([&] { return done && api.IsLoggedIn(); }));
    Await(api.GetFollowing("u2"));
    Await(api.GetSave(GameId, 0));
    Await(api.PostSave(GameId, 0, "{}"));
    Await(VelkariApi::GetHighScores(GameId, "score", "1.0", "2023-9-5", "2023-9-6"));
    api.ForgotPasswordRecovery("m@x.io", "rc-HASH-991", "NewPass-42");
    api.PatchEthWallet("0xab");
    api.PostFeedback({});
    api.DeleteUser();
    // Nine calls are made: sign-in, following, read slot, write slot, leaderboard, recovery,
    // wallet, feedback and deletion. Waiting for the count as well as for quiet avoids stopping
    // before the last ones have been sent.
    RunUntil([&] { return WebRequests::InFlight() == 0 && SeenCount() >= 9; });
    RunUntil([&] { return WebRequests::InFlight() == 0; });
    // These three lines prove that the log was really written to; the search for secrets would
    // also pass on an empty log.
    EXPECT_TRUE(AnyLineHolds(log.Lines(), R"("_id":"u2")")) << "the list reply is logged";
    EXPECT_TRUE(AnyLineHolds(log.Lines(), "GET SAVE ERROR!! "));
    EXPECT_TRUE(AnyLineHolds(log.Lines(), "EthWallet Patch: "));
    for (auto& line : log.Lines())
        for (auto& secret : secrets) EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

}  // namespace

// The same server is tried twice, first without a CA file and then with its own certificate named
// as trusted. The first attempt must end through the failure callback and the second must open a
// session.
TEST_F(AccountTest, SignInOverTlsTrustsOnlyAKnownCertificate) {
    TestCertificate certificate;
    LoopbackServer secure(
        [](const ReceivedRequest&) {
            return Reply{200, SessionReply()};
        },
        certificate.certificate, certificate.key);
    auto caFile = data / "server-ca.pem";
    std::filesystem::create_directories(data);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a client reads it.
    std::ofstream(caFile) << certificate.Pem();
    Engine::Settings::Set("account_server_url", {secure.Url()});
    for (bool trusted : {false, true}) {
        SCOPED_TRACE(trusted ? "trusted" : "unknown certificate");
        Engine::Settings::Set("ca_file", {trusted ? caFile.string() : ""});
        auto& api = NewApi();
        std::optional<Kestrane::ErrorResponse> failure;
        bool ended = false;
        api.StartLogin(
            "mira", "pw", false, [&] { ended = true; },
            [&](const Kestrane::ErrorResponse& error) { failure = error; });
        ASSERT_TRUE(RunUntil([&] { return ended; }));
        EXPECT_EQ(api.IsLoggedIn(), trusted);
        EXPECT_EQ(failure.has_value(), !trusted);
    }
    // Two attempts but one request: the first ends in the handshake, before the name and password
    // are sent.
    EXPECT_EQ(secure.Received().size(), 1u) << "nothing reaches a server whose certificate is refused";
    // Put back so that the setting doesn't carry over into later tests.
    Engine::Settings::Set("ca_file", {""});
}
