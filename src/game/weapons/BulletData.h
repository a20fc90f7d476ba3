#pragma once
#include <memory>
#include <vector>

#include "engine/data/Schema.h"

namespace Morvanthel {

/// What one shot carries: life, hits, damage, push, speed, elements, splits, size and the chance
/// to explode. Every projectile of one shot shares one record.
struct BulletData {
    static void Describe(Engine::Schema<BulletData>& type);

    BulletData() = default;
    BulletData(float life, int damage, int hits, float knockback, float speed, bool fire, bool earth,
               bool water, bool air, int ripple, float size, float explosionChance);
    BulletData(const BulletData&) = default;
    BulletData& operator=(const BulletData&) = default;

    float _bulletKillTime = 3;  ///< Seconds of life.
    int _hits = 1;              ///< Targets it may hit.
    int _damage = 0;
    float _knockback = 0;
    float _speed = 0;  ///< World units per second.
    bool _fire = false;
    bool _earth = false;
    bool _water = false;
    bool _air = false;
    int _bulletRipple = 0;  ///< Splits left.
    float _projectileSize = 0.2f;
    float _explosionChance = 0;  ///< 0 to 1.
};

/// Shared shot records handed out again once no projectile holds them, so that steady firing
/// allocates nothing.
class BulletRecords {
public:
    /// A record holding `value` that nothing else holds.
    std::shared_ptr<BulletData> Acquire(const BulletData& value);
    size_t Count() const { return _records.size(); }

private:
    std::vector<std::shared_ptr<BulletData>> _records;
    size_t _next = 0;
};

}  // namespace Morvanthel
