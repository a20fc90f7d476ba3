#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/skills/SkillData.h"

namespace SkillFixture {

/// A plain stat skill with a category and id, so that full ids differ.
inline std::shared_ptr<Morvanthel::SkillData> Make(int category, int id, const std::string& title = {}) {
    auto skill = std::make_shared<Morvanthel::SkillData>();
    skill->SetIDObject(category, id);
    skill->Set(title.empty() ? "Skill " + std::to_string(category) + "/" + std::to_string(id) : title,
               Morvanthel::SpecialSkills::None);
    return skill;
}

}  // namespace SkillFixture
