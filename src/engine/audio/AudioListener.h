#pragma once
#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Hears the world from its object (usually the main camera); the latest enabled one hears.
class AudioListener : public Component {
public:
    static void Describe(Schema<AudioListener>&) {}

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
