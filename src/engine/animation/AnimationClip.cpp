/*
 * Turns a clip's stored settings into the frame due at a given moment. Frames decides where the
 * sprites come from, and the frame count, the length and the frame lookup all rest on it. Frame
 * itself checks no range, so its index should come from FrameAt on a clip that has frames.
 */
#include "engine/animation/AnimationClip.h"

#include <cmath>

#include "engine/host/Log.h"

namespace Engine {

void AnimationEvent::Describe(Schema<AnimationEvent>& type) {
    type.Field("time", &AnimationEvent::time)
        .Field("function", &AnimationEvent::function)
        .Field("intParameter", &AnimationEvent::intParameter)
        .Field("floatParameter", &AnimationEvent::floatParameter)
        .Field("stringParameter", &AnimationEvent::stringParameter);
}

void AnimationClip::Describe(Schema<AnimationClip>& type) {
    type.Field("_name", &AnimationClip::_name)
        .Field("_frames", &AnimationClip::_frames)
        .Field("_sheetFrames", &AnimationClip::_sheetFrames)
        .Field("_frameRate", &AnimationClip::_frameRate)
        .Field("_loop", &AnimationClip::_loop)
        .Field("_length", &AnimationClip::_length)
        .Field("_events", &AnimationClip::_events);
}

AnimationClip::AnimationClip(std::string name, std::vector<std::shared_ptr<Sprite>> frames, float frameRate,
                             bool loop)
    : _name(std::move(name)), _frames(std::move(frames)), _frameRate(frameRate), _loop(loop) {}

// Listed frames win over a sheet. "art/chars/hero#walk" is split into the key "art/chars/hero" and
// the list "walk"; without a "#" the whole text is the key and the list name is empty.
const std::vector<std::shared_ptr<Sprite>>& AnimationClip::Frames() const {
    if (!_frames.empty() || _sheetFrames.empty()) return _frames;
    if (_sheetRead) return _sheetList;
    // Set before the lookup, so a sheet that cannot be found is logged once and not tried again on
    // every frame; the clip then counts as having no frames.
    _sheetRead = true;
    auto hash = _sheetFrames.find('#');
    std::string key = _sheetFrames.substr(0, hash);
    std::string list = hash == std::string::npos ? std::string() : _sheetFrames.substr(hash + 1);
    auto sheet = Sprites::Sheet(key);
    const auto* animation = sheet ? sheet->Animation(list) : nullptr;
    if (animation)
        _sheetList = animation->frames;
    else
        Log::Error(fmt::format("Clip '{}' finds no frames '{}'{}", _name, _sheetFrames,
                               sheet ? "" : ": " + sheet.error));
    return _sheetList;
}

// Six frames at 12 a second last 0.5 s. A set length of 2 makes the clip last 2 s, while one of
// 0.3 changes nothing.
float AnimationClip::Length() const {
    float framesTime = _frameRate > 0 ? static_cast<float>(FrameCount()) / _frameRate : 0;
    return std::max(framesTime, _length);
}

size_t AnimationClip::FrameAt(double seconds) const {
    // Without frames the modulo below would divide by zero and the last index would be -1.
    if (FrameCount() == 0 || _frameRate <= 0) return 0;
    auto frame = static_cast<long long>(std::floor(std::max(seconds, 0.0) * _frameRate));
    auto count = static_cast<long long>(FrameCount());
    // With four frames at 12 a second, 0.5 s is frame 6: a looping clip shows 6 % 4 = 2, another
    // holds frame 3.
    return static_cast<size_t>(_loop ? frame % count : std::min(frame, count - 1));
}

}  // namespace Engine
