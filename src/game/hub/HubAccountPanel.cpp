/*
 * Signs a player in or up from the hub and shows the matching half of the panel. SignIn and SignUp
 * start a request on the account api; its callback lands in Finished, which reports the result and
 * loads the save on success. Update polls the login state on its own, so the panel also follows a
 * change made elsewhere.
 */
#include "game/hub/HubAccountPanel.h"

#include "account/kestrane/VelkariApi.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "game/session/GameManager.h"

namespace Morvanthel {

namespace {

Kestrane::VelkariApi* Api() {
    GameManager* manager = GameManager::Instance();
    return manager ? manager->Api() : nullptr;
}

std::string TextOf(const Engine::Ref<Engine::TextField>& field) {
    return field ? field->Text() : std::string();
}

}  // namespace

void HubAccountPanel::Describe(Engine::Schema<HubAccountPanel>& type) {
    type.Field("_user", &HubAccountPanel::_user)
        .Field("_email", &HubAccountPanel::_email)
        .Field("_password", &HubAccountPanel::_password)
        .Field("_status", &HubAccountPanel::_status)
        .Field("_signedOut", &HubAccountPanel::_signedOut)
        .Field("_signedIn", &HubAccountPanel::_signedIn)
        .Field("_nameText", &HubAccountPanel::_nameText)
        .Operation("SignIn", &HubAccountPanel::SignIn)
        .Operation("SignUp", &HubAccountPanel::SignUp);
}

void HubAccountPanel::SignIn() {
    Kestrane::VelkariApi* api = Api();
    // A press while a login is already running is ignored, so the panel does not start a second
    // one on top of it.
    if (!api || api->IsLoggingIn()) return;
    if (Engine::Label* status = _status.Get()) status->SetText(WorkingText);
    Engine::Ref<HubAccountPanel> self(this);
    api->StartLogin(TextOf(_user), TextOf(_password), false, [self] {
        // The callback holds a Ref and asks it for the panel again, so an answer that comes after
        // the panel is gone does nothing.
        if (HubAccountPanel* panel = self.Get()) panel->Finished();
    });
}

void HubAccountPanel::SignUp() {
    Kestrane::VelkariApi* api = Api();
    if (!api || api->IsLoggingIn()) return;
    if (Engine::Label* status = _status.Get()) status->SetText(WorkingText);
    Engine::Ref<HubAccountPanel> self(this);
    api->StartSignup(TextOf(_user), TextOf(_email), TextOf(_password), false, [self] {
        if (HubAccountPanel* panel = self.Get()) panel->Finished();
    });
}

void HubAccountPanel::Finished() {
    Kestrane::VelkariApi* api = Api();
    // The callback brings no result, so success is read from the api's state.
    const bool signedIn = api && api->IsLoggedIn();
    if (Engine::Label* status = _status.Get()) status->SetText(signedIn ? "" : FailedText);
    if (signedIn)
        if (GameManager* manager = GameManager::Instance()) manager->LoadGame();
}

// Makes the next Update set both halves and the name again, even if the login state has not
// changed meanwhile.
void HubAccountPanel::OnEnable() { _shown = false; }

void HubAccountPanel::Update() {
    Kestrane::VelkariApi* api = Api();
    const bool signedIn = api && api->IsLoggedIn();
    // Objects and label are touched only on the first pass after enabling or when the login state
    // flips.
    if (_shown && signedIn == _wasSignedIn) return;
    _shown = true;
    _wasSignedIn = signedIn;
    if (Engine::Object* out = _signedOut.Get()) out->SetActive(!signedIn);
    if (Engine::Object* in = _signedIn.Get()) in->SetActive(signedIn);
    if (Engine::Label* name = _nameText.Get())
        name->SetText(signedIn ? "Signed in as " + api->AccountData()->user.userName : std::string());
}

}  // namespace Morvanthel
