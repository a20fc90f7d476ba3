#include "foundation/FoundationTypes.h"

#include "engine/data/Schema.h"
#include "foundation/addressables/AddressableTypes.h"
#include "foundation/core/PauseToggler.h"
#include "foundation/debugtool/DebugProfile.h"
#include "foundation/effects/EffectData.h"
#include "foundation/effects/EffectObject.h"
#include "foundation/effects/EffectsManager.h"
#include "foundation/effects/ScoreEffectObject.h"
#include "foundation/idsystem/IDSystem.h"
#include "foundation/idsystem/IdGroup.h"
#include "foundation/saving/SavingTypes.h"
#include "foundation/versions/ChangelogMenu.h"
#include "foundation/versions/VersionData.h"
#include "foundation/widgets/WidgetTypes.h"

void RegisterFoundationTypes() {
    using Engine::TypeRegistry;
    TypeRegistry::Asset<ID::IdObject>("IdObject");
    TypeRegistry::Record<ID::IdCategoryList>("IdCategoryList");
    TypeRegistry::Asset<ID::IdGroup>("IdGroup");
    TypeRegistry::Record<IdTag>("IdTag");
    TypeRegistry::Component<IDSystem>("IDSystem");

    TypeRegistry::Asset<DebugTool::DebugProfile>("DebugProfile");
    TypeRegistry::Asset<DebugTool::DebugProfiles>("DebugProfiles");

    TypeRegistry::Component<Core::PauseToggler>("PauseToggler");
    TypeRegistry::Component<Core::TimedToggler>("TimedToggler");

    TypeRegistry::Asset<Effects::EffectData>("EffectData");
    TypeRegistry::Component<Effects::EffectsManager>("EffectsManager");
    TypeRegistry::Component<Effects::EffectObject>("EffectObject");
    TypeRegistry::Component<Effects::ScoreEffectObject>("ScoreEffectObject");

    TypeRegistry::Asset<Versioning::VersionData>("VersionData");
    TypeRegistry::Component<Versioning::ChangelogMenu>("ChangelogMenu");

    Addressable::RegisterAddressableTypes();
    Saving::RegisterSavingTypes();
    Widgets::RegisterWidgetTypes();
}
