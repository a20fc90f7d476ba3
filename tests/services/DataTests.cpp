/*
 * Exercises the account, save slot, leaderboard, journal, follow, profile and feedback routes over
 * HTTP against a running services program. A test signs up accounts, sends JSON through the
 * fixture's client with the account's token where the call acts for that account, and compares
 * status and body. Score builds a posted leaderboard entry and Names reduces a board reply to its
 * order of names. Tests share no state, since gtest builds a new fixture for each; the last one
 * restarts the program on one data directory to see what survives.
 */
#include "Fixture.h"

namespace ServicesTest {
namespace {

using ServicesDataTest = ServicesFixture;

// Posted scores and the paths that read them must carry the same game id, or the boards come back
// without the entries.
const std::string Game = "0123456789abcdef01234567";

// The posted userName deliberately matches no account. The boards are expected to show "ann" and
// "bob", so the shown name has to come from the account behind userId, not from the posted entry.
Json Score(const Account& who, int score, int kills, int time, const std::string& version = "0.1.0") {
    return Json{{"gameId", Game}, {"userId", who.id},   {"userName", "posted name"},
                {"score", score}, {"kills", kills},     {"time", time},
                {"detail", ""},   {"version", version}, {"multiplierPercent", 100}};
}

// Keeps the reply's order and its duplicates, because both are what the ranking checks compare.
std::vector<std::string> Names(const Answer& board) {
    std::vector<std::string> names;
    // Held in a variable so that the array outlives the loop header; iterating over a part of a
    // temporary would leave the loop with a dangling reference.
    Json reply = board.json();
    for (const auto& entry : reply["highscores"]) names.push_back(entry["userName"]);
    return names;
}

TEST_F(ServicesDataTest, SaveSlotIsCreatedReadAndWritten) {
    Account ann = SignUp(*client, "ann");
    const std::string slot = "/account/savedata/" + Game + "/" + ann.id + "/0";
    // A slot that was never written reads as JSON null, not as an error sentence.
    EXPECT_EQ(client->Get(slot, ann.token).body, "null");

    // The save is a string that happens to hold JSON. It is compared as text, so a service that
    // parsed and rewrote it, turning -1.0 into -1 for instance, would fail.
    const std::string text = R"({"_corruptionPoints":5,"_deathPoint":{"Points":0,"Time":-1.0}})";
    auto created = client->Post(slot, Json{{"savejson", text}}, ann.token);
    ASSERT_EQ(created.status, 201) << created.body;
    auto record = created.json();
    EXPECT_EQ(record["gameId"], Game);
    EXPECT_EQ(record["userId"], ann.id);
    EXPECT_EQ(record["slot"], 0);
    EXPECT_EQ(record["savejson"], text);
    EXPECT_EQ(client->Get(slot, ann.token).json(), record);

    // Creating addresses a save by game, user and slot, while changing it goes by the record's own
    // id, so the id must be taken from the first reply.
    const std::string record_id = record["_id"];
    EXPECT_EQ(
        client
            ->Patch("/account/savedata/" + record_id, Json{{"savejson", "{\"_deaths\":2}"}}.dump(), ann.token)
            .status,
        200);
    EXPECT_EQ(client->Get(slot, ann.token).json()["savejson"], "{\"_deaths\":2}");
    // Creating again keeps the one record.
    EXPECT_EQ(client->Post(slot, Json{{"savejson", "{}"}}, ann.token).json()["_id"], record_id);
    // Writes to slot 0 must not show up in its neighbour.
    EXPECT_EQ(client->Get("/account/savedata/" + Game + "/" + ann.id + "/1", ann.token).body, "null");
}

TEST_F(ServicesDataTest, LeaderboardRanksByTypeWithinVersionAndDates) {
    Account ann = SignUp(*client, "ann");
    Account bob = SignUp(*client, "bob");
    // Ann posts twice so that one user can hold several places. The values rank differently by
    // field: kills of 40, 20 and 10 give bob, ann, ann, while scores of 300, 200 and 100 give ann,
    // bob, ann.
    for (auto [who, score, kills, time] :
         {std::tuple{&ann, 300, 10, 60}, std::tuple{&bob, 200, 40, 90}, std::tuple{&ann, 100, 20, 120}}) {
        auto posted = client->Post("/account/highscores", Score(*who, score, kills, time), who->token);
        ASSERT_EQ(posted.status, 201) << posted.body;
    }
    // With 999 in each field this entry would lead all three boards if the version in the path
    // were ignored.
    client->Post("/account/highscores", Score(bob, 999, 999, 999, "0.0.9"), bob.token);

    // Month and day are written without leading zeros, and the far end date keeps entries posted
    // now inside the range.
    const std::string range = "/2000-1-1/2999-12-31";
    auto board = [&](const std::string& type, const std::string& dates) {
        return client->Get("/account/highscores/" + Game + "/" + type + "/0.1.0" + dates);
    };
    struct Case {
        const char* type;
        std::vector<std::string> names;
        const char* field;
        int first;
    };
    for (const auto& c : {Case{"score", {"ann", "bob", "ann"}, "score", 300},
                          Case{"kills", {"bob", "ann", "ann"}, "kills", 40},
                          Case{"time", {"ann", "bob", "ann"}, "time", 120}}) {
        SCOPED_TRACE(c.type);
        auto answer = board(c.type, range);
        ASSERT_EQ(answer.status, 200) << answer.body;
        EXPECT_EQ(Names(answer), c.names);
        // Score and time yield the same order of names, so the top value tells them apart: the
        // time board starts with 120, which belongs to ann's entry with score 100.
        EXPECT_EQ(answer.json()["highscores"][0][c.field], c.first);
    }
    auto entry = board("score", range).json()["highscores"][0];
    std::vector<std::string> keys;
    for (const auto& item : entry.items()) keys.push_back(item.key());
    // Compares the order of the keys as well as their names, so a reply with sorted or additional
    // keys fails.
    EXPECT_EQ(keys, (std::vector<std::string>{"gameId", "userId", "userName", "score", "kills", "time",
                                              "detail", "version", "multiplierPercent"}));
    // A valid range without entries is an empty board, whereas an unknown type or a month 13 is
    // refused with 400.
    EXPECT_TRUE(Names(board("score", "/2000-1-1/2000-1-2")).empty());
    ExpectSentence(board("level", range), 400);
    ExpectSentence(board("score", "/2023-13-1/2024-1-1"), 400);
}

TEST_F(ServicesDataTest, JournalReturnsAStoredMessage) {
    // Before the first message the journal answers null, and none of the journal calls here needs
    // a token.
    EXPECT_EQ(client->Get("/account/morvanthel/journalMessage").body, "null");
    Json message{{"title", "Brelka-Ann"}, {"message", "Beware the east gate"}, {"posX", 3.0}, {"posY", -2.5}};
    EXPECT_EQ(client->Post("/account/morvanthel/journalMessage", message).status, 201);
    EXPECT_EQ(client->Get("/account/morvanthel/journalMessage").json(), message);
    // Refused because the position fields are absent.
    ExpectSentence(client->Post("/account/morvanthel/journalMessage", Json{{"title", "x"}, {"message", "y"}}),
                   400);
}

TEST_F(ServicesDataTest, FollowsLovesSearchesAndProfile) {
    Account ann = SignUp(*client, "ann");
    Account bob = SignUp(*client, "bobby");
    // The path names the follower first and the followed user second; the reply is the follower's
    // updated list.
    auto followed = client->Patch("/account/users/" + ann.id + "/" + bob.id, "", ann.token);
    ASSERT_EQ(followed.status, 200) << followed.body;
    EXPECT_EQ(followed.json()[0]["_id"], bob.id);
    EXPECT_EQ(client->Get("/account/users/" + bob.id + "/followers").json()[0]["userName"], "ann");
    EXPECT_EQ(client->Get("/account/users/" + ann.id + "/following").json().size(), 1u);
    // Following is one-way: bob gains a follower but follows nobody.
    EXPECT_EQ(client->Get("/account/users/" + bob.id + "/following").body, "[]");
    ExpectSentence(client->Patch("/account/users/" + ann.id + "/" + ann.id, "", ann.token), 400);

    EXPECT_EQ(
        client->Patch("/account/users/" + ann.id + "/loveWaxCollection/alien.worlds", "", ann.token).body,
        R"(["alien.worlds"])");
    EXPECT_EQ(client->Get("/account/users/" + ann.id + "/lovedWaxCollections").body, R"(["alien.worlds"])");
    // The profile view lists followed users as bare ids, unlike the followers route, which returns
    // user objects.
    EXPECT_EQ(client->Get("/account/users/view/" + ann.id).json()["following"][0], bob.id);

    // The search matches part of a name: "bob" finds "bobby" and leaves out ann.
    auto found = client->Get("/account/users/s/bob").json();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]["_id"], bob.id);
    // The email key stays in a search result, but its value is blanked.
    EXPECT_EQ(found[0]["email"], "");

