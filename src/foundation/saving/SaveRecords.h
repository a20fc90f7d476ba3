/*
 * Declares the plain records that make up the local save file and, through a Describe function in
 * each stored one, the JSON key under which every field is kept. SaveFile sits at the top and
 * holds the feature records as optionals; those in turn hold lists of small entries such as
 * quests, photos, markers and item slots. The records carry data and hardly any logic, so filling
 * them and keeping them consistent is up to their users. The list-of-flags codec comes first
 * because a template specialization must be declared before anything uses it, and AvatarData has
 * such a list.
 */
#pragma once
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Schema.h"
#include "foundation/saving/AccountData.h"

namespace Engine {
/// Flags in a list read and write as JSON booleans.
template <>
struct FieldCodec<std::vector<bool>> : PlainCopy<std::vector<bool>> {
    static std::string_view Name() { return "list"; }
    static void Read(std::vector<bool>& v, const Node& n, ReadContext& c) {
        // Cleared before the null check, so that a null node yields an empty list and old flags
        // never mix with the ones read.
        v.clear();
        if (n.IsNull()) return;
        // Null has already passed as an empty list; a node of any other kind, such as a number or
        // an object, ends up here.
        if (!n.IsList()) Detail::WrongKind(n, "list");
        for (size_t i = 0; i < n.Size(); ++i) {
            // A vector of bool packs its elements and gives out proxies, not bool references, so
            // each flag is read into a local variable and then pushed. It starts at false for
            // every element, so nothing carries over from the one before.
            bool flag = false;
            FieldCodec<bool>::Read(flag, n[i], c);
            v.push_back(flag);
        }
    }
    // Replaces the node with a list even when there are no flags, so an empty vector is written as
    // an empty list and not as null. The flags {true, false} become the two scalars "true" and
    // "false", in that order.
    static void Write(const std::vector<bool>& v, Node& out, WriteContext&) {
        out = Node::List();
        for (bool flag : v) out.Push(Node::Scalar(flag ? "true" : "false"));
    }
};
}  // namespace Engine

/// The records of the local save file, and the slot record that cloud saves derive from.
namespace Saving {

/// Marker of a record kind the save file reserves a place for but never stores.
struct ISaveData {
    // Makes the marker polymorphic, so deleting any kind through a base pointer runs the right
    // destructor.
    virtual ~ISaveData() = default;
};
// The reserved kinds add no fields and have no Describe, so there is nothing in them to store.
struct CreatureSaveData : ISaveData {};
struct IntroSaveData : ISaveData {};

/// Base of a stored slot: its JSON begins with these two keys.
struct SaveSlot {
    static void Describe(Engine::Schema<SaveSlot>& type) {
        type.Field("_isEmpty", &SaveSlot::_isEmpty).Field("_dateTime", &SaveSlot::_dateTime);
    }
    // A slot built from scratch counts as not empty, although its date is blank; code that wants
    // an empty slot has to set the flag.
    bool _isEmpty = false;
    std::string _dateTime;
};

/// Local settings; of its fields the signed-in flag and the user record are in use.
struct SettingsSaveData {
    // The key strings are separate from the member pointers: renaming a member leaves the stored
    // format alone, while changing a string changes the key and breaks the match with files
    // already written.
    static void Describe(Engine::Schema<SettingsSaveData>& type) {
        using S = SettingsSaveData;
        type.Field("_playerName", &S::_playerName)
            .Field("_playerPos", &S::_playerPos)
            .Field("_playerRot", &S::_playerRot)
            .Field("_hasStarted", &S::_hasStarted)
            .Field("_isLoggedIn", &S::_isLoggedIn)
            .Field("_user", &S::_user);
    }
    std::string _playerName;
    // The single 0 fills all three components; without an initializer glm normally leaves them
    // unset.
    glm::vec3 _playerPos{0};
    float _playerRot = 0;
    bool _hasStarted = false;
    bool _isLoggedIn = false;
    std::optional<AccountData> _user;  ///< Absent while signed out.
};

struct AvatarData {
    static void Describe(Engine::Schema<AvatarData>& type);
    /// A new record with the old one's numbers; the arrays are the old record's own.
    static AvatarData Copy(const AvatarData& old);

