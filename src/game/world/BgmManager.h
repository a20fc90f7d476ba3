#pragma once
#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

namespace Engine {
class AudioSource;
}

namespace Morvanthel {

/// The run music: it slows with the time scale and dims while the game is paused.
class BgmManager : public Engine::Component {
public:
    static constexpr float PausedPitch = 0.2f;
    static constexpr float PausedVolume = 0.25f;
    static constexpr float PlayingVolume = 0.5f;

    static void Describe(Engine::Schema<BgmManager>& type);

    virtual void OnPause();
    virtual void OnUnpause();

    bool IsPaused() const { return _isPaused; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Engine::Ref<Engine::AudioSource> _audio;
    bool _isPaused = false;
};

}  // namespace Morvanthel
