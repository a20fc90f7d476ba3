#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/host/Log.h"
#include "engine/scene/Object.h"

namespace Engine {

/// A loaded scene: its name, build index and root objects.
class Scene {
public:
    const std::string& Name() const { return _name; }
    int BuildIndex() const { return _buildIndex; }
    size_t RootCount() const { return _roots.size(); }
    Object& Root(size_t index) const { return *_roots[index]; }
    Object* Find(std::string_view path) const;

private:
    friend class World;
    friend class Object;
    std::string _name;
    int _buildIndex = -1;
    bool _persistent = false;
    std::vector<std::unique_ptr<Object>> _roots;
};

/// Hooks that subsystems (physics, animation, audio, drawing) join, in frame order.
struct FramePhases {
    std::vector<std::function<void()>> input;          ///< Before pending starts.
    std::vector<std::function<void(float)>> physics;   ///< Each physics step, after FixedUpdate.
    std::vector<std::function<void(float)>> animate;   ///< After waiting tasks.
    std::vector<std::function<void()>> endOfFrame;     ///< After destruction and scene change.
    std::vector<std::function<void()>> sceneUnloaded;  ///< When a scene's objects are gone.
};

/// Fills a new scene from content; set by the content system.
using SceneLoader = std::function<void(Scene& scene, const std::string& name)>;

/// The process-wide scene graph and frame loop.
class World {
public:
    static World& Get();
    /// Destroys every object and forgets scenes, hooks and tasks (tests, shutdown).
    static void Shutdown();

    // Objects.
    /// A new active object at the root of the active scene, or under a parent; it wakes at once
    /// unless a batch is open.
    Object& CreateObject(std::string name, Object* parent = nullptr);
    /// Destroys at the end of the frame, children included.
    void Destroy(Object& object);
    void Destroy(Component& component);
    /// Destroys now (inside content loading only).
    void DestroyImmediate(Object& object);
    void DontDestroyOnLoad(Object& object);

    /// While a batch is open, new objects wait to wake until the outermost batch closes, so
    /// that every field and reference of them is filled first.
    void BeginBatch() { ++_batchDepth; }
    void EndBatch();

    // Scenes.
    void SetBuildScenes(std::vector<std::string> names) { _buildScenes = std::move(names); }
    const std::vector<std::string>& BuildScenes() const { return _buildScenes; }
    void SetSceneLoader(SceneLoader loader) { _sceneLoader = std::move(loader); }
    /// Queues a scene change for the end of this frame. Additive loads keep the others.
    void LoadScene(const std::string& name, bool additive = false);
    void LoadScene(int buildIndex, bool additive = false);
    /// Loads at once (start-up and tests).
    void LoadSceneNow(const std::string& name, bool additive = false);
    void UnloadScene(const std::string& name);
    bool IsSceneLoaded(const std::string& name) const;
    Scene* ActiveScene() const;
    /// Makes a loaded scene the active one (where new objects go); false when none has that name.
    bool SetActiveScene(const std::string& name);
    /// Where new root objects go: the scene being loaded, else the active one.
    Scene& TargetScene();
    Scene* FindScene(const std::string& name) const;
    Scene& PersistentScene();
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return _scenes; }
    /// Raised once, before the first scene's objects wake. A hook may queue another scene with
    /// LoadScene, which then loads in place of the first one.
    std::vector<std::function<void()>>& BeforeFirstSceneLoad() { return _beforeFirstScene; }
    /// The scene that the program opened first (known from the start hooks on).
    const std::string& FirstSceneName() const { return _firstScene; }

    // Frame.
    FramePhases& Phases() { return _phases; }
    /// One logic frame: input, pending starts, physics steps, Update, tasks, animation,
    /// LateUpdate, destruction, scene change.
    void Frame();
    uint64_t FrameNumber() const { return _frame; }
    size_t LiveObjectCount() const { return _liveObjects; }
    /// Objects made since start-up (benchmarks check that pooled play makes none).
    uint64_t CreatedObjectCount() const { return _createdObjects; }
    /// The Update, FixedUpdate and LateUpdate calls one frame makes (one physics step each):
    /// a component costs only the hooks it overrides (overlay, benchmarks).
    size_t PerFrameCallCount() const;

    /// Calls a hook of a component, sending an escaping exception to the log.
    template <class F>
    static void Guarded(const Entity* context, F&& call);

    /// Every live object of every scene, roots first then depth-first.
    void ForEachObject(const std::function<void(Object&)>& visit) const;

private:
    friend class Object;
    friend class Component;

    /// Runs a phase's hooks by index on copies: a hook may add hooks (a subsystem made on first
    /// use), which grows the list under the loop; the new ones run in this pass too.
    template <class... Args>
    static void RunHooks(const std::vector<std::function<void(Args...)>>& hooks, Args... args) {
        for (size_t i = 0; i < hooks.size(); ++i) {
            auto hook = hooks[i];
            Guarded(nullptr, [&] { hook(args...); });
        }
    }

    void Wake(Object& object);
    void SetHierarchyActive(Object& object, bool active);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void AddToLists(Component& component);
    void RemoveFromLists(Component& component);
    void RemoveFromList(Component& component, int list);
    void RunList(int list);
    void RunPendingStarts();
    void FlushDestroyed();
    void DestroyNow(Object& object);
    void DestroyComponentNow(Component& component);
    void ApplySceneChange();
    void UnloadSceneObjects(Scene& scene);
    Scene& NewScene(const std::string& name);
    Scene* _loadingScene = nullptr;
    double _physicsTime = 0;

    std::vector<std::unique_ptr<Scene>> _scenes;
    std::unique_ptr<Scene> _persistent;
    std::vector<std::string> _buildScenes;
    SceneLoader _sceneLoader;
    std::vector<std::function<void()>> _beforeFirstScene;
    bool _firstSceneLoaded = false;
    std::string _firstScene;
    struct PendingLoad {
        std::string name;
        bool additive;
    };
    std::vector<PendingLoad> _pendingLoads;
    std::vector<std::string> _pendingUnloads;

    /// A component on a per-frame list with the number it was given on joining, which it also
    /// keeps in its `_listIndex`. Numbers rise along a list, so one that leaves is found by a
    /// search of the list alone, and closing the gaps moves entries without writing to (and so
    /// without fetching) the components of a crowd.
    struct ListEntry {
        Component* component;
        int32_t key;
    };
    void RenumberList(int list);
    std::vector<ListEntry> _lists[3];  ///< Update, FixedUpdate, LateUpdate.
    int32_t _nextKey[3] = {0, 0, 0};
    bool _listDirty[3] = {false, false, false};
    std::vector<Handle> _pendingStarts;
    std::vector<Handle> _destroyQueue;
    std::vector<Object*> _batchRoots;
    int _batchDepth = 0;
    FramePhases _phases;
    uint64_t _frame = 0;
    size_t _liveObjects = 0;
    uint64_t _createdObjects = 0;
};

template <class F>
void World::Guarded(const Entity* context, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Exception(e.what(), context);
    } catch (...) {
        Log::Exception("unknown exception", context);
    }
}

/// Shorthand for World::Get().Destroy.
inline void Destroy(Object& object) { World::Get().Destroy(object); }
inline void Destroy(Component& component) { World::Get().Destroy(component); }

}  // namespace Engine
