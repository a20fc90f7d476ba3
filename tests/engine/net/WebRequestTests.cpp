/*
 * Drives the engine's web requests against a loopback server and checks what each side saw. Echo
 * answers by path, so a test picks a normal, missing, oversized or silent reply through its URL.
 * Replies arrive while the world runs frames, so a test starts a request, pumps frames with
 * FramesUntilDone, and only then reads the response. Refused URLs are the exception: they are done
 * as soon as Start returns.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/host/Settings.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/World.h"
#include "support/LoopbackServer.h"
#include "support/TestCertificate.h"

using namespace Engine;

namespace {

constexpr int MaxFrames = 2000;  // a bound on waiting, far above any real exchange

struct WebRequestTest : ::testing::Test {
    void SetUp() override {
        // Shut down here as well as in TearDown, so a world left over from elsewhere cannot leak
        // into the first test.
        World::Shutdown();
        World::Get().LoadSceneNow("Test");
    }
    void TearDown() override { World::Shutdown(); }

    /// Runs frames until the request is done; returns how many it took.
    static int FramesUntilDone(const WebRequest& request) {
        // Zero means the request was already done on entry. Reaching MaxFrames also ends the loop,
        // so a returned count does not by itself prove completion; callers still check IsDone or
        // the response.
        int frames = 0;
        while (!request.IsDone() && frames < MaxFrames) {
            // Waiting before each frame keeps the loop from burning through its 2000 frames before
            // the server has had time to answer.
            WebRequests::WaitForActivity(10);
            World::Get().Frame();
            ++frames;
        }
        return frames;
    }
};

Reply Echo(const ReceivedRequest& request) {
    if (request.path == "/missing") return {404, "no such thing"};
    if (request.path == "/big") return {200, std::string(5000, 'x')};
    if (request.path == "/unsized") return {.body = std::string(50000, 'x'), .unsized = true};
    if (request.path == "/hang") return {.hang = true};
    // A request without a body still gets the second space, so GET on /hello yields "GET /hello "
    // with a trailing blank.
    return {200, request.method + " " + request.path + " " + request.body};
}

TEST_F(WebRequestTest, SendsEachMethodWithItsBodyAndHeaders) {
    LoopbackServer server(Echo);
    struct Case {
        WebRequest request;
        std::string method, body, contentType;
    } cases[] = {
        {WebRequest::Get(server.Url("/a")), "GET", "", "<absent>"},
        {WebRequest::Post(server.Url("/a"), R"({"x":1})"), "POST", R"({"x":1})", "application/json"},
        {WebRequest::Post(server.Url("/a"), ""), "POST", "", "application/json"},
        {WebRequest::PostForm(server.Url("/a"), {{"walletAddress", "a b&c"}, {"n", "1"}}), "POST",
         "walletAddress=a%20b%26c&n=1", "application/x-www-form-urlencoded"},
        {WebRequest::Put(server.Url("/a"), "raw"), "PUT", "raw", "application/json"},
        {WebRequest("PUT", server.Url("/a")).SetBody("\x01\x02"), "PUT", "\x01\x02",
         "application/octet-stream"},
        {WebRequest::Patch(server.Url("/a"), ""), "PATCH", "", "application/json"},
        {WebRequest::Delete(server.Url("/a")), "DELETE", "", "<absent>"},
    };
    for (auto& c : cases) {
        c.request.SetHeader("Authorization", "Bearer t0k");
        c.request.Start();
        FramesUntilDone(c.request);
        auto& response = c.request.Response();
        EXPECT_TRUE(response.Success()) << c.method << ": " << response.error;
        EXPECT_EQ(response.status, 200);
        EXPECT_EQ(response.body, c.method + " /a " + c.body);
        // Each request finishes before the next one starts, so the newest entry belongs to this
        // case.
        auto received = server.Received().back();
        EXPECT_EQ(received.method, c.method);
        EXPECT_EQ(received.Header("Authorization"), "Bearer t0k");
        EXPECT_EQ(received.Header("Content-Type"), c.contentType) << c.method;
        // An empty POST or PATCH must still announce a length of "0"; the two methods sent without
        // a body are left out of this check.
        if (c.method != "GET" && c.method != "DELETE")
            EXPECT_EQ(received.Header("Content-Length"), std::to_string(c.body.size())) << c.method;
    }
}

// The coroutine takes its URL by value because it outlives the call. The two references are not
// copied, so the caller's variables must live until the task has finished.
Task<void> Fetch(std::string url, WebResponse& out, int& resumed) {
    out = co_await WebRequest::Get(std::move(url)).Send();
    ++resumed;
}

TEST_F(WebRequestTest, AwaitingResumesOnceTheReplyIsIn) {
    LoopbackServer server(Echo);
    WebResponse response;
    int resumed = 0;
    Tasks::Adopt(Fetch(server.Url("/hello"), response, resumed));
    EXPECT_EQ(resumed, 0) << "no frame waits on the network";
    for (int i = 0; i < MaxFrames && !resumed; ++i) {
        WebRequests::WaitForActivity(10);
        World::Get().Frame();
    }
    EXPECT_EQ(resumed, 1);
    EXPECT_EQ(response.body, "GET /hello ");

    // The counter goes from 1 to 2 with no Frame call in between: the coroutine runs to its end
    // inside Adopt.
    Tasks::Adopt(Fetch("", response, resumed));
    EXPECT_EQ(resumed, 2) << "a request refused at once costs no frame";
    EXPECT_FALSE(response.Success());
}

TEST_F(WebRequestTest, FailuresAreRepliesWithAnErrorText) {
    LoopbackServer server(Echo);
    int closedPort;
    {
        // The inner scope ends this server before the cases run, which leaves a port number where
        // nothing should be listening.
        LoopbackServer gone(Echo);
        closedPort = gone.Port();
    }
    struct Case {
        WebRequest request;
        // Matched as a substring. "imed out" and "onnect" drop their first letter so that either
        // capitalisation passes.
        const char* error;
        long status;
        std::string body;
    } cases[] = {
        {WebRequest::Get(server.Url("/missing")), "HTTP error 404", 404, "no such thing"},
        {WebRequest::Get(server.Url("/big")).SetMaxReplyBytes(4096), "larger than 4096 bytes", 200, ""},
        {WebRequest::Get(server.Url("/unsized")).SetMaxReplyBytes(4096), "larger than 4096 bytes", 200, ""},
        {WebRequest::Get(server.Url("/hang")).SetTimeout(1), "imed out", 0, ""},
        {WebRequest::Get("http://127.0.0.1:" + std::to_string(closedPort) + "/"), "onnect", 0, ""},
    };
    for (auto& c : cases) {
        c.request.Start();
        FramesUntilDone(c.request);
        auto& response = c.request.Response();
        ASSERT_TRUE(c.request.IsDone());
        EXPECT_FALSE(response.Success()) << c.request.Url();
        EXPECT_NE(response.error.find(c.error), std::string::npos) << response.error;
        EXPECT_EQ(response.status, c.status) << c.request.Url();
        // Cases with an empty expected body skip this comparison, so nothing is claimed about what
        // an oversized or timed-out reply leaves in the body.
        if (!c.body.empty()) EXPECT_EQ(response.body, c.body) << "an error reply's body is still read";
    }
    // The same 5000 bytes that failed under a 4096 limit pass when no limit is set.
    auto big = WebRequest::Get(server.Url("/big"));
    big.Start();
    FramesUntilDone(big);
    EXPECT_TRUE(big.Response().Success()) << "the default bound admits ordinary replies";
}

TEST_F(WebRequestTest, RefusedUrlsFailAtOnceWithoutTouchingTheNetwork) {
    LoopbackServer server(Echo);
    std::string port = std::to_string(server.Port());
    const char* refused[] = {
        "",
        "http://example.com/",
        "http://10.0.0.1/",
        "http://127.0.0.1.example.com/",
        "http://128.0.0.1/",
        "ftp://127.0.0.1/",
        "file:///etc/hostname",
        "not a url at all",
    };
    for (const char* url : refused) {
        auto request = WebRequest::Get(url);
        request.Start();
        // No frame runs after Start, so the refusal has to be complete by now, with status 0
        // because no reply exists.
        EXPECT_TRUE(request.IsDone()) << url;
        EXPECT_FALSE(request.Response().Success()) << url;
        EXPECT_EQ(request.Response().status, 0) << url;
    }
    EXPECT_TRUE(server.Received().empty());
    for (const std::string& url : {"http://localhost:" + port + "/", "http://127.0.0.1:" + port + "/"}) {
        auto request = WebRequest::Get(url);
        request.Start();
        FramesUntilDone(request);
        EXPECT_TRUE(request.Response().Success()) << url << ": " << request.Response().error;
    }
}

TEST_F(WebRequestTest, HttpsTrustsOnlyKnownCertificates) {
    TestCertificate certificate;
    LoopbackServer server(Echo, certificate.certificate, certificate.key);
    auto caFile = std::filesystem::temp_directory_path() / ("extra-ca-" + std::to_string(getpid()) + ".pem");
    // The temporary stream is flushed and closed at the end of this statement, before a request
    // needs the file.
    std::ofstream(caFile) << certificate.Pem();
    struct Case {
        std::string caFile, host;
        bool success;
    } cases[] = {
        {"", "127.0.0.1", false},  // a certificate that no authority vouches for
        {caFile.string(), "127.0.0.1", true},
        {caFile.string(), "localhost", true},
    };
    for (auto& c : cases) {
        // Set before the request is created, so each case runs under its own list of authorities.
        // The server and its certificate stay the same; only this setting and the host name vary.
        Settings::Set("ca_file", {c.caFile});
        auto request = WebRequest::Get(server.Url("/secure", c.host));
        request.Start();
        FramesUntilDone(request);
        EXPECT_EQ(request.Response().Success(), c.success) << c.host << " " << request.Response().error;
        if (c.success) EXPECT_EQ(request.Response().body, "GET /secure ");
    }
    // The fixture resets the world but not the settings, so the authority file is cleared here
    // before it is deleted.
    Settings::Set("ca_file", {""});
    std::filesystem::remove(caFile);
}

}  // namespace
