#include "Runner.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "Bot.h"
#include "RandomInput.h"

#include "engine/audio/AudioClip.h"
#include "engine/data/Assets.h"
#include "engine/data/Content.h"
#include "engine/data/Random.h"
#include "engine/host/App.h"
#include "engine/host/Log.h"
#include "engine/host/Preferences.h"
#include "engine/host/Settings.h"
#include "engine/host/Synthetic.h"
#include "engine/input/VirtualGamepad.h"
#include "engine/net/TwitchChatClient.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/ui/UiQuery.h"
#include "game/actors/ActorData.h"
#include "game/actors/Enemy.h"
#include "game/audience/TwitchManager.h"
#include "game/avatar/Player.h"
#include "game/run/RoundManager.h"
#include "game/session/Game.h"

namespace Playtest {
namespace {

/// Frames that a wait gives up after when the script names no limit (10 s of game time).
constexpr int DefaultWaitFrames = 600;
/// Frames a pressed key or button stays down, so that per-frame code sees it.
constexpr int PressFrames = 2;
/// Frames a drag takes from its first point to its last when the script names none.
constexpr int DragFrames = 10;
/// Real seconds the chat server may take to pass a line, or the game to get back in.
constexpr double ChatSeconds = 20;
/// Milliseconds a chat wait lets the network wake a frame early.
constexpr int ChatWakeMilliseconds = 2;
/// A logic frame longer than this (real time) counts as a stall in the chat steps that check:
/// far above a frame's cost under the sanitizers, far below a connection that blocks.
constexpr double StallMilliseconds = 500;
/// Escapes, or clicks on "Leave" or "Continue", that the way back to the hub may take, and frames
/// after each.
constexpr int GoHomeTries = 40;
constexpr int GoHomeFrames = 45;
/// Units from the avatar between which a called-up horde appears: out of its reach, in sight.
constexpr float HordeNearest = 6;
constexpr float HordeFarthest = 11;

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

/// A window point from two arguments: pixels from the top-left, or shares of the screen written
/// with a percent sign ("14%"), so that one script fits every screen size.
glm::vec2 WindowPoint(const Step& step, size_t index) {
    glm::vec2 size = Engine::App::Get().ScreenSize();
    glm::vec2 at;
    for (int axis = 0; axis < 2; ++axis) {
        size_t i = index + size_t(axis);
        bool share = i < step.args.size() && !step.args[i].empty() && step.args[i].back() == '%';
        at[axis] = share ? Real(step, i) / 100 * size[axis] : Real(step, i);
    }
    return at;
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

/// The word after the newest `phrase` in the local services' outbox (a code sent by mail).
std::string FromOutbox(const std::string& phrase) {
    const char* dir = std::getenv("MORVANTHEL_SERVICES_DIR");
    if (!dir) throw Failure("no local services run for this playtest");
    std::ifstream in(std::filesystem::path(dir) / "outbox.txt");
    std::stringstream text;
    text << in.rdbuf();
    std::string mail = text.str();
    size_t at = mail.rfind(phrase);
    if (at == std::string::npos) throw Failure(fmt::format("no mail holds \"{}\"", phrase));
    at += phrase.size();
    while (at < mail.size() && mail[at] == ' ') ++at;
    size_t end = at;
    while (end < mail.size() && std::isalnum(static_cast<unsigned char>(mail[end]))) ++end;
    if (end == at) throw Failure(fmt::format("nothing follows \"{}\" in the mail", phrase));
    return mail.substr(at, end - at);
}

/// The run's chat client, or null outside an audience-play run.
Engine::TwitchChatClient* GameChat() {
    Engine::TwitchChatClient* chat = nullptr;
    Engine::World::Get().ForEachObject([&](Engine::Object& object) {
        if (auto* manager = object.GetComponent<Morvanthel::TwitchManager>(); manager && manager->Chat())
            chat = manager->Chat();
    });
    return chat;
}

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
    _fixtures.reset();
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
    // The game keeps a device that is open already, so the loopback is opened first.
    if (_recordSound && !_sound.Open()) throw Failure("the sound library renders no loopback device");
    if (!Morvanthel::Boot(options)) throw Failure("the program did not start");
    _booted = true;
}

void Runner::StepFrame() {
    auto start = std::chrono::steady_clock::now();
    Engine::App::Get().Step(false);
    _sound.Frame();
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    _longestFrameMs = std::max(_longestFrameMs, ms);
    if (_chat.Running()) _chat.Drain();
}

void Runner::Frames(int count) {
    Boot();
    for (int i = 0; i < count; ++i) StepFrame();
}

bool Runner::WaitFor(int limit, const std::function<bool()>& condition) {
    Boot();
    for (int i = 0; i <= limit; ++i) {
        if (condition()) return true;
        StepFrame();
        if (_exceptions) return false;
    }
    return condition();
}

bool Runner::GoHome(int tries) {
    // The game's home is the hub; the handheld's is its home menu, which greets the player.
    auto home = [this] {
        if (_program == "halvo") {
            for (const auto& shown : Engine::UiQuery::ShownTexts())
                if (shown.text == "Not logged in" ||
                    (shown.text.starts_with("Hi, ") && shown.text.ends_with("!")))
                    return true;
            return false;
        }
        return Engine::World::Get().IsSceneLoaded("Hub") && !Engine::World::Get().IsSceneLoaded("Run");
    };
    for (int i = 0; i < tries && !home(); ++i) {
        auto leave = Engine::UiQuery::FindWidgetByText("Leave");
        if (!leave) leave = Engine::UiQuery::FindWidgetByText("Continue");
        if (leave) {
            glm::vec2 at{leave->x, float(Engine::App::Get().ScreenSize().y) - leave->y};
            Engine::Synthetic::MouseButton(at, 1, true);
            Frames(PressFrames);
            Engine::Synthetic::MouseButton(at, 1, false);
        } else {
            // The handheld's menus close on its run button (the pad's X); its home button opens
            // the home menu.
            if (_program == "halvo" && pad && i % 2 == 0) {
                pad->SetButton(Engine::GamepadButton::X, true);
                Frames(PressFrames);
                pad->SetButton(Engine::GamepadButton::X, false);
            } else {
                const char* key = Engine::World::Get().IsSceneLoaded("Menu") ? "Return" : "Escape";
                Engine::Synthetic::Key(key, true);
                Frames(PressFrames);
                Engine::Synthetic::Key(key, false);
            }
        }
        if (WaitFor(GoHomeFrames, home)) return true;
    }
    return home();
}

void Runner::Execute(const Step& step) {
    const std::string& c = step.command;
    const bool soundRecord = c == "sound" && !step.args.empty() && step.args[0] == "record";
    if (c == "program" || c == "seed" || c == "screen" || c == "setting" || soundRecord) {
        if (_booted) throw Failure("must come before the first action (or after 'restart')");
        // setting KEY VALUE: the program starts with that setting (e.g. a service that is down).
        if (c == "setting") {
            setenv(Engine::Settings::EnvironmentName(Arg(step, 0)).c_str(), Arg(step, 1).c_str(), 1);
            Engine::Settings::Load();
        }
        // sound record: the program mixes into a loopback device, and each frame's sound is kept.
        if (soundRecord) _recordSound = true;
        if (c == "program") _program = Arg(step, 0);
        if (c == "seed") _seed = static_cast<uint64_t>(Number(step, 0, 1));
        if (c == "screen") {
            _width = Number(step, 0, 1280);
            _height = Number(step, 1, 720);
        }
        return;
    }
    if (c == "preference") {
        // preference KEY VALUE: a whole number is stored as one, anything else as text.
        const std::string& key = Arg(step, 0);
        const std::string& value = Arg(step, 1);
        char* end = nullptr;
        long number = std::strtol(value.c_str(), &end, 10);
        if (!value.empty() && *end == 0)
            Engine::Preferences::SetInt(key, int(number));
        else
            Engine::Preferences::SetString(key, value);
        Engine::Preferences::Save();
        return;
    }
    if (c == "chat" && !Arg(step, 0).empty() && step.args[0] == "server") {
        _chat.Start(Arg(step, 1));  // before the boot too, so that the first run finds it
        return;
    }
    if (c == "chat" && step.args[0] == "token") {
        // chat token TEXT: the token the game logs in with from now on ("server" for the right one).
        const std::string& token = Arg(step, 1);
        Engine::Settings::Set("twitch_chat_token", {token == "server" ? ChatRoom::Token : token});
        return;
    }
    if (c == "restart") {
        pad.reset();
        _fixtures.reset();
        if (_booted) Morvanthel::Shutdown();
        _booted = false;  // the next action starts the program again
        return;
    }
    Boot();
    if (c == "serve") {
        // serve FOLDER: canned service replies on loopback, and the settings that lead to them.
        _fixtures.reset();
        _fixtures = std::make_unique<FixtureServer>(Arg(step, 0));
    } else if (c == "scene") {
        // scene NAME: opens a scene that no menu leads to (test rooms, galleries).
        Engine::World::Get().LoadScene(Arg(step, 0));
        Frames(1);
    } else if (c == "wait") {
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
    } else if (c == "type-mail") {
        Engine::Synthetic::Text(FromOutbox(Arg(step, 0)));
        Frames(1);
    } else if (c == "mouse") {
        Engine::Synthetic::MouseMove({Real(step, 0), Real(step, 1)});
        Frames(1);
    } else if (c == "click" || c == "tap") {
        glm::vec2 at;
        if (step.args.size() >= 2 && !step.args[0].empty() &&
            (std::isdigit(static_cast<unsigned char>(step.args[0][0])))) {
            at = WindowPoint(step, 0);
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
        if (what != "down" && what != "move" && what != "up")
            throw Failure(fmt::format("touch takes down, move or up, not '{}'", what));
        glm::vec2 at = WindowPoint(step, 2);
        if (what == "move")
            Engine::Synthetic::FingerMove(finger, at);
        else
            Engine::Synthetic::Finger(finger, at, what == "down");
        Frames(1);
    } else if (c == "drag") {
        // drag FINGER X0 Y0 X1 Y1 [FRAMES]: down at the first point, slid to the second over the
        // frames, and left down there ('touch FINGER up ...' lifts it).
        int finger = Number(step, 0, 1);
        glm::vec2 from = WindowPoint(step, 1), to = WindowPoint(step, 3);
        int frames = step.args.size() > 5 ? Number(step, 5, DragFrames) : DragFrames;
        if (frames < 1) throw Failure("a drag takes at least one frame");
        Engine::Synthetic::Finger(finger, from, true);
        Frames(1);
        for (int i = 1; i <= frames; ++i) {
            Engine::Synthetic::FingerMove(finger, glm::mix(from, to, float(i) / float(frames)));
            Frames(1);
        }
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
    } else if (c == "chat") {
        Chat(step);
    } else if (c == "sound") {
        Sound(step);
    } else if (c == "bot") {
        // bot SECONDS ["TEXT"]: a simple player dodges, shoots and takes level-up cards for a
        // while, or until the text shows (it leaves that screen to the script).
        Bot bot;
        std::function<bool()> stop;
        if (step.args.size() > 1) stop = [text = step.args[1]] { return TextShown(text); };
        bot.Play(
            Number(step, 0, 10) * 60, [this] { StepFrame(); }, stop);
    } else if (c == "random") {
        // random FRAMES [SEED]: a careless player's seeded input; the program may not quit on it.
        RandomInput input(static_cast<uint64_t>(Number(step, 1, 1)));
        glm::vec2 screen(Engine::App::Get().ScreenSize());
        for (int i = Number(step, 0, 600); i > 0 && !_exceptions; --i) {
            input.Frame(screen, pad.get());
            StepFrame();
            if (Engine::App::Get().QuitRequested()) throw Failure("the program quit");
        }
        input.ReleaseAll(pad.get());
        Frames(1);
    } else if (c == "horde") {
        // horde COUNT ACTOR: that many of the actor (a record under data/actors) close in on the
        // avatar at once, as a run's later minutes bring them.
        SpawnHorde(Number(step, 0, 100), "data/actors/" + Arg(step, 1));
    } else if (c == "go-home") {
        // go-home [TRIES]: a way back to the village must exist from wherever the player is.
        if (!GoHome(Number(step, 0, GoHomeTries))) {
            // What the stranded player sees, for whoever mends it.
            std::filesystem::create_directories(_outDir);
            Engine::App::Get().Step(true);
            Engine::Renderer::Get().SaveScreenshot(
                (std::filesystem::path(_outDir) / "no-way-home.png").string());
            throw Failure("no way back home (see no-way-home.png)");
        }
    } else if (c == "stats") {
        fmt::print("stats {} {}\n", step.args.empty() ? "" : step.args[0], SoakFigures());
    } else if (c == "screenshot") {
        std::filesystem::create_directories(_outDir);
        std::string path = (std::filesystem::path(_outDir) / (Arg(step, 0) + ".png")).string();
        Engine::App::Get().Step(true);
        _sound.Frame();
        if (!Engine::Renderer::Get().SaveScreenshot(path)) throw Failure("could not save " + path);
        fmt::print("screenshot {}\n", path);
    } else {
        throw Failure(fmt::format("unknown command '{}'", c));
    }
}

bool Runner::WaitForChat(const std::function<bool()>& condition, double seconds) {
    Boot();
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until || _exceptions) return false;
        Engine::WebRequests::WaitForActivity(ChatWakeMilliseconds);
        StepFrame();
    }
    return true;
}

void Runner::Chat(const Step& step) {
    const std::string& what = Arg(step, 0);
    auto expectNoStall = [&](const char* during) {
        fmt::print("{}: longest frame {:.1f} ms\n", during, _longestFrameMs);
        if (_longestFrameMs > StallMilliseconds)
            throw Failure(fmt::format("a frame took {:.0f} ms {}", _longestFrameMs, during));
    };
    if (what == "viewers") {
        if (step.args.size() < 2) throw Failure("'chat viewers' needs names");
        _chat.AddViewers({step.args.begin() + 1, step.args.end()});
    } else if (what == "say") {
        // chat say VIEWER TEXT: the line goes, and frames run until the game has read it.
        auto* chat = GameChat();
        uint64_t before = chat ? chat->LinesRead() : 0;
        _chat.Say(Arg(step, 1), Arg(step, 2));
        if (chat && !WaitForChat(
                        [&] {
                            auto* now = GameChat();
                            return !now || now->LinesRead() > before;
                        },
                        ChatSeconds))
            throw Failure("the game did not hear the line");
    } else if (what == "wait-joined") {
        // chat wait-joined: until the game's client is in its channel.
        _longestFrameMs = 0;
        bool joined = WaitForChat(
            [] {
                auto* chat = GameChat();
                return chat && chat->GetStatus() == Engine::TwitchChatClient::Status::Joined;
            },
            ChatSeconds);
        if (!joined) {
            auto* chat = GameChat();
            throw Failure(chat ? "the game's chat did not join: " + chat->Error() : "no audience-play run");
        }
        expectNoStall("while the chat (re)connected");
    } else if (what == "wait-refused") {
        // chat wait-refused: until the game's client has given up a login the server refused.
        bool refused = WaitForChat(
            [] {
                auto* chat = GameChat();
                return chat && chat->GetStatus() == Engine::TwitchChatClient::Status::Refused;
            },
            ChatSeconds);
        if (!refused) throw Failure("the game's chat was not refused");
    } else if (what == "flood") {
        // chat flood VIEWER COUNT: the lines go at once; the game reads them all without a
        // frame that stalls.
        auto* chat = GameChat();
        if (!chat) throw Failure("no audience-play run");
        int count = Number(step, 2, 10000);
        uint64_t goal = chat->LinesRead() + uint64_t(count);
        _longestFrameMs = 0;
        _chat.Flood(Arg(step, 1), count);
        bool drained = WaitForChat(
            [&] {
                auto* now = GameChat();
                return now && now->LinesRead() >= goal && now->WaitingLines() == 0;
            },
            ChatSeconds);
        if (!drained) throw Failure(fmt::format("the game did not read the {} lines", count));
        expectNoStall("during the flood");
    } else if (what == "drop") {
        // chat drop: the server goes down and comes back; the game notices the loss.
        _longestFrameMs = 0;
        _chat.Drop();
        bool noticed = WaitForChat(
            [] {
                auto* chat = GameChat();
                return chat && chat->GetStatus() != Engine::TwitchChatClient::Status::Joined;
            },
            ChatSeconds);
        if (!noticed) throw Failure("the game's chat did not notice the dropped connection");
    } else {
        throw Failure(fmt::format("unknown chat action '{}'", what));
    }
}

}  // namespace Playtest

