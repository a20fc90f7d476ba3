#pragma once

namespace Engine {

/// Registers the animator component and the clip, controller and override assets by name.
void RegisterAnimationTypes();

}  // namespace Engine
