/*
 * Gives a villager its name, personality and current line. Start settles the random name and
 * personality once, and each StartDialogue then picks a new line for that personality, or takes
 * the fixed one.
 */
#include "game/dialogue/DialogueTarget.h"

#include "engine/data/Random.h"
#include "game/dialogue/NameGenerator.h"

namespace Morvanthel {

void DialogueTarget::Describe(Engine::Schema<DialogueTarget>& type) {
    type.Field("_isRandomized", &DialogueTarget::_isRandomized)
        .Field("_name", &DialogueTarget::_name)
        .Field("_dialogue", &DialogueTarget::_dialogue)
        .Field("_personality", &DialogueTarget::_personality)
        .Field("_nameGenData", &DialogueTarget::_nameGenData)
        .Field("_portrait", &DialogueTarget::_portrait)
        .Operation("StartDialogue", &DialogueTarget::StartDialogue)
        .Operation("EndDialogue", &DialogueTarget::EndDialogue);
}

void DialogueTarget::Start() {
    if (!_isRandomized) return;
    NameGenerator names;
    _name = _nameGenData ? names.GenerateRandomName(*_nameGenData) : std::string();
    // The draw is cast straight to the enum, so the enumerators must run from 0 without gaps up to
    // PersonalityCount; a 3 becomes Lazy.
    _personality = static_cast<DialogueGenerator::Personality>(
        Engine::Random::Gameplay().Range(0, DialogueGenerator::PersonalityCount));
}

void DialogueTarget::StartDialogue() {
    _currentDialouge = _isRandomized ? DialogueGenerator::GenerateRandomDialogue(_personality) : _dialogue;
}

}  // namespace Morvanthel
