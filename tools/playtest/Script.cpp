/*
 * Turns script text into steps one line at a time: the first word of a line becomes the command,
 * the rest its arguments. Lines are counted even when they yield no step, so a step's number
 * matches its place in the text.
 */
#include "Script.h"

#include <sstream>
#include <stdexcept>

namespace Playtest {

std::vector<Step> ParseScript(const std::string& text) {
    std::vector<Step> steps;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        Step step;
        step.line = number;
        std::vector<std::string> words;
        size_t i = 0;
        while (i < line.size()) {
            char c = line[i];
            if (c == ' ' || c == '\t' || c == '\r') {
                ++i;
                continue;
            }
            if (c == '#') break;
            std::string word;
            // Only a word that begins with a quote is quoted; spaces and '#' inside it are kept,
            // and an empty pair of quotes still counts as a word.
            if (c == '"') {
                size_t end = line.find('"', i + 1);
                if (end == std::string::npos)
                    throw std::runtime_error("line " + std::to_string(number) + ": unclosed quote");
                word = line.substr(i + 1, end - i - 1);
                i = end + 1;
            } else {
                size_t end = line.find_first_of(" \t\r", i);
                if (end == std::string::npos) end = line.size();
                word = line.substr(i, end - i);
                i = end;
            }
            words.push_back(std::move(word));
        }
        if (words.empty()) continue;
        step.command = words.front();
        step.args.assign(words.begin() + 1, words.end());
        steps.push_back(std::move(step));
    }
    return steps;
}

}  // namespace Playtest
