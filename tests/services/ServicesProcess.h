#pragma once

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "../support/ServicesProgram.h"

#include <filesystem>
#include <string>
#include <vector>

namespace ServicesTest {

using Json = nlohmann::ordered_json;

struct Answer {
    int status = 0;
    std::string body;
    std::string contentType;
    Json json() const { return Json::parse(body); }
};

/// Talks HTTP to the services and keeps every reply body, so a test can search them all for secrets.
class Client {
public:
    explicit Client(int port);

    Answer Get(const std::string& path, const std::string& token = "");
    Answer Post(const std::string& path, const std::string& body, const std::string& token = "");
    Answer Post(const std::string& path, const Json& body, const std::string& token = "") {
        return Post(path, body.dump(), token);
    }
    Answer Patch(const std::string& path, const std::string& body, const std::string& token = "");
    /// A POST of form fields, each value percent-encoded.
    Answer PostForm(const std::string& path, const std::vector<std::pair<std::string, std::string>>& fields,
                    const std::string& token = "");

    const std::vector<std::string>& replies() const { return _replies; }

private:
    Answer Keep(const httplib::Result& result);
    httplib::Headers Headers(const std::string& token) const;

    httplib::Client _http;
    std::vector<std::string> _replies;
};

struct Account {
    std::string id;
    std::string token;
    std::string userName;
    std::string email;
    std::string password;
};

/// Signs up a user named name, with e-mail name@example.org.
Account SignUp(Client& client, const std::string& name, const std::string& password = "Secret123");
/// The last code of the given kind ("verification" or "recovery") mailed to the address.
std::string LastCode(const std::filesystem::path& dataDir, const std::string& email, const std::string& kind);

}  // namespace ServicesTest
