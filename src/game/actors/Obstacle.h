#pragma once
#include "game/actors/Actor.h"

namespace Engine {
struct Sprite;
}

namespace Morvanthel {

/// A breakable prop: it initialises itself with the scene, rolls each ailment twice per shot,
/// and at death either disappears or stays behind as a ruin without colliders.
class Obstacle : public Actor {
public:
    /// Range of the random animation pace, so that rows of props do not sway in step.
    static constexpr float MinAnimSpeed = 0.8f;
    static constexpr float MaxAnimSpeed = 1.1f;
    /// The journal tablet that some props carry; it goes quiet with the ruin.
    static constexpr const char* TabletType = "InfoTablets";

    static void Describe(Engine::Schema<Obstacle>& type);

protected:
    void Start() override;
    void Die() override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;

private:
    void LeaveRuin();

    std::shared_ptr<Morvanthel::ActorData> _dataObject;
    std::shared_ptr<Engine::Sprite> _destroyedSprite;  ///< Absent: the prop disappears whole.
};

}  // namespace Morvanthel
