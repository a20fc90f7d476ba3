#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Schema.h"
#include "engine/scene/Entity.h"

namespace Engine {
class Object;
}

namespace NFT {

class NFTObject;

/// What part of an NFT object's root a behaviour changes; stored as its number.
enum class NftActionType { LocalPosition = 0, Move = 1, Rotation = 2, Scale = 3 };

/// How a tween moves towards its target; stored as its number.
enum class AnimationType { Normal = 0, Punch = 1, Shake = 2 };

/// A small data asset that makes an NFT object do something every frame. The object runs
/// clones of the catalogue's assets, never the assets themselves.
class NftActionAsset {
public:
    static void Describe(Engine::Schema<NftActionAsset>& type);
    virtual ~NftActionAsset() = default;

    virtual void Init(NFTObject& nftObject);
    /// The per-frame step.
    virtual void UpdateAction() {}
    virtual void Kill() {}

    /// A fresh copy of this asset, of its own class, as loading would give it.
    virtual std::shared_ptr<NftActionAsset> Clone() const;

    const std::string& ActionName() const { return _actionName; }
    NftActionType Type() const { return _type; }
    void SetType(NftActionType type) { _type = type; }
    bool IsInit() const { return _initFlag; }
    void SetIsInit(bool init) { _initFlag = init; }
    /// The object the behaviour works on, or null.
    NFTObject* Nft() const;

protected:
    /// Puts back what the class fixes after a load or a clone (the type, for most members).
    virtual void AfterLoad() {}
    template <class T>
    static std::shared_ptr<NftActionAsset> CloneOf(const T& self) {
        auto copy = std::make_shared<T>(self);
        static_cast<NftActionAsset&>(*copy).AfterLoad();
        return copy;
    }
    /// The transform that behaviours turn, move and scale (the object's root), or null.
    Engine::Object* Root() const;

    std::string _actionName;
    Engine::Ref<NFTObject> _nft;
    bool _initFlag = false;
    NftActionType _type = NftActionType::LocalPosition;
};

/// Tween settings.
struct NftActionParameters {
    static void Describe(Engine::Schema<NftActionParameters>& type);
    glm::vec3 _target{0};
    float _duration = 1;
    float _delayPerCycle = 0;
    AnimationType _animationType = AnimationType::Normal;
    float _shakeStrength = 0;
};

/// The tween branch: carries its settings and resets the root when removed; its motion is not
/// drawn up yet, so it does nothing per frame.
class NftActionTween : public NftActionAsset {
public:
    static void Describe(Engine::Schema<NftActionTween>& type);

    void Init(NFTObject& nftObject) override;
    void Kill() override;
    std::shared_ptr<NftActionAsset> Clone() const override { return CloneOf(*this); }

    const NftActionParameters& Params() const { return _params; }
    NftActionParameters& Params() { return _params; }

protected:
    /// Stores the object unless already set up, then refuses an unknown animation type.
    void InitChecked(NFTObject& nftObject);

    bool _isInit = false;
    NftActionParameters _params;
};

/// Turns the object's root to face a target, by default the main camera and about the
/// vertical axis only.
class NftActionLookAtTarget : public NftActionAsset {
public:
    static void Describe(Engine::Schema<NftActionLookAtTarget>& type);
    NftActionLookAtTarget() { AfterLoad(); }

    void Init(NFTObject& nftObject) override;
    void UpdateAction() override;
    void Kill() override;
    std::shared_ptr<NftActionAsset> Clone() const override { return CloneOf(*this); }

    Engine::Object* Target() const;

protected:
    void AfterLoad() override { _type = NftActionType::Rotation; }

private:
    Engine::Ref<Engine::Object> _target;
    bool _targetIsCamera = true;
    bool _onlyY = true;
};

class NftActionPosition : public NftActionTween {
public:
    static void Describe(Engine::Schema<NftActionPosition>& type);
    NftActionPosition() { AfterLoad(); }
    void Init(NFTObject& nftObject) override { InitChecked(nftObject); }
    std::shared_ptr<NftActionAsset> Clone() const override { return CloneOf(*this); }

protected:
    void AfterLoad() override { _type = NftActionType::LocalPosition; }

private:
    float _offsetFromGround = 0;
};

class NftActionRotation : public NftActionTween {
public:
    static void Describe(Engine::Schema<NftActionRotation>& type);
    NftActionRotation() { AfterLoad(); }
    void Init(NFTObject& nftObject) override { InitChecked(nftObject); }
    std::shared_ptr<NftActionAsset> Clone() const override { return CloneOf(*this); }

protected:
    void AfterLoad() override { _type = NftActionType::Rotation; }
};

class NftActionScale : public NftActionTween {
public:
    static void Describe(Engine::Schema<NftActionScale>& type);
    NftActionScale() { AfterLoad(); }
    void Init(NFTObject& nftObject) override { InitChecked(nftObject); }
    std::shared_ptr<NftActionAsset> Clone() const override { return CloneOf(*this); }

protected:
    void AfterLoad() override { _type = NftActionType::Scale; }
};

/// The catalogue of behaviours that NFT objects may run, found by name.
class NftActionsList {
public:
    static void Describe(Engine::Schema<NftActionsList>& type);

    /// The first entry of that name, or null.
    std::shared_ptr<NftActionAsset> GetAction(const std::string& actionName) const;
    /// The entries of a type, in catalogue order.
    std::vector<std::shared_ptr<NftActionAsset>> GetActionsOfType(NftActionType type) const;

    const std::vector<std::shared_ptr<NftActionAsset>>& Actions() const { return _nftActions; }
    std::vector<std::shared_ptr<NftActionAsset>>& Actions() { return _nftActions; }

private:
    std::shared_ptr<NftActionAsset> _lookAtAction;
    std::vector<std::shared_ptr<NftActionAsset>> _nftActions;
};

/// Names of behaviours meant to run together.
struct NftActionGroup {
    static void Describe(Engine::Schema<NftActionGroup>& type) {
        type.Field("_actionNames", &NftActionGroup::_actionNames);
    }
    std::vector<std::string> _actionNames;
};

}  // namespace NFT

template <>
struct Engine::EnumNames<NFT::NftActionType> {
    static const std::vector<std::pair<std::string_view, int>>& Names() {
        static const std::vector<std::pair<std::string_view, int>> names{
            {"LocalPosition", 0}, {"Move", 1}, {"Rotation", 2}, {"Scale", 3}};
        return names;
    }
};

template <>
struct Engine::EnumNames<NFT::AnimationType> {
    static const std::vector<std::pair<std::string_view, int>>& Names() {
        static const std::vector<std::pair<std::string_view, int>> names{
            {"Normal", 0}, {"Punch", 1}, {"Shake", 2}};
        return names;
    }
};
