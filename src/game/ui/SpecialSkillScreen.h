#pragma once
#include <memory>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

namespace Engine {
class Font;
class Image;
class Label;
}  // namespace Engine

namespace Morvanthel {

class GUI;
class SkillData;

/// Shows a special skill the avatar was granted, with its title, description and icon, until
/// the avatar confirms it.
class SpecialSkillScreen : public Engine::Component {
public:
    static void Describe(Engine::Schema<SpecialSkillScreen>& type);
    void ShowScreen(bool show, const std::shared_ptr<SkillData>& skill);

private:
    Engine::Ref<GUI> _gui;
    Engine::Ref<Engine::Label> _selectedSkillText;
    Engine::Ref<Engine::Label> _selectedSkillInfo;
    Engine::Ref<Engine::Image> _skillImage;
    std::shared_ptr<Engine::Font> _ridedaFont;
    std::shared_ptr<Engine::Font> _defaultFont;
};

}  // namespace Morvanthel
