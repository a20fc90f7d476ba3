#pragma once
#include "engine/scene/Component.h"

/// Marks the scene object that stands for the registry in a scene; it has no state or behaviour.
class IDSystem : public Engine::Component {};
