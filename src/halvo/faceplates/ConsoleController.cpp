/*
 * Connects the console's screen to the display and applies the stored faceplate. SetCanvas links
 * the canvas to the display's camera and puts its texture on the screen. UpdateFaceplate starts a
 * task that downloads the list if needed, looks up the stored index and passes that plate to the
 * setter. Awake has to build the list's URL before any download. A failed download leaves the
 * loaded flag false, so the next update tries again.
 */
#include "halvo/faceplates/ConsoleController.h"

#include "engine/data/Json.h"
#include "engine/host/Preferences.h"
#include "engine/host/Settings.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/debugtool/Log.h"
#include "halvo/core/DisplayController.h"
#include "halvo/core/HalvoController.h"
#include "halvo/faceplates/FaceplateSetter.h"

namespace Halvo {

void ConsoleController::Describe(Engine::Schema<ConsoleController>& type) {
    type.Field("_faceplateSetter", &ConsoleController::_faceplateSetter)
        .Field("_mainCanvas", &ConsoleController::_mainCanvas)
        .Field("_screenCanvas", &ConsoleController::_screenCanvas)
        .Field("_gameUi", &ConsoleController::_gameUi)
        .Field("_onScreenControls", &ConsoleController::_onScreenControls)
        .Field("_screen", &ConsoleController::_screen);
}

FaceplateSetter* ConsoleController::Setter() const { return _faceplateSetter.Get(); }

void ConsoleController::Awake() {
    // No slash is added between the two parts, so the setting has to end with one.
    _faceplateListURL = Engine::Settings::Get("file_host_url") + "Faceplates/Faceplates.json";
}

void ConsoleController::SetCanvas() {
    if (auto* controls = _onScreenControls.Get()) controls->SetActive(true);
    if (auto* screen = _screenCanvas.Get())
        if (auto* group = screen->GetComponent<Engine::CanvasGroup>()) group->SetInteractable(true);
    auto* shell = HalvoController::Instance.Get();
    DisplayController* display = shell ? shell->Display() : nullptr;
    if (auto* canvas = _mainCanvas.Get(); canvas && display) canvas->SetTargetCamera(display->Camera());
    // Skipped while the display has no texture; SetCanvas must then run again for the screen to
    // show the picture.
    if (auto* screen = _screen.Get(); screen && display && display->ScreenTexture()) {
        // The copy keeps the texture off the shared material, which other renderers may be using.
        auto material = screen->SharedMaterial() ? screen->SharedMaterial()->Copy()
                                                 : std::make_shared<Engine::Material>();
        material->SetTexture("_MainTex", display->ScreenTexture());
        screen->SetMaterial(material);
    }
}

void ConsoleController::UpdateFaceplate() { Run(ApplyStoredFaceplate()); }

Engine::Task<void> ConsoleController::ApplyStoredFaceplate() {
    if (!_faceplateListLoaded) co_await LoadFaceplateList();
    auto plate = CurrentlyLoadedFaceplate();
    if (!plate) co_return;
    DebugTool::Log::DebugMessage(DebugTool::DebugGroup::VelkariHalvo, "Set faceplate to " + plate->_title);
    // Looked up after the download, since the setter may have gone while the task waited.
    if (auto* setter = _faceplateSetter.Get()) setter->SetFaceplate(*plate);
}

Engine::Task<void> ConsoleController::LoadFaceplateList() {
    auto reply = co_await Engine::WebRequest::Get(_faceplateListURL).Send();
    if (!reply.Success()) co_return;
    FaceplateDataList list;
    if (Engine::FromJson(reply.body, list)) co_return;  // A body that does not parse changes nothing.
    _faceplates = std::move(list._data);
    _faceplateListLoaded = true;
}

// Though const, this writes the preference: with 5 plates a stored 7 is saved as 0, so a longer
// list later does not bring 7 back. The plate is returned by value and stays valid if the list is
// replaced.
std::optional<FaceplateData> ConsoleController::CurrentlyLoadedFaceplate() const {
    if (!_faceplateListLoaded || !_faceplates || _faceplates->empty()) return std::nullopt;
    int index = Engine::Preferences::GetInt(FaceplateKey, 0);
    if (index < 0 || index >= int(_faceplates->size())) {
        index = 0;
        Engine::Preferences::SetInt(FaceplateKey, 0);
    }
    return (*_faceplates)[size_t(index)];
}

// Works by switching the faceplate setter's object on or off; without a setter nothing happens.
void ConsoleController::HideConsole(bool hide) {
    if (auto* setter = _faceplateSetter.Get()) setter->GetObject().SetActive(!hide);
}

}  // namespace Halvo
