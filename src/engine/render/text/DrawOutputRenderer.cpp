#include "engine/render/text/DrawOutput.h"

namespace Engine {

void ConnectDrawOutput() {
    auto& output = DrawOutput::Get();
    output.submit = [](const DrawQuad& quad, Space space) { Renderer::Get().Submit(quad, space); };
    output.upload = [](Texture& texture, const uint8_t* rgba, glm::ivec2 size) {
        texture.Upload(rgba, size);
    };
    output.screenSize = [] { return Renderer::Get().ScreenSize(); };
}

}  // namespace Engine
