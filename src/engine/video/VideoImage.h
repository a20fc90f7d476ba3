#pragma once
#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Shows the clip of the video player on its object in the interface image beside it.
class VideoImage : public Component {
public:
    static void Describe(Schema<VideoImage>& type) {}

protected:
    void Start() override;
};

}  // namespace Engine
