#pragma once
#include <functional>
#include <string>

namespace DebugTool {

/// A command of the debug console: the word that runs it, what it does, how it is typed.
class ConsoleCommandBase {
public:
    ConsoleCommandBase(std::string id, std::string description, std::string format)
        : _commandId(std::move(id)),
          _commandDescription(std::move(description)),
          _commandFormat(std::move(format)) {}
    virtual ~ConsoleCommandBase() = default;

    const std::string& CommandId() const { return _commandId; }
    const std::string& CommandDescription() const { return _commandDescription; }
    const std::string& CommandFormat() const { return _commandFormat; }

private:
    std::string _commandId;
    std::string _commandDescription;
    std::string _commandFormat;
};

/// A command without arguments.
class ConsoleCommand : public ConsoleCommandBase {
public:
    ConsoleCommand(std::string id, std::string description, std::string format, std::function<void()> action)
        : ConsoleCommandBase(std::move(id), std::move(description), std::move(format)),
          _action(std::move(action)) {}
    void Invoke() const {
        if (_action) _action();
    }

private:
    std::function<void()> _action;
};

/// A command that takes one value, typed as the line's second word.
template <class T>
class ConsoleCommandWith : public ConsoleCommandBase {
public:
    ConsoleCommandWith(std::string id, std::string description, std::string format,
                       std::function<void(T)> action)
        : ConsoleCommandBase(std::move(id), std::move(description), std::move(format)),
          _action(std::move(action)) {}
    void Invoke(T value) const {
        if (_action) _action(value);
    }

private:
    std::function<void(T)> _action;
};

}  // namespace DebugTool
