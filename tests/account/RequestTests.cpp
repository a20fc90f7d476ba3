/*
 * Drives the account client against the fixture's local server and checks both ends of a call: the
 * request that goes out, and what the caller gets back for a given reply. The tests share one
 * pattern: take SeenCount() before a call, start it, then look at the request with that index.
 * Replies come from the function last passed to Script, and results arrive through Await or a
 * callback driven by RunUntil. Calls are tried with and without a session, since the session
 * supplies the user id in the path and the bearer token.
 */
#include "AccountFixture.h"
#include "account/highscores/HighScore.h"
#include "account/highscores/HighscoreTable.h"
#include "account/kestrane/Transport.h"
#include "engine/data/Json.h"
#include "foundation/LogCapture.h"
#include "support/Lines.h"

using namespace Engine;
using Kestrane::ErrorResponse;
using Kestrane::VelkariApi;

namespace {

/// A reply read back with the plain reader: a list of user ids.
struct IdList {
    // The scripted server answers with a bare array such as ["u5","u6"], while the ids are read
    // here from a field called _results. The text handed to the caller therefore has to be
    // readable in that shape.
    static void Describe(Schema<IdList>& type) { type.Field("_results", &IdList::_results); }
    std::vector<std::string> _results;
};

// One table row per operation. A new operation needs a row with its exact method, path and body
// text, because the bodies are compared as strings: field order and number format count, not just
// the JSON meaning.
TEST_F(AccountTest, EveryRequestHasItsMethodPathBearerAndBody) {
    auto& api = SignedIn();
    const std::string bearer = std::string("Bearer ") + Token;
    const std::string game = GameId;
    Kestrane::Savedata record;
    // Only the _id reaches the path of the slot write ("rec9") and only savejson reaches its body.
    // The game and user ids are filled in as well, which shows that they stay out of the request.
    record._id = "rec9";
    record.gameId = game;
    record.userId = "u1";
    record.savejson = "x";
    Kestrane::Feedback feedback;
    // Fields left unset still go out, as "" or 0. The coordinate 1.5 has an exact binary form, so
    // its text is simply 1.5.
    feedback.title = "Bug";
    feedback.rating = 4;
    feedback.coordinateX = 1.5f;
    struct Case {
        const char* name;
        // Started later, inside the loop, so building the table sends nothing. The lambdas capture
        // by reference and must not outlive this test body.
        std::function<void()> start;
        std::string request;  ///< Method and path.
        bool withBearer;
        std::string body;
    } cases[] = {
        {"sign-in", [&] { api.StartLogin("Mira", "Pw", false); }, "POST /auth/login", false,
         R"({"userName":"Mira","password":"Pw"})"},
        {"sign-up", [&] { api.StartSignup("mira", "m@x.io", "pw", false); }, "POST /auth/register", false,
         R"({"userName":"mira","email":"m@x.io","password":"pw"})"},
        {"verify", [&] { api.VerifyUser("mira", 512); }, "POST /auth/verify", false,
         R"({"userName":"mira","verificationCode":512})"},
        {"recovery", [&] { api.ForgotPassword("m@x.io"); }, "POST /auth/forgotPassword", false,
         R"({"email":"m@x.io"})"},
        {"recovery code", [&] { api.ForgotPasswordRecovery("m@x.io", "c0de", "New1"); },
         "POST /auth/forgotPasswordRecovery", false, R"({"email":"m@x.io","hash":"c0de","newPass":"New1"})"},
        {"read slot", [&] { api.GetSave(game, 0); }, "GET /savedata/" + game + "/u1/0", true, ""},
        {"create slot", [&] { api.PostSave(game, 12, R"({"a":"b"})"); }, "POST /savedata/" + game + "/u1/12",
         true, R"({"savejson":"{\"a\":\"b\"}"})"},
        {"write slot", [&] { api.PatchSave(record); }, "PATCH /savedata/rec9", true, R"({"savejson":"x"})"},
        {"read user", [&] { api.GetUser("u7"); }, "GET /users/view/u7", false, ""},
        {"wax", [&] { api.PatchWaxWallet("abc.wam"); }, "PATCH /users/u1/wax/abc.wam", true, ""},
        {"eth", [&] { api.PatchEthWallet("0xAb"); }, "PATCH /users/u1/eth/0xAb", true, ""},
        {"tez", [&] { api.PatchTezWallet("tz1"); }, "PATCH /users/u1/tez/tz1", true, ""},
        {"matic", [&] { api.PatchMatWallet("0xCd"); }, "PATCH /users/u1/mat/0xCd", true, ""},
        {"imx", [&] { api.PatchImxWallet("0xEf"); }, "PATCH /users/u1/imx/0xEf", true, ""},
        {"leaderboard", [&] { VelkariApi::GetHighScores(game, "kills", "1.2.0", "2023-9-5", "2023-09-12"); },
         "GET /highscores/" + game + "/kills/1.2.0/2023-9-5/2023-09-12", false, ""},
        {"post entry",
         [&] {
             // The time 123.9 goes out as 123: the fraction is cut off, not rounded. This static
             // call is handed the token as an argument instead of reading it from a signed-in
             // object, and userName is sent empty.
             Highscores::HighscoreTable::PostHighscore(game, "u1", 5000, 40, 123.9f, "", "1.2.0", 100, Token);
         },
         "POST /highscores", true,
         R"({"gameId":")" + game +
             R"(","userId":"u1","userName":"","score":5000,"kills":40,"time":123,"detail":"","version":"1.2.0","multiplierPercent":100})"},
        {"follow", [&] { api.FollowUser("u9"); }, "PATCH /users/u1/u9", true, ""},
        {"following", [&] { api.GetFollowing("u9"); }, "GET /users/u9/following", false, ""},
        {"followers", [&] { api.GetFollowers("u9"); }, "GET /users/u9/followers", false, ""},
        {"user search", [&] { api.UserSearch("mi ra"); }, "GET /users/s/mi%20ra", false, ""},
        {"collection search", [&] { api.CollectionSearch("alien"); }, "GET /users/s/alien", false, ""},
        {"nft search", [&] { api.NftSearch("x~y_z-1"); }, "GET /users/s/x~y_z-1", false, ""},
        {"love", [&] { api.LoveCollection("alien.worlds"); },
         "PATCH /users/u1/loveWaxCollection/alien.worlds", true, ""},
        {"loved", [&] { api.GetLovedCollections("u9"); }, "GET /users/u9/lovedWaxCollections", false, ""},
        {"picture", [&] { api.SetAsPfp("wax", "1099"); }, "POST /users/u1/setPfp", true,
         R"({"chain":"wax","hash":"1099"})"},
        {"profile", [&] { api.SetProfile("hi", "Mira", {"a.io"}); }, "POST /users/u1/setProfile", true,
         R"({"bio":"hi","displayName":"Mira","links":["a.io"]})"},
        {"feedback", [&] { api.PostFeedback(feedback); }, "POST /client/feedbacks", false,
         R"({"gameId":"","title":"Bug","feedbackType":"","description":"","rating":4,"coordinateX":1.5,"coordinateY":0,"coordinateZ":0,"area":""})"},
        {"feedback list", [&] { api.GetFeedback(); }, "GET /client/feedbacks", false, ""},
        {"users", [&] { api.GetUsers(); }, "GET /Users", false, ""},
        {"delete", [&] { api.DeleteUser(); }, "GET /users/delete", true, ""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken before the start, so that NextSeen looks for the request this row causes and not
        // an earlier one.
        size_t before = SeenCount();
        c.start();
        auto seen = NextSeen(before);
        EXPECT_EQ(seen.method + " " + seen.path, c.request);
        // A request without the header reads as "<absent>", so the rows marked false prove that no
        // token is sent, even though a session is open.
        EXPECT_EQ(seen.Header("Authorization"), c.withBearer ? bearer : "<absent>");
        EXPECT_EQ(seen.body, c.body);
        // The type depends on the method alone: a PATCH with an empty body, such as the wallet
        // rows, still carries application/json.
        EXPECT_EQ(seen.Header("Content-Type"), seen.method == "GET" ? "<absent>" : "application/json");
        // Some calls send a second request once the first is answered, as SetProfile does when it
        // reads the user again. Letting them finish here keeps such a request from being taken for
        // the next row's.
        RunUntil([&] { return WebRequests::InFlight() == 0; });
    }
}

