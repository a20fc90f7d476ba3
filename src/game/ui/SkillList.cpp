/*
 * Rebuilds the icon row from scratch on each PopulateSkills call: it destroys the entries it made
 * before, then creates one per learned skill and remembers it for the next rebuild.
 */
#include "game/ui/SkillList.h"

#include "engine/data/Content.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/skills/SkillManager.h"
#include "game/ui/GUI.h"

namespace Morvanthel {

void SkillList::Describe(Engine::Schema<SkillList>& type) {
    type.Field("_skillObject", &SkillList::_skillObject)
        .Field("_skillParent", &SkillList::_skillParent)
        .Field("_skillObjects", &SkillList::_skillObjects);
}

void SkillList::PopulateSkills() {
    // Shown again, the list starts over rather than repeating every icon.
    for (auto& entry : _skillObjects)
        if (Engine::Object* object = entry.Get()) Engine::World::Get().Destroy(*object);
    // Cleared only after the objects are destroyed, since these references are how the old icons
    // are found. If the manager or template is missing, the row stays empty.
    _skillObjects.clear();
    SkillManager* skills = RunSkillManager();
    if (!skills || !_skillObject) return;
    Engine::Object* parent = _skillParent ? _skillParent.Get() : &GetObject();
    for (const auto& skill : skills->LearnedSkills()) {
        Engine::Object& entry = Engine::Content::Instantiate(*_skillObject, parent);
        if (auto* image = entry.GetComponentInChildren<Engine::Image>(); image && skill && skill->Icon())
            image->SetSprite(skill->Icon());
        // Entries without an image or icon are remembered too, so the next rebuild removes them as
        // well.
        _skillObjects.emplace_back(entry);
    }
}

}  // namespace Morvanthel
