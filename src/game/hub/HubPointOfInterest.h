#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

namespace Morvanthel {

/// A place in the hub village that the walker can enter: its title goes on the prompt while
/// the walker stands in its trigger area, and its kind says what entering it does.
class HubPointOfInterest : public Engine::Component {
public:
    enum class PointsOfInterest : int {
        PortalEndless = 0,
        PortalLong = 1,
        PortalShort = 2,
        Skins = 3,
        Highscores = 4,
        Tavern = 5,
        Options = 6,
        Character = 7,
        Store = 8,
        Weaponsmith = 9,
        Armorsmith = 10,
        Summoner = 11,
        Covenant = 12,
        Gates = 13,
        DeathPillar = 14,
        MessageBoard = 15,
    };

    static void Describe(Engine::Schema<HubPointOfInterest>& type);

    /// Shows the activity object while on and the idle object while off, each when set.
    void Activate(bool on);

    PointsOfInterest Kind() const { return _poiType; }
    void SetKind(PointsOfInterest kind) { _poiType = kind; }

    std::string Title;

private:
    Engine::Ref<Engine::Object> _poiActivity;
    Engine::Ref<Engine::Object> _poiDeactivity;
    PointsOfInterest _poiType = PointsOfInterest::PortalEndless;
};

}  // namespace Morvanthel

template <>
struct Engine::EnumNames<Morvanthel::HubPointOfInterest::PointsOfInterest> {
    static const std::vector<std::pair<std::string_view, int>>& Names() {
        static const std::vector<std::pair<std::string_view, int>> names{
            {"PortalEndless", 0}, {"PortalLong", 1},  {"PortalShort", 2},  {"Skins", 3},
            {"Highscores", 4},    {"Tavern", 5},      {"Options", 6},      {"Character", 7},
            {"Store", 8},         {"Weaponsmith", 9}, {"Armorsmith", 10},  {"Summoner", 11},
            {"Covenant", 12},     {"Gates", 13},      {"DeathPillar", 14}, {"MessageBoard", 15},
        };
        return names;
    }
};
