/*
 * Keeps the transform hierarchy with lazily computed world matrices, and moves objects between
 * parents and scene roots. Setters change local values and mark the subtree stale; reads recompute
 * from the parent down and clear the mark. The stale and settled flags let a move skip subtrees
 * that have nothing new to learn, so code that refreshes or relinks an object must unsettle its
 * parent. Changes to the active state go through World.
 */
#include "engine/scene/Object.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/World.h"

namespace Engine {

Object::Object(std::string name) : _name(std::move(name)) {}

Object::~Object() {
    // Children and components go first so that no Ref sees a half-destroyed parent.
    _children.clear();
    _components.clear();
}

Scene* Object::GetScene() const {
    const Object* root = this;
    while (root->_parent) root = root->_parent;
    return root->_scene;
}

void Object::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    UpdateHierarchyActive();
}

void Object::UpdateHierarchyActive() {
    // The parent's stored flag is read, not recomputed, so a parent has to be updated before its
    // children.
    bool active = _live && _activeSelf && !_destroyed && (!_parent || _parent->_activeInHierarchy);
    if (active != _activeInHierarchy) World::Get().SetHierarchyActive(*this, active);
}

void Object::SetChangeHook(bool (*hook)(Object&)) { changeHook = hook; }

void Object::MarkMoved() {
    // A stale object may not have reported yet (a hook can decline), so it is asked again.
    if (_worldStale) {
        Report();
        return;
    }
    _worldStale = true;
    ++_transformVersion;
    Report();
    if (_childrenSettled) return;
    bool settled = true;
    for (auto& child : _children) {
        child->MarkMoved();
        // A child whose hook declined the report still awaits one, which keeps this parent
        // visiting it on later moves.
        settled = settled && child->_worldStale && !child->AwaitsReport();
    }
    _childrenSettled = settled;
}

void Object::UpdateWorld() const {
    if (!_worldStale) return;
    glm::mat4 local = glm::translate(glm::mat4(1), _localPosition) * glm::mat4_cast(_localRotation) *
                      glm::scale(glm::mat4(1), _localScale);
    if (_parent) {
        // LocalToWorld refreshes the ancestors first, so a fresh object never sits under a stale
        // one; MarkMoved relies on that when it stops early.
        _world = _parent->LocalToWorld() * local;
        _worldRotation = _parent->Rotation() * _localRotation;
    } else {
        _world = local;
        _worldRotation = _localRotation;
    }
    _worldStale = false;
    Unsettle();
}

void Object::SetLocalRotation(glm::quat rotation) {
    if (rotation == _localRotation) return;
    _localRotation = rotation;
    MarkMoved();
}

void Object::SetLocalScale(glm::vec3 scale) {
    if (scale == _localScale) return;
    _localScale = scale;
    MarkMoved();
}

glm::mat4 Object::LocalToWorld() const {
    UpdateWorld();
    return _world;
}

// Needs a parent. Only the parent's matrix is refreshed and this object may stay stale, which
// keeps later moves cheap.
glm::vec3 Object::PlacedPosition() const {
    _parent->UpdateWorld();
    return glm::vec3(_parent->_world * glm::vec4(_localPosition, 1));
}

void Object::SetPosition(glm::vec3 position) {
    if (_parent) position = glm::vec3(glm::inverse(_parent->LocalToWorld()) * glm::vec4(position, 1));
    SetLocalPosition(position);
}

glm::quat Object::PlacedRotation() const {
    UpdateWorld();
    return _worldRotation;
}

void Object::SetRotation(glm::quat rotation) {
    SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

float Object::RotationZ() const {
    glm::vec3 right = Right();
    // The result lies within -180 to 180, so a rotation set as 270 degrees reads back as about
    // -90.
    return glm::degrees(std::atan2(right.y, right.x));
}

void Object::SetRotationZ(float degrees) {
    SetRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
}

void Object::SetParent(Object* parent, bool worldPositionStays) {
    if (parent == _parent && (parent || _scene)) return;
    // Refusing itself and its descendants keeps the hierarchy free of cycles, which would make the
    // walks up the parents endless.
    if (parent && (parent == this || parent->IsDescendantOf(*this))) return;
    glm::vec3 position = Position();
    glm::quat rotation = Rotation();
    glm::vec3 scale = _localScale;  // world scale is kept only for unscaled parents
    std::unique_ptr<Object> self;
    // Has to be read before the links change, because a child finds its scene only through its
    // root.
    Scene* oldScene = GetScene();
    if (_parent) {
        auto& siblings = _parent->_children;
        for (auto it = siblings.begin(); it != siblings.end(); ++it)
            if (it->get() == this) {
                // Ownership is taken out before the erase; erasing a filled pointer would destroy
                // this object.
                self = std::move(*it);
                siblings.erase(it);
                break;
            }
    } else if (_scene) {
        auto& roots = _scene->_roots;
        for (auto it = roots.begin(); it != roots.end(); ++it)
            if (it->get() == this) {
                self = std::move(*it);
                roots.erase(it);
                break;
            }
    }
    if (!self) return;  // not owned by anything: nothing to move
    _parent = parent;
    _scene = nullptr;
    Unsettle();  // the new parent has not seen this child yet
    if (parent) {
        parent->_children.push_back(std::move(self));
    } else {
        Scene& scene = oldScene ? *oldScene : World::Get().TargetScene();
        _scene = &scene;
        scene._roots.push_back(std::move(self));
    }
    MarkMoved();
    if (worldPositionStays) {
        // World position (5, 0, 0) under an unrotated, unscaled parent at (3, 0, 0) becomes local
        // (2, 0, 0).
        SetPosition(position);
        SetRotation(rotation);
        SetLocalScale(scale);
    }
    UpdateHierarchyActive();
}

Object* Object::Find(std::string_view path) const {
    if (path.empty() || path == ".") return const_cast<Object*>(this);
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    // "a/b" gives head "a" and rest "b"; a last name leaves rest empty, which ends the recursion
    // at the match. Only the first living child of that name is followed, even if the rest is not
    // found below it.
    std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (head == "..") return _parent ? _parent->Find(rest) : nullptr;
    for (auto& child : _children)
        if (child->_name == head && !child->_destroyed) return child->Find(rest);
    return nullptr;
}

bool Object::IsDescendantOf(const Object& ancestor) const {
    for (const Object* o = _parent; o; o = o->_parent)
        if (o == &ancestor) return true;
    return false;
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    component->_object = this;
    Component& ref = *component;
    _components.push_back(std::move(component));
    if (_activeInHierarchy) World::Get().Wake(*this);
    return ref;
}

}  // namespace Engine
