#pragma once
#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

namespace Engine {
class SpriteRenderer;
}

namespace Morvanthel {

class Actor;

/// The short red-and-white blink of an actor that was just hit. It only shows: damage that
/// arrives during the blink lands in full.
class IFrameManager : public Engine::Component {
public:
    /// Seconds between colour changes.
    static constexpr float EffectInterval = 0.1f;

    static void Describe(Engine::Schema<IFrameManager>& type);

    void Initialize(Actor& actor, Engine::Ref<Engine::SpriteRenderer> sprite);
    /// Starts the blink over at its full length.
    void SetIFrames();
    /// One frame of the blink; nothing unless the actor's blink is on.
    void HandleIFrames();
    void StopIFrames();

    float IFrames() const { return _iFrames; }
    bool IsRed() const { return _iFrameRed; }

private:
    float _iFrameLength = 0;
    float _iFrames = 0;
    float _iFrameEffectCounter = 0;
    bool _iFrameRed = false;
    Engine::Ref<Engine::SpriteRenderer> _sprite;
    Engine::Ref<Actor> _actor;
};

}  // namespace Morvanthel
