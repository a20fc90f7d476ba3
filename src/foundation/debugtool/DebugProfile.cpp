/*
 * Builds the coloured label that precedes the lines of a debug group and supplies the profiles
 * behind it. A profile keeps its colour twice, as a value and as text, and the label prefers the
 * text, so both have to change together. When no set is at hand, the creator makes one from a
 * table of default prefixes with random colours; a single absent group is filled later under its
 * enumeration name.
 */
#include "foundation/debugtool/DebugProfile.h"

#include <algorithm>
#include <cmath>

#include "engine/data/Numbers.h"
#include "engine/data/Random.h"
#include "engine/host/Log.h"

namespace DebugTool {
namespace {

/// Default prefixes of the set made when the designer's one is missing, in creation order.
/// `VelkariHalvo` has none: its profile is made on first use.
struct DefaultProfile {
    std::shared_ptr<DebugProfile> DebugProfiles::*field;
    const char* prefix;
};
// Some prefixes differ from the names GroupName gives: a default set labels the Nft group "NFT",
// while a profile added later for that group reads "Nft".
constexpr DefaultProfile DefaultProfiles[] = {
    {&DebugProfiles::_addressable, "Addressables"},
    {&DebugProfiles::_tablet, "Tablet"},
    {&DebugProfiles::_application, "Application"},
    {&DebugProfiles::_avatar, "Avatar"},
    {&DebugProfiles::_actor, "Actor"},
    {&DebugProfiles::_nft, "NFT"},
    {&DebugProfiles::_property, "Property"},
    {&DebugProfiles::_camera, "Camera"},
    {&DebugProfiles::_velkariApi, "VelkariAPI"},
    {&DebugProfiles::_effects, "Effects"},
};

/// Hue, saturation and value in 0..1 to red, green and blue.
glm::vec3 HsvToRgb(float h, float s, float v) {
    // The cap keeps hue 1 in the last sector: with s and v at 1, h = 1 gives i = 5 and f near 1,
    // so q is near 0 and the result is red; uncapped, i would be 6 with f = 0 and the default case
    // would return magenta.
    float sector = std::min(h, 0.999999f) * 6;
    int i = static_cast<int>(sector);
    float f = sector - static_cast<float>(i);
    float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i) {
        case 0:
            return {v, t, p};
        case 1:
            return {q, v, p};
        case 2:
            return {p, v, t};
        case 3:
            return {p, q, v};
        case 4:
            return {t, p, v};
        default:
            return {v, p, q};
    }
}

}  // namespace

std::string GroupName(DebugGroup group) {
    auto name = Engine::Detail::EnumName(static_cast<int>(group), Engine::EnumNames<DebugGroup>::Names());
    return name.empty() ? std::to_string(static_cast<int>(group)) : std::string(name);
}

void DebugProfile::Describe(Engine::Schema<DebugProfile>& type) {
    type.Field("_showLogs", &DebugProfile::_showLogs)
        .Field("_prefix", &DebugProfile::_prefix)
        .Field("_prefixColor", &DebugProfile::_prefixColor)
        .Field("_hexColor", &DebugProfile::_hexColor);
}

std::string DebugProfile::GetPrefix() const {
    // The conditional yields a temporary string in either case, and binding it to a const
    // reference keeps it alive to the end of the method.
    const std::string& hex = _hexColor.empty() ? HexColor(_prefixColor) : _hexColor;
    return "<Color=" + hex + "><b>" + _prefix + "</b></color>: ";
}

void DebugProfile::SetPrefixColor(Engine::Color color) {
    _prefixColor = color;
    _hexColor = HexColor(color);
}

std::string DebugProfile::HexColor(Engine::Color color) {
    auto channel = [](float value) {
        // Clamping keeps a channel to two digits: 0.5 becomes 127.5, rounds to 128 and prints as
        // 80, while 1.2 would be 306, three digits, and is cut to FF.
        return std::clamp(Engine::RoundHalfEven(double(value) * 255.0), 0, 255);
    };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", channel(color.r), channel(color.g), channel(color.b),
                       channel(color.a));
}

