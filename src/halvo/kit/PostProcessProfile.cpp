/*
 * Copies a stored vignette look onto the screen effect it is given.
 */
#include "halvo/kit/PostProcessProfile.h"

#include "engine/render/Vignette.h"

namespace Halvo {

void PostProcessProfile::Describe(Engine::Schema<PostProcessProfile>& type) {
    type.Field("_vignetteIntensity", &PostProcessProfile::_vignetteIntensity)
        .Field("_vignetteSmoothness", &PostProcessProfile::_vignetteSmoothness)
        .Field("_vignetteColor", &PostProcessProfile::_vignetteColor);
}

// Overwrites all three settings without blending, so nothing of the previous profile's intensity,
// smoothness or colour remains.
void PostProcessProfile::Apply(Engine::Vignette& volume) const {
    volume.SetIntensity(_vignetteIntensity);
    volume.SetSmoothness(_vignetteSmoothness);
    volume.SetColor(_vignetteColor);
}

}  // namespace Halvo
