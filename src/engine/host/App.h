#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <string>

namespace Engine {

struct AppOptions {
    std::string title = "Morvanthel";
    glm::ivec2 size{1280, 720};
    bool resizable = true;
};

/// The program's window and main loop. Logic runs at exactly 60 frames a second whatever the
/// display does; after a stall it catches up at most 5 frames. Drawing follows each real frame.
class App {
public:
    static App& Get();
    /// Opens the window and drawing context; false (with one clear message logged) without a display.
    bool Open(const AppOptions& options);
    bool IsOpen() const;
    /// Runs until Quit; returns the exit code.
    int Run();
    void Quit(int code = 0);
    /// One logic frame and, when `draw`, one drawn frame; scripted runs drive the program by this.
    void Step(bool draw);
    /// Fixed clock for scripted runs: Run then steps exactly one logic frame per loop.
    void SetFixedClock(bool fixed);
    void Close();
};

}  // namespace Engine
