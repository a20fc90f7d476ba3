#pragma once
#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Hears the world from its object; the latest enabled one hears. Without one, the main camera hears.
class AudioListener : public Component {
public:
    static void Describe(Schema<AudioListener>&) {}

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
