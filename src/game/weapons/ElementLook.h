#pragma once
#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

namespace Engine {
class Animator;
}

namespace Morvanthel {

class Projectile;

/// Gives a projectile the colour of its element each time it is launched: its animator plays
/// the state "Fire", "Earth", "Water" or "Air" (the first element the shot carries, in that
/// order), or "Plain" for a shot without one. It sits after the animator, which starts over
/// whenever the shot is launched again.
class ElementLook : public Engine::Component {
public:
    static void Describe(Engine::Schema<ElementLook>& type);

protected:
    void OnEnable() override;

private:
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Projectile> _projectile;
};

}  // namespace Morvanthel
