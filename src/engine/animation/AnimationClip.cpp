#include "engine/animation/AnimationClip.h"

#include <cmath>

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
        .Field("_frameRate", &AnimationClip::_frameRate)
        .Field("_loop", &AnimationClip::_loop)
        .Field("_length", &AnimationClip::_length)
        .Field("_events", &AnimationClip::_events);
}

AnimationClip::AnimationClip(std::string name, std::vector<std::shared_ptr<Sprite>> frames, float frameRate,
                             bool loop)
    : _name(std::move(name)), _frames(std::move(frames)), _frameRate(frameRate), _loop(loop) {}

float AnimationClip::Length() const {
    float framesTime = _frameRate > 0 ? static_cast<float>(_frames.size()) / _frameRate : 0;
    return std::max(framesTime, _length);
}

size_t AnimationClip::FrameAt(double seconds) const {
    if (_frames.empty() || _frameRate <= 0) return 0;
    auto frame = static_cast<long long>(std::floor(std::max(seconds, 0.0) * _frameRate));
    auto count = static_cast<long long>(_frames.size());
    return static_cast<size_t>(_loop ? frame % count : std::min(frame, count - 1));
}

}  // namespace Engine
