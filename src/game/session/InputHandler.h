#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputActionAsset.h"
#include "engine/scene/Component.h"

/// The game's one reader of the player's controls, in the run and in the hub: it looks up the
/// named actions, lets components poll movement, aim and buttons, and turns action events into
/// callback lists that components join while enabled.
class InputHandler : public Engine::Component {
public:
    static void Describe(Engine::Schema<InputHandler>& type);

    // Callback lists; components add and remove their handlers directly.
    Engine::Event<glm::vec2> _move;
    Engine::Event<glm::vec2> _aim;
    Engine::Event<bool> _fire;  ///< true when performed, false when cancelled; likewise below.
    Engine::Event<bool> _altFire;
    Engine::Event<bool> _run;
    Engine::Event<bool> _shoulderR;
    Engine::Event<bool> _shoulderL;
    Engine::Event<bool> _select;
    Engine::Event<bool> _home;
    Engine::Event<bool> _quit;
    Engine::Event<bool> _menuBack;
    Engine::Event<bool> _menuOk;

    std::shared_ptr<Engine::InputActionAsset> InputAsset;
    std::shared_ptr<Engine::InputAction> FireAction;
    std::shared_ptr<Engine::InputAction> AltFireAction;
    std::shared_ptr<Engine::InputAction> RunAction;
    std::shared_ptr<Engine::InputAction> ShoulderRAction;
    std::shared_ptr<Engine::InputAction> ShoulderLAction;
    std::shared_ptr<Engine::InputAction> SelectAction;
    std::shared_ptr<Engine::InputAction> HomeAction;
    std::shared_ptr<Engine::InputAction> MenuBackAction;
    std::shared_ptr<Engine::InputAction> MenuOkAction;
    bool MouseInUse = false;

    /// A button action that is down, unless its press began before this handler woke (the press
    /// that opened the scene): that one counts only once it has been let go.
    bool IsPressed(const std::shared_ptr<Engine::InputAction>& action) const;

    /// The current values of "Move" and "Aim"; zero when the action is absent.
    glm::vec2 Movement() const;
    glm::vec2 Aiming() const;

    // Handlers for the player-input component's action events.
    void Move(const Engine::InputActionContext& context);
    void Aim(const Engine::InputActionContext& context);
    void Fire(const Engine::InputActionContext& context);
    void AltFire(const Engine::InputActionContext& context);
    void Run(const Engine::InputActionContext& context);
    void ShoulderR(const Engine::InputActionContext& context);
    void ShoulderL(const Engine::InputActionContext& context);
    void Select(const Engine::InputActionContext& context);
    void Home(const Engine::InputActionContext& context);
    void MenuBack(const Engine::InputActionContext& context);
    void MenuOk(const Engine::InputActionContext& context);
    void Quit(const Engine::InputActionContext& context);
    /// Called with the control scheme when the controls change.
    void NewDeviceDetected(std::string scheme);
    /// Empties the run's lists (move, fire, run, shoulders, select); the others keep their handlers.
    void ClearInputs();

    /// Rumbles the current gamepad, easing from the intensity (0..1) to rest over the duration.
    static void Rumble(float duration, float intensity);

protected:
    void OnEnable() override;

private:
    /// Calls a list with true when performed and false when cancelled, keeping a held-over
    /// press away from it.
    void Press(const Engine::Event<bool>& list, const Engine::InputActionContext& context);
    bool HeldOver(const Engine::InputAction* action) const;

    uint64_t _wokeAt = 0;  ///< The input phase count when this handler was enabled.
    std::vector<const Engine::InputAction*> _heldOver;
    std::shared_ptr<Engine::InputAction> _moveAction;
    std::shared_ptr<Engine::InputAction> _aimAction;
};

/// Registers the game's session types.
void RegisterInputHandlerTypes();
