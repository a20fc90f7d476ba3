/*
 * Describes a skill's fields to the engine and builds its card text. Description starts from the
 * skill's own text and has Line format each stat change, multipliers as percentages and additions
 * as whole numbers.
 */
#include "game/skills/SkillData.h"

#include <fmt/format.h>

namespace Morvanthel {
namespace {

/// A fraction in the two-decimal percent form: 0.1 gives "10.00 %".
std::string Percent(float amount) { return fmt::format("{:.2f} %", double(amount) * 100.0); }

std::string Line(std::string_view name, const std::string& amount, bool positive, bool negative) {
    std::string line = fmt::format("{}: {}{}\n", name, positive ? "+" : "", amount);
    return negative ? "<color=red>" + line + "</color>" : line;
}

}  // namespace

void SkillData::Describe(Engine::Schema<SkillData>& type) {
    type.Base<ID::IdObject>()
        .Field("_description", &SkillData::_description)
        .Field("Title", &SkillData::Title)
        .Field("_specialSkill", &SkillData::_specialSkill)
        .Field("_multipliers", &SkillData::_multipliers)
        .Field("_additions", &SkillData::_additions)
        .Field("_icon", &SkillData::_icon)
        .Field("_requiredSkills", &SkillData::_requiredSkills)
        .Field("_rank", &SkillData::_rank)
        .Field("_hideSkillRank", &SkillData::_hideSkillRank)
        .Field("_inRideda", &SkillData::_inRideda);
}

std::string SkillData::Description() const {
    std::string text = _description + "\n";
    if (_hideSkillRank) return text;
    // An absent list and an empty one both add no lines.
    if (_multipliers)
        for (auto& entry : *_multipliers)
            text +=
                Line(StatName(entry.stat), Percent(entry.multiplier), entry.multiplier > 0, entry.negative);
    if (_additions)
        for (auto& entry : *_additions)
            text += Line(StatName(entry.stat), fmt::format("{}", entry.addition), entry.addition > 0,
                         entry.negative);
    return text;
}

// Lists left out become present but empty, not absent. The description, icon, rank and required
// skills keep their values.
void SkillData::Set(std::string title, SpecialSkills special, std::vector<StatMultiplier> multipliers,
                    std::vector<StatAddition> additions) {
    Title = std::move(title);
    _specialSkill = special;
    _multipliers = std::move(multipliers);
    _additions = std::move(additions);
}

}  // namespace Morvanthel
