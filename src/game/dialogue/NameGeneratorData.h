/*
 * Holds the word lists and switches as plain public fields, which NameGenerator reads directly and
 * Describe binds to text names.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/data/Schema.h"

namespace Morvanthel {

/// The word lists a villager's full name is built from, with switches for the optional parts.
class NameGeneratorData {
public:
    static void Describe(Engine::Schema<NameGeneratorData>& type) {
        type.Field("_firstNames", &NameGeneratorData::_firstNames)
            .Field("_lastNames", &NameGeneratorData::_lastNames)
            .Field("_useMiddleName", &NameGeneratorData::_useMiddleName)
            .Field("_middleNames", &NameGeneratorData::_middleNames)
            .Field("_useTitle", &NameGeneratorData::_useTitle)
            .Field("_titles", &NameGeneratorData::_titles)
            .Field("_useNickname", &NameGeneratorData::_useNickname)
            .Field("_nicknames", &NameGeneratorData::_nicknames);
    }

    // May be empty: Pick then returns an empty string and the name goes without this part.
    std::vector<std::string> _firstNames;
    std::vector<std::string> _lastNames;
    // Only permits the part; when true, a middle name still comes about half the time, as
    // MiddleNameChance is 0.5.
    bool _useMiddleName = false;
    std::vector<std::string> _middleNames;
    bool _useTitle = false;
    std::vector<std::string> _titles;
    bool _useNickname = false;
    // Entries stand without quotes, since GenerateRandomName adds them.
    std::vector<std::string> _nicknames;
};

}  // namespace Morvanthel
