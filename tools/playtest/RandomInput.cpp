/*
 * Turns a seeded generator into input events, at most one per frame, and reports figures for a
 * soak run. Each event is drawn by weight and sent as synthetic input or to the virtual gamepad.
 * What is held is remembered in bit masks and flags, so a second pick of the same key or button
 * lets it go, and the final release knows what to lift. The same seed repeats a run only with the
 * same screen size and the same presence of a pad.
 */
#include "RandomInput.h"

#include <fmt/format.h>

#include <unistd.h>
#include <fstream>

#include "engine/host/Synthetic.h"
#include "engine/input/VirtualGamepad.h"
#include "engine/scene/World.h"

namespace Playtest {
namespace {

/// The share of frames that bring a new event.
constexpr float EventShare = 0.15f;

// An entry's index is its bit in _keysDown, which has room for 64. Changing the order or the count
// changes what a given seed plays.
constexpr const char* Keys[] = {"W",      "A",     "S",   "D", "Up",        "Down", "Left", "Right", "Return",
                                "Escape", "Space", "Tab", "E", "Backspace", "Q",    "F",    "1",     "2"};
constexpr int KeyCount = int(std::size(Keys));
// The index is likewise the bit in _buttonsDown, which has room for 32.
constexpr Engine::GamepadButton Buttons[] = {Engine::GamepadButton::A,
                                             Engine::GamepadButton::B,
                                             Engine::GamepadButton::X,
                                             Engine::GamepadButton::Y,
                                             Engine::GamepadButton::Start,
                                             Engine::GamepadButton::Back,
                                             Engine::GamepadButton::DpadUp,
                                             Engine::GamepadButton::DpadDown,
                                             Engine::GamepadButton::DpadLeft,
                                             Engine::GamepadButton::DpadRight,
                                             Engine::GamepadButton::LeftShoulder,
                                             Engine::GamepadButton::RightShoulder};
constexpr int ButtonCount = int(std::size(Buttons));
// Besides plain characters these hold markup and UTF-8 sequences of two and four bytes, to try
// text fields with more than ASCII.
constexpr const char* Typed[] = {"a", "Z", "7", " ", "<b>", "@", "\xc3\xa9", "\xf0\x9f\x94\xa5"};

}  // namespace

void RandomInput::Frame(glm::vec2 screen, Engine::VirtualGamepad* pad) {
    if (!Chance(EventShare)) return;
    // Braces fix the order of the draws, x before y, so a seed gives the same point everywhere in
    // a run. The point is drawn even for events that don't use it.
    glm::vec2 anywhere{std::uniform_real_distribution<float>(0, screen.x - 1)(_random),
                       std::uniform_real_distribution<float>(0, screen.y - 1)(_random)};
    // The number of cases sets the weight: keys get 3 in 10 events, which at an event share of
    // 0.15 is about 4.5 in 100 frames; pad buttons get 2 in 10 and the others 1.
    switch (Pick(10)) {
        case 0:
        case 1:
        case 2: {
            int key = Pick(KeyCount);
            bool down = !(_keysDown & (1ull << key));
            Engine::Synthetic::Key(Keys[key], down);
            _keysDown ^= 1ull << key;
            break;
        }
        case 3:
            _pointer = anywhere;
            Engine::Synthetic::MouseMove(_pointer);
            break;
        case 4:
            _mouseDown = !_mouseDown;
            Engine::Synthetic::MouseButton(_pointer, 1, _mouseDown);
            break;
        case 5:
            // A finger that is down slides or lifts with equal chance; one that is up can only go
            // down.
            if (_fingerDown && Chance(0.5f)) {
                Engine::Synthetic::FingerMove(1, anywhere);
            } else {
                _fingerDown = !_fingerDown;
                Engine::Synthetic::Finger(1, anywhere, _fingerDown);
            }
            break;
        case 6:
        case 7:
            // Without a pad the event is spent on nothing, and the draws below are not made.
            if (pad) {
                int button = Pick(ButtonCount);
                bool down = !(_buttonsDown & (1u << button));
                pad->SetButton(Buttons[button], down);
                _buttonsDown ^= 1u << button;
            }
            break;
        case 8:
            if (pad) {
                glm::vec2 stick{std::uniform_real_distribution<float>(-1, 1)(_random),
                                std::uniform_real_distribution<float>(-1, 1)(_random)};
                // One time in five the stick returns to the exact centre, which a random
                // deflection would hardly ever hit.
                pad->SetStick(Pick(2), Chance(0.2f) ? glm::vec2(0) : stick);
            }
            break;
        default:
            Engine::Synthetic::Text(Typed[Pick(int(std::size(Typed)))]);
            break;
    }
}

void RandomInput::ReleaseAll(Engine::VirtualGamepad* pad) {
    for (int key = 0; key < KeyCount; ++key)
        if (_keysDown & (1ull << key)) Engine::Synthetic::Key(Keys[key], false);
    _keysDown = 0;
    if (_mouseDown) Engine::Synthetic::MouseButton(_pointer, 1, false);
    if (_fingerDown) Engine::Synthetic::Finger(1, _pointer, false);
    _mouseDown = _fingerDown = false;
    if (pad) {
        for (int button = 0; button < ButtonCount; ++button)
            if (_buttonsDown & (1u << button)) pad->SetButton(Buttons[button], false);
        // Stick positions are not tracked, so both are centred without a check.
        pad->SetStick(0, glm::vec2(0));
        pad->SetStick(1, glm::vec2(0));
    }
    _buttonsDown = 0;
}

std::string SoakFigures() {
    long pages = 0, resident = 0;
    // The second field of statm is the resident size in pages: 25600 pages of 4096 bytes give
    // 100.0. If the file cannot be read, the figure stays 0.
    std::ifstream("/proc/self/statm") >> pages >> resident;
    double mb = double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
    return fmt::format("objects={} rss_mb={:.1f} frame={}", Engine::World::Get().LiveObjectCount(), mb,
                       Engine::World::Get().FrameNumber());
}

}  // namespace Playtest
