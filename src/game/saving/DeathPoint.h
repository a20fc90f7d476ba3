#pragma once
#include <glm/glm.hpp>

#include "engine/data/Schema.h"

namespace Morvanthel {

/// Points a lost run left behind, where the avatar fell and after how many seconds. A negative
/// time means that no death point waits.
struct DeathPoint {
    static void Describe(Engine::Schema<DeathPoint>& type) {
        type.Field("Points", &DeathPoint::Points)
            .Field("Position", &DeathPoint::Position)
            .Field("Time", &DeathPoint::Time);
    }

    DeathPoint() = default;
    DeathPoint(int points, glm::vec2 position, float time) : Points(points), Position(position), Time(time) {}

    bool IsWaiting() const { return Time >= 0; }

    int Points = 0;
    glm::vec2 Position{0, 0};
    float Time = -1;
};

}  // namespace Morvanthel
