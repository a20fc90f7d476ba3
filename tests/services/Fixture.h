#pragma once

#include "ServicesProcess.h"

#include <gtest/gtest.h>

#include <memory>

namespace ServicesTest {

/// A running services program with its own data directory, and a client that talks to it.
class ServicesFixture : public testing::Test {
protected:
    void SetUp() override { Start(); }

    void Start(std::vector<std::string> args = {}) {
        client.reset();
        process = std::make_unique<ServicesProcess>(dir.path(), std::move(args));
        client = std::make_unique<Client>(process->port());
    }

    /// Stops the program and starts it again on the same data directory.
    void Restart() {
        ASSERT_TRUE(process->Stop());
        Start();
    }

    /// Fails when any reply so far carries one of the texts.
    void ExpectNoReplyHolds(const std::vector<std::string>& secrets) const {
        for (const auto& reply : client->replies())
            for (const auto& secret : secrets)
                if (!secret.empty())
                    EXPECT_EQ(reply.find(secret), std::string::npos) << secret << " in " << reply;
    }

    TempDir dir;
    std::unique_ptr<ServicesProcess> process;
    std::unique_ptr<Client> client;
};

/// A refusal is a 4xx whose whole body is one short plain sentence.
inline void ExpectSentence(const Answer& answer, int status) {
    EXPECT_EQ(answer.status, status) << answer.body;
    EXPECT_EQ(answer.contentType.rfind("text/plain", 0), 0u) << answer.contentType;
    EXPECT_FALSE(answer.body.empty());
    EXPECT_LT(answer.body.size(), 100u) << answer.body;
    EXPECT_EQ(answer.body.find_first_of("{}<>\n"), std::string::npos) << answer.body;
    EXPECT_EQ(answer.body.back(), '.') << answer.body;
}

}  // namespace ServicesTest
