/*
 * Gathers the registration of all types behind two calls. RegisterAllTypes runs the engine,
 * foundation and game lists in that order, once per process, and RegisterGameTypes calls the
 * function of each game area in turn. Only RegisterAllTypes keeps a guard; calling
 * RegisterGameTypes directly runs its whole list again.
 */
#include "game/GameTypes.h"

#include "account/AccountTypes.h"
#include "engine/EngineTypes.h"
#include "engine/data/Schema.h"
#include "foundation/FoundationTypes.h"
#include "game/actors/ActorTypes.h"
#include "game/audience/AudienceTypes.h"
#include "game/avatar/AvatarTypes.h"
#include "game/crafting/CraftingTypes.h"
#include "game/dialogue/DialogueTypes.h"
#include "game/hub/HubTypes.h"
#include "game/journal/JournalTypes.h"
#include "game/run/RunTypes.h"
#include "game/session/GameManager.h"
#include "game/session/InputHandler.h"
#include "game/session/MainMenu.h"
#include "game/skills/RunDataTypes.h"
#include "game/skins/SkinTypes.h"
#include "game/ui/RunUiTypes.h"
#include "game/ui/account/AccountUiTypes.h"
#include "halvo/HalvoTypes.h"
#include "halvo/kit/KitTypes.h"
#include "nft/NftTypes.h"

namespace Morvanthel {

void RegisterGameTypes() {
    using Engine::TypeRegistry;
    RegisterAccountTypes();
    NFT::RegisterNftTypes();
    Halvo::RegisterHalvoTypes();
    Halvo::RegisterKitTypes();
    // These two components are entered directly, while the other types come in through the
    // functions of their own areas.
    TypeRegistry::Component<GameManager>("GameManager");
    TypeRegistry::Component<MainMenu>("MainMenu");
    RegisterInputHandlerTypes();
    RegisterRunDataTypes();
    RegisterAvatarTypes();
    RegisterActorTypes();
    RegisterRunTypes();
    RegisterRunUiTypes();
    RegisterAccountUiTypes();
    RegisterDialogueTypes();
    RegisterJournalTypes();
    RegisterAudienceTypes();
    Halvo::Construct::RegisterCraftingTypes();
    Skins::RegisterSkinTypes();
    RegisterHubTypes();
}

void RegisterAllTypes() {
    static bool registered = false;
    if (registered) return;
    // Set before the work starts, so a call made from inside one of the functions below returns at
    // once instead of recursing.
    registered = true;
    Engine::RegisterEngineTypes();
    RegisterFoundationTypes();
    RegisterGameTypes();
}

}  // namespace Morvanthel
