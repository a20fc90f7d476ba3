#pragma once
#include <string_view>
#include <vector>

#include "foundation/saving/SaveRecords.h"

namespace Saving {

/// Fresh, random and packed forms of the avatar record.
class AvatarDataHelper {
public:
    /// Numbers in a packed avatar: 17 ids, 3 tools, 3 abilities, 8 bottles, the weapon flag,
    /// the body height in hundredths and 4 cyberware ids.
    static constexpr size_t PackedLength = 37;

    static AvatarData NewAvatarData();
    static AvatarData RandomAvatarData();
    /// The record's arrays must be at least as long as the packed form takes from them.
    static std::vector<int> ConvertToIntArray(const AvatarData& data);
    static std::vector<int> ConvertToIntArray(std::string_view json);
    /// The default record unless the array has exactly the packed length.
    static AvatarData ConvertToAvatarData(const std::vector<int>& packed);
};

}  // namespace Saving
