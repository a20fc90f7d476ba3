/*
 * Enters the run's interface components in the engine's type registry, each under a string name
 * equal to its class name. Including a component's header here does not register it; it also needs
 * its own line in the function.
 */
#include "game/ui/RunUiTypes.h"

#include "engine/data/Schema.h"
#include "game/ui/ApocryphaUI.h"
#include "game/ui/DebugPanel.h"
#include "game/ui/GUI.h"
#include "game/ui/HiddenWhilePaused.h"
#include "game/ui/LevelUpCard.h"
#include "game/ui/LevelUpScreen.h"
#include "game/ui/LossScreen.h"
#include "game/ui/PauseScreen.h"
#include "game/ui/RewardScreen.h"
#include "game/ui/SkillList.h"
#include "game/ui/SpecialSkillScreen.h"
#include "game/ui/WinScreen.h"

namespace Morvanthel {

void RegisterRunUiTypes() {
    using Engine::TypeRegistry;
    // The names are literals written apart from the template arguments, so renaming a class leaves
    // its registered name unchanged until the string is edited as well.
    TypeRegistry::Component<GUI>("GUI");
    TypeRegistry::Component<PauseScreen>("PauseScreen");
    TypeRegistry::Component<DebugPanel>("DebugPanel");
    TypeRegistry::Component<LevelUpScreen>("LevelUpScreen");
    TypeRegistry::Component<LevelUpCard>("LevelUpCard");
    TypeRegistry::Component<SpecialSkillScreen>("SpecialSkillScreen");
    TypeRegistry::Component<LossScreen>("LossScreen");
    TypeRegistry::Component<WinScreen>("WinScreen");
    TypeRegistry::Component<RewardScreen>("RewardScreen");
    TypeRegistry::Component<SkillList>("SkillList");
    TypeRegistry::Component<ApocryphaUI>("ApocryphaUI");
    TypeRegistry::Component<HiddenWhilePaused>("HiddenWhilePaused");
}

}  // namespace Morvanthel
