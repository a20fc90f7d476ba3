#pragma once
#include <string>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

namespace Engine {
class Label;
class Object;
}  // namespace Engine

namespace Morvanthel {

class SkillList;

/// The screen of a lost run: the score, the skills learned, the avatar's generated name and,
/// for a signed-in player who died away from the start, the field for final words.
class LossScreen : public Engine::Component {
public:
    static void Describe(Engine::Schema<LossScreen>& type);
    static constexpr float FinalWordsDistance = 10;

    void ShowScreen(bool show, const std::string& name);

private:
    Engine::Ref<Engine::Label> _scoreText;
    Engine::Ref<Engine::Object> _deathMessage;  ///< The final-words area.
    Engine::Ref<Engine::Label> _nameText;
    Engine::Ref<Engine::Object> _loginMessage;  ///< The sign-in hint.
    Engine::Ref<SkillList> _skillListLoss;
};

/// The run's score sheet as the end screens show it; empty without a run.
std::string FinalScoreText();

}  // namespace Morvanthel
