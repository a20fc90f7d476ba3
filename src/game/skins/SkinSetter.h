#pragma once
#include <memory>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

namespace Engine {
class Animator;
}

namespace Skins {

/// Dresses a character in the stored skin when it starts, and in any skin chosen later: skin 0
/// is the character's own animation set, skin k the k-th override set.
class SkinSetter : public Engine::Component {
public:
    static void Describe(Engine::Schema<SkinSetter>& type);

    static constexpr const char* SkinKey = "Skin";

    /// Wears a skin; a number without an override set wears the character's own look.
    void SetSkin(int id);
    bool SkinEnabled() const { return _skinEnabled; }
    int EnabledSkin() const { return _enabledSkin; }

protected:
    void Start() override;

private:
    Engine::Ref<Engine::Animator> _anim;
    std::vector<std::shared_ptr<Engine::AnimatorOverride>> _anims;
    bool _skinEnabled = false;
    int _enabledSkin = 0;
    std::shared_ptr<Engine::AnimationSet> _defaultController;
};

}  // namespace Skins