    int _bodyID = 0, _skintoneID = 0, _eyeID = 0, _hairID = 0, _haircolorID = 0, _shirtID = 0, _pantsID = 0,
        _shoesID = 0, _jacketID = 0, _headgearID = 0, _socksID = 0, _glovesID = 0, _accesoryIDHead = 0,
        _accesoryIDBody = 0, _accesoryIDLapel = 0, _offhandEquipmentID = 0, _currentTool = 0;
    // The lists start empty, unlike the IDs above, which start at 0, so a reader of a new record
    // has to check the size before indexing.
    std::vector<int> _toolID;
    std::vector<int> _ability1ID;
    std::vector<int> _bottles;
    // Stored through the flag-list codec at the top of this header.
    std::vector<bool> _bottleFilled;
    bool _weaponEquipped = false;
    float _bodyheight = 0;
    std::vector<int> _cyberwareId;
};

struct QuestSaveData {
    static void Describe(Engine::Schema<QuestSaveData>& type) {
        using Q = QuestSaveData;
        // The key order here differs from the member order below; each pair is bound by its
        // pointer, so the two orders need not agree.
        type.Field("_title", &Q::_title)
            .Field("_questId", &Q::_questId)
            .Field("_questType", &Q::_questType)
            .Field("_step", &Q::_step)
            .Field("_currentTarget", &Q::_currentTarget)
            .Field("_completed", &Q::_completed)
            .Field("_objective", &Q::_objective);
    }
    std::string _title;
    int _questId = 0, _questType = 0, _step = 0, _currentTarget = 0;
    bool _completed = false;
    int _objective = 0;
};

struct QuestsSaveData {
    static void Describe(Engine::Schema<QuestsSaveData>& type) {
        using Q = QuestsSaveData;
        type.Field("_questSaveDatas", &Q::_questSaveDatas)
            .Field("_contractSaveDatas", &Q::_contractSaveDatas)
            .Field("_achievementSaveDatas", &Q::_achievementSaveDatas)
            .Field("_dailySaveDatas", &Q::_dailySaveDatas);
    }
    // All four lists share one entry type and differ only in the key they are stored under, so an
    // entry put in the wrong list still compiles and saves.
    std::vector<QuestSaveData> _questSaveDatas, _contractSaveDatas, _achievementSaveDatas, _dailySaveDatas;
};

struct AffinitySaveData {
    static void Describe(Engine::Schema<AffinitySaveData>& type) {
        using A = AffinitySaveData;
        type.Field("_id", &A::_id)
            .Field("_towardsPlayer", &A::_towardsPlayer)
            .Field("_towardsId", &A::_towardsId)
            .Field("_currentLevel", &A::_currentLevel);
    }
    int _id = 0;
    bool _towardsPlayer = false;
    int _towardsId = 0;
    int _currentLevel = 0;
};

// Wraps the list in a record of its own, which lets SaveFile tell "not filled in yet" (no record)
// from "filled in, with no entries" (a record with an empty list).
struct AffinitySaveDatas {
    static void Describe(Engine::Schema<AffinitySaveDatas>& type) {
        type.Field("_affinitySaveData", &AffinitySaveDatas::_affinitySaveData);
    }
    std::vector<AffinitySaveData> _affinitySaveData;
};

struct PhotoData {
    static void Describe(Engine::Schema<PhotoData>& type) {
        using P = PhotoData;
        type.Field("_subjectId", &P::_subjectId)
            .Field("_location", &P::_location)
            .Field("_date", &P::_date)
            .Field("_cameraSettings", &P::_cameraSettings)
            .Field("_photoPath", &P::_photoPath);
    }
    /// Subject, location with two decimals, date, camera settings and path on lines of their own.
    std::string ToString() const;

