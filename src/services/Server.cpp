/*
 * Runs the local services behind one HTTP listener. The constructor builds a State holding
 * settings, database, outbox, context and routers, and sends the five registered methods to
 * State::Route, which answers health and file requests itself and passes the rest to the router
 * chosen by path prefix. Router calls share one mutex, so a single handler at a time uses the
 * database. Bind has to succeed before Run, which then blocks until Stop.
 */
#include "services/Server.h"

#include "services/Database.h"
#include "services/FileHost.h"
#include "services/Http.h"
#include "services/Outbox.h"
#include "services/Routes.h"
#include "services/Schema.h"

#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <mutex>

namespace Services {

namespace {

constexpr size_t MaxRequestBody = size_t{1024} * 1024;
constexpr time_t ReadTimeoutSeconds = 10;
constexpr std::string_view BearerPrefix = "Bearer ";

// Gives a plain sentence for replies that have no text of their own. Statuses without a case fall
// into two groups, server errors from ServerError upwards and refusals below it.
const char* SentenceFor(int status) {
    switch (status) {
        case Status::NotFound:
            return "There is nothing at this address.";
        case Status::TooLarge:
            return "The request is too large.";
        case Status::BadRequest:
            return "The request could not be read.";
        default:
            return status >= Status::ServerError ? "Something went wrong on the server."
                                                 : "The request was refused.";
    }
}

}  // namespace

// Whole seconds since the Unix epoch, the unit stored in the since and posted columns.
std::int64_t Context::Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::filesystem::path DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A variable that is set but empty counts as unset. With HOME=/home/u and no XDG_DATA_HOME the
    // result is /home/u/.local/share/morvanthel/services; without HOME the path is relative to the
    // working directory.
    if (xdg && *xdg) return std::filesystem::path(xdg) / "morvanthel" / "services";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "morvanthel" / "services";
}

// Members are built in the order they are declared, not the order of the initialiser list:
// settings come first because later members read their paths, and context follows the three
// objects it is made from. In the same way http, declared last, is destroyed first, while the
// things its handlers use still exist. The comma expression creates the data directory before the
// database opens a file in it.
struct Server::State {
    explicit State(ServiceSettings given)
        : settings(std::move(given)),
          db((std::filesystem::create_directories(settings.dataDir), settings.dataDir / "services.sqlite")),
          outbox(settings.dataDir / "outbox.txt"),
          context{db, outbox, settings},
          files(settings.contentDir / "services" / "files", settings.contentDir / "services" / "faces.json") {
        // Tables come before routes, so that registration code and handlers can count on them.
        CreateSchema(db);
        AddAccountRoutes(account, context);
        AddSocialRoutes(account, context);
        AddSaveRoutes(account, context);
        AddScoreRoutes(account, context);
        AddJournalRoutes(account, context);
        AddFeedbackRoutes(feedback, context);
        AddPlatformRoutes(platform, context);
        AddMintRoutes(mint, context);
    }

