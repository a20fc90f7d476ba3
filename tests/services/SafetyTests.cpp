/*
 * Sends malformed, oversized and hostile input to the running services and checks that it is
 * refused with a client error or handled as plain data. Most requests go through the fixture's
 * client, and ExpectSentence holds refusals to one short line of text. Where the exact path
 * matters, RawGet writes the request to a socket itself. Several tests follow the odd input with
 * an ordinary request, to show that stored data and normal use are unaffected.
 */
#include "../support/Loopback.h"
#include "Fixture.h"

#include <sys/socket.h>
#include <unistd.h>

namespace ServicesTest {
namespace {

using ServicesSafetyTest = ServicesFixture;

TEST_F(ServicesSafetyTest, BadRequestsGetAShortSentence) {
    Account ann = SignUp(*client, "ann");
    // One request and the status it must be refused with; name only labels a failure.
    struct Case {
        const char* name;
        const char* method;
        std::string path;
        std::string body;
        int status;
    };
    // Stops before the slot, so that cases can append a valid or an invalid one.
    const std::string save = "/account/savedata/g1/" + ann.id;
    std::vector<Case> cases = {
        {"not json", "POST", "/account/auth/login", "{userName:", 400},
        {"json array", "POST", "/account/auth/login", "[]", 400},
        {"missing field", "POST", "/account/auth/register", R"({"userName":"zed","password":"Secret123"})",
         400},
        {"field of wrong type", "POST", "/account/auth/login", R"({"userName":1,"password":"x"})", 400},
        {"short password", "POST", "/account/auth/register",
         R"({"userName":"zed","email":"zed@example.org","password":"Short1"})", 400},
        {"bad user name", "POST", "/account/auth/register",
         R"({"userName":"z d","email":"zed@example.org","password":"Secret123"})", 400},
        {"bad e-mail", "POST", "/account/auth/register",
         R"({"userName":"zed","email":"zed.example.org","password":"Secret123"})", 400},
        {"taken name", "POST", "/account/auth/register",
         R"({"userName":"ANN","email":"other@example.org","password":"Secret123"})", 409},
        {"taken e-mail", "POST", "/account/auth/register",
         R"({"userName":"zed","email":"ann@example.org","password":"Secret123"})", 409},
        {"code out of range", "POST", "/account/auth/verify",
         R"({"userName":"ann","verificationCode":99999999999})", 400},
        {"bad slot", "GET", save + "/12", "", 400},
        {"bad game id", "GET", "/account/savedata/g%20x/" + ann.id + "/0", "", 400},
        {"save without text", "POST", save + "/0", R"({"savejson":5})", 400},
        {"unknown save record", "PATCH", "/account/savedata/0123456789abcdef01234567", R"({"savejson":"x"})",
         404},
        {"negative score", "POST", "/account/highscores",
         R"({"gameId":"g1","userId":")" + ann.id +
             R"(","score":-1,"kills":0,"time":0,"detail":"","version":"1","multiplierPercent":100})",
         400},
        {"bad wallet", "PATCH", "/account/users/" + ann.id + "/wax/a%20b", "", 400},
        {"unknown user list", "GET", "/account/users/0123456789abcdef01234567/followers", "", 404},
        {"unknown path", "GET", "/account/nothing/here", "", 404},
        {"unknown service", "GET", "/platform/users", "", 404},
        {"body too large", "POST", "/account/morvanthel/journalMessage",
         std::string(size_t{2} * 1024 * 1024, 'x'), 413},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The method is turned into a std::string because comparing two char pointers would
        // compare addresses. Ann's valid token goes with each request, so a refusal is not due to
        // a missing sign-in. Whatever is neither GET nor POST is sent as PATCH.
        Answer answer = std::string(c.method) == "GET"    ? client->Get(c.path, ann.token)
                        : std::string(c.method) == "POST" ? client->Post(c.path, c.body, ann.token)
                                                          : client->Patch(c.path, c.body, ann.token);
        ExpectSentence(answer, c.status);
    }
}

TEST_F(ServicesSafetyTest, AnEncodedSlashStaysInsideItsPathValue) {
    Account ann = SignUp(*client, "ann");
    // A follow of the user "wax/x": one value, which must not reach the wallet link of "x".
    Answer follow = client->Patch("/account/users/" + ann.id + "/wax%2Fx", "", ann.token);
    // Which 4xx is returned does not matter here; a success or a server error does.
    EXPECT_GE(follow.status, 400) << follow.body;
    EXPECT_LT(follow.status, 500) << follow.body;
    Answer view = client->Get("/account/users/view/" + ann.id, ann.token);
    ASSERT_EQ(view.status, 200) << view.body;
    // The fallback "?" separates a missing key from an empty one, so this passes only if the view
    // has the field and no wallet was linked.
    EXPECT_EQ(Json::parse(view.body).value("waxWallet", "?"), "");
    // Plain encoded values still arrive whole: a wallet with an escaped letter is linked as sent.
    Answer link = client->Patch("/account/users/" + ann.id + "/wax/ann%2Ewax", "", ann.token);
    ASSERT_EQ(link.status, 200) << link.body;
    // %2E is an encoded dot, so the stored wallet must read "ann.wax".
    EXPECT_EQ(Json::parse(link.body).value("waxWallet", "?"), "ann.wax");
}

