/*
 * Implements the behaviours an NFT object can run and the catalogue they come from. The catalogue
 * hands out shared assets; the object clones one, calls Init to bind the clone to itself, calls
 * UpdateAction each frame and Kill on removal. All of them act on the object's root, reached
 * through a Ref that can turn null, so each use checks it. The tweens only validate their settings
 * and reset the root, while the look-at behaviour turns it each frame.
 */
#include "nft/scene/NftActionAsset.h"

#include <cmath>
#include <stdexcept>

#include "engine/render3d/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "nft/scene/NFTObject.h"

namespace NFT {
namespace {

void ResetAngles(Engine::Object* root) {
    if (root) root->SetLocalRotation(glm::quat(1, 0, 0, 0));
}

/// The turn about the vertical axis that the rotation's forward axis shows.
float Yaw(const glm::quat& rotation) {
    // Only the horizontal part of forward counts: (0, 0, 1) gives 0, (1, 0, 0) gives 90 degrees,
    // and a tilt up or down is dropped.
    glm::vec3 forward = rotation * glm::vec3(0, 0, 1);
    return std::atan2(forward.x, forward.z);
}

}  // namespace

// The AfterLoad hook runs once the fields are read, so a class with a fixed type overrides
// whatever type was stored.
void NftActionAsset::Describe(Engine::Schema<NftActionAsset>& type) {
    type.Field("_actionName", &NftActionAsset::_actionName)
        .Field("_nft", &NftActionAsset::_nft)
        .Field("_type", &NftActionAsset::_type)
        .Loaded<&NftActionAsset::AfterLoad>();
}

void NftActionAsset::Init(NFTObject& nftObject) { _nft = nftObject; }

// Each derived class must override this with its own CloneOf call; inheriting it would copy only
// the base part and lose the behaviour.
std::shared_ptr<NftActionAsset> NftActionAsset::Clone() const { return CloneOf(*this); }

NFTObject* NftActionAsset::Nft() const { return _nft.Get(); }

// Null both when the object is gone and when it has no root.
Engine::Object* NftActionAsset::Root() const {
    NFTObject* nft = _nft.Get();
    return nft ? nft->Root() : nullptr;
}

void NftActionParameters::Describe(Engine::Schema<NftActionParameters>& type) {
    type.Field("_target", &NftActionParameters::_target)
        .Field("_duration", &NftActionParameters::_duration)
        .Field("_delayPerCycle", &NftActionParameters::_delayPerCycle)
        .Field("_animationType", &NftActionParameters::_animationType)
        .Field("_shakeStrength", &NftActionParameters::_shakeStrength);
}

// ---- Tweens -------------------------------------------------------------------------------------

void NftActionTween::Describe(Engine::Schema<NftActionTween>& type) {
    type.Base<NftActionAsset>()
        .Field("_isInit", &NftActionTween::_isInit)
        .Field("_params", &NftActionTween::_params);
}

// Binds without a check; the position, rotation and scale tweens override it with InitChecked.
void NftActionTween::Init(NFTObject& nftObject) { _nft = nftObject; }

void NftActionTween::InitChecked(NFTObject& nftObject) {
    // An asset marked as set up keeps the object it already has.
    if (IsInit()) return;
    _nft = nftObject;
    // The type is stored as a number, so it can hold a value outside the enum: 0 to 2 pass, 3 or
    // -1 throw.
    int kind = static_cast<int>(_params._animationType);
    if (kind < static_cast<int>(AnimationType::Normal) || kind > static_cast<int>(AnimationType::Shake))
        throw std::out_of_range("_animationType is not an animation type");
}

// Resets all three parts of the transform whichever type the tween has. A look-at behaviour on the
// same root turns it back at its next step.
void NftActionTween::Kill() {
    if (Engine::Object* root = Root()) {
        root->SetLocalScale(glm::vec3(1));
        root->SetLocalPosition(glm::vec3(0));
        root->SetLocalRotation(glm::quat(1, 0, 0, 0));
    }
}

void NftActionPosition::Describe(Engine::Schema<NftActionPosition>& type) {
    type.Base<NftActionTween>().Field("_offsetFromGround", &NftActionPosition::_offsetFromGround);
}
void NftActionRotation::Describe(Engine::Schema<NftActionRotation>& type) { type.Base<NftActionTween>(); }
void NftActionScale::Describe(Engine::Schema<NftActionScale>& type) { type.Base<NftActionTween>(); }

// ---- Looking at a target ------------------------------------------------------------------------

void NftActionLookAtTarget::Describe(Engine::Schema<NftActionLookAtTarget>& type) {
    type.Base<NftActionAsset>()
        .Field("_target", &NftActionLookAtTarget::_target)
        .Field("_targetIsCamera", &NftActionLookAtTarget::_targetIsCamera)
        .Field("_onlyY", &NftActionLookAtTarget::_onlyY);
}

Engine::Object* NftActionLookAtTarget::Target() const { return _target.Get(); }

void NftActionLookAtTarget::Init(NFTObject& nftObject) {
    if (!IsInit()) _nft = nftObject;
}

// Without a live target and with the camera option on, the main camera is adopted, so a destroyed
// target is replaced in the same way.
void NftActionLookAtTarget::UpdateAction() {
    Engine::Object* root = Root();
    if (!root) return;
    if (Engine::Object* target = _target.Get()) {
        glm::vec3 toward = target->Position() - root->Position();
        // A target exactly at the root gives no direction, and normalizing a zero vector would
        // divide by zero; the rotation then stays as it is.
        if (glm::length(toward) > 0) {
            // Forward at the target, up kept as near the world's up as the direction allows.
            glm::vec3 forward = glm::normalize(toward);
            // Looking almost straight up or down, within about 0.8 degrees, world up would be
            // nearly parallel to forward and give no usable sideways axis, so z serves as up.
            glm::vec3 up = std::abs(forward.y) > 0.9999f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
            glm::quat world = glm::quatLookAtLH(forward, up);
            const Engine::Object* parent = root->Parent();
            // The parent's turn is taken out because the result is set as a local rotation: a
            // world yaw of 120 degrees under a parent turned by 90 leaves 30.
            root->SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * world : world);
        }
    } else if (_targetIsCamera) {
        // Taken now, turned towards from the next frame.
        if (auto* camera = Engine::PerspectiveCamera::Main()) _target = camera->GetObject();
    }
    // Runs even without a target, so the root is kept upright relative to its parent. For a
    // parentless root and a target at offset (1, 1, 1) the upward tilt goes and a yaw of 45
    // degrees remains.
    if (_onlyY) root->SetLocalRotation(glm::angleAxis(Yaw(root->LocalRotation()), glm::vec3(0, 1, 0)));
}

void NftActionLookAtTarget::Kill() { ResetAngles(Root()); }

// ---- The catalogue ------------------------------------------------------------------------------

void NftActionsList::Describe(Engine::Schema<NftActionsList>& type) {
    type.Field("_lookAtAction", &NftActionsList::_lookAtAction)
        .Field("_nftActions", &NftActionsList::_nftActions);
}

// Gives the catalogue's own asset, not a copy, so it must be cloned before Init. Empty entries are
// passed over.
std::shared_ptr<NftActionAsset> NftActionsList::GetAction(const std::string& actionName) const {
    for (const auto& action : _nftActions)
        if (action && action->ActionName() == actionName) return action;
    return nullptr;
}

// These too are the shared assets themselves; with no match the result is an empty vector.
std::vector<std::shared_ptr<NftActionAsset>> NftActionsList::GetActionsOfType(NftActionType type) const {
    std::vector<std::shared_ptr<NftActionAsset>> found;
    for (const auto& action : _nftActions)
        if (action && action->Type() == type) found.push_back(action);
    return found;
}

}  // namespace NFT
