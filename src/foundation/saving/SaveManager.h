#pragma once
#include "engine/data/Schema.h"
#include "engine/scene/Component.h"
#include "foundation/saving/SaveRecords.h"

namespace Saving {

/// The one local save file of the device, kept as JSON under the preference "SaveFile". The
/// first store to wake loads it and hands its records out; later ones stay inert. The store is
/// kept across scene loads, since the account client writes the signed-in user into it from
/// any scene.
class SaveManager : public Engine::Component {
public:
    static void Describe(Engine::Schema<SaveManager>& type);

    /// The live store, absent when none has woken or it was destroyed.
    static inline Engine::Ref<SaveManager> Instance;
    static constexpr const char* PreferenceKey = "SaveFile";

    /// Each record of the live store's file, or null without a live store.
    static AvatarData* AvatarSave();
    static SettingsSaveData* SettingsSave();
    static QuestsSaveData* QuestsSave();
    static Saving::PhotoSaveDatas* PhotoSaveData();
    static Saving::AffinitySaveDatas* AffinitySaveData();
    static Saving::CustomMarkerSaveDatas* CustomMarkerSaveDatas();
    static Saving::InventorySaveDatas* InventorySaveDatas();
    static void SetAvatarSave(AvatarData record);
    static void SetSettingsSave(SettingsSaveData record);
    static void SetQuestsSave(QuestsSaveData record);
    static void SetPhotoSaveData(Saving::PhotoSaveDatas record);
    static void SetAffinitySaveData(Saving::AffinitySaveDatas record);
    static void SetCustomMarkerSaveDatas(Saving::CustomMarkerSaveDatas record);
    static void SetInventorySaveDatas(Saving::InventorySaveDatas record);

    /// Reads the stored file (a missing or unreadable text starts a fresh one) and fills it in.
    static void Load();
    /// Writes the whole file and flushes the preferences. The written copy leaves out the
    /// account server's verification and recovery values.
    static void Save();
    static void DoSave() { Save(); }
    /// Forgets the stored file and writes a fresh one in its place.
    static void DeleteSaveData();
    /// Fills in every record that is missing, leaving present ones as they are.
    static void VerifySaveFile();

    /// The JSON text that Save stores for a file.
    static std::string StoredText(const SaveFile& file);

    const SaveFile& File() const { return _saveFile; }
    bool HasLoaded() const { return _hasLoaded; }

private:
    void Awake() override;
    static SaveManager* Live();

    SaveFile _saveFile;
    bool _hasLoaded = false;
};

/// Writes the local save file every half minute of scaled time.
class SaveTimer : public Engine::Component {
public:
    static void Describe(Engine::Schema<SaveTimer>& type);
    static constexpr float DefaultInterval = 30;

private:
    void Awake() override { _saveTimer = _saveInterval; }
    void Update() override;

    float _saveTimer = 0;
    float _saveInterval = DefaultInterval;
};

/// Places kept for a storage back end that the game does not have; they do nothing.
class DataContext {
public:
    virtual ~DataContext() = default;
    virtual void Load() {}
    virtual void Save() {}
    SaveFile data;
};
class UnitOfWork : public Engine::Component {
public:
    static void Describe(Engine::Schema<UnitOfWork>&) {}
};
class SaveSlotUI : public Engine::Component {
public:
    static void Describe(Engine::Schema<SaveSlotUI>&) {}
    virtual void Set(const std::string& slot) {}
    virtual void Clear() {}
};

}  // namespace Saving
