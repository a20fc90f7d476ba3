/*
 * Answers ground queries by testing a circle centred on the object's x and y against _groundLayer;
 * z plays no part.
 */
#include "halvo/kit/GroundChecker.h"

#include "engine/physics/Physics2D.h"

namespace Halvo {

void GroundChecker::Describe(Engine::Schema<GroundChecker>& type) {
    type.Field("_groundLayer", &GroundChecker::_groundLayer);
}

bool GroundChecker::Grounded(float size) const {
    glm::vec3 at = GetObject().Position();
    return Engine::Physics2D::OverlapCircle({at.x, at.y}, size, _groundLayer) != nullptr;
}

}  // namespace Halvo
