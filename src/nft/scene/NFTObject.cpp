/*
 * Builds the scene media for one NFT and then runs behaviours on it. Initialize stores the
 * template, size and owner flags first, because the set-up task it starts reads them while it
 * picks a branch by media type; InitializePreview takes a separate path that adds no behaviours.
 * Both paths share _nft, the media object that the collider, material and animator code works on
 * and which may be null. Picture branches wait for a download, so what follows their switch runs
 * only after it. Behaviours are clones held in the actions list, added and removed by name and
 * stepped from Update.
 */
#include "nft/scene/NFTObject.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Content.h"
#include "engine/host/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/VideoPlayer.h"
#include "nft/hub/NFT.h"

namespace NFT {
namespace {

/// The world-space box of a renderer that the trigger box is fitted to.
Engine::Bounds RendererBounds(const Engine::MeshRenderer& renderer) {
    // Without a mesh there is nothing to measure, so the caller gets a default box, which it tests
    // with HasZeroExtents.
    if (!renderer.GetMesh()) return {};
    return renderer.WorldBounds();
}

// Only a box flat on all three axes counts: extents (1, 0, 1) of a floor tile are a real size, (0,
// 0, 0) are not.
bool HasZeroExtents(const Engine::Bounds& box) { return box.empty || box.Extents() == glm::vec3(0); }

/// Objects in hierarchy order: the object, then each child's subtree in turn.
void Visit(Engine::Object& object, const std::function<void(Engine::Object&)>& visit) {
    // The child count is read again on each round, so the walk follows the hierarchy as it stands
    // at that moment.
    visit(object);
    for (size_t i = 0; i < object.ChildCount(); ++i) Visit(object.Child(i), visit);
}

// Leaves the position alone, so the object keeps its place under its parent.
void ResetLocal(Engine::Object& object) {
    object.SetLocalRotation(glm::quat(1, 0, 0, 0));
    object.SetLocalScale(glm::vec3(1));
}

}  // namespace

// The strings are the names the schema knows the members by and need not match them: "NftTemplate"
// stands for _nftTemplate and "IsFurniture" for _isFurniture. The cached _anim is left out, as
// Anim() finds it again.
void NFTObject::Describe(Engine::Schema<NFTObject>& type) {
    type.Field("_actionsList", &NFTObject::_actionsList)
        .Field("_uiObjectParent", &NFTObject::_uiObjectParent)
        .Field("_parent", &NFTObject::_parent)
        .Field("_root", &NFTObject::_root)
        .Field("_audioMixer", &NFTObject::_audioMixer)
        .Field("_mintPS", &NFTObject::_mintPS)
        .Field("_decalTemplate", &NFTObject::_decalTemplate)
        .Field("_videoTemplate", &NFTObject::_videoTemplate)
        .Field("_interactObject", &NFTObject::_interactObject)
        .Field("_previewMaterial", &NFTObject::_previewMaterial)
        .Field("_triggerCollider", &NFTObject::_triggerCollider)
        .Field("_spriteBase", &NFTObject::_spriteBase)
        .Field("_agent", &NFTObject::_agent)
        .Field("_player", &NFTObject::_player)
        .Field("_moveTimer", &NFTObject::_moveTimer)
        .Field("_nft", &NFTObject::_nft)
        .Field("_isWalking", &NFTObject::_isWalking)
        .Field("_initialized", &NFTObject::_initialized)
        .Field("_notInteractable", &NFTObject::_notInteractable)
        .Field("_isPreview", &NFTObject::_isPreview)
        .Field("NftTemplate", &NFTObject::_nftTemplate)
        .Field("Size", &NFTObject::Size)
        .Field("IsFurniture", &NFTObject::_isFurniture)
        .Field("_spawnFX", &NFTObject::_spawnFX)
        .Operation("Interact", &NFTObject::Interact)
        .Operation("Walk", &NFTObject::Walk)
        .Operation("AddAction", &NFTObject::AddAction)
        .Operation("RemoveAction", &NFTObject::RemoveAction);
}

Engine::Object* NFTObject::Root() const { return _root.Get(); }
Engine::Object* NFTObject::Media() const { return _nft.Get(); }

// ---- Set-up -----------------------------------------------------------------------------------

void NFTObject::Initialize(NftTemplateObject nftTemplate, Engine::Object* player, float size,
                           bool isFurniture, const std::vector<std::string>& actionAssets) {
    // All fields that SetNFTType reads must be set before the task is started below.
    _nftTemplate = std::move(nftTemplate);
    _player = player;
    _isFurniture = isFurniture;
    Size = size;
    Run(SetNFTType());
    // Only the component is destroyed; the object that carries it stays in the scene.
    if (_notInteractable) {
        Engine::Log::Info("Destroy da componant");
        if (Engine::Component* interact = _interactObject.Get()) Engine::World::Get().Destroy(*interact);
    }
    if (!actionAssets.empty()) AddActions(actionAssets);
    _initialized = true;
    // Set in both directions, so an effect left active in the scene is switched off for furniture.
    if (Engine::Object* fx = _spawnFX.Get()) fx->SetActive(!_isFurniture);
}

// Preview itself sets the initialized flag, at its end, so for a picture it turns true only after
// the download.
void NFTObject::InitializePreview(NftTemplateObject nftTemplate, Engine::Object* player, float size) {
    Run(Preview(std::move(nftTemplate), player, size));
}

void NFTObject::Start() {
    // Start judges by the flags and the template as they are when it runs, so the object must have
    // been initialized by then for the mint effect to play.
    if (_isFurniture || _isPreview) return;
    const auto& assets = _nftTemplate.assets;
    // Only the first asset counts: mints 1, 7 play the effect, mints 7, 1 do not.
    if (!assets.empty() && assets.front().mint == 1)
        if (Engine::ParticleSystem* effect = _mintPS.Get()) effect->Play();
}

// A missing list and an empty list both give an empty string, so callers need no check of their
// own.
std::string NFTObject::FirstHash() const {
    const auto& hashes = _nftTemplate.IpfsHashes;
    return hashes && !hashes->empty() ? hashes->front() : std::string();
}

Engine::Image* NFTObject::MakeImageObject() {
    if (!_spriteBase) return nullptr;
    Engine::Object& image = Engine::Content::Instantiate(*_spriteBase, _uiObjectParent.Get());
    ResetLocal(image);
    // Stored before the UI image is looked up, so Media() finds the new object even when it has no
    // image component and null is returned.
    _nft = image;
    return image.GetComponent<Engine::Image>();
}

// Does nothing while no media object is set. The model, sound and book branches create none
// themselves and work on the one already in _nft.
void NFTObject::ResetMedia() {
    if (Engine::Object* media = _nft.Get()) ResetLocal(*media);
}

Engine::Task<void> NFTObject::SetNFTType() {
    switch (_nftTemplate.MediaType) {
        case NFTType::Image: {
            Engine::Image* image = MakeImageObject();
            // The image can be destroyed during the download, so it is held by a Ref and asked for
            // again after the wait instead of using the raw pointer.
            Engine::Ref<Engine::Image> shown(image);
            auto sprite = co_await NFT::GetImageFromIpfs(FirstHash());
            if (Engine::Image* still = shown.Get()) still->SetSprite(std::move(sprite));
            break;
        }
        case NFTType::Model:
            ResetMedia();
            // The colliders go on the model's own renderers; the trigger box is fitted separately
            // after the switch.
            SetColliders();
            break;
        case NFTType::Audio: {
            ResetMedia();
            auto& source = GetObject().AddComponent<Engine::AudioSource>();
            source.SetLoop(true);
            // The sound is placed in the scene, and its linear falloff is set to work between the
            // distances 3 and 8.
            source.SetSpatialBlend(1);
            source.SetMinDistance(3);
            source.SetMaxDistance(8);
            source.SetRolloff(Engine::AudioRolloff::Linear);
            source.SetOutputAudioMixerGroup(_audioMixer);
            source.Play();
            break;
        }
        case NFTType::Video: {
            // Leaving the switch here still runs the steps after it, so the trigger box is fitted
            // even without a video.
            if (!_videoTemplate) break;
            Engine::Object& video = Engine::Content::Instantiate(*_videoTemplate, _parent.Get());
            _nft = video;
            auto* player = video.GetComponentInChildren<Engine::VideoPlayer>(true);
            if (!player) break;
            player->Play();
            player->SetAspectRatio(Engine::VideoAspectRatio::FitVertically);
            if (Engine::Object* shown = player->TargetObject()) {
                glm::vec2 size(player->Size());
                // Dividing by the diagonal gives every video the same diagonal of 1 and keeps its
                // proportions: 640 x 480 has a diagonal of 800 and gets the scale (0.8, 0.6, 0). A
                // size of zero would divide by zero, so it gets scale zero and is not visible.
                float diagonal = std::sqrt(size.x * size.x + size.y * size.y);
                shown->SetLocalScale(diagonal <= MinVideoDiagonal ? glm::vec3(0)
                                                                  : glm::vec3(size / diagonal, 0));
            }
            break;
        }
        case NFTType::Book:
            ResetMedia();
            SetColliders();
            // A book is touched through its mesh colliders alone. Its trigger box is off, which is
            // why the fitting after the switch leaves books out.
            if (Engine::BoxCollider* box = _triggerCollider.Get()) box->SetEnabled(false);
            break;
    }
    SetSize(Size);
    if (_nftTemplate.MediaType != NFTType::Book) ResizeColliderAroundChildren();
}

Engine::Task<void> NFTObject::Preview(NftTemplateObject nftTemplate, Engine::Object* player, float size) {
    // Set before the download wait, so that Start and others can already tell a preview from a
    // placed object.
    _isPreview = true;
    if (auto* box = GetComponent<Engine::BoxCollider>()) box->SetEnabled(false);
    _nftTemplate = std::move(nftTemplate);
    _player = player;
    switch (_nftTemplate.MediaType) {
        case NFTType::Image: {
            Engine::Image* image = MakeImageObject();
            Engine::Ref<Engine::Image> shown(image);
            // Tinted once before the wait, so the empty picture already looks like a preview, and
            // again when the sprite is in place.
            if (image) image->SetColor(PreviewTint);
            auto sprite = co_await NFT::GetImageFromIpfs(FirstHash());
            // Asked for again because the image may have gone while the sprite was loading.
            if (Engine::Image* still = shown.Get()) {
                still->SetSprite(std::move(sprite));
                still->SetColor(PreviewTint);
            }
            break;
        }
        case NFTType::Model:
            SetPreviewMaterial();
            break;
        case NFTType::Book:
            SetPreviewMaterial();
            // A previewed book must not take part in physics, so the colliders it brought along
            // are switched off.
            if (Engine::Object* media = _nft.Get()) {
                std::vector<Engine::Collider3D*> colliders;
                media->GetComponentsInChildren(colliders, true);
                for (auto* collider : colliders) collider->SetEnabled(false);
            }
            break;
        // Sounds and videos get no preview media; only the size and the flags are set for them.
        case NFTType::Audio:
        case NFTType::Video:
            break;
    }
    SetSize(size);
    _initialized = true;
}

// The hash is taken by value because a coroutine that waits must not depend on a caller's string.
Engine::Task<void> NFTObject::GetImageFromIPFS(std::string hash) {
    Engine::Object* media = _nft.Get();
    Engine::Ref<Engine::Image> image(media ? media->GetComponent<Engine::Image>() : nullptr);
    auto sprite = co_await NFT::GetImageFromIpfs(std::move(hash));
    // A failed load leaves the present picture in place.
    if (!sprite) co_return;
    if (Engine::Image* shown = image.Get()) shown->SetSprite(std::move(sprite));
    Engine::Log::Info("Got texture");
}

// ---- Renderers and colliders --------------------------------------------------------------------

void NFTObject::SetPreviewMaterial() {
    Engine::Object* media = _nft.Get();
    if (!media) return;
    std::vector<Engine::MeshRenderer*> renderers;
    media->GetComponentsInChildren(renderers, true);
    for (auto* renderer : renderers) {
        // Every slot must be filled or a part would keep its old look. The larger of the two
        // counts wins: two materials on a mesh with three submeshes give three slots, and a
        // renderer with neither still gets one.
        size_t slots = renderer->SharedMaterials().size();
        if (const auto& mesh = renderer->GetMesh()) slots = std::max(slots, mesh->subMeshes.size());
        renderer->SetMaterials(
            std::vector<std::shared_ptr<Engine::Material>>(std::max<size_t>(slots, 1), _previewMaterial));
    }
}

// Each call adds a new collider to each renderer, so it is meant to run once per media object.
void NFTObject::SetColliders() {
    Engine::Object* media = _nft.Get();
    if (!media) return;
    std::vector<Engine::MeshRenderer*> renderers;
    media->GetComponentsInChildren(renderers, true);
    for (auto* renderer : renderers) renderer->GetObject().AddComponent<Engine::MeshCollider>();
}

// Measures in world space with the object's own transform neutral, then puts the transform back.
// Otherwise its turn and scale would be counted in the box and then applied again to the collider.
void NFTObject::ResizeColliderAroundChildren() {
    Engine::Object& self = GetObject();
    glm::vec3 position = self.LocalPosition();
    glm::quat rotation = self.LocalRotation();
    glm::vec3 scale = self.LocalScale();
    self.SetLocalPosition(glm::vec3(0));
    self.SetLocalRotation(glm::quat(1, 0, 0, 0));
    self.SetLocalScale(glm::vec3(1));

    // Rectangles know their corners only after a layout for the transforms as they now stand.
    std::vector<Engine::Canvas*> canvases;
    self.GetComponentsInChildren(canvases, true);
    // Rectangles of this object may belong to a canvas further up, which must be laid out too.
    if (auto* above = self.GetComponentInParent<Engine::Canvas>()) canvases.push_back(above);
    for (auto* canvas : canvases) canvas->UpdateLayout();

    Engine::Bounds box;
    box.empty = false;  // a box of no size at the world origin
    // The object's own renderer is taken here whether enabled or not, while the walk below skips
    // disabled ones.
    if (auto* own = self.GetComponent<Engine::MeshRenderer>()) box = RendererBounds(*own);
    Visit(self, [&](Engine::Object& object) {
        if (auto* renderer = object.GetComponent<Engine::MeshRenderer>(); renderer && renderer->Enabled()) {
            Engine::Bounds bounds = RendererBounds(*renderer);
            // The first real box replaces the starting point instead of growing from it: a child
            // reaching from x = 2 to x = 4 gives 2 to 4, not 0 to 4.
            if (HasZeroExtents(box)) box = bounds;
            box.Encapsulate(bounds);
        }
        if (auto* rect = object.GetComponent<Engine::RectTransform>()) {
            // A box still without size takes the rectangle alone, not the origin with it.
            if (HasZeroExtents(box)) box = {};
            for (const glm::vec3& corner : rect->GetWorldCorners()) box.Encapsulate(corner);
        }
    });
    if (Engine::BoxCollider* trigger = _triggerCollider.Get()) {
        // The centre is stored relative to the object. With the object at (10, 0, 0) and a box
        // from (11, 0, -1) to (13, 2, 1), the centre is (2, 1, 0) and the size (2, 2, 2).
        trigger->SetCenter(box.Center() - self.Position());
        trigger->SetSize(box.Size());
        trigger->SetIsTrigger(true);
    }

    self.SetLocalPosition(position);
    self.SetLocalRotation(rotation);
    self.SetLocalScale(scale);
    // The first layout was made for the neutral transform, so the rectangles are laid out again
    // for the restored one.
    for (auto* canvas : canvases) canvas->UpdateLayout();
}

// ---- Behaviours --------------------------------------------------------------------------------

bool NFTObject::IsRunning(const std::string& actionName) const {
    return std::any_of(actions.begin(), actions.end(),
                       [&](const auto& action) { return action->ActionName() == actionName; });
}

// The clone is listed before Init runs, so a query made from Init already finds it. The local
// pointer keeps it alive even if Init removes it from the list.
void NFTObject::AddClone(const NftActionAsset& asset) {
    auto clone = asset.Clone();
    actions.push_back(clone);
    clone->Init(*this);
}

// Does nothing for a name that is already running or that the catalogue does not hold, so one name
// runs at most once through here.
void NFTObject::AddAction(const std::string& actionName) {
    auto asset = _actionsList ? _actionsList->GetAction(actionName) : nullptr;
    if (IsRunning(actionName) || !asset) return;
    AddClone(*asset);
}

// Adds in catalogue order, not in the order asked for: a catalogue A, B, C and the request C, A
// add A, then C. If A already runs, C is not added either. Names the catalogue lacks are passed
// over, and a second entry of the same name ends the batch as well.
void NFTObject::AddActions(const std::vector<std::string>& actionsNamesToAdd) {
    if (!_actionsList) return;
    auto catalogue = _actionsList->Actions();  // a copy: Init may change what the list holds
    for (const auto& entry : catalogue) {
        if (!entry) continue;
        const std::string& name = entry->ActionName();
        if (std::find(actionsNamesToAdd.begin(), actionsNamesToAdd.end(), name) == actionsNamesToAdd.end())
            continue;
        Engine::Log::Info(name);
        // A behaviour that already runs ends the whole batch.
        if (IsRunning(name)) return;
        AddClone(*entry);
    }
}

// The clones leave the list before Kill is called, so IsRunning is already false for them and Kill
// may change the list. The removed vector also keeps them alive, along with a name that was passed
// in from one of them.
void NFTObject::RemoveAction(const std::string& actionName) {
    std::vector<std::shared_ptr<NftActionAsset>> removed;
    std::erase_if(actions, [&](const auto& action) {
        if (action->ActionName() != actionName) return false;
        removed.push_back(action);
        return true;
    });
    for (auto& action : removed) action->Kill();
}

void NFTObject::RemoveActions(const std::vector<std::string>& actionNamesToRemove) {
    if (!_actionsList) return;
    // Walks the catalogue itself, not a copy, so Kill must not change it here. A running behaviour
    // whose name is not in the catalogue stays.
    for (const auto& entry : _actionsList->Actions())
        if (entry && std::find(actionNamesToRemove.begin(), actionNamesToRemove.end(), entry->ActionName()) !=
                         actionNamesToRemove.end())
            RemoveAction(entry->ActionName());
}

// Looks at the running clones directly, so unlike RemoveActions it needs no catalogue.
void NFTObject::RemoveActionsOfType(NftActionType type) {
    std::vector<std::shared_ptr<NftActionAsset>> removed;
    std::erase_if(actions, [&](const auto& action) {
        if (action->Type() != type) return false;
        removed.push_back(action);
        return true;
    });
    for (auto& action : removed) action->Kill();
}

bool NFTObject::HasActionsOfType(NftActionType type) const {
    return std::any_of(actions.begin(), actions.end(),
                       [&](const auto& action) { return action->Type() == type; });
}

// Only the name of the given asset is used; what gets added is a clone of the catalogue entry with
// that name.
void NFTObject::ToggleAction(const NftActionAsset& action, bool add) {
    if (add)
        AddAction(action.ActionName());
    else
        RemoveAction(action.ActionName());
}

void NFTObject::UpdateActions() {
    // The copy also shares ownership. A behaviour removed during this round still gets its step,
    // and one added starts with the next round.
    auto running = actions;  // a step may add or remove behaviours
    for (auto& action : running) action->UpdateAction();
}

// ---- Animation and movement ---------------------------------------------------------------------

Engine::Animator* NFTObject::Anim() {
    // The found animator is kept for as long as it lives. A failed search is not remembered, so an
    // animator that appears later is still found.
    if (Engine::Animator* found = _anim.Get()) return found;
    Engine::Object* media = _nft.Get();
    if (!media) return nullptr;
    Engine::Animator* found = media->GetComponent<Engine::Animator>();
    if (!found) found = media->GetComponentInChildren<Engine::Animator>(true);
    _anim = found;
    return found;
}

void NFTObject::Walk(bool w) {
    // The flag is kept even when there is no animator to show it.
    _isWalking = w;
    if (auto* anim = Anim()) anim->SetBool("Walk", w);
}

void NFTObject::Interact() {
    if (_isFurniture) return;
    AnimTrigger("Interact");
}

void NFTObject::AnimTrigger(const std::string& s) {
    if (auto* anim = Anim()) anim->SetTrigger(s);
}

void NFTObject::AnimBool(const std::string& s, bool b) {
    if (auto* anim = Anim()) anim->SetBool(s, b);
}

void NFTObject::MoveHere(glm::vec3 pos) {
    // The timer is set even if no ground is found. In that case the agent keeps its former
    // destination.
    _moveTimer = MoveTimerStart;
    auto point = Engine::NavMesh::SamplePosition(pos, MoveSearchDistance, MoveAreaMask);
    if (!point) return;
    if (Engine::NavMeshAgent* agent = _agent.Get()) agent->SetDestination(*point);
}

// ---- The sprite companion -----------------------------------------------------------------------

void NFTRandomizer::Describe(Engine::Schema<NFTRandomizer>& type) {
    type.Field("_image", &NFTRandomizer::_image);
}

void NFTRandomizer::Init(std::shared_ptr<Engine::Sprite> sprite) {
    // Without an image the sprite is dropped.
    if (Engine::Image* image = _image.Get()) image->SetSprite(std::move(sprite));
}

}  // namespace NFT
