#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"
#include "game/dialogue/DialogueGeneratorData.h"

namespace Morvanthel {

/// The hub's source of NPC small talk: when it wakes it publishes the lines of its data asset
/// in a table shared by every NPC.
class DialogueGenerator : public Engine::Component {
public:
    enum class Personality : int {
        Friendly = 0,
        Grumpy = 1,
        Curious = 2,
        Lazy = 3,
        Adventurous = 4,
        Wise = 5
    };
    static constexpr int PersonalityCount = 6;

    static void Describe(Engine::Schema<DialogueGenerator>& type) {
        type.Field("_data", &DialogueGenerator::_data);
    }

    void Awake() override { InitializeDialogueOptions(); }

    /// Replaces the shared table by a new one holding the six arrays of `_data`; without data
    /// every personality has no lines.
    void InitializeDialogueOptions();

    /// A line drawn uniformly from the personality's lines; empty when it has none.
    static std::string GenerateRandomDialogue(Personality personality);

    static const std::map<Personality, std::vector<std::string>>& DialogueOptions() {
        return _dialogueOptions;
    }

    void SetData(std::shared_ptr<DialogueGeneratorData> data) { _data = std::move(data); }

private:
    std::shared_ptr<DialogueGeneratorData> _data;
    static std::map<Personality, std::vector<std::string>> _dialogueOptions;
};

}  // namespace Morvanthel

template <>
struct Engine::EnumNames<Morvanthel::DialogueGenerator::Personality> {
    static const std::vector<std::pair<std::string_view, int>>& Names() {
        static const std::vector<std::pair<std::string_view, int>> names{
            {"Friendly", 0}, {"Grumpy", 1}, {"Curious", 2}, {"Lazy", 3}, {"Adventurous", 4}, {"Wise", 5},
        };
        return names;
    }
};
