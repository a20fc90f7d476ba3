#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Schema.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// A call made when a clip's playhead passes a time: the named operation of every enabled
/// component on the animated object that has one, with the parameter its argument needs.
struct AnimationEvent {
    float time = 0;  ///< Seconds from the clip's start.
    std::string function;
    int intParameter = 0;
    float floatParameter = 0;
    std::string stringParameter;

    static void Describe(Schema<AnimationEvent>& type);
};

/// Sprite frames shown at a steady rate, with timed events. Overrides replace a clip by name.
/// The frames are listed one by one, or taken from a sheet's frame list ("art/chars/hero#walk").
class AnimationClip {
public:
    static void Describe(Schema<AnimationClip>& type);

    AnimationClip() = default;
    AnimationClip(std::string name, std::vector<std::shared_ptr<Sprite>> frames, float frameRate, bool loop);

    const std::string& Name() const { return _name; }
    float FrameRate() const { return _frameRate; }
    bool Loop() const { return _loop; }
    /// Seconds of one play: the frames' time, or the set length when that is longer.
    float Length() const;
    size_t FrameCount() const { return Frames().size(); }
    /// The frame showing `seconds` into the clip (wrapping when it loops, else holding the last).
    size_t FrameAt(double seconds) const;
    const std::shared_ptr<Sprite>& Frame(size_t index) const { return Frames()[index]; }
    const std::vector<AnimationEvent>& Events() const { return _events; }
    void AddEvent(AnimationEvent event) { _events.push_back(std::move(event)); }
    void SetLength(float seconds) { _length = seconds; }

private:
    const std::vector<std::shared_ptr<Sprite>>& Frames() const;

    std::string _name;
    std::vector<std::shared_ptr<Sprite>> _frames;
    std::string _sheetFrames;  ///< A sheet's key and frame list, used when no frames are listed.
    float _frameRate = 12;
    bool _loop = true;
    float _length = 0;
    std::vector<AnimationEvent> _events;
    mutable std::vector<std::shared_ptr<Sprite>> _sheetList;  ///< Read from the sheet on first use.
    mutable bool _sheetRead = false;
};

}  // namespace Engine