    auto profile = client->Post(
        "/account/users/" + ann.id + "/setProfile",
        Json{{"bio", "Hunter of slimes"}, {"displayName", "Ann <b>"}, {"links", {"a"}}}, ann.token);
    ASSERT_EQ(profile.status, 200) << profile.body;
    // Markup in a display name comes back as sent, neither escaped nor stripped.
    EXPECT_EQ(profile.json()["displayName"], "Ann <b>");
    auto pfp = client->Post("/account/users/" + ann.id + "/setPfp", Json{{"chain", "wax"}, {"hash", "1099"}},
                            ann.token);
    EXPECT_EQ(pfp.json()["pfpChain"], "wax");
    // Setting a picture also switches its use on, although the request never mentions usePfp.
    EXPECT_TRUE(pfp.json()["usePfp"].get<bool>());
    EXPECT_EQ(client->Get("/account/Users").json().size(), 2u);
}

TEST_F(ServicesDataTest, FeedbackIsStored) {
    // Coordinates mix whole and fractional numbers, and both kinds must be accepted.
    Json record{
        {"gameId", Game}, {"title", "Crash"},   {"feedbackType", "bug"}, {"description", "It fell over"},
        {"rating", 3},    {"coordinateX", 1.5}, {"coordinateY", 0},      {"coordinateZ", -2},
        {"area", "hub"}};
    EXPECT_EQ(client->Post("/account/client/feedbacks", record).status, 201);
    EXPECT_EQ(client->Get("/account/client/feedbacks").json()[0]["description"], "It fell over");
    EXPECT_EQ(client
                  ->Post("/feedback/user/feedback",
                         Json{{"title", "Feedback Morvanthel: Crash"}, {"feedback", "x"}})
                  .status,
              201);
    ExpectSentence(client->Post("/feedback/user/feedback", Json{{"title", 5}, {"feedback", "x"}}), 400);
}

