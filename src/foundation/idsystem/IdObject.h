#pragma once
#include <cstdint>
#include <string>

#include "engine/data/Schema.h"
#include "foundation/idsystem/IdType.h"

namespace ID {

/// Designer data that other code names by number: a category, an id inside it, and the full id
/// built from the two (a number keying effect pools and comparing skills, a six-character text
/// naming items in saves).
class IdObject {
public:
    static void Describe(Engine::Schema<IdObject>& type);

    virtual ~IdObject() = default;

    /// The numeric full id: the category's digits followed by the id padded to four digits, read
    /// as a number (0 when that does not fit). Computed on the first read and cached.
    int32_t GetFullID() const;
    /// The category padded to two digits and the id to four, built at every read.
    std::string GetFullIDString() const;
    int32_t CategoryId() const { return _categoryId; }
    int32_t Id() const { return _id; }
    /// True when the id is 0, whatever the category.
    bool IsZero() const { return _id == 0; }
    /// Sets category and id; a full id read earlier stays cached.
    void SetIDObject(int32_t categoryId, int32_t id) {
        _categoryId = categoryId;
        _id = id;
    }

private:
    int32_t _categoryId = 0;
    int32_t _id = 0;                ///< 0 means no id.
    mutable bool _idSet = false;    ///< Run-time cache: `_actualId` holds the full id.
    mutable int32_t _actualId = 0;  ///< Run-time cache of the numeric full id.

public:
    IdType _idType = IdType::Actor;
};

}  // namespace ID
