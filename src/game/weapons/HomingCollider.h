#pragma once
#include "engine/data/Schema.h"
#include "engine/physics/Layers.h"
#include "engine/scene/Component.h"

namespace Morvanthel {

class Projectile;

/// The homing area of an air shot: the first actor that comes within its radius becomes the
/// projectile's target. It looks by a circle query each physics step instead of a second
/// fixture, so that a projectile keeps a single collider.
class HomingCollider : public Engine::Component {
public:
    static void Describe(Engine::Schema<HomingCollider>& type);

    bool HasHomed() const { return _hasHomed; }

protected:
    void OnEnable() override { _hasHomed = false; }
    void FixedUpdate() override;

private:
    Engine::Ref<Projectile> _projectile;
    bool _hasHomed = false;
    float _radius = 2.5f;                                    ///< World units, before the projectile's scale.
    Engine::LayerMask _targets = Engine::LayerMask::None();  ///< Layers whose actors are homed on.
};

}  // namespace Morvanthel
