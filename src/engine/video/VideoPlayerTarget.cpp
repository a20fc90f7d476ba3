#include "engine/render/Renderer.h"
#include "engine/video/VideoPlayer.h"

namespace Engine {

// Kept apart so that only programs that show video need the drawing code.
void VideoPlayer::SetTargetTexture(std::shared_ptr<Texture> texture) {
    _target = std::move(texture);
    _upload = nullptr;
    if (!_target) return;
    _upload = [](VideoPlayer& player) {
        const auto& pixels = player.Pixels();
        if (!pixels.empty()) player._target->Upload(pixels.data(), player.Size());
    };
    if (_frame >= 0) _upload(*this);
}

}  // namespace Engine
