/*
 * Gives the tests an HTTP client for the services on the local machine, together with helpers that
 * register an account and read mailed codes. The request methods hand their result to Keep, which
 * throws if there was no reply and otherwise records the body, so that a test can later search
 * what was sent back. SignUp works through that client, while LastCode reads the outbox file in
 * the data directory directly.
 */
#include "ServicesProcess.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace ServicesTest {

// If a reply stalls for more than 30 seconds, the request yields no result and Keep throws.
Client::Client(int port) : _http("127.0.0.1", port) { _http.set_read_timeout(30, 0); }

// An empty token sends no Authorization header at all, which is how tests make a call without
// signing in.
httplib::Headers Client::Headers(const std::string& token) const {
    httplib::Headers headers;
    if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
    return headers;
}

Answer Client::Keep(const httplib::Result& result) {
    if (!result) throw std::runtime_error("no reply from the services");
    // Recorded whatever the status, so refusals are searched as well; headers are not kept.
    _replies.push_back(result->body);
    return Answer{result->status, result->body, result->get_header_value("Content-Type")};
}

Answer Client::Get(const std::string& path, const std::string& token) {
    return Keep(_http.Get(path, Headers(token)));
}

Answer Client::Post(const std::string& path, const std::string& body, const std::string& token) {
    return Keep(_http.Post(path, Headers(token), body, "application/json"));
}

Answer Client::Patch(const std::string& path, const std::string& body, const std::string& token) {
    return Keep(_http.Patch(path, Headers(token), body, "application/json"));
}

Answer Client::PostForm(const std::string& path,
                        const std::vector<std::pair<std::string, std::string>>& fields,
                        const std::string& token) {
    // Only values are escaped, so field names must consist of characters that need no escaping.
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body += '&';
        body += name + '=';
        // The unsigned type matters: a negative char is undefined for isalnum and would print as
        // more than two hex digits.
        for (unsigned char c : value) {
            if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
                body += static_cast<char>(c);
            } else {
                // Room for the percent sign, two digits and the closing zero: '+' becomes "%2B".
                char escaped[4];
                std::snprintf(escaped, sizeof escaped, "%%%02X", c);
                body += escaped;
            }
        }
    }
    return Keep(_http.Post(path, Headers(token), body, "application/x-www-form-urlencoded"));
}

Account SignUp(Client& client, const std::string& name, const std::string& password) {
    Account account{"", "", name, name + "@example.org", password};
    auto answer = client.Post("/account/auth/register",
                              Json{{"userName", name}, {"email", account.email}, {"password", password}});
    // Throws because a test cannot go on without the account's id and token.
    if (answer.status != 201) throw std::runtime_error("sign-up failed: " + answer.body);
    auto reply = answer.json();
    account.id = reply["user"]["_id"];
    account.token = reply["token"];
    return account;
}

std::string LastCode(const std::filesystem::path& dataDir, const std::string& email,
                     const std::string& kind) {
    std::ifstream in(dataDir / "outbox.txt");
    std::stringstream text;
    text << in.rdbuf();
    std::string mail = text.str();
    std::string code;
    // Continues to the end of the file and overwrites the code, so the last matching mail wins.
    // With no match, or no file, the result is empty. The newline in the search text keeps a
    // longer address from matching.
    for (size_t at = mail.find("To: " + email + "\n"); at != std::string::npos;
         at = mail.find("To: " + email + "\n", at + 1)) {
        const std::string subjectLine = "Subject: Your Morvanthel " + kind;
        size_t subject = mail.find("Subject: ", at);
        if (mail.compare(subject, subjectLine.size(), subjectLine) != 0) continue;
        // "code is " has 8 characters, so "code is 1234." yields "1234".
        size_t start = mail.find("code is ", subject) + 8;
        size_t end = mail.find_first_of(". \n", start);
        code = mail.substr(start, end - start);
    }
    return code;
}

}  // namespace ServicesTest
