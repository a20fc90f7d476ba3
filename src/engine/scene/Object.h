#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

class Scene;

/// A scene object: a transform in a hierarchy, a layer, and its components.
class Object final : public Entity {
public:
    /// The leading bytes, which hold all that a move, a position read and the physics
    /// write-back touch (see the fields below).
    static constexpr size_t HotBytes = 48;

    explicit Object(std::string name = "Object");
    ~Object() override;

    std::string DisplayName() const override { return _name; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    int Layer() const { return _layer; }
    void SetLayer(int layer) {
        if (layer == _layer) return;
        _layer = layer;
        Report();
    }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    bool IsDestroyed() const { return _destroyed; }
    Scene* GetScene() const;

    // Transform. Rotation angles are degrees; 2D code turns about z.
    glm::vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(glm::vec3 position) {
        if (position == _localPosition) return;
        _localPosition = position;
        MarkMoved();
    }
    glm::quat LocalRotation() const { return _localRotation; }
    void SetLocalRotation(glm::quat rotation);
    glm::vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(glm::vec3 scale);
    glm::vec3 Position() const { return _parent ? PlacedPosition() : _localPosition; }
    void SetPosition(glm::vec3 position);
    glm::quat Rotation() const { return _parent ? PlacedRotation() : _localRotation; }
    void SetRotation(glm::quat rotation);
    float RotationZ() const;
    void SetRotationZ(float degrees);
    glm::mat4 LocalToWorld() const;
    /// Changes whenever the world transform may have changed (its own, an ancestor's or the
    /// parent itself), so that a cache of something placed by it knows when to look again.
    uint32_t TransformVersion() const {
        UpdateWorld();
        return _transformVersion;
    }
    /// A watched object tells the change hook once when its world transform or its layer
    /// changes, and again only after `ClearReported`, so that a cache outside the scene graph
    /// (the physics world's standing colliders) looks only at what changed. Watches are counted.
    void Watch() {
        ++_watchers;
        Unsettle();
    }
    void Unwatch() {
        if (_watchers > 0) --_watchers;
    }
    void ClearReported() {
        _reported = false;
        Unsettle();
    }
    /// The hook answers whether it took the report; one that did not is asked again next time.
    static void SetChangeHook(bool (*hook)(Object&));

    glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }

    // Hierarchy.
    Object* Parent() const { return _parent; }
    void SetParent(Object* parent, bool worldPositionStays = true);
    size_t ChildCount() const { return _children.size(); }
    Object& Child(size_t index) const { return *_children[index]; }
    /// A descendant by a path of names separated by '/'; "" and "." are this object.
    Object* Find(std::string_view path) const;
    bool IsDescendantOf(const Object& ancestor) const;

    // Components.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    /// Adds a component made elsewhere (content loading); wakes it if this object is live.
    Component& Attach(std::unique_ptr<Component> component);
    template <class T>
    T* GetComponent() const {
        for (auto& c : _components)
            if (!c->_destroyed)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->_destroyed) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : _children)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (auto& child : _children) child->GetComponentsInChildren(out, includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Object* o = this; o; o = o->_parent)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    size_t ComponentCount() const { return _components.size(); }
    Component& ComponentAt(size_t index) const { return *_components[index]; }

private:
    friend class World;
    friend class Component;

    void UpdateHierarchyActive();
    /// The world transform is out of date, and that of every descendant with it.
    void MarkMoved();
    void UpdateWorld() const;
    /// The world position and rotation of a child, placed by its parent.
    glm::vec3 PlacedPosition() const;
    glm::quat PlacedRotation() const;
    void Report() {
        if (AwaitsReport() && changeHook && changeHook(*this)) _reported = true;
    }
    bool AwaitsReport() const { return _watchers > 0 && !_reported; }
    /// This object may now need a visit when its parent moves.
    void Unsettle() const {
        if (_parent) _parent->_childrenSettled = false;
    }

    static inline bool (*changeHook)(Object&) = nullptr;

    // What a move, a position read and the physics write-back touch comes first, in the
    // object's first bytes: a crowd's objects lie all over the heap, and each of them is
    // visited every step.
    Object* _parent = nullptr;
    glm::vec3 _localPosition{0};
    uint32_t _transformVersion = 0;
    uint16_t _watchers = 0;
    // The world transform below is kept until this object or an ancestor moves. A stale object
    // has only stale descendants, so marking one stops where it finds one already stale.
    mutable bool _worldStale = true;
    /// Every child is stale and has nothing to report, so a move need not visit them: a crowd's
    /// children (marks that stay hidden) are then left alone. A child that is read, watched or
    /// cleared to report again unsettles its parent.
    bool _childrenSettled = false;
    bool _reported = false;
    bool _activeInHierarchy = false;  ///< Set once the object is placed in a live scene.
    bool _destroyed = false;
    glm::quat _localRotation{1, 0, 0, 0};
    bool _activeSelf = true;
    bool _live = false;  ///< Part of a scene whose objects have woken.
    glm::vec3 _localScale{1};
    int _layer = 0;
    Scene* _scene = nullptr;  ///< Set on root objects; children ask their root.
    mutable glm::mat4 _world{1};
    mutable glm::quat _worldRotation{1, 0, 0, 0};
    std::string _name;
    std::string _tag;
    std::vector<std::unique_ptr<Object>> _children;
    std::vector<std::unique_ptr<Component>> _components;
};

template <class T>
T* Component::GetComponent() const {
    return _object->GetComponent<T>();
}

}  // namespace Engine
