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

/// The screen of a won run: the score and the skills learned.
class WinScreen : public Engine::Component {
public:
    static void Describe(Engine::Schema<WinScreen>& type);
    /// The name is not shown.
    void ShowScreen(bool show, const std::string& name);

private:
    Engine::Ref<SkillList> _skillListWin;
    Engine::Ref<Engine::Label> _scoreTextWin;
    Engine::Ref<Engine::Object> _loginMessage;
};

}  // namespace Morvanthel