TEST_F(ServicesDataTest, RestartKeepsAccountsSavesAndScores) {
    Account ann = SignUp(*client, "ann");
    const std::string slot = "/account/savedata/" + Game + "/" + ann.id + "/0";
    client->Post(slot, Json{{"savejson", "{\"_deaths\":7}"}}, ann.token);
    client->Post("/account/highscores", Score(ann, 42, 1, 2), ann.token);
    client->Post("/account/morvanthel/journalMessage",
                 Json{{"title", "t"}, {"message", "m"}, {"posX", 1}, {"posY", 2}});

    Restart();

    // Uses the token issued before the restart, without logging in again.
    EXPECT_EQ(client->Get(slot, ann.token).json()["savejson"], "{\"_deaths\":7}");
    EXPECT_EQ(
        client->Post("/account/auth/login", Json{{"userName", "ann"}, {"password", ann.password}}).status,
        200);
    // The name comes from the account, so this needs both the score and the user record to have
    // survived.
    EXPECT_EQ(Names(client->Get("/account/highscores/" + Game + "/score/0.1.0/2000-1-1/2999-1-1")),
              std::vector<std::string>{"ann"});
    EXPECT_EQ(client->Get("/account/morvanthel/journalMessage").json()["message"], "m");
}

}  // namespace
}  // namespace ServicesTest
