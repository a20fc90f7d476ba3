/*
 * Enters the components and records of local saving in the type registry, each under a string
 * name. Records that occur only inside others, such as QuestSaveData within QuestsSaveData, get
 * their own entry too, while the empty reserved kinds get none.
 */
#include "foundation/saving/SavingTypes.h"

#include "foundation/saving/SaveManager.h"

namespace Saving {

void RegisterSavingTypes() {
    using Engine::TypeRegistry;
    TypeRegistry::Component<SaveManager>("SaveManager");
    TypeRegistry::Component<SaveTimer>("SaveTimer");
    TypeRegistry::Component<UnitOfWork>("UnitOfWork");
    TypeRegistry::Component<SaveSlotUI>("SaveSlotUI");
    // The registered name is a string of its own and need not match the C++ name: three records
    // here carry the "Saving::" prefix and the rest go without it. Whatever looks a type up by
    // name has to use the exact spelling.
    TypeRegistry::Record<SaveFile>("Saving::SaveFile");
    TypeRegistry::Record<SaveSlot>("SaveSlot");
    TypeRegistry::Record<AccountData>("AccountData");
    TypeRegistry::Record<SettingsSaveData>("SettingsSaveData");
    TypeRegistry::Record<AvatarData>("AvatarData");
    TypeRegistry::Record<QuestsSaveData>("QuestsSaveData");
    TypeRegistry::Record<QuestSaveData>("QuestSaveData");
    TypeRegistry::Record<AffinitySaveDatas>("AffinitySaveDatas");
    TypeRegistry::Record<AffinitySaveData>("AffinitySaveData");
    TypeRegistry::Record<PhotoSaveDatas>("PhotoSaveDatas");
    TypeRegistry::Record<PhotoData>("PhotoData");
    TypeRegistry::Record<CustomMarkerSaveDatas>("CustomMarkerSaveDatas");
    TypeRegistry::Record<CustomMarker>("CustomMarker");
    TypeRegistry::Record<InventorySaveDatas>("InventorySaveDatas");
    TypeRegistry::Record<InventorySaveData>("Saving::InventorySaveData");
    TypeRegistry::Record<ItemSlot>("ItemSlot");
    TypeRegistry::Record<OldInventorySaveData>("OldInventorySaveData");
    TypeRegistry::Record<ItemSaveSlots>("Saving::ItemSaveSlots");
}

}  // namespace Saving
