/*
 * Creates default and random avatar records and turns a record into a flat array of ints and back.
 * The array carries no labels, so both directions must walk the parts in the same order: the
 * fields from IdFields, then tools, abilities, bottles, weapon flag, height and cyberware.
 * `_bottleFilled` is not packed, so an unpacked record has it all false.
 */
#include "foundation/saving/AvatarDataHelper.h"

#include "engine/data/Json.h"
#include "engine/data/Numbers.h"
#include "engine/data/Random.h"

namespace Saving {

namespace {

// With the weapon flag and the height these add up to PackedLength: 17 + 3 + 3 + 8 + 1 + 1 + 4 =
// 37. Changing a count means changing that constant too.
constexpr size_t Ids = 17, Tools = 3, Abilities = 3, Bottles = 8, Cyberware = 4;
constexpr float HeightUnitsPerOne = 100;

/// The 17 int fields in their declared order.
std::array<int AvatarData::*, Ids> IdFields() {
    using A = AvatarData;
    // The position in this list is the position in the packed array, so reordering it would make
    // arrays packed earlier load into the wrong fields.
    return {&A::_bodyID,         &A::_skintoneID,     &A::_eyeID,           &A::_hairID,
            &A::_haircolorID,    &A::_shirtID,        &A::_pantsID,         &A::_shoesID,
            &A::_jacketID,       &A::_headgearID,     &A::_socksID,         &A::_glovesID,
            &A::_accesoryIDHead, &A::_accesoryIDBody, &A::_accesoryIDLapel, &A::_offhandEquipmentID,
            &A::_currentTool};
}

}  // namespace

AvatarData AvatarDataHelper::NewAvatarData() {
    AvatarData data;
    data._bodyID = data._skintoneID = data._eyeID = data._haircolorID = 1;
    data._shirtID = data._pantsID = data._shoesID = 1;
    // The list lengths set here matter to ConvertToAvatarData, which writes into the lists by
    // index without resizing them.
    data._toolID = std::vector<int>(Tools, 1);
    data._ability1ID = std::vector<int>(Abilities, 0);
    data._bottles = std::vector<int>(Bottles, 0);
    data._bottleFilled = std::vector<bool>(Bottles, false);
    data._bodyheight = 0.5f;
    data._cyberwareId = std::vector<int>(Cyberware, 0);
    return data;
}

AvatarData AvatarDataHelper::RandomAvatarData() {
    auto& random = Engine::Random::Gameplay();
    // Starting from the default record leaves clothes, tools and the other lists at their usual
    // values; only body, hair, skin, eyes and height are drawn.
    AvatarData data = NewAvatarData();
    data._bodyID = random.Range(1, 2);
    data._hairID = random.Range(1, 8);
    data._haircolorID = random.Range(1, 8);
    data._skintoneID = random.Range(1, 3);
    data._eyeID = random.Range(1, 3);
    data._bodyheight = random.Range(0.f, 1.f);
    return data;
}

std::vector<int> AvatarDataHelper::ConvertToIntArray(const AvatarData& data) {
    std::vector<int> packed;
    packed.reserve(PackedLength);
    for (auto field : IdFields()) packed.push_back(data.*field);
    auto take = [&](const std::vector<int>& from, size_t count) {
        // A list shorter than the count makes at() throw std::out_of_range; entries beyond the
        // count are left out.
        for (size_t i = 0; i < count; ++i) packed.push_back(from.at(i));
    };
    take(data._toolID, Tools);
    take(data._ability1ID, Abilities);
    take(data._bottles, Bottles);
    packed.push_back(data._weaponEquipped ? 1 : 0);
    // Height survives to the nearest hundredth: 0.537 is packed as 54 and comes back as 0.54.
    packed.push_back(Engine::RoundHalfEven(double(data._bodyheight) * HeightUnitsPerOne));
    take(data._cyberwareId, Cyberware);
    return packed;
}

std::vector<int> AvatarDataHelper::ConvertToIntArray(std::string_view json) {
    AvatarData data;
    Engine::FromJson(json, data);
    return ConvertToIntArray(data);
}

AvatarData AvatarDataHelper::ConvertToAvatarData(const std::vector<int>& packed) {
    AvatarData data = NewAvatarData();
    // This check is what allows the unchecked indexing below.
    if (packed.size() != PackedLength) return data;
    size_t at = 0;
    for (auto field : IdFields()) data.*field = packed[at++];
    auto give = [&](std::vector<int>& to, size_t count) {
        for (size_t i = 0; i < count; ++i) to[i] = packed[at++];
    };
    give(data._toolID, Tools);
    give(data._ability1ID, Abilities);
    give(data._bottles, Bottles);
    // Only 1 means equipped; any other number reads as false.
    data._weaponEquipped = packed[at++] == 1;
    data._bodyheight = float(packed[at++]) * 0.01f;
    give(data._cyberwareId, Cyberware);
    return data;
}

}  // namespace Saving
