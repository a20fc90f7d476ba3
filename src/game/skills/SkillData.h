#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Schema.h"
#include "engine/render/Sprite.h"
#include "foundation/idsystem/IdObject.h"
#include "game/avatar/StatsEnums.h"

namespace Morvanthel {

/// A rise of one multiplier: 0.1 adds 10 % to a factor that starts at 1.
struct StatMultiplier {
    static void Describe(Engine::Schema<StatMultiplier>& type) {
        type.Field("stat", &StatMultiplier::stat)
            .Field("multiplier", &StatMultiplier::multiplier)
            .Field("negative", &StatMultiplier::negative);
    }

    StatNames stat = StatNames::Hp;
    float multiplier = 0;
    bool negative = false;  ///< Shown in red: a drawback.
};

/// A rise of one whole-number stat.
struct StatAddition {
    static void Describe(Engine::Schema<StatAddition>& type) {
        type.Field("stat", &StatAddition::stat)
            .Field("addition", &StatAddition::addition)
            .Field("negative", &StatAddition::negative);
    }

    StatNames stat = StatNames::Hp;
    int addition = 0;
    bool negative = false;  ///< Shown in red: a drawback.
};

/// One skill: stat rises, a special skill, or both. The same assets are level-up cards, world
/// pickups, the effects of food and the prizes of audience votes.
class SkillData : public ID::IdObject {
public:
    static void Describe(Engine::Schema<SkillData>& type);

    /// The skill's own text, a line break, then (unless the rank is hidden) one line per
    /// multiplier and per addition, drawbacks in red.
    std::string Description() const;

    SpecialSkills SpecialSkill() const { return _specialSkill; }
    const std::optional<std::vector<StatMultiplier>>& Multipliers() const { return _multipliers; }
    const std::optional<std::vector<StatAddition>>& Additions() const { return _additions; }
    const std::shared_ptr<Engine::Sprite>& Icon() const { return _icon; }
    const std::vector<std::shared_ptr<SkillData>>& RequiredSkills() const { return _requiredSkills; }
    /// Chooses the card frame.
    int Rank() const { return _rank; }
    /// The card text uses the Rideda script font.
    bool InRideda() const { return _inRideda; }

    /// Fills a skill in code (tests, tools); content sets the fields through the description.
    void Set(std::string title, SpecialSkills special, std::vector<StatMultiplier> multipliers = {},
             std::vector<StatAddition> additions = {});
    void SetDescription(std::string description) { _description = std::move(description); }
    void SetRequiredSkills(std::vector<std::shared_ptr<SkillData>> required) {
        _requiredSkills = std::move(required);
    }
    void SetHideSkillRank(bool hide) { _hideSkillRank = hide; }

private:
    std::string _description;

public:
    std::string Title;

private:
    SpecialSkills _specialSkill = SpecialSkills::None;
    std::optional<std::vector<StatMultiplier>> _multipliers;
    std::optional<std::vector<StatAddition>> _additions;
    std::shared_ptr<Engine::Sprite> _icon;
    std::vector<std::shared_ptr<SkillData>> _requiredSkills;
    int _rank = 0;
    bool _hideSkillRank = false;
    bool _inRideda = false;
};

}  // namespace Morvanthel
