#pragma once
#include "engine/data/Schema.h"
#include "engine/render/Types.h"

namespace Engine {
class Vignette;
}

namespace Halvo {

/// A look for the console's screen effect: how strongly and in which colour the picture's edges
/// darken. A level may bring its own; otherwise the console's default applies.
class PostProcessProfile {
public:
    static void Describe(Engine::Schema<PostProcessProfile>& type);

    /// Gives the screen effect this look.
    void Apply(Engine::Vignette& volume) const;

    float _vignetteIntensity = 0.35f;
    float _vignetteSmoothness = 0.6f;
    Engine::Color _vignetteColor = Engine::Color::Black();
};

}  // namespace Halvo
