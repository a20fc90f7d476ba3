#include "ServicesProcess.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace ServicesTest {

ServicesProcess::ServicesProcess(const std::filesystem::path& dataDir, std::vector<std::string> extraArgs) {
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("pipe");
    std::vector<std::string> args = {SERVICES_PROGRAM, "--port",         "0",         "--print-port",
                                     "--data",         dataDir.string(), "--content", SERVICES_CONTENT};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    _pid = fork();
    if (_pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);  // never outlive a test program that crashed
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        std::vector<char*> argv;
        for (auto& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(out[1]);
    std::string line;
    char c = 0;
    while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
    close(out[0]);
    _port = std::atoi(line.c_str());
    if (_port <= 0) {
        Stop();
        throw std::runtime_error("the services program did not report a port");
    }
}

ServicesProcess::~ServicesProcess() { Stop(); }

bool ServicesProcess::Stop() {
    if (_pid <= 0) return false;
    kill(_pid, SIGTERM);
    int status = 0;
    waitpid(_pid, &status, 0);
    _pid = -1;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "services-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp");
    _path = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

Client::Client(int port) : _http("127.0.0.1", port) { _http.set_read_timeout(30, 0); }

httplib::Headers Client::Headers(const std::string& token) const {
    httplib::Headers headers;
    if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
    return headers;
}

Answer Client::Keep(const httplib::Result& result) {
    if (!result) throw std::runtime_error("no reply from the services");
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
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body += '&';
        body += name + '=';
        for (unsigned char c : value) {
            if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
                body += static_cast<char>(c);
            } else {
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
    for (size_t at = mail.find("To: " + email + "\n"); at != std::string::npos;
         at = mail.find("To: " + email + "\n", at + 1)) {
        const std::string subjectLine = "Subject: Your Morvanthel " + kind;
        size_t subject = mail.find("Subject: ", at);
        if (mail.compare(subject, subjectLine.size(), subjectLine) != 0) continue;
        size_t start = mail.find("code is ", subject) + 8;
        size_t end = mail.find_first_of(". \n", start);
        code = mail.substr(start, end - start);
    }
    return code;
}

}  // namespace ServicesTest
