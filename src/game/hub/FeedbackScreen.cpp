/*
 * Backs four small hub components: sending feedback, opening links, hiding an object from players
 * without a wallet, and showing or hiding a panel. SendFeedback reads the text fields through
 * Compose, turns the record into JSON and hands it to Post, a task that runs on by itself while
 * the status label already thanks the player.
 */
#include "game/hub/FeedbackScreen.h"

#include "account/kestrane/VelkariApi.h"
#include "engine/data/Json.h"
#include "engine/host/App.h"
#include "engine/host/Log.h"
#include "engine/host/Settings.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Object.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "game/session/GameManager.h"

namespace Morvanthel {

namespace {

/// Sends and forgets: only the log hears how it went.
Engine::Task<void> Post(std::string url, std::string body) {
    // The url and body are taken by value, so the coroutine owns them and they outlive the
    // caller's temporaries while it waits for the answer.
    Engine::WebRequest request = Engine::WebRequest::Post(url, std::move(body), "application/json");
    request.SetMethod("POST")
        .SetTimeout(FeedbackScreen::TimeoutSeconds)
        .SetHeader("Content-Type", "application/json");
    Engine::WebResponse response = co_await request.Send();
    if (!response.error.empty()) Engine::Log::Info("Feedback was not sent: " + response.error);
}

}  // namespace

void FeedbackScreen::Describe(Engine::Schema<FeedbackScreen>& type) {
    type.Field("_subject", &FeedbackScreen::_subject)
        .Field("_details", &FeedbackScreen::_details)
        .Field("_status", &FeedbackScreen::_status)
        .Operation("SendFeedback", &FeedbackScreen::SendFeedback);
}

FeedbackData FeedbackScreen::Compose() const {
    FeedbackData data;
    // An unset field counts as empty text, so the title is then the bare prefix.
    data.title = std::string(TitlePrefix) + (_subject ? _subject->Text() : std::string());
    data.feedback = _details ? _details->Text() : std::string();
    return data;
}

void FeedbackScreen::SendFeedback() {
    // Setting and route are joined with nothing between them, so the setting has to end in a
    // slash.
    Engine::Tasks::Adopt(Post(Engine::Settings::Get(UrlSetting) + Route, Engine::ToJson(Compose())));
    if (Engine::Label* status = _status.Get()) status->SetText(SentText);
}

void AboutPanel::Describe(Engine::Schema<AboutPanel>& type) {
    type.Operation("OpenUrl", &AboutPanel::OpenUrl);
}

void AboutPanel::OpenUrl(const std::string& url) { Engine::App::OpenUrl(url); }

void HasWalletCheck::Awake() {
    GameManager* manager = GameManager::Instance();
    Kestrane::VelkariApi* api = manager ? manager->Api() : nullptr;
    // The order matters: account data is read only after the login check. Without a manager or an
    // api the player counts as not linked.
    const bool linked = api && api->IsLoggedIn() && !api->AccountData()->user.waxWallet.empty();
    if (!linked) GetObject().SetActive(false);
}

void PanelOpener::Describe(Engine::Schema<PanelOpener>& type) {
    type.Field("_panel", &PanelOpener::_panel)
        .Operation("Open", &PanelOpener::Open)
        .Operation("Close", &PanelOpener::Close);
}

void PanelOpener::Open() {
    // An unset panel makes both operations do nothing.
    if (Engine::Object* panel = _panel.Get()) panel->SetActive(true);
}

void PanelOpener::Close() {
    if (Engine::Object* panel = _panel.Get()) panel->SetActive(false);
}

}  // namespace Morvanthel
