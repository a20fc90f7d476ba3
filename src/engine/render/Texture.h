#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

namespace Gpu {
struct Image;
}

/// What a load gives: the value, or an error text saying what went wrong.
template <class T>
struct LoadResult {
    std::shared_ptr<T> value;
    std::string error;

    explicit operator bool() const { return value != nullptr; }
    T* operator->() const { return value.get(); }
    T& operator*() const { return *value; }
};

/// An image to draw. It keeps its pixels (RGBA8, rows from the top) and goes to the GPU when it is
/// first drawn, so content can load without a window. Small images from files share atlas pages,
/// so that sprites of many sheets still draw in one call. An image from a file lets its pixels go
/// once they are on the GPU and reads them again from the file when they are needed once more.
class Texture {
public:
    Texture();
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// A PNG file; a missing or corrupt file gives an error, never a crash.
    static LoadResult<Texture> Load(const std::string& path);
    /// An encoded image in memory (a download); it gets a GPU image of its own.
    static LoadResult<Texture> Decode(std::span<const uint8_t> encoded, std::string name = {});
    /// Raw RGBA8 pixels, rows from the top; `shared` puts them on an atlas page.
    static std::shared_ptr<Texture> FromPixels(std::vector<uint8_t> rgba, glm::ivec2 size,
                                               std::string name = {}, bool shared = false);

    /// A texture that a camera draws into (see Camera::SetTargetTexture); it holds no pixels of
    /// its own on the CPU.
    static std::shared_ptr<Texture> RenderTarget(glm::ivec2 size, std::string name = {});
    bool IsRenderTarget() const { return _target; }

    glm::ivec2 Size() const { return _size; }
    const std::string& Name() const { return _name; }
    /// The RGBA8 pixels, rows from the top.
    const std::vector<uint8_t>& Pixels() const;
    /// Bytes of pixels held in main memory now.
    size_t HeldBytes() const { return _pixels.size(); }
    /// Replaces the pixels (RGBA8, rows from the top), e.g. for a video frame or a glyph cache.
    void Upload(const uint8_t* rgba, glm::ivec2 size);
    /// Linear filtering instead of the crisp nearest-pixel default (photos, downloads); only for
    /// textures with an image of their own.
    void SetSmooth(bool smooth);

    /// Where the texture lives on the GPU, made resident on first call (drawing code only).
    struct Placement {
        unsigned image = 0;       ///< GL texture name.
        glm::vec2 uvOrigin{0};    ///< Texture coordinate of the top-left pixel corner.
        glm::vec2 uvPerPixel{0};  ///< Texture coordinates per texture pixel.
    };
    const Placement& Place() const;
    /// The framebuffer of a render target, made resident (drawing code only); 0 for others.
    unsigned Framebuffer() const;

protected:
    glm::ivec2 _size{0};  ///< Set by a subclass that uploads its own pixels.

private:
    /// The pixels again from the file they came from; false when it no longer reads.
    bool Reread() const;

    std::string _name;
    std::string _file;  ///< The file of an image that may let its pixels go; empty for the rest.
    mutable std::vector<uint8_t> _pixels;
    bool _shared = false;
    bool _smooth = false;
    bool _target = false;
    mutable bool _dirty = true;
    mutable uint32_t _generation = 0;
    mutable std::shared_ptr<Gpu::Image> _image;
    mutable Placement _placement;
};

}  // namespace Engine
