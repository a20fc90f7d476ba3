#pragma once
#include <string>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

namespace Engine {
class WorldText;
}

namespace Morvanthel {

class Enemy;

/// Marks an enemy as a chatter's invader: it carries their name over its head and tells the HUD
/// when it comes and when it is killed in play (not when it goes with its scene).
class Invader : public Engine::Component {
public:
    static void Describe(Engine::Schema<Invader>& type);

    void SetInvader(const std::string& name);
    /// The invader's enemy, or null.
    Enemy* GetEnemy() const;
    /// True while its enemy exists and is not dead.
    bool IsAlive() const;

    std::string UserName;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::WorldText> _text;
    Engine::Ref<Enemy> _enemy;
    bool _announced = false;
};

}  // namespace Morvanthel
