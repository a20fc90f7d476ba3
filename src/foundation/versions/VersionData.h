#pragma once
#include <string>

#include "foundation/idsystem/IdObject.h"

namespace Versioning {

/// One release of the game: its number and what changed in it.
class VersionData : public ID::IdObject {
public:
    static void Describe(Engine::Schema<VersionData>& type) {
        type.Base<ID::IdObject>()
            .Field("Version", &VersionData::Version)
            .Field("Changelog", &VersionData::Changelog);
    }

    std::string Version;
    std::string Changelog;
};

}  // namespace Versioning
