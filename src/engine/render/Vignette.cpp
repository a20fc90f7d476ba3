#include "engine/render/Vignette.h"

#include <vector>

namespace Engine {
namespace {
std::vector<Vignette*>& EnabledVignettes() {
    static std::vector<Vignette*> list;
    return list;
}
}  // namespace

void Vignette::Describe(Schema<Vignette>& type) {
    type.Field("_intensity", &Vignette::_intensity)
        .Field("_smoothness", &Vignette::_smoothness)
        .Field("_color", &Vignette::_color)
        .Field("_center", &Vignette::_center)
        .Field("_rounded", &Vignette::_rounded)
        .Operation("SetIntensity", &Vignette::SetIntensity);
}

Vignette* Vignette::Active() { return EnabledVignettes().empty() ? nullptr : EnabledVignettes().front(); }
void Vignette::OnEnable() { EnabledVignettes().push_back(this); }
void Vignette::OnDisable() { std::erase(EnabledVignettes(), this); }

}  // namespace Engine
