#pragma once
#include <glm/glm.hpp>

#include <cstdint>
#include <random>
#include <string>

namespace Engine {
class VirtualGamepad;
}

namespace Playtest {

/// Seeded random input for long soaks: keys, typing, mouse, touches and a gamepad, pressed and
/// let go at random as a careless player would, the same events for the same seed.
class RandomInput {
public:
    explicit RandomInput(uint64_t seed) : _random(seed) {}
    /// Perhaps pushes an event for the coming frame; a null pad is left out.
    void Frame(glm::vec2 screen, Engine::VirtualGamepad* pad);
    /// Lets go of everything still held.
    void ReleaseAll(Engine::VirtualGamepad* pad);

private:
    bool Chance(float share) { return std::uniform_real_distribution<float>(0, 1)(_random) < share; }
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(_random); }

    std::mt19937_64 _random;
    uint64_t _keysDown = 0;
    uint32_t _buttonsDown = 0;
    bool _mouseDown = false;
    bool _fingerDown = false;
    glm::vec2 _pointer{0};
};

/// The soak's figures of the running program: live objects and resident memory.
std::string SoakFigures();

}  // namespace Playtest
