/*
 * Loads one hidden prototype per effect, clones pool objects from it and hands them out by id.
 * Start launches SetUp, a coroutine that fills the shared pools one after another, so effects
 * whose turn has not come are reported as missing. A spawn takes an object from its pool,
 * initialises it with an action that leads back to that pool, then attaches it to the parent if
 * one is given. The pools are static, and owner handles decide which manager may drop them.
 */
#include "foundation/effects/EffectsManager.h"

#include "engine/data/Content.h"
#include "engine/scene/World.h"
#include "foundation/addressables/AddressableLoader.h"
#include "foundation/debugtool/Log.h"
#include "foundation/effects/EffectData.h"
#include "foundation/effects/EffectObject.h"
#include "foundation/effects/ScoreEffectObject.h"

namespace Effects {
namespace {

void LogEffects(const std::string& line) {
    DebugTool::Log::DebugMessage(DebugTool::DebugGroup::Effects, line);
}

EffectsManager::TemplateLoader DefaultLoader() {
    return [](const Addressable::AssetReference& reference, Engine::Object& parent) {
        return Addressable::AddressableLoader::LoadSceneObject(reference, Engine::Ref<Engine::Object>(parent),
                                                               true, nullptr);
    };
}
EffectsManager::Cloner DefaultCloner() {
    return [](const Engine::Object& prototype, Engine::Object* parent) {
        return &Engine::Content::Clone(prototype, parent);
    };
}
EffectsManager::TemplateLoader& Loader() {
    static EffectsManager::TemplateLoader loader = DefaultLoader();
    return loader;
}
EffectsManager::Cloner& Copier() {
    static EffectsManager::Cloner cloner = DefaultCloner();
    return cloner;
}

/// The release action handed to a spawned object: back to its pool, or just hidden when the
/// pool has been dropped since.
template <class T>
std::function<void()> ReturnTo(const std::shared_ptr<Engine::ObjectPool<Engine::Ref<T>>>& pool,
                               Engine::Ref<T> item) {
    // A strong pointer here would keep a dropped pool alive for as long as some object still held
    // its action.
    std::weak_ptr<Engine::ObjectPool<Engine::Ref<T>>> weak = pool;
    return [weak, item] {
        if (auto owner = weak.lock())
            owner->Release(item);
        else if (auto* live = item.Get())
            live->GetObject().SetActive(false);
    };
}

void FollowParent(Engine::Component& item, const Engine::Ref<Engine::Object>& parent) {
    if (auto* target = parent.Get()) item.GetObject().SetParent(target, true);
}

}  // namespace

void EffectsManager::Describe(Engine::Schema<EffectsManager>& type) {
    type.Field("_effectGroup", &EffectsManager::_effectGroup)
        .Field("_scoreEffect", &EffectsManager::_scoreEffect);
}

void EffectsManager::SetTemplateLoader(TemplateLoader loader) {
    // The loader is read once per pool while it is being built, so a replacement affects only
    // pools built afterwards.
    Loader() = loader ? std::move(loader) : DefaultLoader();
}
// Unlike the loader, the cloner is looked up at each copy, so a replacement also reaches pools
// that already exist.
void EffectsManager::SetCloner(Cloner cloner) { Copier() = cloner ? std::move(cloner) : DefaultCloner(); }

void EffectsManager::Start() { Run(SetUp()); }

void EffectsManager::OnDestroy() {
    // The pooled objects live in this manager's scene and go with it; a spawn from now on must
    // find no pool rather than objects of a scene that is gone.
    if (_poolsOwner == GetHandle()) {
        _pools.reset();
        _poolsOwner = {};
    }
    if (_scoreOwner == GetHandle()) {
        _scorePool.reset();
        _scoreOwner = {};
    }
}

template <class T>
Engine::Task<std::shared_ptr<Engine::ObjectPool<Engine::Ref<T>>>> EffectsManager::BuildPool(
    Addressable::AssetReference reference, int startCapacity, int maxCapacity) {
    Engine::Ref<Engine::Object> prototype;
    // A null prototype still yields a pool: create then returns null for each object, and the
    // spawn methods deal with the empty reference.
    if (auto& loader = Loader()) prototype = co_await loader(reference, GetObject());
    // The prototype only serves as the original of the copies; it is never shown itself.
    if (auto* live = prototype.Get()) live->SetActive(false);
    // Copies are placed beside the manager, under its parent; if that is gone, the cloner receives
    // null.
    Engine::Ref<Engine::Object> spawnParent(GetObject().Parent());
    auto create = [prototype, spawnParent]() -> T* {
        auto* original = prototype.Get();
        auto& cloner = Copier();
        if (!original || !cloner) return nullptr;
        Engine::Object* copy = nullptr;
        // An exception from the cloner is logged and treated like a null copy, so it does not
        // escape through a spawn.
        try {
            copy = cloner(*original, spawnParent.Get());
        } catch (const std::exception& e) {
            LogEffects(fmt::format("Cannot copy {}: {}", original->Name(), e.what()));
        }
        if (!copy) return nullptr;
        if (auto* item = copy->GetComponent<T>()) return item;
        // A copy without the wanted component would be tracked by no pool, so it is destroyed at
        // once.
        Engine::Destroy(*copy);
        return nullptr;
    };
    co_return std::make_shared<Engine::ObjectPool<Engine::Ref<T>>>(
        Engine::ScenePoolSettings<T>(create, GetObjectRef(), startCapacity, maxCapacity));
}

Engine::Task<void> EffectsManager::SetUp() {
    _pools = std::make_shared<std::vector<PoolObject>>();
    _poolsOwner = GetHandle();
    // The local pointer keeps this list alive across the awaits below: OnDestroy may reset _pools
    // or a newer manager may replace it, and the results still go to the list of this run.
    auto pools = _pools;
    if (_effectGroup) {
        for (auto& category : _effectGroup->_categories) {
            for (auto& object : category._list) {
                auto data = std::dynamic_pointer_cast<EffectData>(object);
                // A null entry or one of another type ends the whole set-up: pools already added
                // stay, the score pool is not built and _ready stays false.
                if (!data) co_return;  // registries hold only effect data
                int id = data->GetFullID();
                auto pool = co_await BuildPool<EffectObject>(data->_effectTemplate, data->_startCapacity,
                                                             data->_maxCapacity);
                pools->emplace_back(id, std::move(pool));
            }
        }
    }
    if (_scoreEffect) {
        _scorePool =
            co_await BuildPool<ScoreEffectObject>(_scoreEffect, ScoreStartCapacity, ScoreMaxCapacity);
        _scoreOwner = GetHandle();
    }
    _ready = true;
}

void EffectsManager::SpawnEffect(int effectFullId, glm::vec3 position, Engine::Ref<Engine::Object> parent) {
    Spawn(effectFullId, position, std::nullopt, parent);
}

void EffectsManager::SpawnEffect(int effectFullId, glm::vec3 position, int value,
                                 Engine::Ref<Engine::Object> parent) {
    Spawn(effectFullId, position, value, parent);
}

void EffectsManager::Spawn(int effectFullId, glm::vec3 position, std::optional<int> value,
                           const Engine::Ref<Engine::Object>& parent) {
    std::shared_ptr<EffectPool> pool;
    if (_pools)
        for (auto& entry : *_pools)
            if (entry.Id() == effectFullId) {
                // The first entry wins if an id occurs twice.
                pool = entry.Effect();
                break;
            }
    Engine::Ref<EffectObject> item = pool ? pool->Take() : Engine::Ref<EffectObject>();
    auto* effect = item.Get();
    if (!effect) {
        // No pool, or one whose template could not be loaded.
        LogEffects(fmt::format("Missing effect: {}", effectFullId));
        return;
    }
    if (value)
        effect->Initialize(position, *value, ReturnTo(pool, item));
    else
        effect->Initialize(position, ReturnTo(pool, item));
    FollowParent(*effect, parent);
}

void EffectsManager::SpawnScoreEffect(int score, glm::vec3 position, Engine::Ref<Engine::Object> parent,
                                      bool critical, int rank) {
    // The copy holds the pool through the call, even if the static pointer is reset meanwhile.
    auto pool = _scorePool;
    if (!pool) {
        LogEffects("Missing scoreEffect!");
        return;
    }
    Engine::Ref<ScoreEffectObject> item = pool->Take();
    auto* popup = item.Get();
    if (!popup) return;  // its template could not be loaded: nothing to show
    popup->Initialize(score, position, ReturnTo(pool, item), critical, rank);
    FollowParent(*popup, parent);
}

}  // namespace Effects