    int _subjectId = 0;
    glm::vec3 _location{0};
    std::string _date;
    std::string _cameraSettings;
    std::string _photoPath;
};

struct PhotoSaveDatas {
    static void Describe(Engine::Schema<PhotoSaveDatas>& type) {
        type.Field("_photoSaveData", &PhotoSaveDatas::_photoSaveData);
    }
    std::vector<PhotoData> _photoSaveData;
};

struct CustomMarker {
    static void Describe(Engine::Schema<CustomMarker>& type) {
        type.Field("_id", &CustomMarker::_id)
            .Field("_markerType", &CustomMarker::_markerType)
            .Field("_markerPosition", &CustomMarker::_markerPosition);
    }
    // Declaring the constructor below removes the implicit default one, so it is asked for again;
    // without it a marker could not be created first and have its fields filled in afterwards.
    CustomMarker() = default;
    CustomMarker(int id, int markerType, glm::vec3 position)
        : _id(id), _markerType(markerType), _markerPosition(position) {}
    int _id = 0;
    int _markerType = 0;
    glm::vec3 _markerPosition{0};
};

struct CustomMarkerSaveDatas {
    static void Describe(Engine::Schema<CustomMarkerSaveDatas>& type) {
        type.Field("_customMarkers", &CustomMarkerSaveDatas::_customMarkers)
            .Field("_beacons", &CustomMarkerSaveDatas::_beacons);
    }
    // Markers and beacons use the same entry type; the list an entry is in tells which of the two
    // it is.
    std::vector<CustomMarker> _customMarkers;
    std::vector<CustomMarker> _beacons;
};

struct ItemSlot {
    static void Describe(Engine::Schema<ItemSlot>& type) {
        type.Field("_categoryId", &ItemSlot::_categoryId)
            .Field("_itemId", &ItemSlot::_itemId)
            .Field("_amount", &ItemSlot::_amount);
    }
    ItemSlot() = default;
    // Three ints in a row, so swapped arguments compile without a word: ItemSlot(2, 7, 5) means
    // category 2, item 7, amount 5.
    ItemSlot(int categoryId, int itemId, int amount)
        : _categoryId(categoryId), _itemId(itemId), _amount(amount) {}
    int _categoryId = 0;
    int _itemId = 0;
    int _amount = 0;
};

struct InventorySaveData {
    static void Describe(Engine::Schema<InventorySaveData>& type) {
        type.Field("_capacity", &InventorySaveData::_capacity)
            .Field("_itemSlot", &InventorySaveData::_itemSlot);
    }
    // A stored number of its own, not derived from the list below; whoever fills the record sets
    // both.
    int _capacity = 0;
    std::vector<ItemSlot> _itemSlot;
};

struct InventorySaveDatas {
    static void Describe(Engine::Schema<InventorySaveDatas>& type) {
        using I = InventorySaveDatas;
        type.Field("_money", &I::_money)
            .Field("_bankMoney", &I::_bankMoney)
            .Field("_backpackSaveData", &I::_backpackSaveData)
            .Field("_storageSaveData", &I::_storageSaveData);
    }
    int _money = 0;
    int _bankMoney = 0;
    // Held by value, so there is exactly one backpack, at worst with capacity 0 and no slots,
    // while the storage list may hold any number of inventories, including none.
    InventorySaveData _backpackSaveData;
    std::vector<InventorySaveData> _storageSaveData;
};

// Unlike ItemSlot, this entry names its item by a single string and has no category.
struct ItemSaveSlots {
    static void Describe(Engine::Schema<ItemSaveSlots>& type) {
        type.Field("_id", &ItemSaveSlots::_id).Field("_quantity", &ItemSaveSlots::_quantity);
    }
    ItemSaveSlots() = default;
    // Takes the string by value and moves it into place, so a caller passing a temporary pays for
    // no copy.
    ItemSaveSlots(std::string id, int quantity) : _id(std::move(id)), _quantity(quantity) {}
    std::string _id;
    int _quantity = 0;
};

struct OldInventorySaveData {
    static void Describe(Engine::Schema<OldInventorySaveData>& type) {
        type.Field("_inventory", &OldInventorySaveData::_inventory);
    }
    OldInventorySaveData() = default;
    // Explicit, so a bare list of slots does not turn into a whole inventory record by accident in
    // a call.
    explicit OldInventorySaveData(std::vector<ItemSaveSlots> slots) : _inventory(std::move(slots)) {}
    std::vector<ItemSaveSlots> _inventory;
};

/// The whole local save file. A record that is absent has not been filled in yet; the six
/// reserved kinds are never written or read.
struct SaveFile {
    static void Describe(Engine::Schema<SaveFile>& type);

    // The members bear the names of their types, and inside the struct the plain name then means
    // the member. The Saving:: prefix keeps the type reachable; dropping it makes the declaration
    // ill-formed.
    std::optional<Saving::AvatarData> AvatarData;
    std::optional<Saving::QuestsSaveData> QuestSaveData;
    // The reserved places are base pointers that start out null, so they need no concrete type;
    // only two of the kinds have one in this header.
    std::shared_ptr<Saving::ISaveData> CreatureSaveData;
    std::shared_ptr<Saving::ISaveData> IntroSaveData;
    std::optional<Saving::SettingsSaveData> SettingsSaveData;
    std::shared_ptr<Saving::ISaveData> StatsSaveData;
    std::shared_ptr<Saving::ISaveData> TabletSaveData;
    std::shared_ptr<Saving::ISaveData> TutorialSaveData;
    std::shared_ptr<Saving::ISaveData> PropertySaveData;
    std::optional<Saving::AffinitySaveDatas> AffinitySaveDatas;
    std::optional<Saving::PhotoSaveDatas> PhotoSaveDatas;
    std::optional<Saving::CustomMarkerSaveDatas> CustomMarkerSaveDatas;
    std::optional<Saving::InventorySaveDatas> InventorySaveDatas;
};

}  // namespace Saving
