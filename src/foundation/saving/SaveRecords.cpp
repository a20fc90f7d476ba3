/*
 * Binds the avatar record and the save file to their schemas, and supplies the avatar copy and the
 * text form of a photo. The save file holds its parts as separate records, which SaveManager fills
 * in when they are absent.
 */
#include "foundation/saving/SaveRecords.h"

#include <fmt/format.h>

namespace Saving {

void AvatarData::Describe(Engine::Schema<AvatarData>& type) {
    using A = AvatarData;
    // The names follow the members letter for letter, `_accesoryIDHead` included, and renaming one
    // changes what the schema calls it. `_bottleFilled` is bound here although the packed int form
    // leaves it out.
    type.Field("_bodyID", &A::_bodyID)
        .Field("_skintoneID", &A::_skintoneID)
        .Field("_eyeID", &A::_eyeID)
        .Field("_hairID", &A::_hairID)
        .Field("_haircolorID", &A::_haircolorID)
        .Field("_shirtID", &A::_shirtID)
        .Field("_pantsID", &A::_pantsID)
        .Field("_shoesID", &A::_shoesID)
        .Field("_jacketID", &A::_jacketID)
        .Field("_headgearID", &A::_headgearID)
        .Field("_socksID", &A::_socksID)
        .Field("_glovesID", &A::_glovesID)
        .Field("_accesoryIDHead", &A::_accesoryIDHead)
        .Field("_accesoryIDBody", &A::_accesoryIDBody)
        .Field("_accesoryIDLapel", &A::_accesoryIDLapel)
        .Field("_offhandEquipmentID", &A::_offhandEquipmentID)
        .Field("_currentTool", &A::_currentTool)
        .Field("_toolID", &A::_toolID)
        .Field("_ability1ID", &A::_ability1ID)
        .Field("_bottles", &A::_bottles)
        .Field("_bottleFilled", &A::_bottleFilled)
        .Field("_weaponEquipped", &A::_weaponEquipped)
        .Field("_bodyheight", &A::_bodyheight)
        .Field("_cyberwareId", &A::_cyberwareId);
}

AvatarData AvatarData::Copy(const AvatarData& old) {
    // Every field is copied; the arrays being values, the copy holds equal arrays.
    return old;
}

std::string PhotoData::ToString() const {
    // Coordinates are rounded to two decimals, so 12.3456 appears as 12.35. The camera settings
    // stand on a line of their own without a label.
    return fmt::format("SubjectID: {}\nLocation: ({:.2f}, {:.2f}, {:.2f})\nDate: {}\n{}\nPhoto Path: {}",
                       _subjectId, _location.x, _location.y, _location.z, _date, _cameraSettings, _photoPath);
}

void SaveFile::Describe(Engine::Schema<SaveFile>& type) {
    using F = SaveFile;
    // The quest field is named `QuestSaveData`, while the type of its record is QuestsSaveData;
    // the name bound here is the member's.
    type.Field("AvatarData", &F::AvatarData)
        .Field("QuestSaveData", &F::QuestSaveData)
        .Field("SettingsSaveData", &F::SettingsSaveData)
        .Field("AffinitySaveDatas", &F::AffinitySaveDatas)
        .Field("PhotoSaveDatas", &F::PhotoSaveDatas)
        .Field("CustomMarkerSaveDatas", &F::CustomMarkerSaveDatas)
        .Field("InventorySaveDatas", &F::InventorySaveDatas);
}

}  // namespace Saving
