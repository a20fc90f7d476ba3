#pragma once
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/host/FramePacer.h"

namespace Engine {

struct AppOptions {
    std::string title = "Morvanthel";
    glm::ivec2 size{1280, 720};
    bool resizable = true;
    bool vsync = true;
};

/// The program's window and main loop. Logic runs at exactly 60 frames a second whatever the
/// display does; after a stall it catches up at most 5 frames. Each pass of the loop hands the
/// window-system events to the event hooks, runs the logic frames that are due, then draws once
/// with bodies carried `InterpolationAlpha()` of the way to the next frame, and swaps.
class App {
public:
    static App& Get();
    /// Opens the window and drawing context; false (with one clear message logged) without a display.
    bool Open(const AppOptions& options);
    bool IsOpen() const { return _window != nullptr; }
    void Close();
    /// Runs until Quit; returns the exit code.
    int Run();
    /// One pass of the loop; returns the logic frames it ran.
    int RunOnce();
    void Quit(int code = 0);
    bool QuitRequested() const { return _quit; }
    int ExitCode() const { return _exitCode; }
    /// Events, one logic frame and, when `draw`, one drawn frame: scripted runs drive the program
    /// by this.
    void Step(bool draw);
    /// Fixed clock for scripted runs: each pass of the loop runs exactly one logic frame.
    void SetFixedClock(bool fixed) { _fixedClock = fixed; }
    bool FixedClock() const { return _fixedClock; }
    /// Replaces the real monotonic clock (nanoseconds); an empty function brings it back.
    void SetClock(std::function<int64_t()> nanoseconds);

    /// How far the drawn frame lies between the last logic frame and the next, 0..1.
    float InterpolationAlpha() const { return _alpha; }
    /// Run before and after each drawn frame: physics carries bodies to their drawn place and back.
    std::vector<std::function<void(float alpha)>>& BeforeDraw() { return _beforeDraw; }
    std::vector<std::function<void()>>& AfterDraw() { return _afterDraw; }

    /// Drawable area in pixels.
    glm::ivec2 ScreenSize() const;
    /// A point in window coordinates (origin top-left, as events report it) in screen pixels
    /// (origin bottom-left).
    glm::vec2 WindowToScreen(glm::vec2 window) const;

    /// Opens a link in the system browser; without a real display it is only logged.
    static void OpenUrl(const std::string& url);

private:
    void PumpEvents();
    void Draw(float alpha);
    int64_t Now() const;

    void* _window = nullptr;
    void* _context = nullptr;
    bool _vsync = false;
    bool _quit = false;
    int _exitCode = 0;
    bool _fixedClock = false;
    std::function<int64_t()> _clock;
    int64_t _lastTime = -1;
    FramePacer _pacer;
    float _alpha = 1;
    std::vector<std::function<void(float)>> _beforeDraw;
    std::vector<std::function<void()>> _afterDraw;
};

}  // namespace Engine
