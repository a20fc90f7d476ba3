/*
 * Holds bindings content as plain data and builds the live maps and actions from it on first use.
 * FromYaml fills the schemes and map data; Maps, and the lookups, enabling and updating that go
 * through it, trigger Build once. On each update the device in use is turned into a scheme name,
 * which every action uses to filter its bindings.
 */
#include "engine/input/InputActionAsset.h"

#include "engine/data/Assets.h"
#include "engine/data/Yaml.h"
#include "engine/input/Input.h"

namespace Engine {

void ControlSchemeData::Describe(Schema<ControlSchemeData>& type) {
    type.Field("name", &ControlSchemeData::name).Field("devices", &ControlSchemeData::devices);
}

void InputActionMapData::Describe(Schema<InputActionMapData>& type) {
    type.Field("name", &InputActionMapData::name).Field("actions", &InputActionMapData::actions);
}

// Only the data from content is described; the built maps are runtime state derived from _maps.
void InputActionAsset::Describe(Schema<InputActionAsset>& type) {
    type.Field("schemes", &InputActionAsset::_schemes).Field("maps", &InputActionAsset::_maps);
}

// ---- Maps -------------------------------------------------------------------------------------

InputActionMap::InputActionMap(const InputActionMapData& data, const std::weak_ptr<InputActionAsset>& asset)
    : _name(data.name) {
    // Each action gets its own copy of the data, so later changes to the asset's _maps do not
    // reach it.
    for (auto& action : data.actions) _actions.push_back(std::make_shared<InputAction>(action, asset));
}

// With duplicate names the first in content order is returned.
std::shared_ptr<InputAction> InputActionMap::FindAction(std::string_view name) const {
    for (auto& action : _actions)
        if (action->Name() == name) return action;
    return nullptr;
}

void InputActionMap::Enable() {
    for (auto& action : _actions) action->Enable();
}

void InputActionMap::Disable() {
    for (auto& action : _actions) action->Disable();
}

bool InputActionMap::Enabled() const {
    // A map with no actions counts as enabled, since all_of is true for an empty range.
    return std::all_of(_actions.begin(), _actions.end(), [](auto& a) { return a->Enabled(); });
}

// ---- Asset ------------------------------------------------------------------------------------

namespace {

/// Bindings name no scene objects or other assets.
class PlainRead : public ReadContext {
public:
    // References and assets are refused with an error tied to the node, so a misplaced one fails
    // the load.
    Handle ResolveReference(const Node& node, const std::type_info&) override {
        throw ContentError(node, "input bindings hold no references");
    }
    std::shared_ptr<void> LoadAsset(const Node& node, const std::type_info&) override {
        throw ContentError(node, "input bindings hold no assets");
    }
};

}  // namespace

std::shared_ptr<InputActionAsset> InputActionAsset::FromYaml(const std::string& text,
                                                             const std::string& file) {
    Node node = Yaml::Parse(text, file);
    // The top-level type key is not among the described fields, so it is removed before the read.
    if (node.IsMap()) node.Remove("type");
    // Shared ownership is required: Build hands weak_from_this to the actions, which they lock to
    // get tracked when enabled.
    auto asset = std::make_shared<InputActionAsset>();
    PlainRead context;
    TypeRegistry::Of<InputActionAsset>().Read(asset.get(), node, context);
    return asset;
}

std::shared_ptr<InputActionAsset> InputActionAsset::Load(const std::string& key) {
    return Assets::Load<InputActionAsset>(key);
}

// Runs late because the map data must be filled in and the asset owned by a shared pointer first.
// The flag keeps later calls from adding the maps again.
void InputActionAsset::Build() {
    if (_isBuilt) return;
    _isBuilt = true;
    for (auto& map : _maps) _built.push_back(std::make_unique<InputActionMap>(map, weak_from_this()));
}

const std::vector<std::unique_ptr<InputActionMap>>& InputActionAsset::Maps() {
    Build();
    return _built;
}

// The pointer stays owned by the asset and must not outlive it.
InputActionMap* InputActionAsset::FindActionMap(std::string_view name) {
    for (auto& map : Maps())
        if (map->Name() == name) return map.get();
    return nullptr;
}

std::shared_ptr<InputAction> InputActionAsset::FindAction(std::string_view name) {
    // Splits at the first slash: "Player/Jump" looks for Jump in Player only, and an unknown map
    // gives null without searching the others.
    if (auto slash = name.find('/'); slash != std::string_view::npos) {
        InputActionMap* map = FindActionMap(name.substr(0, slash));
        return map ? map->FindAction(name.substr(slash + 1)) : nullptr;
    }
    for (auto& map : Maps())
        if (auto action = map->FindAction(name)) return action;
    return nullptr;
}

void InputActionAsset::Enable() {
    for (auto& map : Maps()) map->Enable();
}

void InputActionAsset::Disable() {
    for (auto& map : Maps()) map->Disable();
}

// The first scheme listing the device wins. An empty result makes the actions read the bindings of
// every scheme.
std::string InputActionAsset::SchemeFor(InputDevice device) const {
    for (auto& scheme : _schemes)
        if (std::find(scheme.devices.begin(), scheme.devices.end(), device) != scheme.devices.end())
            return scheme.name;
    return {};
}

void InputActionAsset::Update(InputDevice device) {
    std::string scheme = SchemeFor(device);
    for (auto& map : Maps())
        for (auto& action : map->Actions()) action->Update(scheme);
}

}  // namespace Engine
