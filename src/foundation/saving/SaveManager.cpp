/*
 * Keeps one save file in memory and moves it to and from a preference as JSON. The first component
 * to wake becomes the live store and loads the file; loading, saving and record access all find it
 * through Live and do nothing, or return null, without one. Getters hand out pointers into the
 * live file, so edits made through them stay in memory until Save runs, which SaveTimer triggers
 * at intervals.
 */
#include "foundation/saving/SaveManager.h"

#include "engine/data/Json.h"
#include "engine/host/Log.h"
#include "engine/host/Preferences.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "foundation/saving/AvatarDataHelper.h"

namespace Saving {

namespace {

// Creates a default record only where none is present, and returns a reference into the optional
// itself, so changes through it reach the file.
template <class R>
R& FillIn(std::optional<R>& record) {
    if (!record) record.emplace();
    return *record;
}

}  // namespace

void SaveManager::Describe(Engine::Schema<SaveManager>&) {}

void SaveManager::Awake() {
    if (Live()) return;  // the first store stays the one
    // Has to come before Load, which finds the store through this reference.
    Instance = *this;
    // Kept on its own: whatever it was created under need not outlive its scene.
    if (GetObject().Parent()) GetObject().SetParent(nullptr);
    Engine::World::Get().DontDestroyOnLoad(GetObject());
    Load();
}

SaveManager* SaveManager::Live() {
    SaveManager* store = Instance.Get();
    // A store already marked as destroyed counts as absent, so the next one to wake can take over.
    return store && !store->IsDestroyed() ? store : nullptr;
}

void SaveManager::Load() {
    SaveManager* store = Live();
    if (!store) return;
    store->_hasLoaded = true;
    // Resetting first means that a missing key or an unreadable text leaves a fresh file, not the
    // previous one.
    store->_saveFile = SaveFile();
    if (Engine::Preferences::HasKey(PreferenceKey)) {
        // Parsing goes into a separate file, so a text that fails halfway leaves nothing of itself
        // in the store.
        SaveFile read;
        if (Engine::FromJson(Engine::Preferences::GetString(PreferenceKey), read))
            Engine::Log::Warning("SaveManager: the stored save file cannot be read; starting a fresh one");
        else
            store->_saveFile = std::move(read);
    }
    VerifySaveFile();
}

void SaveManager::VerifySaveFile() {
    SaveManager* store = Live();
    if (!store) return;
    SaveFile& file = store->_saveFile;
    FillIn(file.QuestSaveData);
    FillIn(file.SettingsSaveData);
    FillIn(file.AffinitySaveDatas);
    FillIn(file.PhotoSaveDatas);
    // The avatar begins as the starter record, whose lists have the lengths that packing reads.
    if (!file.AvatarData) file.AvatarData = AvatarDataHelper::NewAvatarData();
    FillIn(file.CustomMarkerSaveDatas);
    FillIn(file.InventorySaveDatas);
}

std::string SaveManager::StoredText(const SaveFile& file) {
    // The blanking below works on a copy, so the signed-in user's values stay intact in memory.
    SaveFile copy = file;
    FillIn(copy.AvatarData);
    FillIn(copy.QuestSaveData);
    auto& settings = FillIn(copy.SettingsSaveData);
    FillIn(copy.AffinitySaveDatas);
    FillIn(copy.PhotoSaveDatas);
    FillIn(copy.CustomMarkerSaveDatas);
    FillIn(copy.InventorySaveDatas);
    auto& user = FillIn(settings._user);
    user.verificationCode = 0;
    user.passwordRecoveryTime.clear();
    user.passwordRecoveryHash.clear();
    return Engine::ToJson(copy);
}

void SaveManager::Save() {
    SaveManager* store = Live();
    if (!store) return;
    Engine::Preferences::SetString(PreferenceKey, StoredText(store->_saveFile));
    Engine::Preferences::Save();
}

void SaveManager::DeleteSaveData() {
    SaveManager* store = Live();
    if (!store) return;
    Engine::Preferences::DeleteKey(PreferenceKey);
    Engine::Log::Info("SaveManager: Savefile deleted!");
    // Replacing the file ends the records in it, so pointers taken from the getters before this
    // call must be fetched again.
    store->_saveFile = SaveFile();
    VerifySaveFile();
    Save();
}

// Defines a getter and setter pair for one record. The getter returns null if the record is empty
// as well as without a live store; the setter drops its record without a store, and changes memory
// only.
#define SAVE_RECORD(Getter, Setter, Type, Member)                                      \
    Type* SaveManager::Getter() {                                                      \
        SaveManager* store = Live();                                                   \
        return store && store->_saveFile.Member ? &*store->_saveFile.Member : nullptr; \
    }                                                                                  \
    void SaveManager::Setter(Type record) {                                            \
        if (SaveManager* store = Live()) store->_saveFile.Member = std::move(record);  \
    }

// The `Saving::` prefix matters where a getter has the name of its type, as with
// CustomMarkerSaveDatas: in the setter's parameter list the bare name would find the member
// function.
SAVE_RECORD(AvatarSave, SetAvatarSave, AvatarData, AvatarData)
SAVE_RECORD(SettingsSave, SetSettingsSave, SettingsSaveData, SettingsSaveData)
SAVE_RECORD(QuestsSave, SetQuestsSave, QuestsSaveData, QuestSaveData)
SAVE_RECORD(PhotoSaveData, SetPhotoSaveData, Saving::PhotoSaveDatas, PhotoSaveDatas)
SAVE_RECORD(AffinitySaveData, SetAffinitySaveData, Saving::AffinitySaveDatas, AffinitySaveDatas)
SAVE_RECORD(CustomMarkerSaveDatas, SetCustomMarkerSaveDatas, Saving::CustomMarkerSaveDatas,
            CustomMarkerSaveDatas)
SAVE_RECORD(InventorySaveDatas, SetInventorySaveDatas, Saving::InventorySaveDatas, InventorySaveDatas)
#undef SAVE_RECORD

void SaveTimer::Describe(Engine::Schema<SaveTimer>& type) {
    type.Field("_saveTimer", &SaveTimer::_saveTimer).Field("_saveInterval", &SaveTimer::_saveInterval);
}

void SaveTimer::Update() {
    // The test comes before the subtraction, so the save happens in the update after the one that
    // used up the time.
    if (_saveTimer > 0) {
        _saveTimer -= Engine::Time::DeltaTime();
        return;
    }
    SaveManager::Save();
    _saveTimer = _saveInterval;
}

}  // namespace Saving
