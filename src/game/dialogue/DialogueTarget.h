#pragma once
#include <memory>
#include <string>
#include <utility>

#include "engine/data/Schema.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "game/dialogue/DialogueGenerator.h"
#include "game/dialogue/NameGeneratorData.h"

namespace Morvanthel {

/// A villager the player can talk to: either the designer's fixed name and line, or a made-up
/// name and personality that say a fresh line at every talk.
class DialogueTarget : public Engine::Component {
public:
    static void Describe(Engine::Schema<DialogueTarget>& type);

    /// A randomised villager takes its name and personality here and keeps them.
    void Start() override;

    /// Prepares `CurrentDialouge` for this talk.
    void StartDialogue();
    void EndDialogue() {}

    const std::string& CurrentDialouge() const { return _currentDialouge; }
    void SetCurrentDialouge(std::string line) { _currentDialouge = std::move(line); }
    const std::string& Title() const { return _name; }
    const std::shared_ptr<Engine::Sprite>& Portrait() const { return _portrait; }
    DialogueGenerator::Personality CurrentPersonality() const { return _personality; }

    /// Fills the villager in code (tools, tests); content sets the fields through the description.
    void Set(bool isRandomized, std::string name, std::string dialogue,
             DialogueGenerator::Personality personality,
             std::shared_ptr<NameGeneratorData> nameGenData = nullptr) {
        _isRandomized = isRandomized;
        _name = std::move(name);
        _dialogue = std::move(dialogue);
        _personality = personality;
        _nameGenData = std::move(nameGenData);
    }

private:
    bool _isRandomized = false;
    std::string _name;
    std::string _dialogue;  ///< The fixed line.
    DialogueGenerator::Personality _personality = DialogueGenerator::Personality::Friendly;
    std::shared_ptr<NameGeneratorData> _nameGenData;
    std::shared_ptr<Engine::Sprite> _portrait;
    std::string _currentDialouge;
};

}  // namespace Morvanthel
