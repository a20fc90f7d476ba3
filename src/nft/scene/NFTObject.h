#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Schema.h"
#include "engine/render/Types.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "nft/data/NftTemplateObject.h"
#include "nft/scene/NftActionAsset.h"

namespace Engine {
class Animator;
class AudioMixerGroup;
class BoxCollider;
class Image;
class Material;
class NavMeshAgent;
class Object;
class ParticleSystem;
struct Sprite;
class Template;
}  // namespace Engine

namespace NFT {

/// Shows one NFT template in a 3D scene: builds the media object for its media type (a UI
/// picture, a model, a looping sound, a video or a book), fits a trigger box around it, plays
/// an effect for a first-minted asset, runs behaviour clones from a catalogue every frame and
/// passes animation requests on to the media object's animator. As a preview it shows a tinted
/// picture or the model in a preview material, without behaviours.
class NFTObject : public Engine::Component {
public:
    static void Describe(Engine::Schema<NFTObject>& type);

    /// Seconds-free countdown that MoveHere sets; nothing reads it.
    static constexpr int MoveTimerStart = 50;
    /// How far from the asked point MoveHere looks for walkable ground.
    static constexpr float MoveSearchDistance = 4;
    static constexpr int MoveAreaMask = 1;
    /// The tint of a previewed picture.
    static constexpr Engine::Color PreviewTint{0.2f, 0.7f, 1, 0.5f};
    /// Below this diagonal a video is taken to have no picture.
    static constexpr float MinVideoDiagonal = 0.00001f;

    virtual void Initialize(NftTemplateObject nftTemplate, Engine::Object* player, float size,
                            bool isFurniture, const std::vector<std::string>& actionAssets);
    virtual void InitializePreview(NftTemplateObject nftTemplate, Engine::Object* player, float size);

    // Behaviours, by their names.
    void AddAction(const std::string& actionName);
    void AddActions(const std::vector<std::string>& actionsNamesToAdd);
    void RemoveAction(const std::string& actionName);
    void RemoveActions(const std::vector<std::string>& actionNamesToRemove);
    void RemoveActionsOfType(NftActionType type);
    bool HasActionsOfType(NftActionType type) const;
    void ToggleAction(const NftActionAsset& action, bool add);
    /// Runs the per-frame step of every running behaviour, in the order they were added.
    void UpdateActions();

    // Animation and movement.
    void Walk(bool w);
    void Interact();
    void AnimTrigger(const std::string& s);
    void AnimBool(const std::string& s, bool b);
    void MoveHere(glm::vec3 pos);

    void SetSize(float size) { Size = size; }
    void SetPreviewMaterial();
    void SetColliders();
    void ResizeColliderAroundChildren();
    Engine::Task<void> GetImageFromIPFS(std::string hash);
    void SetImage(int) {}
    void SetNFTAction() {}

    Engine::Object* Root() const;
    Engine::Object* Media() const;
    const NftTemplateObject& NftTemplate() const { return _nftTemplate; }
    bool IsFurniture() const { return _isFurniture; }
    bool NotInteractable() const { return _notInteractable; }
    void SetNotInteractable(bool value) { _notInteractable = value; }
    int RequiredToolLevel() const { return 0; }
    bool Initialized() const { return _initialized; }
    bool IsPreview() const { return _isPreview; }
    bool IsWalking() const { return _isWalking; }
    int MoveTimer() const { return _moveTimer; }

    float Size = 1;
    std::vector<std::shared_ptr<NftActionAsset>> actions;  ///< Running clones, in the order added.

private:
    void Start() override;
    void Update() override { UpdateActions(); }
    Engine::Task<void> SetNFTType();
    Engine::Task<void> Preview(NftTemplateObject nftTemplate, Engine::Object* player, float size);
    /// Makes the image object under its parent; returns its UI image (null without one).
    Engine::Image* MakeImageObject();
    void ResetMedia();
    std::string FirstHash() const;
    Engine::Animator* Anim();
    void AddClone(const NftActionAsset& asset);
    bool IsRunning(const std::string& actionName) const;

    std::shared_ptr<NftActionsList> _actionsList;
    Engine::Ref<Engine::Object> _uiObjectParent;
    Engine::Ref<Engine::Object> _parent;
    Engine::Ref<Engine::Object> _root;
    std::shared_ptr<Engine::AudioMixerGroup> _audioMixer;
    Engine::Ref<Engine::ParticleSystem> _mintPS;
    std::shared_ptr<Engine::Template> _decalTemplate;  ///< Not used.
    std::shared_ptr<Engine::Template> _videoTemplate;
    Engine::Ref<Engine::Component> _interactObject;
    std::shared_ptr<Engine::Material> _previewMaterial;
    Engine::Ref<Engine::BoxCollider> _triggerCollider;
    std::shared_ptr<Engine::Template> _spriteBase;
    Engine::Ref<Engine::NavMeshAgent> _agent;
    Engine::Ref<Engine::Object> _player;
    int _moveTimer = 0;
    Engine::Ref<Engine::Object> _nft;
    bool _isWalking = false;
    bool _initialized = false;
    bool _notInteractable = false;
    bool _isPreview = false;
    NftTemplateObject _nftTemplate;
    bool _isFurniture = false;
    Engine::Ref<Engine::Object> _spawnFX;
    Engine::Ref<Engine::Animator> _anim;
};

/// Shows a sprite that it is given.
class NFTRandomizer : public Engine::Component {
public:
    static void Describe(Engine::Schema<NFTRandomizer>& type);
    void Init(std::shared_ptr<Engine::Sprite> sprite);

private:
    Engine::Ref<Engine::Image> _image;
};

}  // namespace NFT
