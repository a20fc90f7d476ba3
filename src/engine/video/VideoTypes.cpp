#include "engine/video/VideoTypes.h"

#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"

namespace Engine {

void RegisterVideoTypes() {
    TypeRegistry::Asset<VideoClip>("VideoClip");
    TypeRegistry::Component<VideoPlayer>("VideoPlayer");
}

}  // namespace Engine
