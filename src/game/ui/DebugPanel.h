#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

namespace Engine {
class TextField;
}
namespace ID {
class IdGroup;
}

namespace Morvanthel {

/// The pause menu's command line for testers: "skill <category> <id>" grants a skill,
/// "heal" gives the avatar a hit point.
class DebugPanel : public Engine::Component {
public:
    static void Describe(Engine::Schema<DebugPanel>& type);

    /// Shows or hides the panel and clears its input.
    void Show(bool show);
    void Execute();
    static std::vector<std::string> ParseCommand(const std::string& text);
    void GiveSkill(const std::string& category, const std::string& id);
    void Heal();

private:
    Engine::Ref<Engine::TextField> _input;
    std::shared_ptr<ID::IdGroup> _skillList;
};

}  // namespace Morvanthel
