/*
 * Fetches and posts journal messages in coroutines that are handed to the task system, so callers
 * go on without waiting. GetWWW and PostWWW build the request path, while Fetch and Send judge the
 * reply. ConnectRun fills the two RunLinks hooks through which the run reaches this client.
 */
#include "game/journal/JournalManager.h"

#include "engine/data/Json.h"
#include "engine/host/Log.h"
#include "game/journal/JournalMessage.h"
#include "game/run/RunLinks.h"

namespace Morvanthel {

namespace {

using Kestrane::Transport;

// Takes the callback by value, because the coroutine goes on after GetJournalMessage has returned.
// A failed request, a blank or null reply and unreadable JSON all end without calling it.
Engine::Task<void> Fetch(JournalManager::MessageCallback onMessage) {
    auto response = co_await JournalManager::GetWWW(JournalManager::Path, "");
    if (!Transport::Succeeded(response)) {
        Engine::Log::Warning(Transport::ErrorLine(JournalManager::FetchErrorLabel, response));
        co_return;
    }
    // The server answers null while it keeps no message.
    if (Transport::IsBlank(response.body) || response.body == "null") co_return;
    JournalMessage message;
    // FromJson yields a value only on failure, so a set result is the error text.
    if (auto error = Engine::FromJson(response.body, message)) {
        Engine::Log::Error(std::string(JournalManager::FetchErrorLabel) +
                           "the reply cannot be read: " + *error);
        co_return;
    }
    if (onMessage) onMessage(message.ToString(), {message.posX, message.posY});
}

Engine::Task<void> Send(std::string body, JournalManager::FailCallback onFail) {
    auto response = co_await JournalManager::PostWWW(JournalManager::Path, std::move(body), "");
    // Only a failure is reported, with both the transport's error and the reply's body; success
    // calls nothing.
    if (!Transport::Succeeded(response) && onFail)
        onFail(Kestrane::ErrorResponse(response.error, response.body));
}

}  // namespace

void JournalManager::GetJournalMessage(MessageCallback onMessage) {
    Engine::Tasks::Adopt(Fetch(std::move(onMessage)));
}

void JournalManager::SendJournalMessage(std::string title, std::string message, float posX, float posY,
                                        FailCallback onFail) {
    Engine::Log::Info(SendLine);
    Engine::Tasks::Adopt(Send(
        Engine::ToJson(JournalMessage(std::move(title), std::move(message), posX, posY)), std::move(onFail)));
}

Engine::Task<Engine::WebResponse> JournalManager::GetWWW(std::string_view path, const std::string& token) {
    return Transport::Get(Kestrane::RequestPath(path), token);
}

Engine::Task<Engine::WebResponse> JournalManager::PostWWW(std::string_view path, std::string body,
                                                          const std::string& token) {
    return Transport::Post(Kestrane::RequestPath(path), std::move(body), false, token);
}

void JournalManager::ConnectRun() {
    RunLinks::GetJournalMessage = [](std::function<void(std::string, glm::vec2)> shown) {
        // The wrapper itself is never empty, so the test in Fetch cannot tell whether the run gave
        // a callback; calling an empty std::function would throw, hence the test inside.
        GetJournalMessage([shown = std::move(shown)](const std::string& text, glm::vec2 position) {
            if (shown) shown(text, position);
        });
    };
    RunLinks::SendJournalMessage = [](std::string title, std::string message, float x, float y) {
        SendJournalMessage(std::move(title), std::move(message), x, y);
    };
}

}  // namespace Morvanthel
