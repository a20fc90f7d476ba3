/*
 * Connects the player and the image on one object by giving both the same texture, so frames
 * uploaded by the player appear in the image with no further work here.
 */
#include "engine/video/VideoImage.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoPlayer.h"

namespace Engine {

void VideoImage::Start() {
    auto* player = GetComponent<VideoPlayer>();
    auto* image = GetComponent<Image>();
    if (!player || !image) return;
    if (!player->IsPrepared()) player->Prepare();
    glm::ivec2 size = player->Size();
    if (size.x <= 0 || size.y <= 0) return;
    // Black until the first frame arrives, so the clip never shows garbage.
    std::vector<uint8_t> black(size_t(size.x) * size.y * 4, 0);
    for (size_t i = 3; i < black.size(); i += 4) black[i] = 255;
    auto texture = Texture::FromPixels(std::move(black), size, "video");
    texture->SetSmooth(true);
    image->SetSprite(Sprite::Whole(texture));
    // If a first frame is already decoded, this call uploads it over the black at once.
    player->SetTargetTexture(texture);
}

}  // namespace Engine
