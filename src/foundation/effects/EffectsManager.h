#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"
#include "engine/scene/Pool.h"
#include "engine/tasks/Task.h"
#include "foundation/addressables/AssetReference.h"
#include "foundation/idsystem/IdGroup.h"

namespace Effects {

class EffectObject;
class ScoreEffectObject;

using EffectPool = Engine::ObjectPool<Engine::Ref<EffectObject>>;
using ScorePool = Engine::ObjectPool<Engine::Ref<ScoreEffectObject>>;

/// The pool of one effect, under the effect's numeric full id.
class PoolObject {
public:
    PoolObject(int id, std::shared_ptr<EffectPool> effect) : _id(id), _effect(std::move(effect)) {}
    int Id() const { return _id; }
    const std::shared_ptr<EffectPool>& Effect() const { return _effect; }

private:
    int _id;
    std::shared_ptr<EffectPool> _effect;
};

/// Builds one pool per effect of its registry when it starts, plus a pool of score popups;
/// from then on anyone spawns effects by full id, fire-and-forget. The pools are shared by the
/// whole process and belong to the manager that started last; they are dropped with it.
class EffectsManager : public Engine::Component {
public:
    /// Makes the prototype a pool clones from, under `parent`; null when it cannot be had.
    using TemplateLoader = std::function<Engine::Task<Engine::Ref<Engine::Object>>(
        const Addressable::AssetReference& reference, Engine::Object& parent)>;
    /// Copies a prototype under a parent (null: the scene root).
    using Cloner = std::function<Engine::Object*(const Engine::Object& prototype, Engine::Object* parent)>;

    static constexpr int ScoreStartCapacity = 5;
    static constexpr int ScoreMaxCapacity = 10;

    static void Describe(Engine::Schema<EffectsManager>& type);

    /// Shows the effect with this numeric full id at a position, following `parent` when given.
    static void SpawnEffect(int effectFullId, glm::vec3 position, Engine::Ref<Engine::Object> parent = {});
    /// As above, letting the value pick the effect's sound.
    static void SpawnEffect(int effectFullId, glm::vec3 position, int value,
                            Engine::Ref<Engine::Object> parent);
    /// Shows a score popup; the rank picks its look.
    static void SpawnScoreEffect(int score, glm::vec3 position, Engine::Ref<Engine::Object> parent,
                                 bool critical, int rank);

    /// Replace how prototypes are made and copied; an empty function restores the default
    /// (load through the asset loader under this manager, copy with its references).
    static void SetTemplateLoader(TemplateLoader loader);
    static void SetCloner(Cloner cloner);

    /// The pools in use (null before any manager has started and after its manager is gone).
    static const std::vector<PoolObject>* Pools() { return _pools.get(); }
    /// True once this manager's set-up has built every pool.
    bool Ready() const { return _ready; }

    void SetEffectGroup(std::shared_ptr<ID::IdGroup> group) { _effectGroup = std::move(group); }
    void SetScoreEffect(Addressable::AssetReference reference) { _scoreEffect = std::move(reference); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    template <class T>
    Engine::Task<std::shared_ptr<Engine::ObjectPool<Engine::Ref<T>>>> BuildPool(
        Addressable::AssetReference reference, int startCapacity, int maxCapacity);
    Engine::Task<void> SetUp();
    static void Spawn(int effectFullId, glm::vec3 position, std::optional<int> value,
                      const Engine::Ref<Engine::Object>& parent);

    std::shared_ptr<ID::IdGroup> _effectGroup;
    Addressable::AssetReference _scoreEffect;  ///< The score-popup template; may be unset.
    bool _ready = false;

    static inline std::shared_ptr<std::vector<PoolObject>> _pools;
    static inline std::shared_ptr<ScorePool> _scorePool;
    static inline Engine::Handle _poolsOwner;
    static inline Engine::Handle _scoreOwner;
};

}  // namespace Effects
