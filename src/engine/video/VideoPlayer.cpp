/*
 * Plays a clip by turning elapsed time into a due frame number and decoding forward until that
 * frame is reached. Rewind builds a new decoder, since decoding cannot step back, and serves
 * preparing, replaying and looping. New frames go through ShowNewFrame to the texture, and
 * FeedRenderer hands that texture to the sprite or mesh renderer. _frame is -1 while no picture is
 * decoded, and several methods test for that.
 */
#include "engine/video/VideoPlayer.h"

#include <cmath>

#include "engine/host/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoDecoder.h"

namespace Engine {

namespace {
/// Keeps a frame that is due exactly now from slipping to the next logic frame through rounding.
constexpr double DueSlack = 1e-6;
}  // namespace

void VideoPlayer::Describe(Schema<VideoPlayer>& type) {
    type.Field("_clip", &VideoPlayer::_clip)
        .Field("_isLooping", &VideoPlayer::_isLooping)
        .Field("_playOnAwake", &VideoPlayer::_playOnAwake)
        .Field("_aspectRatio", &VideoPlayer::_aspectRatio)
        .Field("_targetRenderer", &VideoPlayer::_targetRenderer)
        .Field("_targetMeshRenderer", &VideoPlayer::_targetMeshRenderer)
        .Field("_loopPointReached", &VideoPlayer::_loopPointReached)
        .Field("_prepareCompleted", &VideoPlayer::_prepareCompleted)
        .Operation("Prepare", &VideoPlayer::Prepare)
        .Operation("Play", &VideoPlayer::Play)
        .Operation("Pause", &VideoPlayer::Pause)
        .Operation("Stop", &VideoPlayer::Stop);
}

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::OnEnable() {
    if (_playOnAwake) Play();
}

void VideoPlayer::OnDisable() { Stop(); }

void VideoPlayer::SetClip(std::shared_ptr<VideoClip> clip) {
    // Stopping first destroys the decoder, which holds a span into the old clip's bytes and must
    // not outlive them.
    Stop();
    _clip = std::move(clip);
}

void VideoPlayer::Prepare() {
    if (!_clip || IsPrepared()) return;
    if (Rewind()) _prepareCompleted.Raise(Ref<VideoPlayer>(this));
}

// Needs a clip. On failure _decoder stays null; on success the first frame, if there is one, is
// shown at once at time 0.
bool VideoPlayer::Rewind() {
    _decoder.reset();
    auto decoder = std::make_unique<VideoDecoder>(_clip->Bytes());
    std::string error;
    if (!decoder->Open(&error)) {
        Log::Error(fmt::format("video {} cannot be played: {}", _clip->Name(), error), this);
        return false;
    }
    _decoder = std::move(decoder);
    _time = 0;
    _frame = -1;
    if (_decoder->Next()) {
        _frame = 0;
        ShowNewFrame();
    }
    return true;
}

void VideoPlayer::Play() {
    if (_ended && IsPrepared()) Rewind();  // played out: from the start again
    _ended = false;
    Prepare();
    if (IsPrepared()) _playing = true;
}

void VideoPlayer::Pause() { _playing = false; }

// The texture and the converted pixels are kept, so the last picture can remain visible.
void VideoPlayer::Stop() {
    _playing = false;
    _ended = false;
    _decoder.reset();
    _time = 0;
    _frame = -1;
}

glm::ivec2 VideoPlayer::Size() const {
    return _clip ? glm::ivec2(_clip->Width(), _clip->Height()) : glm::ivec2(0);
}

// Conversion to RGBA waits until somebody asks and then runs once for each new frame.
const std::vector<uint8_t>& VideoPlayer::Pixels() const {
    if (_pixelsStale && _decoder) {
        _decoder->ToRgba(_pixels);
        _pixelsStale = false;
    }
    return _pixels;
}

// For a 1920x1080 picture in a 960x960 area the scales are 0.5 and about 0.89: FitInside gives
// 960x540 and FitOutside about 1707x960.
glm::vec2 VideoPlayer::FittedSize(glm::vec2 area) const {
    glm::vec2 picture(Size());
    if (picture.x <= 0 || picture.y <= 0) return glm::vec2(0);
    glm::vec2 scale = area / picture;
    switch (_aspectRatio) {
        case VideoAspectRatio::NoScaling:
            return picture;
        case VideoAspectRatio::FitVertically:
            return picture * scale.y;
        case VideoAspectRatio::FitHorizontally:
            return picture * scale.x;
        case VideoAspectRatio::FitInside:
            return picture * std::min(scale.x, scale.y);
        case VideoAspectRatio::FitOutside:
            return picture * std::max(scale.x, scale.y);
        case VideoAspectRatio::Stretch:
            return area;
    }
    return picture;
}

void VideoPlayer::ShowNewFrame() {
    _pixelsStale = true;
    if (_texture) {
        const auto& pixels = Pixels();
        if (!pixels.empty()) _texture->Upload(pixels.data(), Size());
    }
    FeedRenderer();
}

const std::shared_ptr<Texture>& VideoPlayer::TargetTexture() {
    if (!_texture) {
        _texture = Texture::FromPixels(Pixels(), Size(), _clip ? _clip->Name() : "video");
    }
    return _texture;
}

void VideoPlayer::SetTargetTexture(std::shared_ptr<Texture> texture) {
    _texture = std::move(texture);
    if (_texture && _frame >= 0) _texture->Upload(Pixels().data(), Size());
    FeedRenderer();
}

std::shared_ptr<Sprite> VideoPlayer::TargetSprite() {
    auto& texture = TargetTexture();
    // Fits the picture into one world unit. With FitInside, 1920x1080 becomes 1 x 0.5625 units, so
    // 1920 pixels make one unit.
    glm::vec2 world = FittedSize(glm::vec2(1));
    glm::vec2 picture(Size());
    float pixelsPerUnit = world.x > 0 ? picture.x / world.x : 1.f;
    if (_aspectRatio == VideoAspectRatio::Stretch || _aspectRatio == VideoAspectRatio::NoScaling)
        pixelsPerUnit = std::max(picture.x, picture.y);  // a sprite keeps its pixels square
    return Sprite::Whole(texture, glm::vec2(0.5f), std::max(pixelsPerUnit, 1e-3f));
}

void VideoPlayer::SetTargetRenderer(Ref<SpriteRenderer> renderer) {
    _targetRenderer = renderer;
    FeedRenderer();
}

void VideoPlayer::SetTargetMeshRenderer(Ref<MeshRenderer> renderer) {
    _targetMeshRenderer = renderer;
    FeedRenderer();
}

Object* VideoPlayer::TargetObject() const {
    if (SpriteRenderer* renderer = _targetRenderer.Get()) return &renderer->GetObject();
    if (MeshRenderer* renderer = _targetMeshRenderer.Get()) return &renderer->GetObject();
    return nullptr;
}

void VideoPlayer::FeedRenderer() {
    if (!_clip || _frame < 0) return;
    if (SpriteRenderer* renderer = _targetRenderer.Get()) {
        const auto& sprite = renderer->GetSprite();
        // Comparing textures first avoids making a new sprite for each frame.
        if (!sprite || sprite->texture != TargetTexture()) renderer->SetSprite(TargetSprite());
    }
    if (MeshRenderer* mesh = _targetMeshRenderer.Get()) {
        auto& materials = mesh->Materials();
        if (!materials.empty() && materials.front()->GetTexture("_MainTex") != TargetTexture())
            materials.front()->SetTexture("_MainTex", TargetTexture());
    }
}

bool VideoPlayer::CatchUp() {
    // At 30 frames per second a time of 0.5 makes frame 15 due. Starting from frame 12, three
    // frames are decoded but just the last is shown, because frames build on earlier ones and
    // cannot be skipped.
    auto due = int64_t(std::floor(_time * _clip->FrameRate() + DueSlack));
    bool advanced = false;
    while (_frame < due) {
        if (!_decoder->Next()) {
            // The stream ended partway, so the last frame reached still has to be shown.
            if (advanced) ShowNewFrame();
            return false;
        }
        ++_frame;
        advanced = true;
    }
    if (advanced) ShowNewFrame();
    return true;
}

void VideoPlayer::Update() {
    if (!_playing || !_decoder) return;
    _time += Time::DeltaTime();
    if (CatchUp()) return;
    // Counts the frames actually decoded: a last index of 89 at 30 frames per second gives 3
    // seconds.
    double length = double(_frame + 1) / _clip->FrameRate();
    if (!_isLooping) {
        _playing = false;
        _ended = true;
        _time = length;
    }
    // Raised after the state is settled, so a handler can call Play to start over or Stop to end a
    // loop.
    _loopPointReached.Raise(Ref<VideoPlayer>(this));
    if (!_isLooping || !_playing || !_decoder) return;  // a handler may have stopped it
    // Taken before Rewind sets _time to 0. Reaching 3.02 seconds in a 3 second clip restarts at
    // 0.02, so loops do not drift.
    double overshoot = std::max(0.0, _time - length);
    if (!Rewind()) return;
    _time = overshoot;
    CatchUp();
}

}  // namespace Engine
