/*
 * Registers the input system's types with the type registry under fixed names: the bindings asset,
 * the records nested in it, the records for action events, and the components for player input and
 * on-screen controls.
 */
#include "engine/input/InputTypes.h"

#include "engine/input/InputActionAsset.h"
#include "engine/input/OnScreenControls.h"
#include "engine/input/PlayerInput.h"

namespace Engine {

void RegisterInputTypes() {
    TypeRegistry::Asset<InputActionAsset>("InputActionAsset");
    TypeRegistry::Record<ControlSchemeData>("ControlScheme");
    TypeRegistry::Record<InputActionMapData>("InputActionMap");
    TypeRegistry::Record<InputActionData>("InputAction");
    TypeRegistry::Record<InputBindingData>("InputBinding");
    TypeRegistry::Record<InputCompositeData>("InputComposite");
    // This record's Describe is empty, so it is registered by name but exposes no fields.
    TypeRegistry::Record<InputActionContext>("InputActionContext");
    TypeRegistry::Record<PlayerInputActionEvent>("PlayerInputActionEvent");
    TypeRegistry::Component<PlayerInput>("PlayerInput");
    TypeRegistry::Component<OnScreenStick>("OnScreenStick");
    TypeRegistry::Component<OnScreenButton>("OnScreenButton");
}

}  // namespace Engine
