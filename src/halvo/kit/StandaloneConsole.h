#pragma once
#include <memory>
#include <string>

#include "engine/data/Schema.h"
#include "engine/input/InputActionAsset.h"
#include "engine/scene/Component.h"
#include "halvo/kit/KitConsole.h"

namespace Engine {
class Camera;
class Vignette;
}  // namespace Engine

namespace Halvo {

/// Lets a cartridge game be played without the handheld, as on a test bench: the console's
/// controls drive it, a camera of the scene shows it, and the home button opens and closes a
/// simple stand-in for the home menu that pauses the game.
class StandaloneConsole : public Engine::Component, public KitConsole {
public:
    static void Describe(Engine::Schema<StandaloneConsole>& type);

    bool HomeMenuOpen() const override { return _homeMenuOpen; }
    Engine::Event<bool>& JumpInput() override { return _jump; }
    Engine::Event<bool>& RunInput() override { return _run; }
    glm::vec2 Movement() const override;
    void Rumble(float seconds, float intensity) override;
    Engine::Camera* GameCamera() const override;
    Engine::Vignette* ScreenEffect() const override;
    std::shared_ptr<PostProcessProfile> DefaultProfile() const override { return _defaultProfile; }
    std::string CartridgeVersion() const override { return _version; }

    /// Opens the stand-in home menu when closed and closes it when open.
    void ToggleHomeMenu();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Button(Engine::Event<bool>& event, std::string_view action, bool pressed);

    std::shared_ptr<Engine::InputActionAsset> _actions;
    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Engine::Vignette> _screenEffect;
    std::shared_ptr<PostProcessProfile> _defaultProfile;
    std::string _version;
    Engine::Ref<Engine::Object> _homeMenu;  ///< Shown while the stand-in menu is open.

    bool _homeMenuOpen = false;
    Engine::Event<bool> _jump;
    Engine::Event<bool> _run;
    std::shared_ptr<Engine::InputAction> _move;
};

}  // namespace Halvo
