/*
 * Builds an asset's full id from its category and id, as a number that is cached and as text that
 * is not.
 */
#include "foundation/idsystem/IdObject.h"

#include <charconv>
#include <cstdlib>

#include "foundation/idsystem/IdText.h"

namespace ID {

void IdObject::Describe(Engine::Schema<IdObject>& type) {
    type.Field("_categoryId", &IdObject::_categoryId)
        .Field("_id", &IdObject::_id)
        .Field("_idType", &IdObject::_idType);
}

int32_t IdObject::GetFullID() const {
    // A separate flag marks the cache as filled, because 0 is itself a possible result.
    if (_idSet) return _actualId;
    // Category 3 with id 42 gives "30042", read as 30042.
    std::string text = Detail::Decimal(_categoryId, 1) + Detail::Decimal(_id, 4);
    _actualId = Detail::ParseInt(text).value_or(0);
    _idSet = true;
    return _actualId;
}

std::string IdObject::GetFullIDString() const {
    return Detail::Decimal(_categoryId, 2) + Detail::Decimal(_id, 4);
}

}  // namespace ID
