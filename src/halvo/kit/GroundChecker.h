#pragma once
#include "engine/data/Schema.h"
#include "engine/physics/Layers.h"
#include "engine/scene/Component.h"

namespace Halvo {

/// Tells whether ground lies within a small circle around its object.
class GroundChecker : public Engine::Component {
public:
    static void Describe(Engine::Schema<GroundChecker>& type);

    /// True when a collider on the ground layers overlaps the circle of this radius.
    bool Grounded(float size) const;

private:
    Engine::LayerMask _groundLayer;
};

}  // namespace Halvo
