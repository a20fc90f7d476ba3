#pragma once
#include "engine/data/Schema.h"
#include "engine/physics/Layers.h"
#include "halvo/kit/HalvoActor.h"

namespace Halvo {

/// An enemy that paces back and forth at its data's speed: a crawler turns at walls and ledges,
/// a flier sways along a stretch of air.
class Walker : public HalvoActor {
public:
    static void Describe(Engine::Schema<Walker>& type);

    void Initialize(LevelLoader& loader, std::shared_ptr<HalvoActorData> data) override;
    float Direction() const { return _direction; }

protected:
    void FixedUpdate() override;

private:
    void Crawl(float speed);
    void Fly(float speed);

    Engine::LayerMask _groundLayer;
    float _direction = -1;    ///< -1 left, 1 right.
    float _lookAhead = 0.5f;  ///< How far ahead walls and ledges are sought.
    bool _flies = false;
    float _range = 3;    ///< A flier's stretch each side of its start.
    float _sway = 0.5f;  ///< A flier's rise and fall.
    float _flightTime = 0;
    glm::vec3 _start{0};
};

}  // namespace Halvo
