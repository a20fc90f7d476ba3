/*
 * Answers HTTP requests on loopback from a table of replies held in memory. The constructor reads
 * the route file and loads each body, binds a port, starts the listening thread and last writes
 * the settings, because their values contain the port. Requests are looked up by exact path on the
 * server's own threads, while the table stays unchanged after the thread starts and so needs no
 * lock. The destructor stops the server and waits for its thread.
 */
#include "FixtureServer.h"

#include <httplib.h>

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "engine/data/Content.h"
#include "engine/data/Yaml.h"
#include "engine/host/Settings.h"
#include "support/Loopback.h"

namespace Playtest {
namespace {

// The defaults serve an entry that names only a status: an empty body typed as JSON.
struct Route {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
};

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(fmt::format("the fixture file {} cannot be read", path.string()));
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string TypeOf(const std::filesystem::path& path) {
    auto extension = path.extension().string();
    if (extension == ".png") return "image/png";
    if (extension == ".json") return "application/json";
    return "text/plain";
}

std::string Replace(std::string text, std::string_view from, const std::string& to) {
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // word is not expanded again. The searched word must not be empty, or the loop would not end.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

struct FixtureServer::State {
    httplib::Server server;
    std::map<std::string, Route> routes;
    std::thread thread;
    int port = 0;
};

FixtureServer::FixtureServer(const std::string& folder) : _state(std::make_unique<State>()) {
    std::filesystem::path root(folder);
    Engine::Node description = Engine::Yaml::Load(root / "routes.yaml", (root / "routes.yaml").string());
    if (const Engine::Node* routes = description.Find("routes"))
        for (size_t i = 0; i < routes->Size(); ++i) {
            const Engine::Node& entry = (*routes)[i];
            Route route;
            if (const Engine::Node* status = entry.Find("status")) route.status = std::stoi(status->Text());
            // When an entry has several sources the later check wins: baked over file, file over
            // body.
            if (const Engine::Node* body = entry.Find("body"))
                route.contentType = "text/plain", route.body = body->Text();
            if (const Engine::Node* file = entry.Find("file")) {
                route.body = ReadFile(root / file->Text());
                route.contentType = TypeOf(file->Text());
            }
            if (const Engine::Node* baked = entry.Find("baked")) {
                route.body = ReadFile(Engine::Content::BakedRoot() / baked->Text());
                route.contentType = TypeOf(baked->Text());
            }
            _state->routes[routes->KeyAt(i)] = std::move(route);
        }

    // Captures the heap-held State, which the destructor keeps alive until the listening thread
    // has ended.
    auto answer = [state = _state.get()](const httplib::Request& request, httplib::Response& response) {
        auto found = state->routes.find(request.path);
        if (found == state->routes.end()) {
            response.status = 404;
            response.set_content("no such fixture", "text/plain");
            return;
        }
        response.status = found->second.status;
        response.set_content(found->second.body, found->second.contentType);
    };
    _state->server.Get(".*", answer);
    _state->server.Put(".*", answer);
    _state->server.Post(".*", answer);
    // Binding here rather than in the thread makes the port known to BaseUrl before the settings
    // are filled in.
    _state->port = _state->server.bind_to_any_port("127.0.0.1");
    if (_state->port <= 0) throw std::runtime_error("the fixture server found no loopback port");
    _state->thread = std::thread([state = _state.get()] { state->server.listen_after_bind(); });

    // Asked for after the server has bound its own port, so that the free port is a different one.
    std::string refused = fmt::format("http://127.0.0.1:{}/", Loopback::FreePort());
    if (const Engine::Node* settings = description.Find("settings"))
        for (size_t i = 0; i < settings->Size(); ++i) {
            const Engine::Node& value = (*settings)[i];
            std::vector<std::string> values;
            auto fill = [&](const std::string& text) {
                values.push_back(Replace(Replace(text, "{serve}", BaseUrl()), "{refused}", refused));
            };
            if (value.IsList())
                for (size_t k = 0; k < value.Size(); ++k) fill(value[k].Text());
            else
                fill(value.Text());
            // A list in the file becomes a setting of several values, a plain text a setting of
            // one.
            Engine::Settings::Set(settings->KeyAt(i), std::move(values));
        }
}

FixtureServer::~FixtureServer() {
    // stop makes listen_after_bind return; without it the join would wait forever.
    _state->server.stop();
    if (_state->thread.joinable()) _state->thread.join();
}

std::string FixtureServer::BaseUrl() const { return fmt::format("http://127.0.0.1:{}/", _state->port); }

}  // namespace Playtest
