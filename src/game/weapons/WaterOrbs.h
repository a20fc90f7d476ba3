#pragma once
#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

namespace Morvanthel {

/// The water balls that orbit the avatar: every shot that passes through one is powered up.
class WaterOrbs : public Engine::Component {
public:
    static void Describe(Engine::Schema<WaterOrbs>&) {}

    void OnTriggerEnter2D(Engine::Collider2D& other) override;
};

}  // namespace Morvanthel
