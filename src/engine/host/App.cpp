/*
 * Owns the SDL window with its OpenGL ES context and drives the program's loop. RunOnce pumps
 * events, asks the pacer how many logic frames the elapsed time is worth, runs them on the World
 * and draws once. Run repeats that until the quit flag is set, while Step runs one logic frame
 * without asking a clock. With no window open, drawing is skipped but logic frames still run. The
 * renderer starts after the context exists and stops before it is deleted.
 */
#include "engine/host/App.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstring>

#include "engine/host/Cursor.h"
#include "engine/host/Log.h"
#include "engine/host/PlatformEvents.h"
#include "engine/render/Gpu.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

constexpr const char* NoDesktop =
    "No display available: start the game on a desktop (DISPLAY or WAYLAND_DISPLAY is not set)";

SDL_Window* AsWindow(void* window) { return static_cast<SDL_Window*>(window); }

// Also false while no video driver is initialised, because SDL then reports a null name.
bool RealDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

}  // namespace

App& App::Get() {
    static App app;
    return app;
}

bool App::Open(const AppOptions& options) {
    if (_window) return true;
    Gpu::DriverWork untracked;
    // ES contexts through EGL on X11 too, so the same GL entry points serve everywhere.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    const char* chosen = SDL_getenv("SDL_VIDEODRIVER");
    // Probing for a Wayland server that nobody announced only adds the library's own complaint
    // to ours; the environment's choice, when there is one, still wins over this hint.
    if (!SDL_getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    else
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    // Picks the message on failure: SDL's own reason when a display or driver was named in the
    // environment, otherwise the plain advice in NoDesktop.
    bool desktop = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(chosen || desktop ? fmt::format("No display available: {}", SDL_GetError())
                                     : std::string(NoDesktop));
        return false;
    }
    // Falling back on a window nobody sees is no start for a player; only an explicit
    // choice (scripted play, tests) gets the headless drivers.
    const char* driver = SDL_GetCurrentVideoDriver();
    bool headless = driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
    // With SDL_VIDEODRIVER=offscreen the headless driver is accepted; when SDL arrives at it by
    // itself, the start is refused.
    if (headless && !(chosen && SDL_strcmp(chosen, driver) == 0)) {
        Log::Error(NoDesktop);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    // These attributes must be set before SDL_CreateWindow, since SDL uses them to choose the
    // window's pixel format and the context's version.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags =
        SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | (options.resizable ? SDL_WINDOW_RESIZABLE : 0);
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, options.size.x, options.size.y, flags);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    // A null context covers both failures, no window and no context. The error is logged first
    // because the clean-up calls may replace SDL's error text.
    if (!context) {
        Log::Error(fmt::format("No display available: no OpenGL ES 3.0 window ({})", SDL_GetError()));
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    // Stored before the renderer starts, because ScreenSize measures this window and Close does
    // nothing while `_window` is null.
    _window = window;
    _context = context;
    // An offscreen surface accepts a swap interval but never waits for one.
    _vsync = options.vsync && RealDisplay() && SDL_GL_SetSwapInterval(1) == 0;
    if (!options.vsync) SDL_GL_SetSwapInterval(0);
    Gpu::ContextCreated();
    if (!Renderer::Get().Start(ScreenSize())) {
        Close();
        return false;
    }
    Cursor::SetVisible(Cursor::Visible());
    // A negative time means there is no earlier pass to measure from, so time spent opening is not
    // turned into logic frames.
    _lastTime = -1;
    return true;
}

void App::Close() {
    if (!_window) return;
    Renderer::Get().Stop();
    Gpu::ContextLost();
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
    SDL_DestroyWindow(AsWindow(_window));
    _window = _context = nullptr;
}

void App::SetClock(std::function<int64_t()> nanoseconds) {
    _clock = std::move(nanoseconds);
    // Readings of the old and new clocks can't be subtracted from each other, so measuring starts
    // afresh.
    _lastTime = -1;
}

int64_t App::Now() const {
    if (_clock) return _clock();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void App::Quit(int code) {
    // Only sets a flag: the logic frame in progress finishes, then RunOnce returns without
    // drawing.
    _quit = true;
    _exitCode = code;
}

void App::PumpEvents() {
    if (!SDL_WasInit(SDL_INIT_VIDEO | SDL_INIT_EVENTS)) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                Quit(0);
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && _window)
                    Renderer::Get().Resize(ScreenSize());
                break;
            case SDL_MOUSEMOTION:
                Cursor::SetPosition(WindowToScreen({float(event.motion.x), float(event.motion.y)}));
                break;
        }
        // Dispatched after the switch, so handlers find the quit flag, renderer size and cursor
        // position already up to date.
        Platform::DispatchEvent(event);
    }
}