void DebugProfiles::Describe(Engine::Schema<DebugProfiles>& type) {
    type.Field("_addressable", &DebugProfiles::_addressable)
        .Field("_tablet", &DebugProfiles::_tablet)
        .Field("_application", &DebugProfiles::_application)
        .Field("_actor", &DebugProfiles::_actor)
        .Field("_avatar", &DebugProfiles::_avatar)
        .Field("_nft", &DebugProfiles::_nft)
        .Field("_property", &DebugProfiles::_property)
        .Field("_camera", &DebugProfiles::_camera)
        .Field("_velkariApi", &DebugProfiles::_velkariApi)
        .Field("_velkariHalvo", &DebugProfiles::_velkariHalvo)
        .Field("_effects", &DebugProfiles::_effects);
}

// Handing out the slot rather than the profile lets a caller tell an unknown group (null pointer)
// from a group without a profile (pointer to an empty shared_ptr), and store into it. The pointer
// is good only while this set lives.
std::shared_ptr<DebugProfile>* DebugProfiles::Field(DebugGroup group) {
    switch (group) {
        case DebugGroup::Addressable:
            return &_addressable;
        case DebugGroup::Tablet:
            return &_tablet;
        case DebugGroup::Application:
            return &_application;
        case DebugGroup::Avatar:
            return &_avatar;
        case DebugGroup::Actor:
            return &_actor;
        case DebugGroup::Nft:
            return &_nft;
        case DebugGroup::Property:
            return &_property;
        case DebugGroup::Camera:
            return &_camera;
        case DebugGroup::VelkariApi:
            return &_velkariApi;
        case DebugGroup::VelkariHalvo:
            return &_velkariHalvo;
        case DebugGroup::Effects:
            return &_effects;
    }
    return nullptr;
}

std::shared_ptr<DebugProfiles> DebugProfileCreator::CreateDebugProfiles() {
    // Writes to the engine's log directly: Log::DebugMessage would still find no profile set at
    // this point and would start another load, which ends up here again.
    Engine::Log::Info(std::string(Prefix) + ": Couldn't find DebugProfiles, creating new one...");
    auto profiles = std::make_shared<DebugProfiles>();
    for (auto& entry : DefaultProfiles) (*profiles).*entry.field = CreateNewDebugProfile(entry.prefix);
    Engine::Log::Info(std::string(Prefix) + ": DebugProfiles created!");
    return profiles;
}

std::shared_ptr<DebugProfile> DebugProfileCreator::CreateNewDebugProfile(std::string prefix) {
    auto profile = std::make_shared<DebugProfile>();
    profile->_prefix = std::move(prefix);
    auto& random = Engine::Random::Cosmetic();
    // Separate declarators are evaluated left to right, which fixes which draw becomes hue,
    // saturation and value; as call arguments their order would be unspecified.
    float h = random.Value(), s = random.Value(), v = random.Value();
    glm::vec3 rgb = HsvToRgb(h, s, v);
    profile->SetPrefixColor({rgb.r, rgb.g, rgb.b, 1});
    profile->_showLogs = true;
    return profile;
}

std::shared_ptr<DebugProfile> DebugProfileCreator::CreateAndAddMissingProfile(DebugGroup group,
                                                                              DebugProfiles& profiles) {
    auto profile = CreateNewDebugProfile(GroupName(group));
    // For a value outside the enumeration the profile is returned but stored nowhere, so a second
    // call makes another with a new random colour.
    if (auto* field = profiles.Field(group))
        *field = profile;
    else
        Engine::Log::Info("Missing profile-group: " + GroupName(group));
    return profile;
}

}  // namespace DebugTool

const std::vector<std::pair<std::string_view, int>>& Engine::EnumNames<DebugTool::DebugGroup>::Names() {
    // GroupName reads this table, so a string here is also the visible prefix of a profile added
    // later.
    static const std::vector<std::pair<std::string_view, int>> names = {
        {"Addressable", 0}, {"Tablet", 1},       {"Application", 2}, {"Avatar", 3},
        {"Actor", 4},       {"Nft", 5},          {"Property", 6},    {"Camera", 7},
        {"VelkariApi", 8},  {"VelkariHalvo", 9}, {"Effects", 10},
    };
    return names;
}
