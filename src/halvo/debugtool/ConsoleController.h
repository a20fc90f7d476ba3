#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Schema.h"
#include "engine/input/InputActionAsset.h"
#include "engine/scene/Component.h"
#include "halvo/debugtool/ConsoleCommand.h"

namespace DebugTool {

/// The command console: an overlay with a text field and, on request, the list of commands.
/// One action shows and hides it, another runs the typed line.
class ConsoleController : public Engine::Component {
public:
    static void Describe(Engine::Schema<ConsoleController>& type);

    static constexpr float HelpHeight = 100;
    static constexpr float FieldHeight = 30;
    static constexpr float RowHeight = 20;

    std::vector<std::shared_ptr<ConsoleCommandBase>> _commandList;

    /// Runs the typed line: every command whose word stands anywhere in it runs, in list order.
    /// A command that takes a number runs only when the line's second word is one. A line that
    /// matches nothing becomes "help".
    void HandleInput();
    void OnToggleDebug();
    void OnReturn();

    bool ShowHelp() const { return _showHelp; }
    const std::string& InputText() const { return _input; }
    void SetInputText(std::string text) { _input = std::move(text); }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnGui();

    std::shared_ptr<Engine::InputActionAsset> _inputAsset;
    std::string _toggleDebugInput;
    std::string _returnInput;
    bool _showConsole = false;
    bool _showHelp = false;
    std::string _input;
    glm::vec2 _scroll{0};
    int _pass = 0;
};

}  // namespace DebugTool
