#pragma once
#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

namespace Engine {
class SpriteRenderer;
}

namespace Halvo {

class HalvoActor;

/// The invincible time after a hit: the actor cannot be hurt and its sprite flashes red and white.
class IFrameManager : public Engine::Component {
public:
    /// Seconds between two colour changes of the flash.
    static constexpr float FlashInterval = 0.1f;

    static void Describe(Engine::Schema<IFrameManager>& type);

    void Initialize(HalvoActor& actor, Engine::SpriteRenderer* sprite);
    void SetIFrames();
    /// Runs down the time and flashes; called each frame by the actor.
    void HandleIFrames();
    void StopIFrames();

    float IFrames() const { return _iFrames; }
    float IFrameLength() const { return _iFrameLength; }

private:
    float _iFrameLength = 0;
    float _iFrames = 0;
    float _iFrameEffectCounter = 0;
    bool _iFrameRed = false;
    Engine::Ref<Engine::SpriteRenderer> _sprite;
    Engine::Ref<HalvoActor> _actor;
};

}  // namespace Halvo
