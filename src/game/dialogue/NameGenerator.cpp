/*
 * Draws a full name from word lists: GenerateRandomName picks the parts through Pick, gates the
 * optional ones with NextDouble, and CollapseAndTrim tidies the joined text. Every draw comes from
 * the one random member, so the order of the draws is part of what a seed produces.
 */
#include "game/dialogue/NameGenerator.h"

#include <random>

namespace Morvanthel {

namespace {

constexpr int DoubleBits = 24;

std::string CollapseAndTrim(std::string text) {
    // The doubled spaces that missing parts leave are merged in a single left-to-right pass.
    std::string merged;
    merged.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Keeps the first space of a pair and skips the second: with no title, middle name or
        // nickname, " Ann  Lee " becomes " Ann Lee ", and the trim below leaves "Ann Lee".
        merged += text[i];
        if (text[i] == ' ' && i + 1 < text.size() && text[i + 1] == ' ') ++i;
    }
    size_t first = merged.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    size_t last = merged.find_last_not_of(' ');
    return merged.substr(first, last - first + 1);
}

}  // namespace

NameGenerator::NameGenerator() : random(std::random_device{}()) {}

double NameGenerator::NextDouble() {
    // Divides into 2^24 equal steps, so the largest result is 16777215 / 16777216, just under 1.
    return static_cast<double>(random.Range(0, 1 << DoubleBits)) / static_cast<double>(1 << DoubleBits);
}

std::string NameGenerator::Pick(const std::vector<std::string>& list) {
    // Returns before drawing, as an empty list has no valid index.
    if (list.empty()) return {};
    return list[random.Range(0, static_cast<int>(list.size()))];
}

std::string NameGenerator::GenerateRandomName(const NameGeneratorData& data) {
    std::string first = Pick(data._firstNames);
    std::string last = Pick(data._lastNames);
    // Every chance is drawn whatever its switch, so the switches never change later draws.
    std::string middle;
    if (NextDouble() < MiddleNameChance && data._useMiddleName) middle = Pick(data._middleNames);
    std::string title;
    if (NextDouble() < TitleChance && data._useTitle) title = Pick(data._titles);
    std::string nickname;
    if (NextDouble() < NicknameChance && data._useNickname) nickname = "\"" + Pick(data._nicknames) + "\"";
    return CollapseAndTrim(title + " " + first + " " + middle + " " + last + " " + nickname);
}

}  // namespace Morvanthel
