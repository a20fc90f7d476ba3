#pragma once
#include <memory>
#include <string>

#include "engine/data/Schema.h"
#include "engine/render/Types.h"
#include "foundation/debugtool/DebugGroup.h"

namespace DebugTool {

/// How one group's log lines look and whether they are printed.
class DebugProfile {
public:
    static void Describe(Engine::Schema<DebugProfile>& type);

    virtual ~DebugProfile() = default;

    /// The rich-text label put before each line: the group name, bold, in its colour.
    std::string GetPrefix() const;
    /// Sets the colour and the colour text that goes with it.
    void SetPrefixColor(Engine::Color color);
    /// "#" and the colour as eight uppercase hexadecimal digits RRGGBBAA.
    static std::string HexColor(Engine::Color color);

    bool _showLogs = true;
    std::string _prefix;
    Engine::Color _prefixColor;
    std::string _hexColor;  ///< Follows `_prefixColor`; made from it when left empty.
};

/// The profiles of every group, one field each, loaded once from the resource "DebugProfiles".
class DebugProfiles {
public:
    static void Describe(Engine::Schema<DebugProfiles>& type);

    virtual ~DebugProfiles() = default;

    /// The field that holds a group's profile; null for a value outside the enumeration.
    std::shared_ptr<DebugProfile>* Field(DebugGroup group);

    std::shared_ptr<DebugProfile> _addressable;
    std::shared_ptr<DebugProfile> _tablet;
    std::shared_ptr<DebugProfile> _application;
    std::shared_ptr<DebugProfile> _actor;
    std::shared_ptr<DebugProfile> _avatar;
    std::shared_ptr<DebugProfile> _nft;
    std::shared_ptr<DebugProfile> _property;
    std::shared_ptr<DebugProfile> _camera;
    std::shared_ptr<DebugProfile> _velkariApi;
    std::shared_ptr<DebugProfile> _velkariHalvo;
    std::shared_ptr<DebugProfile> _effects;
};

/// Makes profiles in memory when the designer's set is missing or lacks a group.
class DebugProfileCreator {
public:
    static constexpr const char* Prefix = "<Color=#FF00FF><b>Velkari Debug Tool</b></color>";

    /// A full default set (all groups but `VelkariHalvo`), announced in the log.
    static std::shared_ptr<DebugProfiles> CreateDebugProfiles();
    /// A shown profile with this prefix and a random opaque colour.
    static std::shared_ptr<DebugProfile> CreateNewDebugProfile(std::string prefix);
    /// A new profile named after the group, stored into the group's field of `profiles`.
    static std::shared_ptr<DebugProfile> CreateAndAddMissingProfile(DebugGroup group,
                                                                    DebugProfiles& profiles);
};

}  // namespace DebugTool
