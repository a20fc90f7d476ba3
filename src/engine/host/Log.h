#pragma once
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

class Entity;

enum class LogLevel { Info, Warning, Error, Exception };

/// One line of the engine's log, as handed to log listeners.
struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string message;
    std::string context;  ///< Name of the object the line is about, or empty.
};

/// The engine's log output: lines go to standard error and to every listener.
class Log {
public:
    using Listener = std::function<void(const LogEntry&)>;

    static void Write(LogLevel level, std::string_view message, const Entity* context = nullptr);
    static void Info(std::string_view message, const Entity* context = nullptr) {
        Write(LogLevel::Info, message, context);
    }
    static void Warning(std::string_view message, const Entity* context = nullptr) {
        Write(LogLevel::Warning, message, context);
    }
    static void Error(std::string_view message, const Entity* context = nullptr) {
        Write(LogLevel::Error, message, context);
    }
    /// Reports an exception that escaped a callback or a task, naming its object.
    static void Exception(std::string_view what, const Entity* context = nullptr) {
        Write(LogLevel::Exception, what, context);
    }

    /// Adds a listener; the returned id removes it again.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    /// Lines at or above this level reach standard error (Info by default).
    static void SetEchoLevel(LogLevel level);
};

}  // namespace Engine
