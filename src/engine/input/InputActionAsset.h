#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputAction.h"

namespace Engine {

/// A control scheme: its name and the kinds of device that make it the one in use.
struct ControlSchemeData {
    std::string name;
    std::vector<InputDevice> devices;
    static void Describe(Schema<ControlSchemeData>& type);
};

struct InputActionMapData {
    std::string name;
    std::vector<InputActionData> actions;
    static void Describe(Schema<InputActionMapData>& type);
};

class InputActionAsset;

/// A group of actions enabled and disabled together, such as the player's or the menus'.
class InputActionMap {
public:
    InputActionMap(const InputActionMapData& data, const std::weak_ptr<InputActionAsset>& asset);
    const std::string& Name() const { return _name; }
    const std::vector<std::shared_ptr<InputAction>>& Actions() const { return _actions; }
    /// The action of a name, or null.
    std::shared_ptr<InputAction> FindAction(std::string_view name) const;
    void Enable();
    void Disable();
    /// True when every action of the map is enabled.
    bool Enabled() const;

private:
    std::string _name;
    std::vector<std::shared_ptr<InputAction>> _actions;
};

/// The bindings content of one file under data/input: control schemes and action maps. Enabling
/// any of its actions lets the input system update the asset each frame.
class InputActionAsset : public std::enable_shared_from_this<InputActionAsset> {
public:
    static void Describe(Schema<InputActionAsset>& type);

    /// Reads YAML text; throws ContentError naming the file and line of a fault.
    static std::shared_ptr<InputActionAsset> FromYaml(const std::string& text,
                                                      const std::string& file = "input");
    /// Loads content by key, e.g. "data/input/controls".
    static std::shared_ptr<InputActionAsset> Load(const std::string& key);

    const std::vector<ControlSchemeData>& Schemes() const { return _schemes; }
    const std::vector<std::unique_ptr<InputActionMap>>& Maps();
    InputActionMap* FindActionMap(std::string_view name);
    /// An action by "Name" (first in map order) or "Map/Name"; null when absent.
    std::shared_ptr<InputAction> FindAction(std::string_view name);
    void Enable();
    void Disable();

    /// The scheme that a kind of device selects, or empty when none does.
    std::string SchemeFor(InputDevice device) const;
    /// Updates the enabled actions for the scheme of the device in use (input phase).
    void Update(InputDevice device);

private:
    void Build();

    std::vector<ControlSchemeData> _schemes;
    std::vector<InputActionMapData> _maps;
    std::vector<std::unique_ptr<InputActionMap>> _built;
    bool _isBuilt = false;
};

}  // namespace Engine
