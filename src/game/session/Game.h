#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <string>

namespace Morvanthel {

/// How the program starts: the shipped game opens its window at the title; scripted play picks
/// the screen size, the seed and a fixed clock.
struct BootOptions {
    glm::ivec2 screen{1280, 720};
    uint64_t seed = 0;        ///< 0: seeded from the clock.
    bool fixedClock = false;  ///< Exactly one logic frame per loop, however fast the machine.
    std::string program = "morvanthel";
    /// Without a window nothing is drawn and the loop is stepped by the caller: the game's own
    /// memory, apart from what a drawing context costs, is measured so.
    bool window = true;
};

/// Registers every library's types, loads the content, opens the window and loads the first
/// scene. Returns false, with the reason logged, when the game cannot start.
bool Boot(const BootOptions& options);
/// Runs until the player quits; returns the exit code.
int Run();
/// Closes the window and drops every scene, so that Boot may start the program afresh.
void Shutdown();

}  // namespace Morvanthel
