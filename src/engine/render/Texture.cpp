/*
 * Loads images into RGBA8 pixels and places them on the GPU when drawing first asks. The factories
 * only fill in CPU state; Place does the upload, either to a shared atlas page or to an image of
 * the texture's own, and caches the result. It repeats that work when the pixels changed or when
 * Gpu::Generation() has moved on. Pixels that came from a file are dropped after the upload, and
 * Reread brings them back for Pixels() or for another upload.
 */
#include "engine/render/Texture.h"

#include <SDL_image.h>

#include <cstring>

#include "engine/render/Gpu.h"

namespace Engine {
namespace {

// Takes ownership of the loaded surface and frees it on every path. A null surface is accepted and
// becomes the error result, so callers can pass a decoder's return value straight in.
LoadResult<Texture> FromSurface(SDL_Surface* loaded, std::string name, bool shared) {
    if (!loaded) return {nullptr, fmt::format("Cannot read image {}: {}", name, IMG_GetError())};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return {nullptr, fmt::format("Cannot convert image {}: {}", name, SDL_GetError())};
    glm::ivec2 size{rgba->w, rgba->h};
    std::vector<uint8_t> pixels(size_t(size.x) * size.y * 4);
    SDL_LockSurface(rgba);
    // Copied row by row because a surface's pitch may exceed width * 4, while the pixel vector has
    // no padding between rows.
    for (int y = 0; y < size.y; ++y)
        std::memcpy(&pixels[size_t(y) * size.x * 4],
                    static_cast<uint8_t*>(rgba->pixels) + ptrdiff_t(y) * rgba->pitch, size_t(size.x) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return {Texture::FromPixels(std::move(pixels), size, std::move(name), shared), {}};
}

}  // namespace

Texture::Texture() = default;
Texture::~Texture() = default;

LoadResult<Texture> Texture::Load(const std::string& path) {
    auto loaded = FromSurface(IMG_Load(path.c_str()), path, true);
    // Remembering the file is what allows Place to let the pixels go; the other factories leave it
    // empty, and their pixels stay in memory.
    if (loaded) loaded->_file = path;
    return loaded;
}

bool Texture::Reread() const {
    auto again = FromSurface(IMG_Load(_file.c_str()), _file, false);
    // The size must match because sprite rects and texture coordinates were worked out for the old
    // one.
    if (!again || again->_size != _size) return false;  // gone or changed under us: drawn clear
    _pixels = std::move(again->_pixels);
    return true;
}

const std::vector<uint8_t>& Texture::Pixels() const {
    if (_pixels.empty() && !_file.empty()) Reread();
    return _pixels;
}

LoadResult<Texture> Texture::Decode(std::span<const uint8_t> encoded, std::string name) {
    SDL_RWops* stream = SDL_RWFromConstMem(encoded.data(), int(encoded.size()));
    // The 1 makes SDL_image close the stream, whether or not decoding succeeds.
    return FromSurface(stream ? IMG_Load_RW(stream, 1) : nullptr,
                       name.empty() ? std::string("(in memory)") : std::move(name), false);
}

std::shared_ptr<Texture> Texture::FromPixels(std::vector<uint8_t> rgba, glm::ivec2 size, std::string name,
                                             bool shared) {
    auto texture = std::make_shared<Texture>();
    // Makes the buffer fit the size exactly: a 2x2 image has 16 bytes, a short buffer is filled up
    // with transparent black and a long one is cut. Negative sides count as zero.
    rgba.resize(size_t(std::max(size.x, 0)) * std::max(size.y, 0) * 4);
    texture->_pixels = std::move(rgba);
    texture->_size = size;
    texture->_name = std::move(name);
    // Sharing is only a request; an image with a side above the atlas limit gets its own GPU
    // image.
    texture->_shared = shared && size.x <= Gpu::Atlas::MaxSharedSide && size.y <= Gpu::Atlas::MaxSharedSide;
    return texture;
}

std::shared_ptr<Texture> Texture::RenderTarget(glm::ivec2 size, std::string name) {
    auto texture = std::make_shared<Texture>();
    texture->_size = glm::max(size, glm::ivec2(1));
    texture->_name = std::move(name);
    texture->_target = true;
    return texture;
}

unsigned Texture::Framebuffer() const {
    if (!_target) return 0;
    // The GPU image is created lazily, so Place must run before _image is used.
    Place();
    return _image->Framebuffer();
}

void Texture::Upload(const uint8_t* rgba, glm::ivec2 size) {
    _pixels.assign(rgba, rgba + size_t(size.x) * size.y * 4);
    // The new pixels no longer match the file, so forgetting it keeps Place from dropping them and
    // Reread from bringing the old ones back.
    _file.clear();
    // A shared texture's _image is a whole atlas page, and writing to it at (0, 0) would overwrite
    // other textures. An own image of unchanged size is kept and rewritten.
    if (size != _size || _shared) _image.reset();
    _size = size;
    _shared = false;
    _target = false;
    _dirty = true;
}

void Texture::SetSmooth(bool smooth) {
    // Filtering belongs to the whole GPU image, so changing it for a shared texture would affect
    // its neighbours on the page.
    if (_shared || smooth == _smooth) return;
    _smooth = smooth;
    if (_image && _image->generation == Gpu::Generation()) _image->SetSmooth(smooth);
}

const Texture::Placement& Texture::Place() const {
    if (!_dirty && _generation == Gpu::Generation()) return _placement;
    Gpu::DriverWork untracked;
    // An image from an earlier generation cannot be reused, so it is let go before a new one is
    // made.
    if (_generation != Gpu::Generation()) _image.reset();
    _generation = Gpu::Generation();
    _dirty = false;
    glm::ivec2 size = glm::max(_size, glm::ivec2(1));
    if (_pixels.empty() && !_file.empty() && !_target) Reread();  // a new context lost the first upload
    static const uint8_t clear[4] = {0, 0, 0, 0};
    const uint8_t* pixels = _pixels.empty() ? clear : _pixels.data();
    // Without pixels a single transparent texel is uploaded, so that drawing still has a valid
    // image.
    if (_pixels.empty()) size = glm::ivec2(1);
    Gpu::AtlasSlot slot;
    if (_target) {
        if (!_image) _image = std::make_shared<Gpu::Image>(_size, _smooth);
    } else if (_shared && Gpu::Atlas::Get().Place(size, pixels, slot)) {
        _image = slot.page;
    } else {
        if (!_image) _image = std::make_shared<Gpu::Image>(size, _smooth);
        _image->Write({0, 0}, size, pixels);
    }
    // Swapping with an empty vector releases the memory, which clear() would not have to do.
    if (!_file.empty()) std::vector<uint8_t>().swap(_pixels);  // the GPU holds them now
    glm::vec2 page = _image->size;
    _placement.image = _image->id;
    // Pixel coordinates become page coordinates: on a 1024x1024 page, an offset of (256, 512)
    // gives the origin (0.25, 0.5), and each pixel adds 1/1024.
    _placement.uvOrigin = glm::vec2(slot.offset) / page;
    _placement.uvPerPixel = 1.0f / page;
    return _placement;
}

}  // namespace Engine
