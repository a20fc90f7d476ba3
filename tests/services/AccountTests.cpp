/*
 * Drives the account service over HTTP and checks sign-up, verification, password recovery, access
 * rules and deletion. SignUp gives each test an account with an id, a password and a bearer token,
 * and LastCode fetches the newest mailed code for an address, so a test can play both the client
 * and the mail reader. Refusals go through ExpectSentence with the expected status. The order of
 * requests matters, because codes, sessions and accounts change state on the server as each test
 * runs.
 */
#include "Fixture.h"

namespace ServicesTest {
namespace {

using ServicesAccountTest = ServicesFixture;

TEST_F(ServicesAccountTest, SignUpVerifyAndSignIn) {
    Account ann = SignUp(*client, "ann");
    EXPECT_EQ(ann.id.size(), 24u);
    EXPECT_EQ(ann.token.size(), 64u);

    std::string code = LastCode(dir.path(), ann.email, "verification");
    ASSERT_EQ(code.size(), 6u);
    // Picks a code that is certain to be wrong: if the real one is 123456, the other literal is
    // used. Codes are sent as numbers, so std::stoi drops leading zeros and "012345" travels as
    // 12345.
    std::string wrong = code == "123456" ? "654321" : "123456";
    ExpectSentence(client->Post("/account/auth/verify",
                                Json{{"userName", "ann"}, {"verificationCode", std::stoi(wrong)}}),
                   400);
    EXPECT_EQ(
        client->Post("/account/auth/verify", Json{{"userName", "ann"}, {"verificationCode", std::stoi(code)}})
            .status,
        200);

    auto signIn = client->Post("/account/auth/login", Json{{"userName", "ann"}, {"password", ann.password}});
    ASSERT_EQ(signIn.status, 200) << signIn.body;
    auto session = signIn.json();
    EXPECT_EQ(session["user"]["_id"], ann.id);
    EXPECT_EQ(session["user"]["email"], ann.email);
    EXPECT_TRUE(session["user"]["isVerified"].get<bool>());
    // Pins the number of fields in the user object. Adding a field to the reply breaks this line,
    // which is a prompt to check that the field may be shown.
    EXPECT_EQ(session["user"].size(), 25u);
    // Signing in issues a new token instead of handing out the one from sign-up.
    EXPECT_NE(session["token"], ann.token);
    // The e-mail address also signs in.
    EXPECT_EQ(
        client->Post("/account/auth/login", Json{{"userName", ann.email}, {"password", ann.password}}).status,
        200);

    // A wrong password and an unknown name get the same status, so the status does not tell which
    // names exist.
    ExpectSentence(client->Post("/account/auth/login", Json{{"userName", "ann"}, {"password", "Secret124"}}),
                   401);
    ExpectSentence(
        client->Post("/account/auth/login", Json{{"userName", "nobody"}, {"password", ann.password}}), 401);
    // Neither the password, the mailed code nor the stored hash may appear in a reply. Encoded
    // Argon2 hashes begin with "$argon2", so the prefix is enough to find one.
    ExpectNoReplyHolds({ann.password, code, "$argon2"});
}

TEST_F(ServicesAccountTest, WrongVerificationCodesRunOutAndAFreshCodeIsMailed) {
    Account ann = SignUp(*client, "ann");
    std::string first = LastCode(dir.path(), ann.email, "verification");
    int wrong = first == "123456" ? 654321 : 123456;
    Answer last;
    // Only the fifth answer is kept: that wrong try must give 429 and cause a new code to be
    // mailed.
    for (int i = 0; i < 5; ++i)
        last = client->Post("/account/auth/verify", Json{{"userName", "ann"}, {"verificationCode", wrong}});
    ExpectSentence(last, 429);
    std::string second = LastCode(dir.path(), ann.email, "verification");
    // Two random codes can happen to be equal, and then the first one is still right. Otherwise it
    // must be refused, which costs one try of the new code but does not block it.
    ExpectSentence(client->Post("/account/auth/verify",
                                Json{{"userName", "ann"}, {"verificationCode", std::stoi(first)}}),
                   first == second ? 200 : 400);
    EXPECT_EQ(
        client
            ->Post("/account/auth/verify", Json{{"userName", "ann"}, {"verificationCode", std::stoi(second)}})
            .status,
        200);
}

TEST_F(ServicesAccountTest, RecoveryCodeWorksOnceAndEndsOldSessions) {
    Account ann = SignUp(*client, "ann");
    auto unknown = client->Post("/account/auth/forgotPassword", Json{{"email", "nobody@example.org"}});
    auto known = client->Post("/account/auth/forgotPassword", Json{{"email", ann.email}});
    EXPECT_EQ(known.status, 200);
    EXPECT_EQ(unknown.body, known.body) << "the reply must not tell which addresses have accounts";
    std::string code = LastCode(dir.path(), ann.email, "recovery");
    ASSERT_EQ(code.size(), 10u);

    // Fixes the address and varies the code and the new password, so each line below differs in
    // one respect.
    auto submit = [&](const std::string& hash, const std::string& password) {
        return client->Post("/account/auth/forgotPasswordRecovery",
                            Json{{"email", ann.email}, {"hash", hash}, {"newPass", password}});
    };
    // The order is part of the test. A wrong code and then a password that is too short are both
    // refused without using up the real code, which succeeds next. Sending it again fails even
    // with a good password, as it has been spent.
    ExpectSentence(submit("AAAAAAAAAA", "NewSecret1"), 400);
    ExpectSentence(submit(code, "short"), 400);
    EXPECT_EQ(submit(code, "NewSecret1").status, 200);
    ExpectSentence(submit(code, "OtherSecret2"), 400);

    EXPECT_EQ(
        client->Post("/account/auth/login", Json{{"userName", "ann"}, {"password", "NewSecret1"}}).status,
        200);
    EXPECT_EQ(
        client->Post("/account/auth/login", Json{{"userName", "ann"}, {"password", ann.password}}).status,
        401);
    // The token from sign-up was valid until the password changed. A 401 here shows that recovery
    // ends sessions opened before it.
    ExpectSentence(client->Get("/account/savedata/g1/" + ann.id + "/0", ann.token), 401);
    ExpectNoReplyHolds({code, ann.password, "NewSecret1", "$argon2"});
}

TEST_F(ServicesAccountTest, RecoveryCodeExpires) {
    // A lifetime of zero seconds makes the code expire as soon as it is made, so the test needs no
    // waiting.
    Start({"--recovery-seconds", "0"});
    Account ann = SignUp(*client, "ann");
    client->Post("/account/auth/forgotPassword", Json{{"email", ann.email}});
    std::string code = LastCode(dir.path(), ann.email, "recovery");
    ExpectSentence(client->Post("/account/auth/forgotPasswordRecovery",
                                Json{{"email", ann.email}, {"hash", code}, {"newPass", "NewSecret1"}}),
                   400);
    // The failed recovery must leave the account untouched, so the old password still signs in.
    EXPECT_EQ(
        client->Post("/account/auth/login", Json{{"userName", "ann"}, {"password", ann.password}}).status,
        200);
}

TEST_F(ServicesAccountTest, BearerMustBelongToTheNamedUserOrRecord) {
    Account ann = SignUp(*client, "ann");
    Account bob = SignUp(*client, "bob");
    // Bob's save must exist first, because one of the routes below addresses the record by its own
    // id and not by user and slot.
    auto bobSave =
        client->Post("/account/savedata/g1/" + bob.id + "/0", Json{{"savejson", "{}"}}, bob.token).json();
    std::string bobRecord = bobSave["_id"];
    // The score names its user in the body instead of the path, so the ownership check has to read
    // it there.
    Json score{{"gameId", "g1"}, {"userId", bob.id},   {"userName", ""},
               {"score", 5},     {"kills", 1},         {"time", 3},
               {"detail", ""},   {"version", "0.1.0"}, {"multiplierPercent", 100}};

    // Pairs a label with a request that takes the token as its argument, so one route can be tried
    // with several tokens. The lambdas capture by reference and must not outlive this test's local
    // variables.
    struct Case {
        const char* name;
        std::function<Answer(const std::string& token)> send;
    };
    // Every request here acts on something of Bob's. In "follow as" the first id is the one who
    // acts and Ann is merely the target, so her token must be refused there too.
    std::vector<Case> cases = {
        {"read save", [&](auto& t) { return client->Get("/account/savedata/g1/" + bob.id + "/0", t); }},
        {"create save",
         [&](auto& t) {
             return client->Post("/account/savedata/g1/" + bob.id + "/0", Json{{"savejson", "x"}}, t);
         }},
        {"write save record",
         [&](auto& t) { return client->Patch("/account/savedata/" + bobRecord, R"({"savejson":"x"})", t); }},
        {"link wallet",
         [&](auto& t) { return client->Patch("/account/users/" + bob.id + "/wax/abc.wam", "", t); }},
        {"follow as",
         [&](auto& t) { return client->Patch("/account/users/" + bob.id + "/" + ann.id, "", t); }},
        {"love collection",
         [&](auto& t) { return client->Patch("/account/users/" + bob.id + "/loveWaxCollection/c1", "", t); }},
        {"set profile",
         [&](auto& t) {
             return client->Post("/account/users/" + bob.id + "/setProfile", Json{{"bio", "x"}}, t);
         }},
        {"set picture",
         [&](auto& t) {
             return client->Post("/account/users/" + bob.id + "/setPfp",
                                 Json{{"chain", "wax"}, {"hash", "1"}}, t);
         }},
        {"post score", [&](auto& t) { return client->Post("/account/highscores", score, t); }},
    };
    for (const auto& c : cases) {
        // Adds the route's label to failures inside the loop, which would otherwise all point at
        // the same three lines.
        SCOPED_TRACE(c.name);
        // A valid token of another user gives 403, whereas a missing one or an unknown one of the
        // usual 64 characters gives 401.
        ExpectSentence(c.send(ann.token), 403);
        ExpectSentence(c.send(""), 401);
        ExpectSentence(c.send(std::string(64, 'a')), 401);
    }
    // A refusal must also have no effect. Bob's save still has its first content, and the wallet
    // and bio that the refused requests tried to set are still empty.
    auto stillBob = client->Get("/account/savedata/g1/" + bob.id + "/0", bob.token).json();
    EXPECT_EQ(stillBob["savejson"], "{}");
    auto bobUser = client->Get("/account/users/view/" + bob.id, bob.token).json();
    EXPECT_EQ(bobUser["waxWallet"], "");
    EXPECT_EQ(bobUser["bio"], "");
}

TEST_F(ServicesAccountTest, UserViewShowsTheAddressOnlyToItsOwnerAndDeletionRemovesTheAccount) {
    Account ann = SignUp(*client, "ann");
    // Without a token the view still answers but blanks the address, and the same request with the
    // owner's token shows it.
    EXPECT_EQ(client->Get("/account/users/view/" + ann.id).json()["email"], "");
    EXPECT_EQ(client->Get("/account/users/view/" + ann.id, ann.token).json()["email"], ann.email);
    auto linked = client->Patch("/account/users/" + ann.id + "/wax/ann.wam", "", ann.token);
    ASSERT_EQ(linked.status, 200) << linked.body;
    EXPECT_EQ(linked.json()["waxWallet"], "ann.wam");
    client->Patch("/account/users/" + ann.id + "/eth/0xabc123", "", ann.token);
    // Read without a token, so this shows both that the link was stored and that wallets, unlike
    // the address, are public.
    EXPECT_EQ(client->Get("/account/users/view/" + ann.id).json()["ethWallet"], "0xabc123");

    // The route names no user, so the token alone decides which account goes. The request without
    // one must fail and leave the account in place for the next line.
    ExpectSentence(client->Get("/account/users/delete"), 401);
    EXPECT_EQ(client->Get("/account/users/delete", ann.token).status, 200);
    // A deleted user is viewed as a JSON null and not as an error, so the body is compared and not
    // the status.
    EXPECT_EQ(client->Get("/account/users/view/" + ann.id).body, "null");
    EXPECT_EQ(
        client->Post("/account/auth/login", Json{{"userName", "ann"}, {"password", ann.password}}).status,
        401);
    // The name is free again.
    EXPECT_NO_THROW(SignUp(*client, "ann"));
}

}  // namespace
}  // namespace ServicesTest
