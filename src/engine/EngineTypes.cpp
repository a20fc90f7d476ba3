#include "engine/EngineTypes.h"

#include "engine/audio/Audio.h"
#include "engine/input/InputTypes.h"

namespace Engine {

void RegisterEngineTypes() {
    RegisterAudioTypes();
    RegisterInputTypes();
}

}  // namespace Engine
