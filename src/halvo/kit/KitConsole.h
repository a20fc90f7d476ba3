#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace Engine {
class Camera;
class Vignette;
}  // namespace Engine

namespace Halvo {

class PostProcessProfile;

/// What a cartridge game needs of the handheld that runs it: the console's input hub, whether its
/// home menu is open, its game camera and screen effect, a rumble and the loaded cartridge's version.
/// The console registers the component that answers; a cartridge played on its own registers a
/// stand-in. Kit code reaches the console only through here.
class KitConsole {
public:
    virtual ~KitConsole() = default;

    /// The registered console, or null when there is none (or its component is gone).
    static KitConsole* Current();
    /// Registers the console; `owner` is the component that implements this interface.
    static void SetCurrent(Engine::Component& owner);
    static void ClearCurrent() { _current.Reset(); }

    /// The home menu is open: the game stands still and its input is the menu's.
    virtual bool HomeMenuOpen() const = 0;
    /// The jump and run buttons: true on press, false on release.
    virtual Engine::Event<bool>& JumpInput() = 0;
    virtual Engine::Event<bool>& RunInput() = 0;
    /// The stick or d-pad as it is now.
    virtual glm::vec2 Movement() const = 0;
    /// Shakes the gamepad for a while, easing out.
    virtual void Rumble(float seconds, float intensity) = 0;
    /// The camera that shows the game on the console's screen.
    virtual Engine::Camera* GameCamera() const = 0;
    /// The screen effect that a level's profile is applied to, and the profile it falls back to.
    virtual Engine::Vignette* ScreenEffect() const = 0;
    virtual std::shared_ptr<PostProcessProfile> DefaultProfile() const = 0;
    /// The version text of the cartridge now chosen, or empty when none is.
    virtual std::string CartridgeVersion() const = 0;

    /// Shorthands that tolerate a missing console: no menu, no input, no camera.
    static bool IsHomeMenuOpen();
    static glm::vec2 CurrentMovement();
    static Engine::Camera* CurrentCamera();

private:
    static inline Engine::Ref<Engine::Component> _current;
};

}  // namespace Halvo
