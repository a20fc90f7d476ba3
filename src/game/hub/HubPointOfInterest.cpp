/*
 * Binds a point's fields to text names and switches its two objects against each other.
 */
#include "game/hub/HubPointOfInterest.h"

#include "engine/scene/Object.h"

namespace Morvanthel {

void HubPointOfInterest::Describe(Engine::Schema<HubPointOfInterest>& type) {
    type.Field("Title", &HubPointOfInterest::Title)
        .Field("_poiActivity", &HubPointOfInterest::_poiActivity)
        .Field("_poiDeactivity", &HubPointOfInterest::_poiDeactivity)
        .Field("_poiType", &HubPointOfInterest::_poiType)
        .Operation("Activate", &HubPointOfInterest::Activate);
}

void HubPointOfInterest::Activate(bool on) {
    // The two get opposite states; MenuMovement turns the point on as the walker enters its
    // trigger and off as it leaves.
    if (Engine::Object* active = _poiActivity.Get()) active->SetActive(on);
    if (Engine::Object* idle = _poiDeactivity.Get()) idle->SetActive(!on);
}

}  // namespace Morvanthel
