#include "engine/video/VideoTypes.h"

#include "engine/data/Assets.h"
#include "engine/data/Content.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoImage.h"
#include "engine/video/VideoPlayer.h"

namespace Engine {

void RegisterVideoTypes() {
    TypeRegistry::Asset<VideoClip>("VideoClip");
    TypeRegistry::Component<VideoPlayer>("VideoPlayer");
    TypeRegistry::Component<VideoImage>("VideoImage");
    // Clips are encoded from drawn frames into Ogg Theora files under the same key.
    Assets::RegisterLoader(typeid(VideoClip), [](const std::string& key) -> std::shared_ptr<void> {
        std::string error;
        auto clip = VideoClip::FromFile((Content::BakedRoot() / (key + ".ogv")).string(), &error);
        if (!clip) throw MissingAsset(error);
        return clip;
    });
}

}  // namespace Engine
