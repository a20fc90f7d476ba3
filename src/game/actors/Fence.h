#pragma once
#include <memory>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"
#include "foundation/effects/EffectData.h"

namespace Morvanthel {

/// A barrier that removes the ordinary enemies walking into it, without drops or score.
/// Bosses pass.
class Fence : public Engine::Component {
public:
    static void Describe(Engine::Schema<Fence>& type) { type.Field("_hitEffect", &Fence::_hitEffect); }

protected:
    void OnTriggerEnter2D(Engine::Collider2D& other) override;

private:
    std::shared_ptr<Effects::EffectData> _hitEffect;
};

}  // namespace Morvanthel
