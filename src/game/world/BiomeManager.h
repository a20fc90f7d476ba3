#pragma once
#include <vector>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

namespace Morvanthel {

/// Streams the ground: areas farther from the avatar than the load distance are switched off,
/// nearer ones on, checked in the first frame and then every 61st.
class BiomeManager : public Engine::Component {
public:
    static constexpr int FramesBetweenChecks = 60;

    static void Describe(Engine::Schema<BiomeManager>& type);

    /// Switches each area by its distance from the avatar.
    void Check();

protected:
    void Update() override;

private:
    std::vector<Engine::Ref<Engine::Object>> _biomes;
    Engine::Ref<Engine::Object> _player;
    float _biomeLoadDistance = 100;
    int _timer = 0;
};

/// Turns its object by a fixed angle every frame, paused or not.
class Rotator : public Engine::Component {
public:
    static void Describe(Engine::Schema<Rotator>& type) {
        type.Field("_axis", &Rotator::_axis).Field("_degrees", &Rotator::_degrees);
    }

protected:
    void Update() override;

private:
    glm::vec3 _axis{0, 0, 1};
    float _degrees = 0;
};

}  // namespace Morvanthel