// A caller's value fills exactly one path segment. Reserved characters and non-ASCII bytes are
// percent-encoded one byte at a time, so the two UTF-8 bytes C3 BC become %C3%BC. The values "."
// and ".." can't be protected that way, since URL handling treats them as steps in the path, so
// the call fails before sending; "..x" is an ordinary name.
TEST_F(AccountTest, PathValuesStayOneSegmentAndDotsAreRefused) {
    auto& api = SignedIn();
    struct Case {
        std::string value;
        std::string path;  ///< Empty when nothing may be sent.
    } cases[] = {
        {"wax/x", "/users/u1/wax%2Fx"},
        {"a b?c#d", "/users/u1/a%20b%3Fc%23d"},
        {"m\xc3\xbc", "/users/u1/m%C3%BC"},
        {".", ""},
        {"..", ""},
        {"..x", "/users/u1/..x"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.value);
        LogCapture log;
        size_t before = SeenCount();
        auto result = Await(api.FollowUser(c.value));
        RunUntil([&] { return WebRequests::InFlight() == 0; });
        if (c.path.empty()) {
            // A refused value fails like any other failed call: an empty result and a log line,
            // but no request.
            EXPECT_EQ(SeenCount(), before);
            EXPECT_FALSE(result.has_value());
            EXPECT_TRUE(AnyLineHolds(log.Lines(), "FOLLOW USER ERROR!! "));
        } else {
            // Stops the test here if nothing arrived, because the next line indexes the list at
            // that position.
            ASSERT_GT(SeenCount(), before);
            EXPECT_EQ(server.Received()[before].path, c.path);
        }
    }
    // Left unescaped, "wax/x" would give PATCH /users/u1/wax/x, which has the same form as the
    // request that links a WAX wallet.
    EXPECT_EQ(Settings()._user->waxWallet, "") << "following never links a wallet";
}

