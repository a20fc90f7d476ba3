#include "halvo/kit/KitConsole.h"

#include "halvo/core/Cartridge.h"
#include "halvo/core/DisplayController.h"
#include "halvo/core/HalvoController.h"
#include "halvo/core/InputController.h"
#include "halvo/kit/PostProcessProfile.h"

namespace Halvo {
namespace {

/// The handheld's shell as a cartridge game sees it, read afresh from its one instance each time.
class ShellConsole final : public KitConsole {
public:
    static HalvoController* Shell() { return HalvoController::Instance.Get(); }

    bool HomeMenuOpen() const override { return Shell() && Shell()->HomeMenuOpen(); }
    Engine::Event<bool>& JumpInput() override {
        InputController* input = Shell() ? Shell()->Input() : nullptr;
        return input ? input->OnJump() : _unplugged;
    }
    Engine::Event<bool>& RunInput() override {
        InputController* input = Shell() ? Shell()->Input() : nullptr;
        return input ? input->OnRun() : _unplugged;
    }
    glm::vec2 Movement() const override {
        InputController* input = Shell() ? Shell()->Input() : nullptr;
        return input ? input->Movement() : glm::vec2(0);
    }
    void Rumble(float seconds, float intensity) override { InputController::Rumble(seconds, intensity); }
    Engine::Camera* GameCamera() const override {
        DisplayController* display = Shell() ? Shell()->Display() : nullptr;
        return display ? display->Camera() : nullptr;
    }
    Engine::Vignette* ScreenEffect() const override {
        DisplayController* display = Shell() ? Shell()->Display() : nullptr;
        return display ? display->Volume() : nullptr;
    }
    std::shared_ptr<PostProcessProfile> DefaultProfile() const override {
        DisplayController* display = Shell() ? Shell()->Display() : nullptr;
        return display ? display->DefaultVolume() : nullptr;
    }
    std::string CartridgeVersion() const override {
        auto cartridge = Shell() ? Shell()->CurrentlyLoadedCartridge() : nullptr;
        return cartridge ? cartridge->_version : std::string();
    }

private:
    Engine::Event<bool> _unplugged;  ///< Stands in for the buttons of a shell without its input hub.
};

}  // namespace

KitConsole* KitConsole::Current() {
    if (auto* registered = dynamic_cast<KitConsole*>(_current.Get())) return registered;
    // Without a stand-in, the handheld's shell runs the game.
    static ShellConsole shell;
    return ShellConsole::Shell() ? &shell : nullptr;
}

void KitConsole::SetCurrent(Engine::Component& owner) { _current = Engine::Ref<Engine::Component>(owner); }

bool KitConsole::IsHomeMenuOpen() {
    KitConsole* console = Current();
    return console && console->HomeMenuOpen();
}

glm::vec2 KitConsole::CurrentMovement() {
    KitConsole* console = Current();
    return console ? console->Movement() : glm::vec2(0);
}

Engine::Camera* KitConsole::CurrentCamera() {
    KitConsole* console = Current();
    return console ? console->GameCamera() : nullptr;
}

}  // namespace Halvo
