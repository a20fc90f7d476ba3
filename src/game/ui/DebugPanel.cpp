/*
 * Reads a typed line, splits it into words and runs the command named by the first. Execute is the
 * entry point and hands over to GiveSkill or Heal, which reach the avatar through RunPlayer and do
 * nothing without one. Unknown commands and missing arguments are dropped without a message,
 * though the typed text is logged first.
 */
#include "game/ui/DebugPanel.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <sstream>

#include "engine/host/Log.h"
#include "engine/scene/Object.h"
#include "engine/ui/TextField.h"
#include "foundation/idsystem/IdGroup.h"
#include "game/avatar/Player.h"
#include "game/skills/SkillData.h"
#include "game/skills/SkillManager.h"
#include "game/ui/GUI.h"

namespace Morvanthel {
namespace {

int ParseNumber(const std::string& text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number that fits an int: "12" gives 12, while "12a", "+5", an empty
    // text and an overflowing one give 0. A caller can't tell these from a typed "0".
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

}  // namespace

void DebugPanel::Describe(Engine::Schema<DebugPanel>& type) {
    type.Field("_input", &DebugPanel::_input)
        .Field("_skillList", &DebugPanel::_skillList)
        .Operation("Execute", &DebugPanel::Execute);
}

void DebugPanel::Show(bool show) {
    GetObject().SetActive(show);
    // The text is cleared on opening and on closing alike, without raising the field's change
    // event.
    if (Engine::TextField* input = _input.Get()) input->SetTextWithoutNotify("");
}

std::vector<std::string> DebugPanel::ParseCommand(const std::string& text) {
    std::istringstream stream(text);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

void DebugPanel::Execute() {
    std::string text = _input ? _input->Text() : std::string();
    Engine::Log::Info(text);
    std::vector<std::string> words = ParseCommand(text);
    if (words.empty()) return;
    Engine::Log::Info(words[0]);
    // Just the command word ignores case, so "SKILL 2 7" works; words after the third are ignored.
    std::string command = Lower(words[0]);
    if (command == "skill") {
        if (words.size() >= 3) GiveSkill(words[1], words[2]);
    } else if (command == "heal") {
        Heal();
    }
}

void DebugPanel::GiveSkill(const std::string& category, const std::string& id) {
    Engine::Log::Info(category + id);
    int categoryNumber = ParseNumber(category);
    int idNumber = ParseNumber(id);
    Engine::Log::Info(std::to_string(categoryNumber) + " : " + std::to_string(idNumber));
    if (!_skillList) return;
    auto skill = _skillList->GetObjectAs<SkillData>(categoryNumber, idNumber);
    // Both this check and the player's come before the pause call, so a failed lookup leaves the
    // menu as it was.
    if (!skill) return;
    Player* player = RunPlayer();
    if (!player) return;
    // Leaves the pause menu first, so that the skill's screen comes up at once.
    player->Pause(true);
    player->AddSpecialSkill(skill);
}

void DebugPanel::Heal() {
    if (Player* player = RunPlayer()) player->AddHp(true);
}

}  // namespace Morvanthel
