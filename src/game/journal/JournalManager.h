#pragma once
#include <functional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "account/kestrane/AccountRecords.h"
#include "account/kestrane/Transport.h"
#include "engine/net/WebRequest.h"
#include "engine/tasks/Task.h"

namespace Morvanthel {

/// The journal's client of the account server: one stored message fetched for each run, and the
/// final words of a finished run posted. Both requests go without a bearer and are not awaited;
/// their outcome reaches only the log (and the optional callbacks).
class JournalManager {
public:
    using MessageCallback = std::function<void(const std::string& text, glm::vec2 position)>;
    using FailCallback = std::function<void(const Kestrane::ErrorResponse&)>;

    static constexpr const char* Path = "morvanthel/journalMessage";
    static constexpr const char* FetchErrorLabel = "GET FOLLOWING ERROR!! ";
    static constexpr const char* SendLine = "Send message!!!";

    /// Fetches one message; `onMessage` (when given) receives its text and position.
    static void GetJournalMessage(MessageCallback onMessage);
    /// Posts a message; `onFail` (when given) hears of a failed request.
    static void SendJournalMessage(std::string title, std::string message, float posX, float posY,
                                   FailCallback onFail = nullptr);

    static Engine::Task<Engine::WebResponse> GetWWW(std::string_view path, const std::string& token);
    static Engine::Task<Engine::WebResponse> PostWWW(std::string_view path, std::string body,
                                                     const std::string& token);

    /// Connects the run's journal links (fetch at run start, post at the end) to this client.
    static void ConnectRun();
};

}  // namespace Morvanthel
