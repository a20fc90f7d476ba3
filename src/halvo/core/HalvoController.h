#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/kestrane/Chain.h"
#include "engine/data/Schema.h"
#include "engine/scene/Component.h"
#include "foundation/versions/VersionData.h"
#include "halvo/kit/KitConsole.h"

namespace Engine {
class PerspectiveCamera;
}
namespace Kestrane {
class VelkariApi;
}

namespace Halvo {

struct Cartridge;
class CartridgeController;
class ConsoleController;
class DisplayController;
class HomeController;
class InputController;
class WalletFetcher;

/// The handheld's shell: the one instance boots the console in a fixed order, owns the pieces it
/// creates, decides when the home menu opens and when it may close, applies the visual settings
/// to the camera and the console, and links wallets. Everything else of the shell and of the
/// cartridge kit reaches it through `Instance`, the kit's games through the console interface it
/// registers.
class HalvoController : public Engine::Component, public KitConsole {
public:
    static void Describe(Engine::Schema<HalvoController>& type);

    static inline Engine::Ref<HalvoController> Instance;

    static constexpr const char* CartridgeKey = "Cartridge";
    static constexpr const char* ZoomKey = "Visual Zoom";
    static constexpr const char* YawKey = "Visual Yaw";
    static constexpr const char* PitchKey = "Visual Pitch";
    static constexpr float DefaultZoom = 0.5f;
    static constexpr float FarthestZ = -20;
    static constexpr float ZoomTravel = 13;
    static constexpr float TiltDegreesPerStep = 10;
    static constexpr glm::vec3 CartridgeSelectPosition{0, -8, -20};
    static constexpr glm::vec3 FaceplateSelectPosition{0, 0, -20};

    DisplayController* Display() const;
    InputController* Input() const;
    CartridgeController* Cartridge() const;
    ConsoleController* Console() const;
    HomeController* Home() const;
    const std::vector<std::shared_ptr<Halvo::Cartridge>>& Cartridges() const { return _filtered; }
    Kestrane::VelkariApi* Api() const;
    const std::vector<std::shared_ptr<Versioning::VersionData>>& Versions() const { return _versions; }
    std::string Version() const;
    Engine::PerspectiveCamera* Cam() const;
    /// The stored choice, when it names a cartridge of the list.
    std::shared_ptr<Halvo::Cartridge> CurrentlyLoadedCartridge() const;

    void OpenHomeMenu(bool started);
    void CloseHomeMenu();
    void UpdateVisualSettings();
    void SetCameraToCartridgeSelect();
    void SetCameraToFaceplateSelect();
    void SetCameraToDefault() { UpdateVisualSettings(); }
    void GetWallet(NFT::Chain chain, int walletProvider);
    void SetWallet(NFT::Chain chain, const std::string& address);

    // What a cartridge game asks of the console.
    bool HomeMenuOpen() const override { return _homeMenuOpen; }
    /// The menu closed during this frame or the one before. The interface sees a press before the
    /// frame and the input hub within it, so the press that closed the menu is still the menu's.
    bool HomeMenuJustClosed() const;
    Engine::Event<bool>& JumpInput() override;
    Engine::Event<bool>& RunInput() override;
    glm::vec2 Movement() const override;
    void Rumble(float seconds, float intensity) override;
    Engine::Camera* GameCamera() const override;
    Engine::Vignette* ScreenEffect() const override;
    std::shared_ptr<PostProcessProfile> DefaultProfile() const override;
    std::string CartridgeVersion() const override;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Initialise();
    void SetCameraPosition(glm::vec3 position);

    std::string _debuggerTemplate;
    std::string _displayTemplate;
    std::string _inputTemplate;
    std::string _cartridgeTemplate;
    std::string _consoleTemplate;
    std::string _homeTemplate;
    std::string _saveManager;
    std::vector<std::shared_ptr<Halvo::Cartridge>> _cartridges;
    Engine::Ref<Engine::PerspectiveCamera> _cam;
    Engine::Ref<WalletFetcher> _walletFetcher;
    Engine::Ref<Kestrane::VelkariApi> _api;
    std::vector<std::shared_ptr<Versioning::VersionData>> _versions;

    bool _homeMenuOpen = false;
    std::optional<uint64_t> _menuClosedFrame;
    Engine::Event<bool> _noInput;  ///< Answers for the hub before it exists.
    bool _initialised = false;
    std::vector<std::shared_ptr<Halvo::Cartridge>> _filtered;
    Engine::Ref<DisplayController> _display;
    Engine::Ref<InputController> _input;
    Engine::Ref<CartridgeController> _cartridge;
    Engine::Ref<ConsoleController> _console;
    Engine::Ref<HomeController> _home;
};

}  // namespace Halvo
