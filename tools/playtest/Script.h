#pragma once
#include <string>
#include <vector>

namespace Playtest {

/// One line of a playtest script: a command word and its arguments ("quoted text" is one argument).
struct Step {
    int line = 0;
    std::string command;
    std::vector<std::string> args;
};

/// Splits a script into steps; blank lines and '#' comments are skipped. Throws on an unclosed quote.
std::vector<Step> ParseScript(const std::string& text);

}  // namespace Playtest
