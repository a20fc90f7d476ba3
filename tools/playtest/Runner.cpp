#include "Runner.h"

#include "Bot.h"
#include "RandomInput.h"

#include <fmt/format.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/host/App.h"
#include "engine/host/Log.h"
#include "engine/host/Synthetic.h"
#include "engine/input/VirtualGamepad.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/ui/UiQuery.h"
#include "game/session/Game.h"

namespace Playtest {
namespace {

/// Frames that a wait gives up after when the script names no limit (10 s of game time).
constexpr int DefaultWaitFrames = 600;
/// Frames a pressed key or button stays down, so that per-frame code sees it.
constexpr int PressFrames = 2;
/// Escapes, or clicks on "Leave", that the way back to the hub may take, and frames after each.
constexpr int GoHomeTries = 40;
constexpr int GoHomeFrames = 45;

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

int Number(const Step& step, size_t index, int fallback = 0) {
    if (index >= step.args.size()) return fallback;
    try {
        return std::stoi(step.args[index]);
    } catch (...) {
        throw Failure(fmt::format("'{}' is not a number", step.args[index]));
    }
}

float Real(const Step& step, size_t index) {
    if (index >= step.args.size()) throw Failure("missing number");
    try {
        return std::stof(step.args[index]);
    } catch (...) {
        throw Failure(fmt::format("'{}' is not a number", step.args[index]));
    }
}

const std::string& Arg(const Step& step, size_t index) {
    if (index >= step.args.size()) throw Failure(fmt::format("'{}' needs more arguments", step.command));
    return step.args[index];
}

Engine::GamepadButton Button(const std::string& name) {
    static const std::pair<const char*, Engine::GamepadButton> names[] = {
        {"A", Engine::GamepadButton::A},
        {"B", Engine::GamepadButton::B},
        {"X", Engine::GamepadButton::X},
        {"Y", Engine::GamepadButton::Y},
        {"Back", Engine::GamepadButton::Back},
        {"Start", Engine::GamepadButton::Start},
        {"LeftShoulder", Engine::GamepadButton::LeftShoulder},
        {"RightShoulder", Engine::GamepadButton::RightShoulder},
        {"Up", Engine::GamepadButton::DpadUp},
        {"Down", Engine::GamepadButton::DpadDown},
        {"Left", Engine::GamepadButton::DpadLeft},
        {"Right", Engine::GamepadButton::DpadRight},
    };
    for (auto& [n, b] : names)
        if (name == n) return b;
    throw Failure(fmt::format("unknown gamepad button '{}'", name));
}

std::unique_ptr<Engine::VirtualGamepad> pad;

bool TextShown(std::string_view text) {
    for (auto& shown : Engine::UiQuery::ShownTexts())
        if (shown.text.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace

Runner::Runner(std::string scriptPath) : _scriptPath(std::move(scriptPath)) {
    const char* out = std::getenv("MORVANTHEL_PLAYTEST_OUT");
    _outDir = out && *out ? out : "playtest-out";
}

int Runner::Run(const std::vector<Step>& steps) {
    int listener = Engine::Log::AddListener([this](const Engine::LogEntry& entry) {
        if (entry.level != Engine::LogLevel::Exception) return;
        if (_exceptions++ == 0)
            _firstException = entry.context.empty() ? entry.message : entry.context + ": " + entry.message;
    });
    int result = 0;
    for (const Step& step : steps) {
        try {
            Execute(step);
            if (_exceptions) throw Failure("exception logged: " + _firstException);
        } catch (const std::exception& e) {
            Fail(step, e.what());
            result = 1;
            break;
        }
    }
    pad.reset();
    if (_booted) Morvanthel::Shutdown();
    Engine::Log::RemoveListener(listener);
    if (result == 0) fmt::print("{}: {} steps passed\n", _scriptPath, steps.size());
    return result;
}

void Runner::Fail(const Step& step, const std::string& why) {
    fmt::print(stderr, "{}:{}: {} failed: {}\n", _scriptPath, step.line, step.command, why);
}

void Runner::Boot() {
    if (_booted) return;
    Morvanthel::BootOptions options;
    options.screen = {_width, _height};
    options.seed = _seed;
    options.fixedClock = true;
    options.program = _program;
    if (!Morvanthel::Boot(options)) throw Failure("the program did not start");
    _booted = true;
}

void Runner::Frames(int count) {
    Boot();
    for (int i = 0; i < count; ++i) Engine::App::Get().Step(false);
}

bool Runner::WaitFor(int limit, const std::function<bool()>& condition) {
    Boot();
    for (int i = 0; i <= limit; ++i) {
        if (condition()) return true;
        Engine::App::Get().Step(false);
        if (_exceptions) return false;
    }
    return condition();
}

bool Runner::GoHome(int tries) {
    auto home = [] {
        return Engine::World::Get().IsSceneLoaded("Hub") && !Engine::World::Get().IsSceneLoaded("Run");
    };
    for (int i = 0; i < tries && !home(); ++i) {
        if (auto leave = Engine::UiQuery::FindWidgetByText("Leave")) {
            glm::vec2 at{leave->x, float(Engine::App::Get().ScreenSize().y) - leave->y};
            Engine::Synthetic::MouseButton(at, 1, true);
            Frames(PressFrames);
            Engine::Synthetic::MouseButton(at, 1, false);
        } else {
            const char* key = Engine::World::Get().IsSceneLoaded("Menu") ? "Return" : "Escape";
            Engine::Synthetic::Key(key, true);
            Frames(PressFrames);
            Engine::Synthetic::Key(key, false);
        }
        if (WaitFor(GoHomeFrames, home)) return true;
    }
    return home();
}

void Runner::Execute(const Step& step) {
    const std::string& c = step.command;
    if (c == "program" || c == "seed" || c == "screen") {
        if (_booted) throw Failure("must come before the first action (or after 'restart')");
        if (c == "program") _program = Arg(step, 0);
        if (c == "seed") _seed = static_cast<uint64_t>(Number(step, 0, 1));
        if (c == "screen") {
            _width = Number(step, 0, 1280);
            _height = Number(step, 1, 720);
        }
        return;
    }
    if (c == "restart") {
        pad.reset();
        if (_booted) Morvanthel::Shutdown();
        _booted = false;  // the next action starts the program again
        return;
    }
    Boot();
    if (c == "wait") {
        Frames(Number(step, 0, 1));
    } else if (c == "wait-scene") {
        const std::string& name = Arg(step, 0);
        if (!WaitFor(Number(step, 1, DefaultWaitFrames),
                     [&] { return Engine::World::Get().IsSceneLoaded(name); }))
            throw Failure(fmt::format("scene '{}' did not load", name));
    } else if (c == "wait-text") {
        const std::string& text = Arg(step, 0);
        if (!WaitFor(Number(step, 1, DefaultWaitFrames), [&] { return TextShown(text); }))
            throw Failure(fmt::format("no visible text \"{}\"", text));
    } else if (c == "expect-text") {
        if (!TextShown(Arg(step, 0))) throw Failure(fmt::format("no visible text \"{}\"", step.args[0]));
    } else if (c == "expect-no-text") {
        if (TextShown(Arg(step, 0))) throw Failure(fmt::format("text \"{}\" is shown", step.args[0]));
    } else if (c == "expect-scene") {
        if (!Engine::World::Get().IsSceneLoaded(Arg(step, 0)))
            throw Failure(fmt::format("scene '{}' is not loaded", step.args[0]));
    } else if (c == "press" || c == "hold" || c == "release") {
        const std::string& key = Arg(step, 0);
        if (c != "release" && !Engine::Synthetic::Key(key, true))
            throw Failure(fmt::format("unknown key '{}'", key));
        if (c == "press") Frames(PressFrames);
        if (c != "hold") Engine::Synthetic::Key(key, false);
        Frames(1);
    } else if (c == "type") {
        Engine::Synthetic::Text(Arg(step, 0));
        Frames(1);
    } else if (c == "mouse") {
        Engine::Synthetic::MouseMove({Real(step, 0), Real(step, 1)});
        Frames(1);
    } else if (c == "click" || c == "tap") {
        glm::vec2 at;
        if (step.args.size() >= 2 && !step.args[0].empty() &&
            (std::isdigit(static_cast<unsigned char>(step.args[0][0])))) {
            at = {Real(step, 0), Real(step, 1)};
        } else {
            auto point = Engine::UiQuery::FindWidgetByText(Arg(step, 0));
            if (!point) throw Failure(fmt::format("no visible text \"{}\" to {}", step.args[0], c));
            // Screen pixels count from the bottom; the window's events from the top.
            at = {point->x, float(Engine::App::Get().ScreenSize().y) - point->y};
        }
        if (c == "click") {
            Engine::Synthetic::MouseButton(at, 1, true);
            Frames(PressFrames);
            Engine::Synthetic::MouseButton(at, 1, false);
        } else {
            Engine::Synthetic::Finger(1, at, true);
            Frames(PressFrames);
            Engine::Synthetic::Finger(1, at, false);
        }
        Frames(1);
    } else if (c == "touch") {
        // touch FINGER down|move|up X Y
        int finger = Number(step, 0, 1);
        const std::string& what = Arg(step, 1);
        glm::vec2 at{Real(step, 2), Real(step, 3)};
        if (what == "move")
            Engine::Synthetic::FingerMove(finger, at);
        else
            Engine::Synthetic::Finger(finger, at, what == "down");
        Frames(1);
    } else if (c == "pad") {
        const std::string& what = Arg(step, 0);
        if (what == "connect") {
            pad = std::make_unique<Engine::VirtualGamepad>();
            if (!pad->Attach()) throw Failure("the virtual gamepad could not be attached");
            Frames(2);
        } else if (what == "disconnect") {
            pad.reset();
            Frames(2);
        } else {
            if (!pad) throw Failure("no gamepad connected ('pad connect' first)");
            if (what == "press" || what == "hold") {
                pad->SetButton(Button(Arg(step, 1)), true);
                if (what == "press") {
                    Frames(PressFrames);
                    pad->SetButton(Button(step.args[1]), false);
                }
            } else if (what == "release") {
                pad->SetButton(Button(Arg(step, 1)), false);
            } else if (what == "stick") {
                pad->SetStick(Arg(step, 1) == "right" ? 1 : 0, {Real(step, 2), Real(step, 3)});
            } else {
                throw Failure(fmt::format("unknown pad action '{}'", what));
            }
            Frames(1);
        }
    } else if (c == "bot") {
        // bot SECONDS: a simple player dodges, shoots and takes level-up cards for a while.
        Bot bot;
        bot.Play(Number(step, 0, 10) * 60, [] { Engine::App::Get().Step(false); });
    } else if (c == "random") {
        // random FRAMES [SEED]: a careless player's seeded input; the program may not quit on it.
        RandomInput input(static_cast<uint64_t>(Number(step, 1, 1)));
        glm::vec2 screen(Engine::App::Get().ScreenSize());
        for (int i = Number(step, 0, 600); i > 0 && !_exceptions; --i) {
            input.Frame(screen, pad.get());
            Engine::App::Get().Step(false);
            if (Engine::App::Get().QuitRequested()) throw Failure("the program quit");
        }
        input.ReleaseAll(pad.get());
        Frames(1);
    } else if (c == "go-home") {
        // go-home [TRIES]: a way back to the village must exist from wherever the player is.
        if (!GoHome(Number(step, 0, GoHomeTries))) throw Failure("no way back to the hub");
    } else if (c == "stats") {
        fmt::print("stats {} {}\n", step.args.empty() ? "" : step.args[0], SoakFigures());
    } else if (c == "screenshot") {
        std::filesystem::create_directories(_outDir);
        std::string path = (std::filesystem::path(_outDir) / (Arg(step, 0) + ".png")).string();
        Engine::App::Get().Step(true);
        if (!Engine::Renderer::Get().SaveScreenshot(path)) throw Failure("could not save " + path);
        fmt::print("screenshot {}\n", path);
    } else {
        throw Failure(fmt::format("unknown command '{}'", c));
    }
}

}  // namespace Playtest
