/*
 * Boots the handheld and holds the state that its parts share. Awake registers the single instance
 * and runs Initialise, which creates the parts in an order that later steps depend on; Start then
 * applies the stored visual settings. The home menu's open flag, the frame it closed in and the
 * pause state change together in OpenHomeMenu and CloseHomeMenu, and the input hub reads the first
 * two to decide who hears a press. Calls from the cartridge kit are passed on to the display and
 * the hub, with fallbacks while those are absent.
 */
#include "halvo/core/HalvoController.h"

#include "account/kestrane/VelkariApi.h"
#include "account/kestrane/WalletFetcher.h"
#include "engine/data/Content.h"
#include "engine/host/Preferences.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "foundation/core/PauseManager.h"
#include "foundation/saving/SaveManager.h"
#include "halvo/core/Cartridge.h"
#include "halvo/core/CartridgeController.h"
#include "halvo/core/DisplayController.h"
#include "halvo/core/InputController.h"
#include "halvo/faceplates/ConsoleController.h"
#include "halvo/home/HomeController.h"

namespace Halvo {
namespace {

constexpr int TargetFrameRate = 60;

// Makes a template under the parent and returns the T found in it. The result is empty when the
// key is empty or the template holds no T, so callers test the reference before use.
template <class T>
Engine::Ref<T> Create(const std::string& key, Engine::Object& parent) {
    if (key.empty()) return {};
    Engine::Object& made = Engine::Content::Instantiate(key, &parent);
    T* component = made.GetComponentInChildren<T>(true);
    return component ? Engine::Ref<T>(component) : Engine::Ref<T>();
}

}  // namespace

DisplayController* HalvoController::Display() const { return _display.Get(); }
InputController* HalvoController::Input() const { return _input.Get(); }
CartridgeController* HalvoController::Cartridge() const { return _cartridge.Get(); }
ConsoleController* HalvoController::Console() const { return _console.Get(); }
HomeController* HalvoController::Home() const { return _home.Get(); }
Kestrane::VelkariApi* HalvoController::Api() const { return _api.Get(); }
Engine::PerspectiveCamera* HalvoController::Cam() const { return _cam.Get(); }

void HalvoController::Describe(Engine::Schema<HalvoController>& type) {
    type.Field("_debuggerTemplate", &HalvoController::_debuggerTemplate)
        .Field("_displayTemplate", &HalvoController::_displayTemplate)
        .Field("_inputTemplate", &HalvoController::_inputTemplate)
        .Field("_cartridgeTemplate", &HalvoController::_cartridgeTemplate)
        .Field("_consoleTemplate", &HalvoController::_consoleTemplate)
        .Field("_homeTemplate", &HalvoController::_homeTemplate)
        .Field("_saveManager", &HalvoController::_saveManager)
        .Field("_cartridges", &HalvoController::_cartridges)
        .Field("_cam", &HalvoController::_cam)
        .Field("_walletFetcher", &HalvoController::_walletFetcher)
        .Field("_api", &HalvoController::_api)
        .Field("_versions", &HalvoController::_versions)
        .Operation("CloseHomeMenu", &HalvoController::CloseHomeMenu)
        .Operation("UpdateVisualSettings", &HalvoController::UpdateVisualSettings);
}

void HalvoController::Awake() {
    // A second shell removes its own object and returns before it registers or creates anything,
    // which leaves the first one in charge.
    if (Instance.Get() && Instance.Get() != this) {
        Engine::World::Get().Destroy(GetObject());
        return;
    }
    // Registration comes before Initialise because the parts created there look up the shell
    // through Instance.
    Instance = Engine::Ref<HalvoController>(this);
    KitConsole::SetCurrent(*this);
    Initialise();
}

void HalvoController::OnDestroy() {
    // A duplicate destroyed in Awake also passes through here; the check keeps it from wiping the
    // registration of the live shell.
    if (Instance.Get() != this) return;
    Instance = {};
    KitConsole::ClearCurrent();
}

// The fallback event gives callers a valid reference at any time; nothing in this class raises it.
Engine::Event<bool>& HalvoController::JumpInput() { return _input ? _input->OnJump() : _noInput; }
Engine::Event<bool>& HalvoController::RunInput() { return _input ? _input->OnRun() : _noInput; }
glm::vec2 HalvoController::Movement() const { return _input ? _input->Movement() : glm::vec2(0); }
void HalvoController::Rumble(float seconds, float intensity) { InputController::Rumble(seconds, intensity); }
Engine::Camera* HalvoController::GameCamera() const { return _display ? _display->Camera() : nullptr; }
Engine::Vignette* HalvoController::ScreenEffect() const { return _display ? _display->Volume() : nullptr; }

std::shared_ptr<PostProcessProfile> HalvoController::DefaultProfile() const {
    return _display ? _display->DefaultVolume() : nullptr;
}

std::string HalvoController::CartridgeVersion() const {
    auto current = CurrentlyLoadedCartridge();
    return current ? current->_version : std::string();
}

void HalvoController::Initialise() {
    _initialised = true;
    // The stored cartridge index counts in this filtered list, not in the authored one. With A, B
    // and C authored and B marked for testing, index 1 means C. Changing the filter or the order
    // therefore changes what a stored index selects.
    for (auto& cartridge : _cartridges)
        if (cartridge && !cartridge->_testingCartridge) _filtered.push_back(cartridge);
    Engine::Time::SetTargetFrameRate(TargetFrameRate);
    Engine::Object& self = GetObject();
    if (!_debuggerTemplate.empty()) Engine::Content::Instantiate(_debuggerTemplate, &self);
    _display = Create<DisplayController>(_displayTemplate, self);
    // The hub is made before the console, whose buttons join the hub's events when they are
    // enabled and would find nothing to join otherwise.
    _input = Create<InputController>(_inputTemplate, self);
    _console = Create<ConsoleController>(_consoleTemplate, self);
    _cartridge = Create<CartridgeController>(_cartridgeTemplate, self);
    // The home menu lives on the console's screen canvas, so without a console or a canvas there
    // is no menu object.
    if (_console && _console->ScreenCanvas())
        _home = Create<HomeController>(_homeTemplate, *_console->ScreenCanvas());
    if (!_saveManager.empty()) Engine::Content::Instantiate(_saveManager, &self);
    // This can run through to StartGame at once when there is no intro. StartGame reads the saved
    // settings and the cartridge list and may open the home menu, so the filtering, the home menu
    // and the save manager come first.
    if (_cartridge) _cartridge->StartIntro();
    if (_console) {
        _console->SetCanvas();
        _console->UpdateFaceplate();
    }
    if (_home) _home->SetCurrentCartridge();
    // Added once for the shell's lifetime: ClearInputs leaves the home event alone, so the handler
    // survives a change of cartridge.
    if (_input) _input->OnHome().Add(this, &HalvoController::OpenHomeMenu);
}

void HalvoController::Start() {
    // The flag is unset on a duplicate that Awake turned away, so it does not touch the camera.
    if (_initialised) UpdateVisualSettings();
}

std::string HalvoController::Version() const {
    // The last entry of the list counts as the current version; an empty list or a null last entry
    // gives an empty string.
    return _versions.empty() || !_versions.back() ? std::string() : _versions.back()->Version;
}

std::shared_ptr<Halvo::Cartridge> HalvoController::CurrentlyLoadedCartridge() const {
    int index = Engine::Preferences::GetInt(CartridgeKey, -1);
    if (index < 0 || index >= int(_filtered.size())) return nullptr;
    return _filtered[size_t(index)];
}

void HalvoController::OpenHomeMenu(bool started) {
    // The home event sends true on press and false on release, and only the press opens the menu.
    // A press while it is open changes nothing.
    if (!started || _homeMenuOpen) return;
    _homeMenuOpen = true;
    Core::PauseManager::SetPause(true);
    if (_home) _home->Activate(true);
}

bool HalvoController::HomeMenuJustClosed() const {
    // A menu closed in frame 100 gives true in frames 100 and 101 and false from 102 on. Before
    // the first close the optional is empty and the answer is false.
    return _menuClosedFrame && Engine::Time::FrameCount() <= *_menuClosedFrame + 1;
}

void HalvoController::CloseHomeMenu() {
    bool signedIn = _api && _api->IsLoggedIn();
    // The menu stays open until there is a signed-in player, a valid stored choice and a running
    // game, since closing it otherwise would uncover a console with nothing to play.
    if (_filtered.empty() || !CurrentlyLoadedCartridge() || !signedIn || !_cartridge || !_cartridge->Game())
        return;
    _homeMenuOpen = false;
    _menuClosedFrame = Engine::Time::FrameCount();
    // A pinch in progress belongs to the menu's zoom: it ends with the menu.
    if (_input) _input->ZoomEnd();
    Core::PauseManager::SetPause(false);
}

void HalvoController::SetCameraPosition(glm::vec3 position) {
    if (auto* cam = _cam.Get()) cam->GetObject().SetPosition(position);
}

void HalvoController::UpdateVisualSettings() {
    float zoom = std::clamp(Engine::Preferences::GetFloat(ZoomKey, DefaultZoom), 0.0f, 1.0f);
    // Zoom 0 puts the camera at z -20, the default 0.5 at -13.5 and 1 at -7. The clamp above keeps
    // a stored value outside 0 to 1 from leaving that range.
    SetCameraPosition({0, 0, FarthestZ + ZoomTravel * zoom});
    if (auto* console = _console.Get()) {
        // The stored yaw turns about x and the stored pitch about y, as players know them.
        float yaw = Engine::Preferences::GetFloat(YawKey, 0) * TiltDegreesPerStep;
        // The preferences hold steps, not degrees: a stored 2 becomes a turn of 20 degrees.
        float pitch = Engine::Preferences::GetFloat(PitchKey, 0) * TiltDegreesPerStep;
        console->GetObject().SetLocalRotation(glm::quat(glm::radians(glm::vec3(yaw, pitch, 0))));
    }
}

// The two selection views override the stored zoom only until UpdateVisualSettings runs again,
// which is also what SetCameraToDefault calls.
void HalvoController::SetCameraToCartridgeSelect() { SetCameraPosition(CartridgeSelectPosition); }
void HalvoController::SetCameraToFaceplateSelect() { SetCameraPosition(FaceplateSelectPosition); }

void HalvoController::GetWallet(NFT::Chain chain, int walletProvider) {
    if (auto* fetcher = _walletFetcher.Get())
        fetcher->GetWallet(
            chain, walletProvider,
            [self = Engine::Ref<HalvoController>(this)](NFT::Chain c, const std::string& address) {
                if (auto* shell = self.Get()) shell->SetWallet(c, address);
            });
}

void HalvoController::SetWallet(NFT::Chain chain, const std::string& address) {
    auto* settings = Saving::SaveManager::SettingsSave();
    auto* user = settings && settings->_user ? &*settings->_user : nullptr;
    auto* api = _api.Get();
    // Each case picks the account field for its chain, and the single assignment after the switch
    // writes it. A new chain needs both its patch call and its field.
    std::string Saving::AccountData::*field = nullptr;
    switch (chain) {
        case NFT::Chain::Wax:
            if (api) api->PatchWaxWallet(address);
            field = &Saving::AccountData::waxWallet;
            break;
        case NFT::Chain::Ethereum:
            if (api) api->PatchEthWallet(address);
            field = &Saving::AccountData::ethWallet;
            break;
        case NFT::Chain::Tezos:
            if (api) api->PatchTezWallet(address);
            field = &Saving::AccountData::tezWallet;
            break;
        case NFT::Chain::Polygon:
            if (api) api->PatchMatWallet(address);
            field = &Saving::AccountData::matWallet;
            break;
        case NFT::Chain::ImmutableX:
            if (api) api->PatchImxWallet(address);
            field = &Saving::AccountData::imxWallet;
            break;
        // For a chain not listed the field stays null, so no address is stored, but the home menu
        // is still told below.
        default:
            break;
    }
    // The local copy and the patch call do not depend on each other: either happens without the
    // other when the API or the user is absent.
    if (field && user) user->*field = address;
    if (_home) _home->WalletReceived();
}

}  // namespace Halvo
