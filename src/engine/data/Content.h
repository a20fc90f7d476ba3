#pragma once
#include <filesystem>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Node.h"

namespace Engine {

class Object;
class Scene;
struct TemplatePlan;

/// An object template from content/templates: its description with every base template
/// merged in, ready to build instances from.
class Template {
public:
    /// The key under content/templates, without extension ("enemies/slime").
    const std::string& Key() const { return _key; }
    const Node& Description() const { return _description; }

private:
    friend class Content;
    std::string _key;
    Node _description;
    /// What building the first instance learnt, for the next ones.
    mutable std::shared_ptr<TemplatePlan> _plan;
};

/// The content folder: object templates, scenes and data assets written in YAML.
///
/// An object is a map of `name`, `template` (a base template whose description this one
/// overrides), `active`, `layer`, `tag`, `position`, `rotation` (degrees about z, or `[x, y, z]` angles for
/// 3D objects), `scale`, `components` (registered component type -> its fields, plus `enabled`) and
/// `children`. Overrides merge into the base key by key (component fields one by one), children are matched
/// by name. A reference field holds a path of object names relative to the root object of the file it is
/// written in ("Gun/Muzzle", "../Camera"; in a scene, from the scene's roots), with ":Type" to pick a
/// component. Objects wake only after every field and reference of the whole batch is filled in, parents
/// before children, in file order. Every fault raises a ContentError naming file and line.
class Content {
public:
    /// Sources: $MORVANTHEL_CONTENT, else the source tree's content folder.
    static std::filesystem::path Root();
    /// Baked art and sound: $MORVANTHEL_BAKED, else the build tree's baked folder.
    static std::filesystem::path BakedRoot();
    /// Points at another content folder and forgets every cached template and asset.
    static void SetRoot(std::filesystem::path root);

    /// A template by key ("enemies/slime"; a leading "templates/" is accepted), cached.
    static std::shared_ptr<const Template> LoadTemplate(std::string_view key);

    /// Builds an instance under `parent` (or at the root of the scene being loaded, else the
    /// active one); `position`, when given, replaces the template's local position.
    static Object& Instantiate(std::string_view key, Object* parent = nullptr,
                               std::optional<glm::vec3> position = std::nullopt);
    static Object& Instantiate(const Template& source, Object* parent = nullptr,
                               std::optional<glm::vec3> position = std::nullopt);
    /// Copies a live object and its children; references that pointed inside the original
    /// point inside the copy. Without a parent the copy keeps the original's world placement.
    static Object& Clone(const Object& original, Object* parent = nullptr);

    /// Fills a scene from content/scenes/<name>.yaml (a map with an `objects:` list); the name
    /// may carry the folder ("Scenes/Menu").
    static void BuildScene(Scene& scene, const std::string& name);
    /// Makes World::LoadScene build scenes from content; a faulty scene is logged and left empty.
    static void InstallSceneLoader();

    /// Parses and checks every template, data asset and scene without waking anything;
    /// returns one "file:line: message" per fault. A reference that leaves the template
    /// it is written in can only be checked when it names its component with ":Type".
    static std::vector<std::string> LoadAll();

    /// Turns a layer name into its number (set by the physics layers); numbers always work.
    static void SetLayerNames(std::function<std::optional<int>(std::string_view)> lookup);
};

}  // namespace Engine
