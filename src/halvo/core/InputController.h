#pragma once
#include <memory>

#include "engine/data/Schema.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/tasks/Task.h"

namespace Halvo {

/// The shell's one input hub: turns the console's input actions into plain events (a vector for
/// the stick or d-pad, true on press and false on release for each button), pulses the phone on
/// presses, rumbles the gamepad, and reads a two-finger pinch while the home menu is open. The
/// rest of the shell and the cartridge games listen to these events, not to the input system.
class InputController : public Engine::Component {
public:
    static void Describe(Engine::Schema<InputController>& type);

    /// Intensities strictly between these give a medium pulse; below the first light, above
    /// the second heavy, and exactly on either none.
    static constexpr float LightBelow = 0.3f;
    static constexpr float HeavyAbove = 0.7f;

    Engine::Event<glm::vec2>& OnMove() { return _move; }
    Engine::Event<bool>& OnJump() { return _jump; }
    Engine::Event<bool>& OnRun() { return _run; }
    Engine::Event<bool>& OnShoulderR() { return _shoulderR; }
    Engine::Event<bool>& OnShoulderL() { return _shoulderL; }
    Engine::Event<bool>& OnPause() { return _pause; }
    Engine::Event<bool>& OnHome() { return _home; }
    Engine::Event<bool>& OnQuit() { return _quit; }

    /// The current value of "Move"; nothing while the home menu is open, so that the game's
    /// movement stands still.
    glm::vec2 Movement() const;
    /// Whether a handler's owner belongs to the running cartridge game: while the home menu is
    /// open, the hub's events skip those handlers, so that the menu's input stays in the menu.
    static bool InGame(const Engine::Entity* owner);
    const std::shared_ptr<Engine::InputActionAsset>& InputAsset() const { return _inputAsset; }
    Engine::InputAction* JumpAction() const { return _jumpAction.get(); }
    Engine::InputAction* RunAction() const { return _runAction.get(); }
    Engine::InputAction* ShoulderRAction() const { return _shoulderRAction.get(); }
    Engine::InputAction* ShoulderLAction() const { return _shoulderLAction.get(); }
    Engine::InputAction* PauseAction() const { return _pauseAction.get(); }
    Engine::InputAction* PrimaryFingerPos() const { return _primaryFinger.get(); }
    Engine::InputAction* SecondaryFingerPos() const { return _secondaryFinger.get(); }
    Engine::InputAction* TouchAction() const { return _touchAction.get(); }
    int TouchZoom() const { return _touchZoom; }
    bool Pinching() const { return _pinching; }

    // Action handlers.
    void Move(const Engine::InputActionContext& context);
    void Jump(const Engine::InputActionContext& context);
    void Run(const Engine::InputActionContext& context);
    void ShoulderR(const Engine::InputActionContext& context);
    void ShoulderL(const Engine::InputActionContext& context);
    void Pause(const Engine::InputActionContext& context);
    void Home(const Engine::InputActionContext& context);
    void Quit(const Engine::InputActionContext& context);

    /// Empties the game's events (move, jump, run, shoulders, pause); home and quit keep theirs.
    void ClearInputs();
    /// Rumbles the current gamepad for `duration` seconds, easing out from `intensity`, with a
    /// phone pulse by strength; returns at once.
    static void Rumble(float duration, float intensity);
    void ZoomStart();
    /// Ends a pinch, whatever the menu's state.
    void ZoomEnd();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Subscribe(bool on);
    Engine::Task<void> Pinch(int generation);

    Engine::Event<glm::vec2> _move;
    Engine::Event<bool> _jump, _run, _shoulderR, _shoulderL, _pause, _home, _quit;
    std::shared_ptr<Engine::InputActionAsset> _inputAsset;

    std::shared_ptr<Engine::InputAction> _moveAction, _jumpAction, _runAction, _shoulderRAction,
        _shoulderLAction, _pauseAction, _homeAction, _quitAction, _primaryFinger, _secondaryFinger,
        _touchAction;
    int _touchZoom = 0;
    bool _pinching = false;
    int _pinchGeneration = 0;
};

}  // namespace Halvo