void App::Draw(float alpha) {
    if (!_window) return;
    // Set before the hooks run, so one that reads InterpolationAlpha gets the value for this
    // frame.
    _alpha = alpha;
    for (auto& hook : _beforeDraw) World::Guarded(nullptr, [&] { hook(alpha); });
    Renderer::Get().DrawFrame();
    for (auto& hook : _afterDraw) World::Guarded(nullptr, hook);
    Gpu::DriverWork untracked;
    SDL_GL_SwapWindow(AsWindow(_window));
}

int App::RunOnce() {
    PumpEvents();
    int frames = 1;
    float alpha = 1;
    if (!_fixedClock) {
        int64_t now = Now();
        // The first pass after a reset runs no logic frame; it only records the time that the next
        // pass measures from.
        frames = _lastTime < 0 ? 0 : _pacer.Advance(now - _lastTime);
        _lastTime = now;
        alpha = _pacer.Alpha();
    }
    int ran = 0;
    // If three frames are due and the first calls Quit, the other two are dropped and the result
    // is 1.
    for (; ran < frames && !_quit; ++ran) World::Get().Frame();
    _alpha = alpha;
    if (_quit) return ran;
    Draw(alpha);
    // Without vertical sync nothing else paces the loop: sleep until the next frame is due.
    if (!_fixedClock && !_vsync && !_clock) SDL_Delay(Uint32(_pacer.NanosecondsToNextFrame() / 1'000'000));
    return ran;
}

int App::Run() {
    // A Quit made before Run is forgotten here, and time since an earlier pass is not caught up.
    _quit = false;
    _lastTime = -1;
    _pacer.Reset();
    while (!_quit) RunOnce();
    return _exitCode;
}

void App::Step(bool draw) {
    PumpEvents();
    World::Get().Frame();
    // The drawn frame shows the logic frame just run, with nothing left to interpolate.
    _alpha = 1;
    if (draw) Draw(1);
}

glm::ivec2 App::ScreenSize() const {
    if (!_window) return Renderer::Get().ScreenSize();
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(AsWindow(_window), &w, &h);
    return {w, h};
}

glm::vec2 App::WindowToScreen(glm::vec2 window) const {
    if (!_window) return window;
    int w = 0, h = 0;
    SDL_GetWindowSize(AsWindow(_window), &w, &h);
    glm::vec2 drawable = ScreenSize();
    // The lower bound of 1 avoids dividing by zero when the window reports no size.
    glm::vec2 scale = drawable / glm::max(glm::vec2(w, h), glm::vec2(1));
    // On a high-density display a 1280x720 window may have a 2560x1440 drawable. The scale is then
    // 2, and the point (100, 50) becomes (200, 1440 - 100) = (200, 1340).
    return {window.x * scale.x, drawable.y - window.y * scale.y};
}

void App::OpenUrl(const std::string& url) {
    Log::Info(fmt::format("Opening {}", url));
    if (SDL_WasInit(SDL_INIT_VIDEO) && RealDisplay()) SDL_OpenURL(url.c_str());
}

}  // namespace Engine