// GetSave returns no record in both situations, so the log line is what separates them: an empty,
// blank or null reply with status 200 means a slot never written and stays quiet, while a bad
// status, broken protocol or broken JSON is logged.
TEST_F(AccountTest, SlotReadsTellAMissingSlotFromAFailure) {
    auto& api = SignedIn();
    struct Case {
        const char* name;
        Reply reply;
        bool found;
        bool logged;
    } cases[] = {
        {"null", {200, "null"}, false, false},
        {"empty", {200, ""}, false, false},
        {"blank", {200, " \n\t"}, false, false},
        {"record",
         {200, R"({"_id":"s1","gameId":"g","userId":"u1","slot":0,"savejson":"{\"_deaths\":3}"})"},
         true,
         false},
        {"server error", {503, "busy"}, false, true},
        {"garbage", {.garbage = true}, false, true},
        {"no JSON", {200, "{oops"}, false, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Script([&](const ReceivedRequest&) { return c.reply; });
        LogCapture log;
        auto slot = Await(api.GetSave(GameId, 0));
        EXPECT_EQ(slot.has_value(), c.found);
        EXPECT_EQ(AnyLineHolds(log.Lines(), "GET SAVE ERROR!! "), c.logged);
        if (c.found) {
            EXPECT_EQ(slot->_id, "s1");
            // The save is JSON held in a JSON string. Reading the record removes one level of
            // escaping and leaves the inner text as it is, unparsed.
            EXPECT_EQ(slot->savejson, R"({"_deaths":3})");
        }
    }
    // From here on there is no user id or token to build a request from, so PostSave has to fail
    // by itself.
    api.StartLogout();
    LogCapture log;
    size_t before = SeenCount();
    EXPECT_FALSE(Await(api.PostSave(GameId, 0, "{}")).has_value());
    EXPECT_EQ(SeenCount(), before) << "no session, nothing sent";
    EXPECT_TRUE(AnyLineHolds(log.Lines(), "POST SAVE ERROR!! "));
}

// Operations differ in what they pass on. GetFollowing gives the text of a good reply and nothing
// on an error status, GetHighScores gives the body even for status 500, and SetProfile reports
// through a callback.
TEST_F(AccountTest, RepliesReachTheCallerAsTheirOperationPromises) {
    auto& api = SignedIn();
    Script([](const ReceivedRequest& request) {
        if (request.path == "/users/u1/following") return Reply{200, "[]"};
        if (request.path == "/users/u2/following") return Reply{200, R"(["u5","u6"])"};
        if (request.path == "/users/u3/following") return Reply{404, "gone"};
        if (request.path == "/users/view/u1") return Reply{200, R"({"_id":"u1","waxWallet":"new.wam"})"};
        if (request.path.starts_with("/highscores/")) return Reply{500, "oops"};
        if (request.path == "/users/u1/setProfile") return Reply{200, "saved"};
        return Reply{200, "{}"};
    });
    struct Case {
        const char* user;
        // An empty list and no value are different results: "u1" follows nobody, while "u3" gets a
        // 404 and so has no reply to read.
        std::optional<std::vector<std::string>> ids;
    } lists[] = {
        {"u1", std::vector<std::string>{}}, {"u2", std::vector<std::string>{"u5", "u6"}}, {"u3", {}}};
    for (auto& c : lists) {
        auto reply = Await(api.GetFollowing(c.user));
        ASSERT_EQ(reply.has_value(), c.ids.has_value()) << c.user;
        if (!reply) continue;
        IdList read;
        ASSERT_EQ(FromJson(*reply, read), std::nullopt) << *reply;
        EXPECT_EQ(read._results, *c.ids);
    }

    // The error text comes back as if it were a result, so a caller of this operation can't tell
    // success from failure by has_value().
    EXPECT_EQ(Await(VelkariApi::GetHighScores(GameId, "score", "1", "a", "b")), "oops");

    std::optional<ErrorResponse> report;
    size_t before = SeenCount();
    // The reply "saved" isn't JSON and needn't be: it is passed on as the message. An empty _code
    // marks success. The report comes only after the user has been read again, so the wallet
    // checks below can follow without another wait.
    api.SetProfile("bio", "Mira", {}, [&](const ErrorResponse& e) { report = e; });
    ASSERT_TRUE(RunUntil([&] { return report.has_value(); }));
    EXPECT_EQ(report->_code, "") << "the completion report of a success";
    EXPECT_EQ(report->_msg, "saved");
    EXPECT_EQ(server.Received()[before + 1].path, "/users/view/u1") << "the user was read again first";
    EXPECT_EQ(Settings()._user->waxWallet, "new.wam");
    EXPECT_EQ(api.AccountData()->user.waxWallet, "new.wam");

    Highscores::Highscores board;
    // Fields missing from an entry don't make the read fail; this one has just three.
    ASSERT_EQ(FromJson(R"({"highscores":[{"userName":"a","score":9,"time":3}]})", board), std::nullopt);
    ASSERT_EQ(board.highscores.size(), 1u);
    EXPECT_EQ(board.highscores[0].score, 9);
}

}  // namespace
