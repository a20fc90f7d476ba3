#pragma once
#include <memory>
#include <vector>

#include "engine/data/Content.h"
#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}

namespace Halvo {

class ParallaxLayer;
class ParallaxLayerData;

/// The background of a level: builds its layers from data and moves them each frame.
class Parallax : public Engine::Component {
public:
    static void Describe(Engine::Schema<Parallax>& type);

    /// Replaces the layers by one per entry, in order.
    void Initialize(Engine::Object* player, Engine::Camera* camera,
                    const std::vector<std::shared_ptr<ParallaxLayerData>>& layerData);
    void ResetParallax();

    const std::vector<Engine::Ref<ParallaxLayer>>& ParallaxLayers() const { return _layers; }
    bool Loaded() const { return _loaded; }

protected:
    void Update() override;

private:
    std::shared_ptr<Engine::Template> _layerTemplate;  ///< Its root carries a ParallaxLayer.
    std::vector<Engine::Ref<ParallaxLayer>> _layers;
    bool _loaded = false;
};

}  // namespace Halvo
