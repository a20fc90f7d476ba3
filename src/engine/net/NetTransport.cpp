/*
 * Drives the connections added to it through one lazily created curl multi handle, and decides
 * which URLs may be reached. Add stores a completion callback; Poll advances the transfers, calls
 * the callbacks of finished ones and then runs the pollers. Add and AddPoller also make sure that
 * Poll is hooked into the world's input phase. The functions share one Multi without a lock, so
 * they belong on a single thread.
 */
#include "engine/net/NetTransport.h"

#include <arpa/inet.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <unordered_map>

#include "engine/host/Settings.h"
#include "engine/scene/World.h"

namespace Engine::NetTransport {

namespace {

// A long because curl_easy_setopt is variadic and reads this option as one.
constexpr long ConnectTimeoutSeconds = 10;  ///< A silent host fails instead of hanging.

// A key in `running` is also in `attached`; a connect-only handle that has connected stays in
// `attached` alone.
struct Multi {
    CURLM* handle = nullptr;
    std::unordered_map<CURL*, std::function<void(CURLcode)>> running;
    std::unordered_map<CURL*, bool> attached;  ///< Every handle in the multi; true: connect-only.
    std::map<int, std::function<void()>> pollers;
    int nextPoller = 0;
    std::weak_ptr<int> frameHook;  ///< Alive while the world holds our input hook.
};

Multi& Get() {
    static Multi multi;
    if (!multi.handle) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi.handle = curl_multi_init();
    }
    return multi;
}

// The world's hook owns the token and `frameHook` only watches it: while the hook exists no second
// one is added, and once the world drops it the next call adds a new one.
void JoinFrame(Multi& multi) {
    if (!multi.frameHook.expired()) return;
    auto token = std::make_shared<int>(0);
    multi.frameHook = token;
    World::Get().Phases().input.push_back([token] { Poll(); });
}

/// Where an extra certificate authority comes from, beside the system's own.
std::string ExtraCaFile() {
    constexpr std::string_view key = "ca_file";
    if (Settings::Has(key)) return Settings::Get(key);
    const char* path = std::getenv(Settings::EnvironmentName(key).c_str());
    return path ? path : "";
}

}  // namespace

bool IsLoopbackHost(const std::string& host) {
    if (host == "localhost" || host == "[::1]" || host == "::1") return true;
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) != 1) return false;
    return (ntohl(address.s_addr) >> 24) == 127;
}

// `plain` is written only for a URL that parses, so callers initialise it.
std::string Refusal(const std::string& url, bool& plain) {
    if (url.empty()) return "the URL is empty";
    CURLU* parts = curl_url();
    std::string reason;
    if (curl_url_set(parts, CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        reason = "malformed URL: " + url;
    } else {
        char* scheme = nullptr;
        char* host = nullptr;
        curl_url_get(parts, CURLUPART_SCHEME, &scheme, 0);
        curl_url_get(parts, CURLUPART_HOST, &host, 0);
        std::string s = scheme ? scheme : "", h = host ? host : "";
        curl_free(scheme);
        curl_free(host);
        plain = s == "http";
        if (s != "https" && !(plain && IsLoopbackHost(h)))
            reason = plain ? "plain http is sent only to this machine: " + url
                           : "only https and http URLs are requested: " + url;
    }
    curl_url_cleanup(parts);
    return reason;
}

void ApplyPolicy(CURL* easy, bool plain) {
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects may lead to https only, so a request can't be sent on to plain http.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (std::string ca = ExtraCaFile(); !ca.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, ca.c_str());
    // Without this, a proxy set in the environment could carry plain traffic off this machine.
    if (plain) curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, ConnectTimeoutSeconds);
}

bool Add(CURL* easy, std::function<void(CURLcode)> done, bool connectOnly) {
    auto& multi = Get();
    if (curl_multi_add_handle(multi.handle, easy) != CURLM_OK) return false;
    multi.running[easy] = std::move(done);
    multi.attached[easy] = connectOnly;
    JoinFrame(multi);
    return true;
}

void Remove(CURL* easy) {
    auto& multi = Get();
    multi.running.erase(easy);
    if (multi.attached.erase(easy)) curl_multi_remove_handle(multi.handle, easy);
}

void Poll() {
    auto& multi = Get();
    if (!multi.running.empty()) {
        int active = 0;
        curl_multi_perform(multi.handle, &active);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi.handle, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            auto found = multi.running.find(message->easy_handle);
            if (found == multi.running.end()) continue;
            // The callback and result are taken out and the entry erased before the callback runs:
            // removing the handle invalidates the message, and the callback may itself add or
            // remove transfers.
            auto done = std::move(found->second);
            CURLcode result = message->data.result;
            CURL* easy = message->easy_handle;
            multi.running.erase(found);
            if (!multi.attached[easy] || result != CURLE_OK) {
                multi.attached.erase(easy);
                curl_multi_remove_handle(multi.handle, easy);
            }
            done(result);
        }
    }
    auto pollers = multi.pollers;  // a poller may remove itself
    // A poller removed by an earlier one still runs in this pass, so it has to check its own
    // state, as ChatSocket's does.
    for (auto& [id, poller] : pollers) poller();
}

int AddPoller(std::function<void()> poller) {
    auto& multi = Get();
    // Ids start at 1, which leaves 0 free to mean no poller.
    int id = ++multi.nextPoller;
    multi.pollers[id] = std::move(poller);
    JoinFrame(multi);
    return id;
}

void RemovePoller(int id) { Get().pollers.erase(id); }

size_t Running() { return Get().running.size(); }

// Only sleeps until something is ready or the time is up; a Poll afterwards does the work.
void Wait(int milliseconds) {
    auto& multi = Get();
    // Open connect-only sockets are no transfers of the multi's own: wait on them too.
    std::vector<curl_waitfd> sockets;
    for (auto& [easy, connectOnly] : multi.attached) {
        curl_socket_t socket = CURL_SOCKET_BAD;
        if (connectOnly && !multi.running.contains(easy) &&
            curl_easy_getinfo(easy, CURLINFO_ACTIVESOCKET, &socket) == CURLE_OK && socket != CURL_SOCKET_BAD)
            sockets.push_back({socket, CURL_WAIT_POLLIN, 0});
    }
    curl_multi_poll(multi.handle, sockets.data(), unsigned(sockets.size()), milliseconds, nullptr);
}

size_t Waitable() { return Get().attached.size(); }

}  // namespace Engine::NetTransport
