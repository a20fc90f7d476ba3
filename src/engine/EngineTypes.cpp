/*
 * Gathers the registration of eight engine subsystems behind one call, RegisterEngineTypes, which
 * runs them in a fixed order from render to animation and keeps no state of its own.
 */
#include "engine/EngineTypes.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/audio/Audio.h"
#include "engine/input/InputTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/ui/UiTypes.h"
#include "engine/video/VideoTypes.h"

namespace Engine {

void RegisterEngineTypes() {
    RegisterRenderTypes();
    RegisterRender3DTypes();
    RegisterUiTypes();
    RegisterAudioTypes();
    RegisterVideoTypes();
    RegisterInputTypes();
    RegisterPhysicsTypes();
    RegisterAnimationTypes();
}

}  // namespace Engine
