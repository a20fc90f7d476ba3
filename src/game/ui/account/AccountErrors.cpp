#include "game/ui/account/AccountErrors.h"

#include "account/kestrane/Transport.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"

namespace Morvanthel {

namespace {

/// A server may answer with a whole page; the popup shows its start, cut between characters.
std::string Shortened(std::string text) {
    if (text.size() <= AccountErrors::MaxShownBytes) return text;
    size_t end = AccountErrors::MaxShownBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
    return text + "...";
}

}  // namespace

void AccountErrors::Describe(Engine::Schema<AccountErrors>& type) {
    type.Field("_title", &AccountErrors::_title)
        .Field("_error", &AccountErrors::_error)
        .Operation("Close", &AccountErrors::Close);
}

void AccountErrors::SetErrorMessage(const std::string& title, const Kestrane::ErrorResponse& error,
                                    Retry onFail) {
    SetErrorMessage(title, error._msg, std::move(onFail));
}

void AccountErrors::SetErrorMessage(const std::string& title, const std::string& error, Retry onFail) {
    GetObject().SetActive(true);
    if (auto* label = _title.Get()) label->SetText(title);
    if (auto* label = _error.Get()) {
        // Whatever the server wrote is shown as it stands, never read as markup.
        label->SetLiteral(true);
        label->SetText(Kestrane::Transport::IsBlank(error) ? std::string(NoWords) : Shortened(error));
    }
    _onFail = std::move(onFail);
}

void AccountErrors::Close() {
    GetObject().SetActive(false);
    if (auto* label = _title.Get()) label->SetText("");
    if (auto* label = _error.Get()) label->SetText("");
    if (auto retry = std::move(_onFail)) {
        _onFail = nullptr;
        retry();
    }
}

}  // namespace Morvanthel
