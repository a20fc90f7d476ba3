/*
 * Builds a set of background layers by instantiating one template per data entry, then updates
 * them each frame. Initialize destroys the previous set before filling the list that Update walks.
 * The list holds references that may outlive their layers, so both the update and the reset skip
 * those that are gone.
 */
#include "halvo/kit/Parallax.h"

#include "engine/host/Log.h"
#include "engine/scene/World.h"
#include "halvo/kit/ParallaxLayer.h"
#include "halvo/kit/ParallaxLayerData.h"

namespace Halvo {

void Parallax::Describe(Engine::Schema<Parallax>& type) {
    type.Field("_layerTemplate", &Parallax::_layerTemplate);
}

void Parallax::Initialize(Engine::Object* player, Engine::Camera* camera,
                          const std::vector<std::shared_ptr<ParallaxLayerData>>& layerData) {
    _loaded = false;
    ResetParallax();
    for (auto& data : layerData) {
        // Entries without data are skipped, so positions in _layers need not match those in
        // layerData. Without a template the list stays empty, yet the component still counts as
        // loaded.
        if (!data || !_layerTemplate) continue;
        Engine::Object& made = Engine::Content::Instantiate(*_layerTemplate, &GetObject());
        ParallaxLayer* layer = made.GetComponent<ParallaxLayer>();
        if (!layer) {
            Engine::Log::Error("The parallax layer template carries no ParallaxLayer", this);
            // The copy already hangs under this object, so it has to be destroyed here or it would
            // stay in the scene untracked.
            Engine::Destroy(made);
            continue;
        }
        layer->Initialize(player, camera, *data);
        _layers.emplace_back(layer);
    }
    _loaded = true;
}

void Parallax::ResetParallax() {
    for (auto& layer : _layers)
        if (ParallaxLayer* alive = layer.Get()) Engine::Destroy(alive->GetObject());
    _layers.clear();
}

void Parallax::Update() {
    if (!_loaded) return;
    for (auto& layer : _layers)
        if (ParallaxLayer* alive = layer.Get()) alive->UpdateParallax();
}

}  // namespace Halvo