TEST_F(ServicesSafetyTest, SqlInOutsideValuesIsInert) {
    Account ann = SignUp(*client, "ann");
    // Pasted into a quoted SQL value, this text would close the quote and add statements of its
    // own. Bound as a value it is only a string.
    const std::string attack = "x' OR '1'='1'; DROP TABLE users; --";
    // The expected answer is the 401 of a failed login, neither a success nor a server error.
    ExpectSentence(
        client->Post("/account/auth/login", Json{{"userName", "' OR 1=1 --"}, {"password", "' OR 1=1 --"}}),
        401);
    // Ann exists, so if the quote and the comment mark took effect, this would skip the password
    // check and log her in.
    ExpectSentence(client->Post("/account/auth/login", Json{{"userName", "ann' --"}, {"password", "x"}}),
                   401);
    EXPECT_EQ(client->Get("/account/users/s/%25'%20OR%201=1%20--").body, "[]");
    // %25 decodes to a percent sign, which matches anything in an SQL LIKE. Ann is in the table,
    // so an unescaped wildcard would return her.
    EXPECT_EQ(client->Get("/account/users/s/%25").body, "[]") << "a wildcard is searched for literally";
    EXPECT_EQ(
        client->Get("/account/highscores/g1'%20OR%20'1'='1/score/1/2000-1-1/2999-1-1").json()["highscores"],
        Json::array());

    Json message{{"title", attack}, {"message", "');DELETE FROM journal;--"}, {"posX", 0}, {"posY", 0}};
    client->Post("/account/morvanthel/journalMessage", message);
    // The message must come back exactly as sent, quotes and semicolons included.
    EXPECT_EQ(client->Get("/account/morvanthel/journalMessage").json(), message);
    // A normal login at the end shows that the users table and ann's record are still there.
    EXPECT_EQ(
        client->Post("/account/auth/login", Json{{"userName", "ann"}, {"password", ann.password}}).status,
        200);
}

/// Sends a request line as written, since an HTTP client library may tidy the path first.
std::string RawGet(int port, const std::string& target) {
    int fd = Loopback::Dial(port);
    // A failed connection returns an empty string, which the caller rejects before it reads a
    // status.
    if (fd < 0) return {};
    // Asking the server to close the connection is what ends the read loop below; on a connection
    // kept open, read would wait for more.
    std::string request = "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
    (void)!write(fd, request.data(), request.size());
    std::string reply;
    char buffer[4096];
    // Appends exactly the n bytes received, so zero bytes in a reply are kept. The loop ends at 0,
    // the end of the stream, or at a negative error result.
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) reply.append(buffer, static_cast<size_t>(n));
    close(fd);
    return reply;
}

TEST_F(ServicesSafetyTest, FileHostServesItsFilesAndNothingElse) {
    auto list = client->Get("/files/Faceplates/Faceplates.json");
    ASSERT_EQ(list.status, 200);
    auto plates = list.json()["_data"];
    ASSERT_FALSE(plates.empty());
    int textures = 0;
    for (const auto& plate : plates) {
        EXPECT_EQ(plate.size(), 14u);
        // Plates that do not take their image from a URL have no texture to fetch here. The count
        // after the loop makes sure that at least one plate was really checked.
        if (!plate["_getImagesFromURL"].get<bool>()) continue;
        auto face = client->Get("/files/Faceplates/" + plate["_textureURL"].get<std::string>() + ".jpg");
        ASSERT_EQ(face.status, 200) << plate["_title"];
        EXPECT_EQ(face.contentType, "image/jpeg");
        // JPEG data begins with these three bytes, so an error page sent under an image type would
        // fail.
        EXPECT_EQ(face.body.substr(0, 3), "\xFF\xD8\xFF");
        ++textures;
    }
    EXPECT_GT(textures, 0);

    // The served folder lies two levels below the content folder's settings file.
    const std::string up = "%2e%2e/%2e%2e/%2e%2e/%2e%2e/%2e%2e/%2e%2e/%2e%2e/%2e%2e/";
    // The targets try to leave the served folder with plain dots, encoded dots, encoded slashes
    // and a doubled slash. The others go through a file as if it were a folder, put a zero byte in
    // a name, or ask for a file that is not there.
    for (const std::string& target : std::vector<std::string>{
             "/files/../../settings.yaml", "/files/Faceplates/../../../settings.yaml",
             "/files/%2e%2e/%2e%2e/settings.yaml", "/files/Faceplates/..%2F..%2F..%2Fsettings.yaml",
             "/files/" + up + "etc/passwd", "/files//etc/passwd", "/files/Faceplates/Faceplates.json/..",
             "/files/Faceplates/%00Faceplates.json", "/files/Faceplates/missing.jpg"}) {
        SCOPED_TRACE(target);
        std::string reply = RawGet(process->port(), target);
        ASSERT_FALSE(reply.empty());
        // The status line starts with "HTTP/1.1 ", which is 9 characters, so the three after it
        // are the code, as in "HTTP/1.1 404".
        int status = std::atoi(reply.substr(9, 3).c_str());
        EXPECT_GE(status, 400);
        EXPECT_LT(status, 500);
        // "root:" is typical of /etc/passwd, and an SQLite database file begins with "SQLite";
        // either one in a reply would mean that a file from outside was served.
        EXPECT_EQ(reply.find("root:"), std::string::npos);
        EXPECT_EQ(reply.find("SQLite"), std::string::npos);
        EXPECT_EQ(reply.find("account_server_url"), std::string::npos);
    }
}

}  // namespace
}  // namespace ServicesTest
