/*
 * Runs the logic frame and keeps the scenes, objects and components that live in it. Activation
 * goes down the tree from SetHierarchyActive to Wake and EnableComponent, which puts a component
 * on up to three per-frame lists and queues its Start. Frame runs those starts and lists in a
 * fixed order and leaves queued destruction and scene changes to its end. Hooks may add, disable
 * or destroy things while a pass runs, so the passes go by index, the start and destroy queues
 * hold handles, and list entries are emptied first and erased after. The front of _scenes is the
 * active scene.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <limits>

#include "engine/scene/Prefetch.h"
#include "engine/scene/Time.h"
#include "engine/tasks/Task.h"

namespace Engine {

namespace {

/// Runs a phase's hooks in order. A hook may make a subsystem join the same phase (its list
/// grows meanwhile), so each is copied before it runs; one that joined runs this frame too.
template <class... Args>
void RunHooks(const std::vector<std::function<void(Args...)>>& hooks, Args... args) {
    for (size_t i = 0; i < hooks.size(); ++i) {
        auto hook = hooks[i];
        World::Guarded(nullptr, [&] { hook(args...); });
    }
}

}  // namespace

namespace {
// Holds the one world. It is empty until Get fills it and again after Shutdown, so the next Get
// starts a fresh world.
std::unique_ptr<World>& Instance() {
    static std::unique_ptr<World> world;
    return world;
}
}  // namespace

void Time::Advance() {
    // The scale is read here once a frame, so a change made during a frame shows in DeltaTime from
    // the next one. At scale 0 the scaled clock stands still while the unscaled clock and the
    // frame count go on.
    _deltaTime = FixedDeltaTime * _timeScale;
    _time += _deltaTime;
    _unscaledTime += FixedDeltaTime;
    ++_frameCount;
}

void Time::Reset() {
    _timeScale = 1;
    _deltaTime = FixedDeltaTime;
    _time = _unscaledTime = 0;
    _frameCount = 0;
    _targetFrameRate = 60;
}

// Splits off the first name and leaves the rest to that root: "A/B/C" looks for a root "A" and
// asks it for "B/C". Without a slash the whole path is the root's name and the rest is empty. The
// first root that matches and is not marked destroyed gives the answer, even a null one.
Object* Scene::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (auto& root : _roots)
        if (root->Name() == head && !root->IsDestroyed()) return root->Find(rest);
    return nullptr;
}

World& World::Get() {
    auto& world = Instance();
    if (!world) world.reset(new World());  // NOLINT(modernize-make-unique): the constructor is private.
    return *world;
}

void World::Shutdown() {
    auto& world = Instance();
    if (!world) return;
    // Tasks go first, so whatever their frames destroy on the way out still finds the objects in
    // place. Objects go before the world is reset, because their OnDisable and OnDestroy hooks may
    // call Get and must reach this world, not make a new one.
    Tasks::Clear();
    for (auto& scene : world->_scenes) world->UnloadSceneObjects(*scene);
    if (world->_persistent) world->UnloadSceneObjects(*world->_persistent);
    world.reset();
    Time::Reset();
}

Scene& World::NewScene(const std::string& name) {
    auto scene = std::make_unique<Scene>();
    scene->_name = name;
    // A name that is not among the build scenes keeps index -1; of duplicates the last one counts.
    for (size_t i = 0; i < _buildScenes.size(); ++i)
        if (_buildScenes[i] == name) scene->_buildIndex = static_cast<int>(i);
    _scenes.push_back(std::move(scene));
    return *_scenes.back();
}

Scene* World::ActiveScene() const { return _scenes.empty() ? nullptr : _scenes.front().get(); }

bool World::SetActiveScene(const std::string& name) {
    auto it =
        std::find_if(_scenes.begin(), _scenes.end(), [&](const auto& scene) { return scene->_name == name; });
    if (it == _scenes.end()) return false;
    // Brings the scene to the front and moves those before it back by one, keeping their order: A,
    // B, C with C chosen becomes C, A, B.
    std::rotate(_scenes.begin(), it, it + 1);
    return true;
}

Scene& World::TargetScene() {
    if (_loadingScene) return *_loadingScene;
    if (_scenes.empty()) NewScene("Untitled");
    return *_scenes.front();
}

Scene& World::PersistentScene() {
    // Kept apart from _scenes, so a load that clears that list leaves these objects alone. It also
    // means that FindScene does not find it by name.
    if (!_persistent) {
        _persistent = std::make_unique<Scene>();
        _persistent->_name = "DontDestroyOnLoad";
        _persistent->_persistent = true;
    }
    return *_persistent;
}

Scene* World::FindScene(const std::string& name) const {
    for (auto& scene : _scenes)
        if (scene->_name == name) return scene.get();
    return nullptr;
}

bool World::IsSceneLoaded(const std::string& name) const { return FindScene(name) != nullptr; }

// Children are walked by index, so a child that the visitor appends is visited too. The roots are
// walked with iterators, so the visitor must not add or remove root objects. Objects marked
// destroyed but not yet flushed are included.
void World::ForEachObject(const std::function<void(Object&)>& visit) const {
    std::function<void(Object&)> walk = [&](Object& o) {
        visit(o);
        for (size_t i = 0; i < o.ChildCount(); ++i) walk(o.Child(i));
    };
    for (auto& scene : _scenes)
        for (auto& root : scene->_roots) walk(*root);
    if (_persistent)
        for (auto& root : _persistent->_roots) walk(*root);
}

Object& World::CreateObject(std::string name, Object* parent) {
    auto object = std::make_unique<Object>(std::move(name));
    Object& ref = *object;
    ++_liveObjects;
    ++_createdObjects;
    if (parent) {
        ref._parent = parent;
        parent->_children.push_back(std::move(object));
    } else {
        Scene& scene = TargetScene();
        ref._scene = &scene;
        scene._roots.push_back(std::move(object));
    }
    // Inside a batch the object stays not live, which keeps SetHierarchyActive from waking it
    // through its parent before EndBatch.
    if (_batchDepth > 0) {
        _batchRoots.push_back(&ref);
    } else {
        ref._live = true;
        ref.UpdateHierarchyActive();
    }
    return ref;
}

void World::EndBatch() {
    if (--_batchDepth > 0) return;
    // Waking runs hooks that may destroy other objects of the batch, so handles are kept and
    // resolved again before each use. The list is emptied before anything wakes, which lets a hook
    // open a batch of its own.
    std::vector<Handle> roots;
    roots.reserve(_batchRoots.size());
    for (Object* o : _batchRoots) roots.push_back(o->GetHandle());
    _batchRoots.clear();
    // Mark every object of the batch live first, then wake the outermost ones in order.
    for (Handle h : roots)
        if (auto* o = static_cast<Object*>(Entity::Resolve(h))) o->_live = true;
    // An object under a live but inactive parent is passed over; it wakes when SetHierarchyActive
    // later comes down through that parent.
    for (Handle h : roots)
        if (auto* o = static_cast<Object*>(Entity::Resolve(h)))
            if (!o->_parent || o->_parent->_activeInHierarchy || !o->_parent->_live)
                o->UpdateHierarchyActive();
}

// Gives each component its one Awake and then OnEnable if it is still enabled, so one that
// switches itself off in Awake gets no OnEnable. A hook may deactivate the object, so the flag is
// read again after each and the rest are left for the next activation. Going by index also reaches
// components added by a hook.
void World::Wake(Object& object) {
    for (size_t i = 0; i < object._components.size(); ++i) {
        Component& c = *object._components[i];
        if (c._destroyed) continue;
        if (!c._awoken) {
            c._awoken = true;
            Guarded(&c, [&] { c.Awake(); });
            if (!object._activeInHierarchy) return;
        }
        if (c._enabled && !c._enabledCalled) EnableComponent(c);
        if (!object._activeInHierarchy) return;
    }
}

void World::SetHierarchyActive(Object& object, bool active) {
    // Set before any hook runs, since Wake reads it to learn whether a hook has turned the object
    // off again.
    object._activeInHierarchy = active;
    Handle self = object.GetHandle();
    if (active) {
        Wake(object);
    } else {
        for (size_t i = 0; i < object._components.size(); ++i) {
            Component& c = *object._components[i];
            if (c._enabledCalled) DisableComponent(c);
        }
    }
    // A hook may have destroyed the object, and its children with it.
    if (!Entity::Resolve(self)) return;
    for (size_t i = 0; i < object._children.size(); ++i) {
        Object& child = *object._children[i];
        bool childActive = active && child._live && child._activeSelf && !child._destroyed;
        // Only a child whose state changes is entered. One that is switched off itself stays
        // inactive when its parent wakes, and its whole subtree is left alone.
        if (childActive != child._activeInHierarchy) SetHierarchyActive(child, childActive);
    }
}

// OnEnable runs at once, but Start waits for RunPendingStarts, and RunList passes over the
// component until then. The queued flag keeps a component that is enabled, disabled and enabled
// again before that from being queued twice.
void World::EnableComponent(Component& c) {
    c._enabledCalled = true;
    AddToLists(c);
    Guarded(&c, [&] { c.OnEnable(); });
    if (!c._started && !c._startQueued) {
        c._startQueued = true;
        _pendingStarts.push_back(c.GetHandle());
    }
}

void World::DisableComponent(Component& c) {
    // Cleared before OnDisable, so a hook that deactivates the object again does not bring a
    // second OnDisable.
    c._enabledCalled = false;
    RemoveFromLists(c);
    Guarded(&c, [&] { c.OnDisable(); });
}

// Joins the list of each hook the component has, unless it is on it already or, for Update, is
// marked idle. Keys are handed out in rising order and entries are appended, which keeps each list
// sorted for the search in RemoveFromList.
void World::AddToLists(Component& c) {
    static constexpr uint8_t bits[3] = {Component::UpdateHook, Component::FixedHook, Component::LateHook};
    for (int list = 0; list < 3; ++list) {
        if (!(c._hooks & bits[list]) || c._listIndex[list] >= 0) continue;
        if (list == 0 && c._updateIdle) continue;
        // A component that leaves and rejoins takes a new key each time, so the counter can run
        // out while the list is short.
        if (_nextKey[list] == std::numeric_limits<int32_t>::max()) RenumberList(list);
        int32_t key = _nextKey[list]++;
        c._listIndex[list] = key;
        _lists[list].push_back({&c, key});
    }
}

void World::RenumberList(int list) {
    // Entries keep their places (a pass may be running over the list), gaps included.
    auto& items = _lists[list];
    // Emptied entries get a number too, so the keys still rise without a break: keys 5, 9 and 12
    // become 0, 1 and 2, and the next is 3.
    for (size_t i = 0; i < items.size(); ++i) {
        items[i].key = static_cast<int32_t>(i);
        if (items[i].component) items[i].component->_listIndex[list] = items[i].key;
    }
    _nextKey[list] = static_cast<int32_t>(items.size());
}

void World::RemoveFromLists(Component& c) {
    for (int list = 0; list < 3; ++list) RemoveFromList(c, list);
}

// Finds the entry by its key and empties it in place, because RunList may be going over the same
// list. The dirty flag has RunList close the gap after its pass. An index of -1 means not on the
// list, so a second call does nothing.
void World::RemoveFromList(Component& c, int list) {
    int32_t key = c._listIndex[list];
    if (key < 0) return;
    auto& items = _lists[list];
    auto it = std::lower_bound(items.begin(), items.end(), key,
                               [](const ListEntry& entry, int32_t wanted) { return entry.key < wanted; });
    if (it != items.end() && it->key == key) it->component = nullptr;
    c._listIndex[list] = -1;
    _listDirty[list] = true;
}

namespace {
/// How many components ahead RunList asks for memory.
constexpr size_t PrefetchAhead = 8;
}  // namespace

void World::RunList(int list) {
    static constexpr uint8_t bits[3] = {Component::UpdateHook, Component::FixedHook, Component::LateHook};
    auto& items = _lists[list];
    size_t count = items.size();  // components added during the pass wait for the next frame
    for (size_t i = 0; i < count; ++i) {
        // A crowd's components and objects lie all over the heap: asking for a component a few
        // calls ahead, and once it is there for its object, the fields that it named hot and the
        // companion that it drives, hides most of the wait for their memory behind the calls in
        // between.
        if (i + PrefetchAhead < count)
            if (const Component* ahead = items[i + PrefetchAhead].component)
                Prefetch::Range(ahead, sizeof(Component));
        // Reading the component's fields here is cheap because its memory was asked for four calls
        // earlier: entry 12 is requested at i = 4 and read at i = 8.
        if (i + PrefetchAhead / 2 < count)
            if (const Component* near = items[i + PrefetchAhead / 2].component) {
                if (near->_hotBytes)
                    Prefetch::Range(reinterpret_cast<const char*>(near) + near->_hotOffset, near->_hotBytes);
                if (near->_object) Prefetch::Range(near->_object, Object::HotBytes);
                if (list == 1 && near->_companion) {
                    Prefetch::Slot(near->_companionHandle);
                    Prefetch::Range(near->_companion, Component::CompanionBytes);
                }
            }
        // Read afresh on each turn, as an earlier call in this pass may have emptied the entry.
        Component* c = items[i].component;
        if (!c || !c->_started || c->_destroyed) continue;
        Guarded(c, [&] {
            switch (list) {
                case 0:
                    c->Update();
                    break;
                case 1:
                    c->FixedUpdate();
                    break;
                default:
                    c->LateUpdate();
                    break;
            }
        });
        // If the component no longer has this list's hook bit after the call, it leaves the list.
        // The entry is compared first: when the call took the component off the list the slot is
        // empty, and the component may be gone and must not be read.
        if (items[i].component == c && !(c->_hooks & bits[list])) {
            items[i].component = nullptr;
            c->_listIndex[list] = -1;
            _listDirty[list] = true;
        }
    }
    if (!_listDirty[list]) return;
    // Erasing keeps the order, so the keys still rise and the components' own keys stay valid.
    std::erase_if(items, [](const ListEntry& entry) { return !entry.component; });
    _listDirty[list] = false;
}

size_t World::PerFrameCallCount() const {
    size_t count = 0;
    for (auto& list : _lists)
        count +=
            std::count_if(list.begin(), list.end(), [](const ListEntry& entry) { return entry.component; });
    return count;
}

void World::RunPendingStarts() {
    // A Start that enables further components lengthens this list, and those start in the same
    // pass.
    for (size_t i = 0; i < _pendingStarts.size(); ++i) {
        auto* c = static_cast<Component*>(Entity::Resolve(_pendingStarts[i]));
        if (!c) continue;
        // Cleared before the checks, so a component that was disabled meanwhile can be queued
        // again when it is next enabled.
        c->_startQueued = false;
        if (c->_started || !c->IsActiveAndEnabled()) continue;
        // Set before the call, so a Start that throws is not repeated and one that toggles its
        // component does not queue it again.
        c->_started = true;
        Guarded(c, [&] { c->Start(); });
    }
    _pendingStarts.clear();
}

void World::Destroy(Object& object) {
    if (object._destroyed) return;
    object._destroyed = true;
    _destroyQueue.push_back(object.GetHandle());
}

void World::Destroy(Component& component) {
    if (component._destroyed) return;
    component._destroyed = true;
    _destroyQueue.push_back(component.GetHandle());
}

void World::DestroyImmediate(Object& object) {
    object._destroyed = true;
    DestroyNow(object);
}

void World::DontDestroyOnLoad(Object& object) {
    Object* root = &object;
    while (root->_parent) root = root->_parent;
    Scene& persistent = PersistentScene();
    if (root->_scene == &persistent) return;
    auto& roots = root->_scene->_roots;
    for (auto it = roots.begin(); it != roots.end(); ++it)
        if (it->get() == root) {
            // Ownership is taken out first, since erasing the entry would otherwise destroy the
            // object.
            auto owned = std::move(*it);
            roots.erase(it);
            root->_scene = &persistent;
            persistent._roots.push_back(std::move(owned));
            return;
        }
}

void World::FlushDestroyed() {
    // OnDestroy may destroy more, which goes into a new queue for the next turn. A handle whose
    // entity has already gone, such as a component whose object came earlier, resolves to null and
    // is passed over.
    while (!_destroyQueue.empty()) {
        auto queue = std::move(_destroyQueue);
        _destroyQueue.clear();
        for (Handle h : queue) {
            Entity* e = Entity::Resolve(h);
            if (auto* o = dynamic_cast<Object*>(e))
                DestroyNow(*o);
            else if (auto* c = dynamic_cast<Component*>(e))
                DestroyComponentNow(*c);
        }
    }
}

void World::DestroyComponentNow(Component& c) {
    c._destroyed = true;
    if (c._enabledCalled) DisableComponent(c);
    // The lists hold plain pointers, so the component must be off them before it is freed.
    RemoveFromLists(c);
    if (c._awoken) Guarded(&c, [&] { c.OnDestroy(); });
    auto& list = c._object->_components;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == &c) {
            list.erase(it);
            return;
        }
}

void World::DestroyNow(Object& object) {
    Handle h = object.GetHandle();
    // Disable first (parents before children), then destroy, children included.
    object._destroyed = true;
    if (object._activeInHierarchy) SetHierarchyActive(object, false);
    if (!Entity::Resolve(h)) return;
    // Tells the whole subtree, parents first, before any of it is freed, so an OnDestroy hook can
    // still reach its relatives. A component that never woke gets no OnDestroy.
    auto notify = [&](auto& self, Object& o) -> void {
        o._destroyed = true;
        for (size_t i = 0; i < o._components.size(); ++i) {
            Component& c = *o._components[i];
            c._destroyed = true;
            RemoveFromLists(c);
            if (c._awoken) Guarded(&c, [&] { c.OnDestroy(); });
        }
        for (size_t i = 0; i < o._children.size(); ++i) self(self, *o._children[i]);
    };
    notify(notify, object);
    auto count = [](auto& self, const Object& o) -> size_t {
        size_t n = 1;
        for (auto& child : o._children) n += self(self, *child);
        return n;
    };
    if (!Entity::Resolve(h)) return;
    // Counted while the tree still exists: an object with two children, one of which has a child,
    // takes off 4.
    _liveObjects -= count(count, object);
    auto& owner = object._parent ? object._parent->_children : object._scene->_roots;
    for (auto it = owner.begin(); it != owner.end(); ++it)
        if (it->get() == &object) {
            // Taken out of its owner's list before it is freed, so destructors find that list
            // already in order.
            auto doomed = std::move(*it);
            owner.erase(it);
            doomed.reset();
            return;
        }
}

// Takes the last root until none is left, so roots that a hook adds to this scene on the way go
// too.
void World::UnloadSceneObjects(Scene& scene) {
    while (!scene._roots.empty()) DestroyNow(*scene._roots.back());
}

void World::LoadScene(const std::string& name, bool additive) { _pendingLoads.push_back({name, additive}); }

void World::LoadScene(int buildIndex, bool additive) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(_buildScenes.size())) {
        Log::Error(fmt::format("No scene at build index {}", buildIndex));
        return;
    }
    LoadScene(_buildScenes[buildIndex], additive);
}

void World::UnloadScene(const std::string& name) { _pendingUnloads.push_back(name); }

void World::LoadSceneNow(const std::string& name, bool additive) {
    if (!_firstSceneLoaded) {
        // Set before the hooks, so the load that replaces this one, reached through
        // ApplySceneChange, does not run them again.
        _firstSceneLoaded = true;
        _firstScene = name;
        auto hooks = _beforeFirstScene;
        for (auto& hook : hooks) Guarded(nullptr, hook);
        // A start hook may have asked for another scene in place of this one.
        if (!_pendingLoads.empty()) {
            ApplySceneChange();
            return;
        }
    }
    if (!additive) {
        for (auto& scene : _scenes) UnloadSceneObjects(*scene);
        _scenes.clear();
        RunHooks(_phases.sceneUnloaded);
    }
    Scene& scene = NewScene(name);
    // A hook run during the unloading may have made a scene, so the new one is moved to the front
    // to be active. An additive scene stays at the back.
    if (!additive) std::rotate(_scenes.begin(), _scenes.end() - 1, _scenes.end());
    Scene* previous = _loadingScene;
    _loadingScene = &scene;
    BeginBatch();
    try {
        if (_sceneLoader) _sceneLoader(scene, name);
    } catch (...) {
        // The batch must be closed on failure too, or objects made later would wait for ever to
        // wake.
        EndBatch();
        _loadingScene = previous;
        throw;
    }
    // The loading scene is still set here, so root objects made by Awake hooks join the new scene.
    EndBatch();
    _loadingScene = previous;
}

void World::ApplySceneChange() {
    for (auto& name : std::exchange(_pendingUnloads, {})) {
        for (auto it = _scenes.begin(); it != _scenes.end(); ++it)
            if ((*it)->_name == name) {
                UnloadSceneObjects(**it);
                _scenes.erase(it);
                break;
            }
    }
    while (!_pendingLoads.empty()) {
        auto load = _pendingLoads.front();
        // Removed before loading, because the first load takes any entry still queued as a request
        // for another scene.
        _pendingLoads.erase(_pendingLoads.begin());
        LoadSceneNow(load.name, load.additive);
    }
}

void World::Frame() {
    Time::Advance();
    RunHooks(_phases.input);
    RunPendingStarts();
    // At scale 0.5 a frame adds 1/120 s and every second frame makes a step; at scale 2 each frame
    // makes two. The small tolerance below keeps rounding from delaying a step by a frame.
    _physicsTime += Time::DeltaTime();
    // One step per 1/60 s of scaled time: none at scale 0, several above 1 (at most
    // Time::MaxTimeScale). Catching up after a stall is the frame pacer's business, not this.
    while (_physicsTime >= Time::FixedDeltaTime - 1e-7) {
        _physicsTime -= Time::FixedDeltaTime;
        RunList(1);
        RunHooks(_phases.physics, Time::FixedDeltaTime);
    }
    RunList(0);
    Tasks::ResumeWaiting();
    RunHooks(_phases.animate, Time::DeltaTime());
    RunList(2);
    FlushDestroyed();
    ApplySceneChange();
    // Unloading and waking during the scene change may have queued more destruction, which is done
    // before the end-of-frame hooks.
    FlushDestroyed();
    RunHooks(_phases.endOfFrame);
    ++_frame;
}

}  // namespace Engine
