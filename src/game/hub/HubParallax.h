#pragma once
#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

namespace Morvanthel {

/// A backdrop layer that follows the camera by a share of its movement: far layers follow
/// almost all the way and seem distant, near ones hardly at all.
class HubParallax : public Engine::Component {
public:
    static void Describe(Engine::Schema<HubParallax>& type);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    float _follow = 0.5f;  ///< Share of the camera's movement the layer takes, 0 to 1.
    float _startX = 0;
    float _cameraStartX = 0;
};

}  // namespace Morvanthel
