/*
 * Collects the engine's log into three texts, measures frame time, and shows both on request.
 * Debugger::_instance is the shared point: Awake claims it, OnEnable registers a log listener only
 * for its holder, and Analyzer and DebuggerWindow reach the debugger through it. Analyzer smooths
 * the frame time in Update and draws it in an overlay pass once the "fps" command turns it on.
 * DebuggerWindow fills its labels only when asked, so lines logged later wait for the next
 * refresh.
 */
#include "halvo/debugtool/Debugger.h"

#include "engine/host/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Overlay.h"
#include "halvo/debugtool/ConsoleController.h"

namespace DebugTool {
namespace {

// The bound is tested before adding, so a text can pass it by one line: 39,990 characters plus a
// 50-character line and its break give 40,041, and the next line then replaces everything.
void Append(std::string& text, const std::string& line) {
    if (text.size() > Debugger::MaxTextLength)
        text = line + "\n";
    else
        text += line + "\n";
}

LogType TypeOf(Engine::LogLevel level) {
    switch (level) {
        case Engine::LogLevel::Warning:
            return LogType::Warning;
        case Engine::LogLevel::Error:
            return LogType::Error;
        case Engine::LogLevel::Exception:
            return LogType::Exception;
        case Engine::LogLevel::Info:
        default:
            return LogType::Log;
    }
}

}  // namespace

void Debugger::Awake() {
    if (_instance.Get() && _instance.Get() != this) {
        // The rest of Awake runs for a duplicate too, so Destroy has to leave this component alive
        // until Awake returns.
        Engine::World::Get().Destroy(static_cast<Engine::Component&>(*this));
    } else {
        _instance = Engine::Ref<Debugger>(this);
    }
    if (auto* console = GetComponent<ConsoleController>()) _console = Engine::Ref<ConsoleController>(console);
    GetObject().AddComponent<Analyzer>();
}

void Debugger::OnEnable() {
    // Keeps a duplicate from recording, since Awake left _instance pointing at the first debugger.
    if (_instance.Get() != this) return;
    // The listener holds a Ref rather than this, so an entry that arrives after the debugger is
    // gone is dropped.
    Engine::Ref<Debugger> self(this);
    _listener = Engine::Log::AddListener([self](const Engine::LogEntry& entry) {
        if (auto* debugger = self.Get())
            debugger->LogMessage(entry.message, entry.context, TypeOf(entry.level));
    });
}

void Debugger::OnDisable() {
    // Zero stands for no listener, as on a duplicate that did not register.
    if (_listener) Engine::Log::RemoveListener(_listener);
    _listener = 0;
}

void Debugger::OnDestroy() {
    // Without the test, removing a duplicate would unset the debugger in use.
    if (_instance.Get() == this) _instance = {};
}

void Debugger::LogMessage(const std::string& message, const std::string& stackTrace, LogType type) {
    switch (type) {
        case LogType::Error:
        case LogType::Exception:
            if (_errorText.size() > MaxTextLength)
                _errorText = message + "\nSTACK: " + stackTrace + "\n";
            else
                _errorText += message + "\n";
            return;
        case LogType::Warning:
            Append(_warningText, message);
            return;
        case LogType::Assert:
        case LogType::Log:
        default:
            Append(_logText, message);
            return;
    }
}

void Debugger::OnClearDebugLogs() {
    _errorText.clear();
    _logText.clear();
    _warningText.clear();
}

// Needs _instance and its console, which Debugger::Awake sets; without them there is no "fps"
// command and the overlay stays hidden. The command can outlive this component in the console's
// list, hence the Ref. Each Analyzer adds its own command, so one "fps" line toggles them all.
void Analyzer::Start() {
    Debugger* debugger = Debugger::_instance.Get();
    ConsoleController* console = debugger ? debugger->Console() : nullptr;
    if (!console) return;
    Engine::Ref<Analyzer> self(this);
    console->_commandList.push_back(
        std::make_shared<ConsoleCommand>("fps", "Toggle showing the fps", "fps", [self] {
            if (auto* analyzer = self.Get()) analyzer->_showAnalyzer = !analyzer->_showAnalyzer;
        }));
}

// Closes a tenth of the gap to the latest frame time on each frame. With steady 0.02 s frames it
// goes from 0 to 0.002, then 0.0038, so the readout starts at 500 FPS and falls towards 50.
void Analyzer::Update() { _deltaTime += (Engine::Time::UnscaledDeltaTime() - _deltaTime) * Smoothing; }

void Analyzer::OnEnable() {
    _pass = Engine::Overlay::AddPass(this, [this] { OnGui(); });
}
void Analyzer::OnDisable() { Engine::Overlay::RemovePass(_pass); }

void Analyzer::OnGui() {
    if (!_showAnalyzer) return;
    float height = float(Engine::Renderer::Get().ScreenSize().y);
    // The value is 0 until the first Update; the floor keeps the division finite.
    float dt = std::max(_deltaTime, 1e-6f);
    Engine::Overlay::Label({{0, height - 40}, {200, 20}}, fmt::format("FPS: {:.0f}", 1 / dt));
    Engine::Overlay::Label({{0, height - 20}, {200, 20}}, fmt::format("MS: {:.1f}", dt * 1000));
    Engine::Overlay::SetBackgroundColor(Engine::Color::Clear());
}

void DebuggerWindow::Describe(Engine::Schema<DebuggerWindow>& type) {
    type.Field("_debugErrorText", &DebuggerWindow::_debugErrorText)
        .Field("_debugWarningText", &DebuggerWindow::_debugWarningText)
        .Field("_debugLogText", &DebuggerWindow::_debugLogText)
        .Operation("RefreshDebugger", &DebuggerWindow::RefreshDebugger)
        .Operation("ClearDebugger", &DebuggerWindow::ClearDebugger);
}

void DebuggerWindow::RefreshDebugger() {
    Debugger* debugger = Debugger::_instance.Get();
    if (!debugger) return;
    auto set = [](const Engine::Ref<Engine::Label>& label, const std::string& text) {
        if (auto* l = label.Get()) {
            l->SetLiteral(true);
            l->SetText(text);
        }
    };
    set(_debugErrorText, debugger->ErrorText());
    set(_debugLogText, debugger->LogText());
    set(_debugWarningText, debugger->WarningText());
}

void DebuggerWindow::ClearDebugger() {
    if (Debugger* debugger = Debugger::_instance.Get()) debugger->OnClearDebugLogs();
    // Clearing the debugger's texts does not reach the labels, so they are emptied here, even when
    // there is no debugger.
    for (auto* label : {&_debugErrorText, &_debugLogText, &_debugWarningText})
        if (auto* l = label->Get()) l->SetText("");
}

}  // namespace DebugTool
