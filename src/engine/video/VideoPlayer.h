#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/data/Schema.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace Engine {

class Texture;
struct Sprite;
class VideoClip;
class VideoDecoder;

/// How a picture is fitted into the area that shows it.
enum class VideoAspectRatio { NoScaling, FitVertically, FitHorizontally, FitInside, FitOutside, Stretch };

template <>
struct EnumNames<VideoAspectRatio> {
    static const std::vector<std::pair<std::string_view, int>>& Names() {
        static const std::vector<std::pair<std::string_view, int>> names{
            {"NoScaling", 0}, {"FitVertically", 1}, {"FitHorizontally", 2},
            {"FitInside", 3}, {"FitOutside", 4},    {"Stretch", 5}};
        return names;
    }
};

/// Plays a video clip on logic time (the scaled frame time), frame by frame at the clip's own
/// rate, into a texture. The target renderer, when set, shows it as a sprite sized by the aspect
/// mode (one unit tall when fitted vertically); a UI image can show `TargetSprite`. At the end of
/// the clip it raises `LoopPointReached`, then starts over when looping and stops otherwise.
class VideoPlayer : public Component {
public:
    static void Describe(Schema<VideoPlayer>& type);
    VideoPlayer();
    ~VideoPlayer() override;

    /// Reads the clip's headers and decodes its first frame; raises `PrepareCompleted`.
    void Prepare();
    /// Plays from where it stands (the start, unless paused); prepares first when needed.
    void Play();
    void Pause();
    /// Stops and rewinds; the clip must be prepared again.
    void Stop();
    bool IsPrepared() const { return _decoder != nullptr; }
    bool IsPlaying() const { return _playing; }

    const std::shared_ptr<VideoClip>& Clip() const { return _clip; }
    void SetClip(std::shared_ptr<VideoClip> clip);
    bool IsLooping() const { return _isLooping; }
    void SetLooping(bool looping) { _isLooping = looping; }
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }
    VideoAspectRatio AspectRatio() const { return _aspectRatio; }
    void SetAspectRatio(VideoAspectRatio mode) { _aspectRatio = mode; }

    /// Seconds into the clip.
    double Time() const { return _time; }
    /// Index of the shown frame; -1 before the first.
    int64_t Frame() const { return _frame; }
    /// Size of the picture in pixels (0 without a clip).
    glm::ivec2 Size() const;
    /// The shown frame as RGBA rows from the top (converted on demand).
    const std::vector<uint8_t>& Pixels() const;
    /// The size the picture takes in an area of the given size under the aspect mode.
    glm::vec2 FittedSize(glm::vec2 area) const;

    /// The texture that shows the video, made on first use; each new frame goes into it.
    const std::shared_ptr<Texture>& TargetTexture();
    /// Sends the frames into a texture of the caller's (which then shows the current one).
    void SetTargetTexture(std::shared_ptr<Texture> texture);
    /// A sprite over the whole texture, sized by the aspect mode for an area of one unit.
    std::shared_ptr<Sprite> TargetSprite();
    const Ref<SpriteRenderer>& TargetRenderer() const { return _targetRenderer; }
    void SetTargetRenderer(Ref<SpriteRenderer> renderer);
    /// A mesh in the 3D scene whose own first material shows the video (a screen, a canvas).
    const Ref<MeshRenderer>& TargetMeshRenderer() const { return _targetMeshRenderer; }
    void SetTargetMeshRenderer(Ref<MeshRenderer> renderer);
    /// The object of whichever target renderer is set (the sprite's first), or null.
    Object* TargetObject() const;

    Event<Ref<VideoPlayer>>& LoopPointReached() { return _loopPointReached; }
    Event<Ref<VideoPlayer>>& PrepareCompleted() { return _prepareCompleted; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    /// Decodes up to the frame due at the current time; false when the clip ran out first.
    bool CatchUp();
    /// Opens the clip afresh at its first frame.
    bool Rewind();
    void ShowNewFrame();
    /// Puts the video's sprite into the target renderer.
    void FeedRenderer();

    std::shared_ptr<VideoClip> _clip;
    bool _isLooping = false;
    bool _playOnAwake = true;
    VideoAspectRatio _aspectRatio = VideoAspectRatio::FitVertically;
    Ref<SpriteRenderer> _targetRenderer;
    Ref<MeshRenderer> _targetMeshRenderer;
    Event<Ref<VideoPlayer>> _loopPointReached;
    Event<Ref<VideoPlayer>> _prepareCompleted;

    std::unique_ptr<VideoDecoder> _decoder;
    std::shared_ptr<Texture> _texture;
    bool _playing = false;
    bool _ended = false;  ///< Played to its end without looping.
    double _time = 0;
    int64_t _frame = -1;
    mutable std::vector<uint8_t> _pixels;
    mutable bool _pixelsStale = true;
};

}  // namespace Engine
