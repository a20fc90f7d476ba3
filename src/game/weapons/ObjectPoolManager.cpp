/*
 * Fills three pools from templates when it wakes and supplies orbs and projectiles from them. Orbs
 * are activated and set up as they are taken, while projectiles leave their pool inactive and wait
 * for Projectile::Setup. The orbs are bound to one shared OrbField, which Update lets attract and
 * which follows the enabled state of this component.
 */
#include "game/weapons/ObjectPoolManager.h"

#include "engine/data/Content.h"
#include "engine/scene/Object.h"
#include "game/avatar/Player.h"
#include "game/avatar/RunInterfaces.h"
#include "game/skills/XpOrb.h"

namespace Morvanthel {

namespace {

/// An instance of a template under the pool's home, seen as its component of type C.
template <class C>
C* MakeFrom(const std::shared_ptr<Engine::Template>& source, const Engine::Ref<Engine::Object>& home) {
    if (!source) return nullptr;
    Engine::Object& made = Engine::Content::Instantiate(*source, home.Get());
    C* component = made.GetComponent<C>();
    // An instance without the wanted component is destroyed, as it would otherwise stay under the
    // home object with nothing to own it.
    if (!component) Engine::Destroy(made);
    return component;
}

}  // namespace

void ObjectPoolManager::Describe(Engine::Schema<ObjectPoolManager>& type) {
    type.Field("_xpOrb", &ObjectPoolManager::_xpOrb)
        .Field("_bulletTemplate", &ObjectPoolManager::_bulletTemplate)
        .Field("_redBulletTemplate", &ObjectPoolManager::_redBulletTemplate);
}

std::shared_ptr<ProjectileObjectPool> ObjectPoolManager::MakeProjectilePool(
    const std::shared_ptr<Engine::Template>& source) {
    Engine::Ref<Engine::Object> home = GetObjectRef();
    // A projectile waits inactive: its set-up activates it, and its break deactivates it.
    auto settings = Engine::ScenePoolSettings<Projectile>(
        [source, home] {
            Projectile* made = MakeFrom<Projectile>(source, home);
            // Makes a new projectile start in the same inactive state as one that Break has
            // returned.
            if (made) made->GetObject().SetActive(false);
            return made;
        },
        home, ProjectileStartCapacity, ProjectileMaxCapacity);
    // Removes the take step from the settings, so that Take does not activate the projectile. The
    // caller can place it first, and Setup fills in its record before components such as
    // ElementLook are enabled and read it.
    settings.onTake = nullptr;
    return std::make_shared<ProjectileObjectPool>(std::move(settings));
}

void ObjectPoolManager::Awake() {
    Engine::Ref<Engine::Object> home = GetObjectRef();
    // The pools are shared pointers and may outlive the manager, so the lambdas hold a Ref and
    // test it at each use.
    Engine::Ref<ObjectPoolManager> self(this);
    auto orbs = Engine::ScenePoolSettings<XpOrb>(
        [source = _xpOrb, home, self] {
            XpOrb* orb = MakeFrom<XpOrb>(source, home);
            RunServices* run = RunServices::Current();
            Player* player = run ? run->RunPlayer() : nullptr;
            ObjectPoolManager* owner = self.Get();
            // Binding happens only when an orb is made. The player must exist by then: an orb made
            // without one is still pooled, but stays unbound when it is taken later.
            if (orb && player && owner)
                orb->Bind(
                    player->GetObjectRef(), player->Stats,
                    [self](XpOrb& taken) {
                        // An orb already back (inactive) is not given back a second time.
                        ObjectPoolManager* manager = self.Get();
                        if (manager && manager->XpPool && taken.GetObject().ActiveSelf())
                            manager->XpPool->Release(Engine::Ref<XpOrb>(taken));
                    },
                    owner->FieldFor(*player));
            return orb;
        },
        home, XpStartCapacity, XpMaxCapacity);
    // Keeps the take step that came with the settings and extends it, so an orb is active before
    // its Setup runs.
    auto activate = orbs.onTake;
    orbs.onTake = [activate](Engine::Ref<XpOrb>& orb) {
        activate(orb);
        if (XpOrb* taken = orb.Get()) taken->Setup();
    };
    XpPool = std::make_shared<XpOrbPool>(std::move(orbs));
    // The factories copy the template pointers here, which is why SetTemplates has no effect on
    // the pools once the manager is awake.
    ProjectilePool = MakeProjectilePool(_bulletTemplate);
    RedProjectilePool = MakeProjectilePool(_redBulletTemplate);
}

std::shared_ptr<OrbField> ObjectPoolManager::FieldFor(Player& player) {
    // The field is made once, for the first player passed in; later calls return it whichever
    // player they name.
    if (!_orbField) {
        _orbField = std::make_shared<OrbField>(player.GetObjectRef(), player.Stats);
        // The field can be made after OnEnable has already run, so it takes the current state here
        // and follows OnEnable and OnDisable from then on.
        _orbField->SetAttended(IsActiveAndEnabled());
    }
    return _orbField;
}

void ObjectPoolManager::OnEnable() {
    if (_orbField) _orbField->SetAttended(true);
}

void ObjectPoolManager::OnDisable() {
    if (_orbField) _orbField->SetAttended(false);
}

void ObjectPoolManager::Update() {
    if (_orbField) _orbField->Attract();
}

void ObjectPoolManager::SetTemplates(std::shared_ptr<const Engine::Template> xpOrb,
                                     std::shared_ptr<const Engine::Template> bullet,
                                     std::shared_ptr<const Engine::Template> redBullet) {
    // The members point to non-const templates, so const is cast away; this class only passes them
    // on to Instantiate.
    _xpOrb = std::const_pointer_cast<Engine::Template>(std::move(xpOrb));
    _bulletTemplate = std::const_pointer_cast<Engine::Template>(std::move(bullet));
    _redBulletTemplate = std::const_pointer_cast<Engine::Template>(std::move(redBullet));
}

void ObjectPoolManager::SpawnXp(glm::vec3 position) {
    if (!XpPool) return;
    // The position is set after Take, so the orb's Setup has already run at its former place. An
    // empty result from the pool spawns nothing.
    if (XpOrb* orb = XpPool->Take().Get()) orb->GetObject().SetPosition(position);
}

}  // namespace Morvanthel
