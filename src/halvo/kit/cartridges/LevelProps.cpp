/*
 * Gives levels their blocks, goal marker and switchable objects. A BumpBlock triggers its spawner
 * when bumped and then stays spent until Reset, unless it is reusable; a Presence turns its target
 * on or off through operations exposed to the schema.
 */
#include "halvo/kit/cartridges/LevelProps.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "halvo/kit/ItemSpawner.h"

namespace Halvo {

void BumpBlock::Describe(Engine::Schema<BumpBlock>& type) {
    type.Base<LevelObject>()
        .Field("_spawner", &BumpBlock::_spawner)
        .Field("_renderer", &BumpBlock::_renderer)
        .Field("_fullSprite", &BumpBlock::_fullSprite)
        .Field("_usedSprite", &BumpBlock::_usedSprite)
        .Field("_bumpSfx", &BumpBlock::_bumpSfx)
        .Field("_reusable", &BumpBlock::_reusable)
        .Field("_byTouch", &BumpBlock::_byTouch)
        .Operation("Bump", &BumpBlock::Bump);
}

void BumpBlock::Bump() {
    if (_used) return;
    if (Engine::AudioSource* sfx = _bumpSfx.Get()) sfx->Play();
    ItemSpawner* spawner = _spawner.Get();
    // The cast gives null for a null spawner too, so a block without one still plays its sound and
    // can be used up.
    if (auto* recharging = dynamic_cast<RegenerativeItemSpawner*>(spawner))
        recharging->GetItem();
    else if (spawner)
        spawner->SpawnItem();
    if (_reusable) return;
    _used = true;
    if (Engine::SpriteRenderer* renderer = _renderer.Get()) renderer->SetSprite(_usedSprite);
}

void BumpBlock::Reset() {
    _used = false;
    // Without a full sprite the block keeps the picture it has, though it can be bumped again.
    if (Engine::SpriteRenderer* renderer = _renderer.Get(); renderer && _fullSprite)
        renderer->SetSprite(_fullSprite);
}

void GoalFlag::Describe(Engine::Schema<GoalFlag>& type) { type.Base<LevelObject>(); }

void Presence::Describe(Engine::Schema<Presence>& type) {
    type.Field("_target", &Presence::_target)
        .Operation("Show", &Presence::Show)
        .Operation("Hide", &Presence::Hide);
}

void Presence::Set(bool shown) {
    Engine::Object* target = _target.Get();
    (target ? *target : GetObject()).SetActive(shown);
}

}  // namespace Halvo
