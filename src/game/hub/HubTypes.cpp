/*
 * Registers the hub's components and one plain record with the type registry, under names equal to
 * their class names.
 */
#include "game/hub/HubTypes.h"

#include "engine/data/Schema.h"
#include "game/hub/FeedbackScreen.h"
#include "game/hub/HubAccountPanel.h"
#include "game/hub/HubCamera.h"
#include "game/hub/HubLeaderboard.h"
#include "game/hub/HubParallax.h"
#include "game/hub/HubPointOfInterest.h"
#include "game/hub/MenuMovement.h"
#include "game/hub/OptionsScreen.h"
#include "game/hub/VillagerGift.h"

namespace Morvanthel {

void RegisterHubTypes() {
    using Engine::TypeRegistry;
    TypeRegistry::Component<HubPointOfInterest>("HubPointOfInterest");
    TypeRegistry::Component<HubCamera>("HubCamera");
    TypeRegistry::Component<HubParallax>("HubParallax");
    TypeRegistry::Component<MenuMovement>("MenuMovement");
    TypeRegistry::Component<OptionsScreen>("OptionsScreen");
    // Not a component but a plain record, the one FeedbackScreen turns into JSON.
    TypeRegistry::Record<FeedbackData>("FeedbackData");
    TypeRegistry::Component<FeedbackScreen>("FeedbackScreen");
    // This panel, the wallet check and the panel opener are declared in FeedbackScreen.h and have
    // no header of their own.
    TypeRegistry::Component<AboutPanel>("AboutPanel");
    TypeRegistry::Component<HasWalletCheck>("HasWalletCheck");
    TypeRegistry::Component<PanelOpener>("PanelOpener");
    TypeRegistry::Component<HubLeaderboard>("HubLeaderboard");
    TypeRegistry::Component<HubAccountPanel>("HubAccountPanel");
    // A component that sits beside a DialogueTarget on a villager; MenuMovement looks for it there
    // when a talk starts.
    TypeRegistry::Component<VillagerGift>("VillagerGift");
}

}  // namespace Morvanthel
