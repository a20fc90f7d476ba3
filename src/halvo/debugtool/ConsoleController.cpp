/*
 * Runs a typed line as commands and draws the console through an overlay pass. OnEnable hooks two
 * named input actions and the pass, and OnDisable undoes all three. The toggle action only flips a
 * flag, which OnReturn and OnGui check first, so a hidden console neither draws nor reacts to the
 * return action. OnReturn passes the line to HandleInput, then empties it.
 */
#include "halvo/debugtool/ConsoleController.h"

#include <charconv>

#include "engine/host/Log.h"
#include "engine/input/InputAction.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Overlay.h"

namespace DebugTool {
namespace {

// Splits at each single space, so two spaces in a row give an empty word between them, and an
// empty line gives one empty word. At the last word blank is npos, and substr cuts the huge length
// back to what is left.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    size_t start = 0;
    while (true) {
        size_t blank = line.find(' ', start);
        words.push_back(line.substr(start, blank - start));
        if (blank == std::string::npos) return words;
        start = blank + 1;
    }
}

// The whole second word must be an int: "speed 12" gives 12, while "speed 12x", "speed +5", a
// value too big for int and a double space before the number all give nothing.
std::optional<int> Number(const std::vector<std::string>& words) {
    if (words.size() < 2 || words[1].empty()) return std::nullopt;
    int value = 0;
    const std::string& word = words[1];
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return value;
}

}  // namespace

void ConsoleController::Describe(Engine::Schema<ConsoleController>& type) {
    type.Field("_inputAsset", &ConsoleController::_inputAsset)
        .Field("_toggleDebugInput", &ConsoleController::_toggleDebugInput)
        .Field("_returnInput", &ConsoleController::_returnInput);
}

void ConsoleController::Awake() {
    // Replaces the whole list, so a command pushed before Awake is lost; Analyzer adds its own in
    // Start.
    _commandList = {std::make_shared<ConsoleCommand>("help", "Toggles a list of commands", "help",
                                                     [this] { _showHelp = !_showHelp; })};
    _input.clear();
}

void ConsoleController::OnEnable() {
    if (_inputAsset) {
        if (auto toggle = _inputAsset->FindAction(_toggleDebugInput)) {
            toggle->Enable();
            toggle->Performed().Add(this, [this](const Engine::InputActionContext&) { OnToggleDebug(); });
        }
        if (auto submit = _inputAsset->FindAction(_returnInput)) {
            submit->Enable();
            submit->Performed().Add(this, [this](const Engine::InputActionContext&) { OnReturn(); });
        }
    }
    _pass = Engine::Overlay::AddPass(this, [this] { OnGui(); });
}

void ConsoleController::OnDisable() {
    if (_inputAsset)
        for (const std::string& name : {_toggleDebugInput, _returnInput})
            if (auto action = _inputAsset->FindAction(name)) {
                action->Performed().RemoveAll(this);
                action->Disable();
            }
    Engine::Overlay::RemovePass(_pass);
}

void ConsoleController::OnToggleDebug() { _showConsole = !_showConsole; }

void ConsoleController::OnReturn() {
    if (!_showConsole) return;
    HandleInput();
    _input.clear();
}

void ConsoleController::HandleInput() {
    if (_input.empty()) _input = "help";
    Engine::Log::Info("This is input: <" + _input + ">");
    auto words = Words(_input);
    bool matched = false;
    // A copy, so that an action may add to or clear _commandList without breaking this loop.
    auto commands = _commandList;
    for (const auto& command : commands) {
        // A plain substring test: "help fps" runs both commands, and "helpful" runs help as well.
        if (!command || _input.find(command->CommandId()) == std::string::npos) continue;
        matched = true;
        if (auto* plain = dynamic_cast<ConsoleCommand*>(command.get())) {
            plain->Invoke();
        } else if (auto* withInt = dynamic_cast<ConsoleCommandWith<int>*>(command.get())) {
            if (auto value = Number(words)) withInt->Invoke(*value);
        }
    }
    if (!matched) {
        // Goes round once more through OnReturn with a line that the "help" command matches; the
        // list must hold that command for the recursion to end.
        _input = "help";
        OnReturn();
    }
}

void ConsoleController::OnGui() {
    if (!_showConsole) return;
    float width = float(Engine::Renderer::Get().ScreenSize().x);
    float top = 0;
    if (_showHelp) {
        Engine::Overlay::Box({{0, 0}, {width, HelpHeight}});
        // With six commands the content is 120 high in a view of 90, so the list scrolls.
        Engine::Rect content{{0, 0}, {width - 30, RowHeight * float(_commandList.size())}};
        _scroll = Engine::Overlay::BeginScrollView({{0, 5}, {width, HelpHeight - 10}}, _scroll, content);
        for (size_t i = 0; i < _commandList.size(); ++i) {
            const auto& command = _commandList[i];
            Engine::Overlay::Label({{5, RowHeight * float(i)}, {width - 130, RowHeight}},
                                   command->CommandFormat() + " - " + command->CommandDescription());
        }
        Engine::Overlay::EndScrollView();
        top = HelpHeight;
    }
    Engine::Overlay::Box({{0, top}, {width, FieldHeight}});
    Engine::Overlay::SetBackgroundColor(Engine::Color::Clear());
    Engine::Overlay::TextField({{10, top + 5}, {width - 20, 20}}, _input);
}

}  // namespace DebugTool