    Reply Route(const httplib::Request& request) {
        const std::string& path = request.path;
        // Only GET matches; another method on /health falls through to the prefix search and ends
        // as not found. Health and file requests return before the mutex is taken, so a slow route
        // does not hold them up.
        if (path == "/health" && request.method == "GET") return SentenceReply(Status::Ok, "ok");
        if (path.rfind("/files/", 0) == 0) {
            if (request.method != "GET")
                return SentenceReply(Status::NotFound, SentenceFor(Status::NotFound));
            // 7 is the length of "/files/". This uses the decoded path, unlike the routers below.
            auto file = files.Get(path.substr(7));
            return file ? *file : SentenceReply(Status::NotFound, "There is no such file.");
        }
        // The routes see the path as it was sent: a value's encoded "/" must not make a new segment.
        std::string sent = request.target.substr(0, request.target.find('?'));
        const Router* router = nullptr;
        std::string rest;
        for (auto [prefix, target] : {std::pair<std::string_view, Router*>{"/account/", &account},
                                      std::pair<std::string_view, Router*>{"/feedback/", &feedback},
                                      std::pair<std::string_view, Router*>{"/platform/", &platform},
                                      std::pair<std::string_view, Router*>{"/mint/", &mint}}) {
            // No prefix is the start of another, so at most one matches.
            // "/account/users/s/a%2Fb?x=1" is first cut at the question mark and then leaves
            // "users/s/a%2Fb" for the account router. "/account" without the final slash matches
            // nothing.
            if (sent.rfind(prefix, 0) == 0) {
                router = target;
                rest = sent.substr(prefix.size());
            }
        }
        if (!router) return SentenceReply(Status::NotFound, SentenceFor(Status::NotFound));

        Call call;
        call.body = request.body;
        std::string authorization = request.get_header_value("Authorization");
        if (authorization.rfind(BearerPrefix, 0) == 0)
            call.bearer = authorization.substr(BearerPrefix.size());

        // httplib calls handlers from several worker threads. The lock covers the entire dispatch,
        // so the statements of one handler are not interleaved with those of another.
        std::lock_guard lock(mutex);
        try {
            auto reply = router->Dispatch(request.method, rest, std::move(call));
            return reply ? *reply : SentenceReply(Status::NotFound, SentenceFor(Status::NotFound));
        } catch (const Refusal& refusal) {
            return SentenceReply(refusal.status(), refusal.what());
        } catch (const std::exception& error) {
            // The details go to the log only; the client gets the general sentence. A Refusal, by
            // contrast, carries a status and text meant for the client.
            std::cerr << "services: " << request.method << " " << path << ": " << error.what() << std::endl;
            return SentenceReply(Status::ServerError, SentenceFor(Status::ServerError));
        }
    }

    ServiceSettings settings;
    Database db;
    Outbox outbox;
    Context context;
    FileHost files;
    Router account;
    Router feedback;
    Router platform;
    Router mint;
    std::mutex mutex;
    httplib::Server http;
};

Server::Server(ServiceSettings settings) : _state(std::make_unique<State>(std::move(settings))) {
    auto& http = _state->http;
    http.set_payload_max_length(MaxRequestBody);
    http.set_read_timeout(ReadTimeoutSeconds, 0);
    // The raw pointer stays valid because the State owns the http object that stores this handler,
    // and it never moves from its heap address.
    auto handle = [state = _state.get()](const httplib::Request& request, httplib::Response& response) {
        Reply reply = state->Route(request);
        response.status = reply.status;
        response.set_content(reply.body, reply.contentType);
    };
    http.Get(".*", handle);
    http.Post(".*", handle);
    http.Patch(".*", handle);
    http.Put(".*", handle);
    http.Delete(".*", handle);
    // httplib also calls this for error replies made by Route. The check for an empty body keeps
    // their sentence and fills in only those httplib produced itself, such as a body over the 1
    // MiB limit.
    http.set_error_handler([](const httplib::Request&, httplib::Response& response) {
        if (response.body.empty())
            response.set_content(SentenceFor(response.status), "text/plain; charset=utf-8");
    });
}

// Defined here because unique_ptr needs the complete State to delete it, and the header only
// declares it.
Server::~Server() = default;

int Server::Bind() {
    const auto& s = _state->settings;
    // Port 0 lets the system choose and returns the chosen number; a fixed port is bound on the
    // next line. Both failures end up as -1 and share one exception.
    int port = s.port == 0 ? _state->http.bind_to_any_port(s.host) : s.port;
    if (s.port != 0 && !_state->http.bind_to_port(s.host, s.port)) port = -1;
    if (port <= 0) throw std::runtime_error("cannot listen on " + s.host + ":" + std::to_string(s.port));
    return port;
}

// Accepts connections on the socket Bind opened, and returns once Stop has been called.
void Server::Run() { _state->http.listen_after_bind(); }
void Server::Stop() { _state->http.stop(); }
std::filesystem::path Server::outboxFile() const { return _state->outbox.file(); }

}  // namespace Services
