/*
 * Binds each listed C++ type to the string that content uses for it, as an asset, a component or a
 * record. One call does the whole job: the engine's 3D physics types first, then the foundation's
 * own, then three registrars that keep their own lists. Nothing is returned or kept here; the
 * result lives in the type registry.
 */
#include "foundation/FoundationTypes.h"

#include "engine/data/Schema.h"
#include "engine/physics3d/Physics3D.h"
#include "foundation/addressables/AddressableTypes.h"
#include "foundation/bootstrap/Bootstrap.h"
#include "foundation/bootstrap/ExperienceData.h"
#include "foundation/bootstrap/GameLoader.h"
#include "foundation/bootstrap/Notifications.h"
#include "foundation/core/PauseToggler.h"
#include "foundation/debugtool/DebugProfile.h"
#include "foundation/effects/EffectData.h"
#include "foundation/effects/EffectObject.h"
#include "foundation/effects/EffectsManager.h"
#include "foundation/effects/FootstepEffects.h"
#include "foundation/effects/ScoreEffectObject.h"
#include "foundation/idsystem/IDSystem.h"
#include "foundation/idsystem/IdGroup.h"
#include "foundation/saving/SavingTypes.h"
#include "foundation/versions/ChangelogMenu.h"
#include "foundation/versions/VersionData.h"
#include "foundation/widgets/WidgetTypes.h"

void RegisterFoundationTypes() {
    using Engine::TypeRegistry;
    // The 3D physics library is linked from here up, so its types are registered here.
    Engine::RegisterPhysics3DTypes();
    // Content refers to the string, not to the C++ name. A class can be renamed or moved without
    // touching content, but changing its string cuts off content written with the old one. The
    // namespace is left out, so Core::GameLoader is plain "GameLoader".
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

    TypeRegistry::Component<Effects::FootstepEffects>("FootstepEffects");

    TypeRegistry::Component<Core::GameLoader>("GameLoader");
    TypeRegistry::Component<Core::Bootstrap>("Bootstrap");
    TypeRegistry::Component<Core::SubsystemModule>("SubsystemModule");
    TypeRegistry::Component<Core::Notifications>("Notifications");
    // Differs by one letter from the component "Notifications" above; this one is a record.
    TypeRegistry::Record<Core::Notification>("Notification");
    TypeRegistry::Record<Core::SceneSettings>("SceneSettings");
    TypeRegistry::Asset<Core::TabletAppData>("TabletAppData");
    TypeRegistry::Asset<Core::ExperienceData>("ExperienceData");
    TypeRegistry::Asset<Core::ExperienceSettings>("ExperienceSettings");
    TypeRegistry::Asset<Core::SceneData>("SceneData");

    // These groups list their types themselves: a new addressables component, for example, belongs
    // in RegisterAddressableTypes.
    Addressable::RegisterAddressableTypes();
    Saving::RegisterSavingTypes();
    Widgets::RegisterWidgetTypes();
}
