#pragma once
#include <memory>
#include <vector>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

namespace Engine {
class Object;
class Template;
}  // namespace Engine

namespace Morvanthel {

/// A row of the icons of every skill learned in this run, on the end screens.
class SkillList : public Engine::Component {
public:
    static void Describe(Engine::Schema<SkillList>& type);
    void PopulateSkills();

private:
    std::shared_ptr<Engine::Template> _skillObject;  ///< One entry, with an image.
    Engine::Ref<Engine::Object> _skillParent;
    std::vector<Engine::Ref<Engine::Object>> _skillObjects;
};

}  // namespace Morvanthel
