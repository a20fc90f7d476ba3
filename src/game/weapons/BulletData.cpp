/*
 * Builds shot records and lends them out by shared pointer. The pool keeps one pointer to each
 * record, so the reference count alone tells whether a record is free, and no call to give it back
 * is needed.
 */
#include "game/weapons/BulletData.h"

namespace Morvanthel {

void BulletData::Describe(Engine::Schema<BulletData>& type) {
    type.Field("_bulletKillTime", &BulletData::_bulletKillTime)
        .Field("_hits", &BulletData::_hits)
        .Field("_damage", &BulletData::_damage)
        .Field("_knockback", &BulletData::_knockback)
        .Field("_speed", &BulletData::_speed)
        .Field("_fire", &BulletData::_fire)
        .Field("_earth", &BulletData::_earth)
        .Field("_water", &BulletData::_water)
        .Field("_air", &BulletData::_air)
        .Field("_bulletRipple", &BulletData::_bulletRipple)
        .Field("_projectileSize", &BulletData::_projectileSize)
        .Field("_explosionChance", &BulletData::_explosionChance);
}

// Damage comes before hits here, while the fields are declared the other way round; both are int,
// so a swap compiles silently.
BulletData::BulletData(float life, int damage, int hits, float knockback, float speed, bool fire, bool earth,
                       bool water, bool air, int ripple, float size, float explosionChance)
    : _bulletKillTime(life),
      _hits(hits),
      _damage(damage),
      _knockback(knockback),
      _speed(speed),
      _fire(fire),
      _earth(earth),
      _water(water),
      _air(air),
      _bulletRipple(ripple),
      _projectileSize(size),
      _explosionChance(explosionChance) {}

std::shared_ptr<BulletData> BulletRecords::Acquire(const BulletData& value) {
    // Look from where the last search stopped: the oldest records are the likeliest to be free.
    for (size_t n = 0; n < _records.size(); ++n) {
        size_t i = (_next + n) % _records.size();
        // A count of 1 means that only this vector holds the record, so overwriting it changes no
        // flying shot.
        if (_records[i].use_count() == 1) {
            *_records[i] = value;
            // This may equal the size; the modulo above wraps it to 0 in the next search.
            _next = i + 1;
            return _records[i];
        }
    }
    _records.push_back(std::make_shared<BulletData>(value));
    _next = 0;
    return _records.back();
}

}  // namespace Morvanthel