namespace Playtest {

void Runner::SpawnHorde(int count, const std::string& key) {
    auto* run = Morvanthel::RoundManager::Instance();
    auto* player = run ? run->Player() : nullptr;
    if (!player) throw Failure("a horde needs a run with its avatar");
    auto data = Engine::Assets::Load<Morvanthel::ActorData>(key);
    if (!data || !data->_template) throw Failure(fmt::format("'{}' is no enemy record", key));
    glm::vec3 centre = player->GetObject().Position();
    auto& random = Engine::Random::Gameplay();
    for (int i = 0; i < count; ++i) {
        glm::vec2 offset = random.OnUnitCircle() * random.Range(HordeNearest, HordeFarthest);
        Engine::Object& body =
            Engine::Content::Instantiate(*data->_template, nullptr, centre + glm::vec3(offset, 0));
        auto* enemy = body.GetComponent<Morvanthel::Enemy>();
        if (!enemy) throw Failure(fmt::format("the template of '{}' has no enemy at its root", key));
        enemy->Initialize(data);
    }
    Frames(1);
}

void Runner::Sound(const Step& step) {
    const std::string& what = Arg(step, 0);
    if (what == "clear") {
        // sound clear: what was kept so far is dropped (the next save starts here).
        _sound.Clear();
    } else if (what == "save") {
        // sound save NAME [SECONDS]: the kept sound goes to NAME.wav; a sample beyond full scale fails.
        if (!_sound.IsOpen()) throw Failure("no sound is recorded ('sound record' first)");
        std::filesystem::create_directories(_outDir);
        std::string path = (std::filesystem::path(_outDir) / (Arg(step, 1) + ".wav")).string();
        if (!_sound.Save(path)) throw Failure("could not save " + path);
        SoundLevels levels = MeasureLevels(_sound.Samples(), _sound.SampleRate());
        fmt::print("sound {} seconds={:.1f} peak={:.3f} peak_db={:.1f} rms={:.3f} clipped={}\n", path,
                   levels.seconds, levels.peak, levels.PeakDb(), levels.rms, levels.clipped);
        if (levels.seconds <= 0 || levels.rms <= 0) throw Failure("the recording is silent");
        // sound save NAME SECONDS: and it lasts at least that long (the player did not fall early).
        if (step.args.size() > 2 && levels.seconds + 0.5 / 60 < Number(step, 2))
            throw Failure(fmt::format("only {:.1f} s were recorded", levels.seconds));
        if (levels.clipped)
            throw Failure(
                fmt::format("{} samples are beyond full scale (peak {:.3f})", levels.clipped, levels.peak));
    } else if (what == "seam") {
        // sound seam KEY: the clip's end joins its start without a step that stands out.
        const std::string& key = Arg(step, 1);
        auto clip = Engine::Assets::Load<Engine::AudioClip>(key);
        if (!clip || clip->Frames() < 2) throw Failure(fmt::format("no clip '{}'", key));
        LoopSeam seam = MeasureLoopSeam(clip->Samples(), clip->Channels());
        fmt::print("seam {} jump={:.4f} typical={:.4f} largest={:.4f}\n", key, seam.jump, seam.typical,
                   seam.largest);
        if (seam.jump > seam.typical)
            throw Failure(fmt::format(
                "'{}' clicks where it loops: a step of {:.4f} where 999 in 1000 stay within {:.4f}", key,
                seam.jump, seam.typical));
    } else {
        throw Failure(fmt::format("unknown sound action '{}'", what));
    }
}

}  // namespace Playtest
