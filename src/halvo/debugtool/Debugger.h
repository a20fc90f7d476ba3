#pragma once
#include <string>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

namespace DebugTool {

class ConsoleController;

/// Log types as the capture sorts them.
enum class LogType : int { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

/// Captures every line of the engine's log into three texts (errors, ordinary lines,
/// warnings), each restarting once it passes its bound. The first live debugger is the one;
/// a later one removes itself. Either way the frame-time overlay joins the object.
class Debugger : public Engine::Component {
public:
    static void Describe(Engine::Schema<Debugger>&) {}
    static constexpr size_t MaxTextLength = 40000;

    static inline Engine::Ref<Debugger> _instance;

    ConsoleController* Console() const { return _console.Get(); }
    const std::string& ErrorText() const { return _errorText; }
    const std::string& LogText() const { return _logText; }
    const std::string& WarningText() const { return _warningText; }

    void LogMessage(const std::string& message, const std::string& stackTrace, LogType type);
    void OnClearDebugLogs();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    std::string _errorText, _logText, _warningText;
    Engine::Ref<ConsoleController> _console;
    int _listener = 0;
};

/// The frame-time overlay; it adds the console command "fps" that shows and hides it.
class Analyzer : public Engine::Component {
public:
    static void Describe(Engine::Schema<Analyzer>&) {}
    static constexpr float Smoothing = 0.1f;

    bool ShowAnalyzer() const { return _showAnalyzer; }
    float DeltaTime() const { return _deltaTime; }

private:
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnGui();

    float _deltaTime = 0;
    bool _showAnalyzer = false;
    int _pass = 0;
};

/// A panel that shows the captured texts on request.
class DebuggerWindow : public Engine::Component {
public:
    static void Describe(Engine::Schema<DebuggerWindow>& type);
    void RefreshDebugger();
    void ClearDebugger();

private:
    Engine::Ref<Engine::Label> _debugErrorText, _debugWarningText, _debugLogText;
};

}  // namespace DebugTool
