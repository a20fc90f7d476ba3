/*
 * Enters the audience types in the engine's type registry, each under a string equal to its class
 * name.
 */
#include "game/audience/AudienceTypes.h"

#include "engine/data/Schema.h"
#include "game/audience/Ally.h"
#include "game/audience/Assist.h"
#include "game/audience/AvatarFollower.h"
#include "game/audience/Invade.h"
#include "game/audience/Invader.h"
#include "game/audience/InvaderInfo.h"
#include "game/audience/InvaderNotification.h"
#include "game/audience/InvaderPanel.h"
#include "game/audience/TwitchChat.h"
#include "game/audience/TwitchManager.h"
#include "game/audience/Vote.h"

namespace Morvanthel {

void RegisterAudienceTypes() {
    using Engine::TypeRegistry;
    // InvaderInfo is a plain struct that no object carries, so it is registered as a record, while
    // the types below are registered as components. The IGameCommand interface has no entry of its
    // own; Invade and Assist, which implement it, are entered as components.
    TypeRegistry::Record<InvaderInfo>("InvaderInfo");
    TypeRegistry::Component<TwitchManager>("TwitchManager");
    TypeRegistry::Component<Invade>("Invade");
    TypeRegistry::Component<Assist>("Assist");
    TypeRegistry::Component<Vote>("Vote");
    TypeRegistry::Component<Invader>("Invader");
    TypeRegistry::Component<Ally>("Ally");
    TypeRegistry::Component<InvaderPanel>("InvaderPanel");
    TypeRegistry::Component<InvaderNotification>("InvaderNotification");
    TypeRegistry::Component<AvatarFollower>("AvatarFollower");
    TypeRegistry::Component<TwitchChat>("TwitchChat");
}

}  // namespace Morvanthel
