/*
 * Copies the lines of a data asset into a static table keyed by personality, from which random
 * lines are then drawn without needing an instance. Until some generator has filled the table,
 * each draw gives an empty string.
 */
#include "game/dialogue/DialogueGenerator.h"

#include "engine/data/Random.h"

namespace Morvanthel {

std::map<DialogueGenerator::Personality, std::vector<std::string>> DialogueGenerator::_dialogueOptions;

void DialogueGenerator::InitializeDialogueOptions() {
    std::map<Personality, std::vector<std::string>> options;
    DialogueGeneratorData empty;
    const DialogueGeneratorData& data = _data ? *_data : empty;
    options[Personality::Friendly] = data._personalityFriendly;
    options[Personality::Grumpy] = data._personalityGrumpy;
    options[Personality::Curious] = data._personalityCurious;
    options[Personality::Lazy] = data._personalityLazy;
    options[Personality::Adventurous] = data._personalityAdventurous;
    options[Personality::Wise] = data._personalityWise;
    // The finished table replaces the old one as a whole, so the last generator to run this
    // decides the lines for everyone.
    _dialogueOptions = std::move(options);
}

std::string DialogueGenerator::GenerateRandomDialogue(Personality personality) {
    auto found = _dialogueOptions.find(personality);
    // Tested before the draw, since an empty array has no index to pick.
    if (found == _dialogueOptions.end() || found->second.empty()) return {};
    const auto& lines = found->second;
    // Which line an NPC says changes nothing in play, so it must not shift the gameplay draws.
    return lines[Engine::Random::Cosmetic().Range(0, static_cast<int>(lines.size()))];
}

}  // namespace Morvanthel
