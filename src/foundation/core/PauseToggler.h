#pragma once
#include "engine/data/Schema.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace Core {

/// Turns the global pause into designer-wired actions while it is enabled.
class PauseToggler : public Engine::Component {
public:
    static void Describe(Engine::Schema<PauseToggler>& type);

    virtual void OnPause();
    virtual void OnUnpause();

    Engine::Event<>& PauseEvent() { return _pauseEvent; }
    Engine::Event<>& UnpauseEvent() { return _unpauseEvent; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Event<> _pauseEvent;
    Engine::Event<> _unpauseEvent;
};

/// Brings a hidden object back after a countdown that stands still during a pause.
class TimedToggler : public Engine::Component {
public:
    static void Describe(Engine::Schema<TimedToggler>& type);

    void Hide();
    void Respawn();

    bool IsSpawned() const { return _isSpawned; }
    float Timer() const { return _timer; }
    Engine::Event<>& RespawnEvent() { return _respawnEvent; }
    void SetTimers(float timerStart, float timerSet) {
        _timerStart = timerStart;
        _timerSet = timerSet;
    }

protected:
    void Start() override;
    void Update() override;

private:
    float _timerStart = 0;  ///< Seconds before the first appearance.
    float _timerSet = 0;    ///< Seconds after each hide.
    Engine::Event<> _hideEvent;
    Engine::Event<> _respawnEvent;
    float _timer = 0;
    bool _isSpawned = false;
};

}  // namespace Core
