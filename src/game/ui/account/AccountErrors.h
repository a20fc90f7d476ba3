#pragma once
#include <functional>
#include <string>

#include "account/kestrane/AccountRecords.h"
#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

namespace Engine {
class Label;
}

namespace Morvanthel {

/// The account dialog's error popup: a title and the server's own words, shown literally, and
/// an action that runs when the player closes it.
class AccountErrors : public Engine::Component {
public:
    static void Describe(Engine::Schema<AccountErrors>& type);
    using Retry = std::function<void()>;

    void SetErrorMessage(const std::string& title, const Kestrane::ErrorResponse& error, Retry onFail);
    void SetErrorMessage(const std::string& title, const std::string& error, Retry onFail);
    /// Hides the popup, empties it, then runs the retry action.
    void Close();

    /// The text shown when a failure came without any words from the server.
    /// The most of a server's reply that the popup shows, so that it stays inside its box.
    static constexpr size_t MaxShownBytes = 240;
    static constexpr const char* NoWords = "The server could not be reached. Please try again later.";

private:
    Engine::Ref<Engine::Label> _title;
    Engine::Ref<Engine::Label> _error;
    Retry _onFail;
};

}  // namespace Morvanthel
