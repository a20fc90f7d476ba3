/*
 * Swaps the animation set of a character's animator to match a skin number, first from the saved
 * preference and later through SetSkin.
 */
#include "game/skins/SkinSetter.h"

#include "engine/animation/Animator.h"
#include "engine/host/Preferences.h"

namespace Skins {

void SkinSetter::Describe(Engine::Schema<SkinSetter>& type) {
    type.Field("_anim", &SkinSetter::_anim)
        .Field("_anims", &SkinSetter::_anims)
        .Field("_skinEnabled", &SkinSetter::_skinEnabled)
        .Field("_enabledSkin", &SkinSetter::_enabledSkin)
        .Operation("SetSkin", &SkinSetter::SetSkin);
}

void SkinSetter::Start() {
    // The character's own set is kept before SetSkin can replace it; otherwise skin 0 would have
    // nothing to return to.
    if (Engine::Animator* animator = _anim.Get()) _defaultController = animator->GetAnimationSet();
    _enabledSkin = Engine::Preferences::GetInt(SkinKey, 0);
    SetSkin(_enabledSkin);
}

void SkinSetter::SetSkin(int id) {
    // With two sets, ids 1 and 2 pick _anims[0] and _anims[1], while 0, 3 and -1 count as unknown.
    const bool known = id > 0 && id - 1 < static_cast<int>(_anims.size()) && _anims[id - 1];
    _skinEnabled = known;
    Engine::Animator* animator = _anim.Get();
    if (!animator) return;
    if (known)
        animator->SetAnimationSet(_anims[id - 1]);
    else if (_defaultController)
        animator->SetAnimationSet(_defaultController);
}

}  // namespace Skins
