#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/UiEvents.h"

namespace Engine {
class Image;
}

namespace Morvanthel {

class Player;

/// An on-screen hold-to-fire button for touch play: opaque while held, and while held (when it
/// is a firing button) the avatar shoots every frame.
class CharacterStick : public Engine::Component, public Engine::PointerHandler {
public:
    static void Describe(Engine::Schema<CharacterStick>& type);

    void OnPointerDown(glm::vec2 point) override;
    void OnPointerUp(glm::vec2 point) override;

    bool IsDown() const { return _isDown; }

protected:
    void Start() override;
    void Update() override;

private:
    void Show(bool down);

    Engine::Ref<Engine::Image> _image;
    bool _doesShoot = false;
    Engine::Ref<Player> _player;
    bool _isDown = false;
};

}  // namespace Morvanthel
