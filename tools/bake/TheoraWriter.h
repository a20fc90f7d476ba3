#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "Image.h"

namespace Bake {

/// Encodes RGBA frames of one size into a Theora stream in an Ogg file, in memory.
class TheoraWriter {
public:
    /// `quality` is Theora's 0..63 scale; `serial` names the Ogg stream (fixed, so that output repeats).
    TheoraWriter(int width, int height, int fps, int quality, uint32_t serial);
    ~TheoraWriter();
    TheoraWriter(const TheoraWriter&) = delete;
    TheoraWriter& operator=(const TheoraWriter&) = delete;

    /// Adds a frame; `last` marks the end of the stream.
    void Add(const Image& frame, bool last);
    const std::vector<uint8_t>& Bytes() const { return _bytes; }

private:
    struct State;
    void Drain(bool flush);
    std::unique_ptr<State> _state;
    std::vector<uint8_t> _bytes;
    int _width, _height;
};

}  // namespace Bake
