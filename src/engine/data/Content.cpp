/*
 * Turns the YAML descriptions of templates and scenes into objects. A description is first
 * expanded, with its base templates merged in; a batch then creates all objects and components,
 * and only afterwards reads their fields, so that references can point anywhere in the batch. The
 * first instance of a template records a plan of what it looked up, which later instances follow
 * in the same order. Live building and cloning happen inside World's own batch, while the check of
 * all content builds the same descriptions detached and gathers the faults. Templates, the content
 * root and the layer names are shared state of the process.
 */
#include "engine/data/Content.h"

#include <glm/gtc/quaternion.hpp>

#include <deque>
#include <map>

#include "engine/data/Assets.h"
#include "engine/data/Schema.h"
#include "engine/data/Yaml.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

/// Hidden key of an expanded description: the files whose references start at this object.
constexpr std::string_view RootFilesKey = "\x01roots";
constexpr std::string_view TemplatesFolder = "templates/";

struct State {
    // Empty until the root is first asked for or set.
    std::optional<std::filesystem::path> root;
    std::map<std::string, std::shared_ptr<const Template>, std::less<>> templates;
    std::vector<std::string> expanding;  ///< Template keys being loaded, to catch loops.
    std::function<std::optional<int>(std::string_view)> layerNames;
    uint64_t layerNamesVersion = 0;  ///< Changes with the layer names, which template plans read.
};

State& Shared() {
    static State state;
    return state;
}

std::filesystem::path EnvPath(const char* name, const char* fallback) {
    // A variable that is set but empty counts as unset.
    const char* value = std::getenv(name);
    return value && *value ? std::filesystem::path(value) : std::filesystem::path(fallback);
}

// The result refers to text held by the node, so the node must outlive its use.
const std::string& ScalarText(const Node& node, std::string_view what) {
    if (!node.IsScalar()) throw ContentError(node, fmt::format("expected {}", what));
    return node.Text();
}

// ---- Expansion: base templates merged in --------------------------------------------------

std::string TemplateKey(std::string_view key) {
    // "templates/ui/button" and "ui/button" become the same key, and so share one cache entry.
    if (key.substr(0, TemplatesFolder.size()) == TemplatesFolder) key.remove_prefix(TemplatesFolder.size());
    return std::string(key);
}

// Declared ahead because merging children and merging objects call each other.
void MergeObject(Node& base, const Node& over);

/// Field values: maps merge key by key, anything else replaces.
void MergeValue(Node& base, const Node& over) {
    // A null override keeps what the base has: a component listed with nothing after its name
    // leaves the base's fields as they are.
    if (over.IsNull() && !base.IsNull()) return;
    // Lists are replaced whole: [1, 2, 3] overridden by [9] gives [9].
    if (!base.IsMap() || !over.IsMap()) {
        base = over;
        return;
    }
    for (size_t i = 0; i < over.Size(); ++i) {
        if (Node* existing = base.Find(over.KeyAt(i)))
            MergeValue(*existing, over[i]);
        else
            base.Set(over.KeyAt(i), over[i]);
    }
}

// Matches children by name: a base with A and B, overridden by B and C, gives A, the merged B,
// then C. Base children keep their order and new ones go to the end.
void MergeChildren(Node& base, const Node& over) {
    if (!over.IsList()) throw ContentError(over, "children must be a list");
    if (!base.IsList()) {
        base = over;
        return;
    }
    for (size_t i = 0; i < over.Size(); ++i) {
        const Node& child = over[i];
        Node* match = nullptr;
        // A child that names a template is a new object and is always added, even if a base child
        // has the same name. Among base children of equal names the first is taken.
        if (const Node* name = child.IsMap() ? child.Find("name") : nullptr; name && !child.Find("template"))
            for (size_t j = 0; j < base.Size() && !match; ++j)
                if (const Node* baseName = base[j].IsMap() ? base[j].Find("name") : nullptr;
                    baseName && baseName->Text() == name->Text())
                    match = &base[j];
        if (match)
            MergeObject(*match, child);
        else
            base.Push(child);
    }
}

// Children and components are merged in depth; each other property replaces the base's value
// whole. The overriding description is still as written, so the base's hidden list of files is
// kept.
void MergeObject(Node& base, const Node& over) {
    for (size_t i = 0; i < over.Size(); ++i) {
        const std::string& key = over.KeyAt(i);
        if (key == "children") {
            if (Node* children = base.Find(key))
                MergeChildren(*children, over[i]);
            else
                base.Set(key, over[i]);
        } else if (key == "components") {
            Node* components = base.Find(key);
            if (!components)
                base.Set(key, over[i]);
            else
                MergeValue(*components, over[i]);
        } else {
            // No part of the old value is kept: a new position replaces all of its coordinates.
            base.Set(key, over[i]);
        }
    }
}

// Merges the base first and then expands the children, so children added by the override get their
// own templates merged in too. Children that came from the base are expanded already and name no
// template any more, so going over them again changes nothing.
Node ExpandObject(const Node& description) {
    if (!description.IsMap()) throw ContentError(description, "an object is a map of its properties");
    Node result;
    if (const Node* base = description.Find("template")) {
        std::string key = TemplateKey(ScalarText(*base, "a template key"));
        auto& expanding = Shared().expanding;
        // The list holds the templates whose expansion is under way. If "a" builds on "b" and "b"
        // on "a", it is [a, b] when "a" comes up again; without this test the two would load each
        // other without end, as a template is cached only once it is expanded.
        if (std::find(expanding.begin(), expanding.end(), key) != expanding.end())
            throw ContentError(*base, fmt::format("template '{}' is its own base", key));
        // Tested ahead of LoadTemplate so that the fault names the place of the reference. A
        // cached template needs no look at the disk.
        if (!Shared().templates.count(key) &&
            !std::filesystem::exists(Content::Root() / (std::string(TemplatesFolder) + key + ".yaml")))
            throw ContentError(*base, fmt::format("no template '{}'", key));
        auto source = Content::LoadTemplate(key);
        // A copy, so that merging leaves the shared template as it is.
        result = source->Description();
        Node over = description;
        over.Remove("template");
        MergeObject(result, over);
    } else {
        result = description;
    }
    if (Node* children = result.Find("children")) {
        // An empty 'children:' means none. Removing it lets the building code take for granted
        // that children, when present, are a list.
        if (children->IsNull()) {
            result.Remove("children");
        } else {
            if (!children->IsList()) throw ContentError(*children, "children must be a list");
            for (size_t i = 0; i < children->Size(); ++i) (*children)[i] = ExpandObject((*children)[i]);
        }
    }
    return result;
}

// ---- Building ------------------------------------------------------------------------------

/// One component of a template object as the first instance found it.
struct PlannedComponent {
    const TypeInfo* type = nullptr;
    std::optional<bool> enabled;
    // The node pointers of a plan lead into the template's description, so a plan is of use only
    // together with that very Template.
    const Node* values = nullptr;  ///< Null when there are none to read.
    FieldPlan fields;              ///< Filled once the first instance read them.
};

/// One object of a template, its properties read once.
struct PlannedObject {
    std::string name;
    const Node* files = nullptr;     ///< Files whose references start here.
    const Node* children = nullptr;  ///< The children's descriptions.
    std::optional<bool> active;
    std::optional<int> layer;
    const std::string* tag = nullptr;
    std::optional<glm::vec3> position;
    std::optional<glm::quat> rotation;
    std::optional<glm::vec3> scale;
    std::deque<PlannedComponent> components;  ///< A deque: the batch points into it while it grows.
};

/// What a reference or an asset of a template turned out to be, in the order they are read.
struct Answer {
    // Compared by address, not by content.
    const Node* node = nullptr;
    const std::type_info* target = nullptr;
    bool inside = false;  ///< A reference to an object of the instance itself.
    size_t object = 0;    ///< That object, by build order.
    int component = -1;   ///< Its component by index, or -1 for the object.
    // Weak, so that a plan does not keep an asset alive which Assets::ReleaseUnused could drop.
    std::weak_ptr<void> asset;
    uint64_t generation = 0;  ///< Of the asset cache when the asset was had.
};

}  // namespace

/// What building the first instance of a template learnt, so that later instances skip
/// looking up properties, types, fields, paths and asset keys: objects in build order, and
/// the answers to every reference and asset in reading order. An answer whose node differs
/// is asked again the long way, so that a plan can only cost time, never change a result.
struct TemplatePlan {
    // A deque, because Build holds a pointer to an object's entry while its children add theirs.
    std::deque<PlannedObject> objects;
    std::vector<Answer> answers;
    uint64_t layerNames = 0;  ///< The layer names' version that the plan's layers were read with.
};

namespace {

/// One object of a batch, with what reading its fields needs.
struct Built {
    Object* object = nullptr;  ///< Null for the level of a scene's roots.
    Built* parent = nullptr;
    size_t index = 0;  ///< In build order.
    // Children built by this batch; others that the live object may have are not listed.
    std::vector<Built*> children;
    const Node* files = nullptr;  ///< Files whose references start here.
    std::string sceneFile;        ///< The scene file, for the level of a scene's roots.
    struct Fields {
        Component* component;
        const TypeInfo* type;  ///< The component's registered type, known when it was added.
        const Node* values;
        PlannedComponent* planned;  ///< Where a plan keeps what reading learns, or reads it from.
    };
    std::vector<Fields> fields;
};

// Tells whether paths written in this file start at this object. If a "car" template has a child
// made from "wheel", the car's root lists the car's file and the child lists the wheel's, so each
// file's paths start at its own root. A node without a file matches nothing.
bool Contains(const Built& built, const std::shared_ptr<const std::string>& file) {
    if (!file) return false;
    if (!built.sceneFile.empty() && built.sceneFile == *file) return true;
    if (built.files)
        for (size_t i = 0; i < built.files->Size(); ++i)
            if ((*built.files)[i].Text() == *file) return true;
    return false;
}

/// Builds one batch of objects: first every object and component, then every field, so that
/// a reference may point anywhere in the batch. A checking batch builds detached objects that
/// never join a scene and never wake.
class Batch : public ReadContext {
public:
    explicit Batch(bool live) : _live(live) {}

    /// Builds from a template's plan (when it has one), or records one while building.
    void FollowPlan(TemplatePlan* plan, bool recording) {
        // To be called before the first Build, since each object takes its plan entry as it is
        // built.
        _plan = plan;
        _recording = recording;
    }

    /// The level of a scene's roots, for references written in a scene file.
    Built& SceneLevel(Scene* scene, const std::string& file) {
        // Must come before the scene's objects are built: they take the level as their parent, and
        // it becomes the place where paths start by default.
        _scene = scene;
        Built& level = _built.emplace_back();
        level.index = _built.size() - 1;
        level.sceneFile = file;
        _top = &level;
        return level;
    }

    Built& Build(const Node& description, Built* parent, Object* liveParent) {
        // The count of objects built so far is the index of the next one. Both passes go depth
        // first, so a root is 0, its first child 1, that child's child 2 and the root's second
        // child 3, in the plan as in the instance.
        if (_plan && !_recording) return BuildPlanned(_plan->objects[_built.size()], parent, liveParent);
        static const std::vector<std::string_view> keys = {
            "name", "active", "layer", "tag", "position", "rotation", "scale", "components", "children"};
        for (size_t i = 0; i < description.Size(); ++i) {
            const std::string& key = description.KeyAt(i);
            // The hidden key passes as well. 'template' is not among the names, since expansion
            // has taken it out.
            if (key != RootFilesKey && std::find(keys.begin(), keys.end(), key) == keys.end())
                throw ContentError(description[i], fmt::format("an object has no property '{}'", key));
        }
        std::string name = "Object";
        if (const Node* n = description.Find("name")) name = ScalarText(*n, "a name");
        // Added in step with the entry in _built below, which keeps the two indices equal.
        PlannedObject* planned = _plan ? &_plan->objects.emplace_back() : nullptr;
        if (planned) planned->name = name;
        Built& built = _built.emplace_back();
        built.index = _built.size() - 1;
        built.parent = parent;
        if (parent) parent->children.push_back(&built);
        // Objects directly under a scene's level have a parent entry without an object; they fall
        // back to liveParent, which is null there, and become roots.
        Object* parentObject = parent && parent->object ? parent->object : liveParent;
        if (_live) {
            built.object = &World::Get().CreateObject(std::move(name), parentObject);
            // Only the topmost objects are noted; Abandon works from these.
            if (!parent || !parent->object) _roots.push_back(built.object);
        } else {
            // A detached object is given no parent object. The parent and child links of the batch
            // are enough to follow paths inside it.
            built.object = _detached.emplace_back(std::make_unique<Object>(std::move(name))).get();
        }
        if (!_top) _top = &built;
        built.files = description.Find(RootFilesKey);
        ApplyProperties(*built.object, description, planned);
        if (const Node* components = description.Find("components"))
            AddComponents(built, *components, planned);
        if (const Node* children = description.Find("children")) {
            if (planned) {
                planned->files = built.files;
                planned->children = children;
            }
            // No live parent is needed here, as the child finds its parent object through built.
            for (size_t i = 0; i < children->Size(); ++i) Build((*children)[i], &built, nullptr);
        } else if (planned) {
            planned->files = built.files;
        }
        return built;
    }

    /// Reads every component's fields, in build order (parents before children).
    void ReadFields() {
        // Runs after all objects are built. The order of reading matters too: the answers of a
        // plan are matched by their position in it.
        for (Built& built : _built) {
            _current = &built;
            for (auto& [component, type, fields, planned] : built.fields) {
                if (_plan && !_recording) {
                    // The cast to void pointer gives the address of the complete component rather
                    // than of its Component base, and that is what the type's reader is handed.
                    if (planned->values) type->Read(dynamic_cast<void*>(component), planned->fields, *this);
                    continue;
                }
                // A component without fields keeps its defaults. Its planned values stay null, so
                // later instances skip it as well.
                if (fields->IsNull()) continue;
                if (!fields->IsMap()) throw ContentError(*fields, "expected a map of fields");
                // 'enabled' was applied when the component was added and is no field of its type,
                // so the fields are read from a copy without it.
                if (fields->Find("enabled")) {
                    Node rest = *fields;
                    rest.Remove("enabled");
                    type->Read(dynamic_cast<void*>(component), rest, *this);
                } else {
                    type->Read(dynamic_cast<void*>(component), *fields, *this);
                }
                if (planned) {
                    // Planned from the template's own map and not from the copy, which is gone by
                    // now.
                    planned->values = fields;
                    planned->fields = type->Plan(*fields, "enabled");
                }
            }
        }
        _current = nullptr;
    }

    /// After a fault: the live objects built so far never wake and go at the end of the frame.
    void Abandon() {
        // Has to run before World's batch ends, as the objects must be inactive by then.
        for (Object* root : _roots) {
            root->SetActive(false);
            World::Get().Destroy(*root);
        }
    }

    Handle ResolveReference(const Node& node, const std::type_info& target) override {
        // Recalled is asked once for each reference, whether it helps or not, because it moves on
        // through the answers. A place inside the instance is turned into the handle of this
        // instance's own object; a place outside depends on where the instance stands and is
        // looked up anew.
        if (Answer* answer = Recalled(node, target); answer && answer->inside) {
            Object& object = *_built[answer->object].object;
            return answer->component < 0 ? object.GetHandle()
                                         : object.ComponentAt(size_t(answer->component)).GetHandle();
        }
        // Cleared first, so that a path ending outside the batch is not recorded with the landing
        // place of the one before.
        _resolvedIn = nullptr;
        Handle found = Resolve(node, target);
        if (_plan && _recording) {
            Answer& answer = _plan->answers.emplace_back();
            answer.node = &node;
            answer.target = &target;
            if (_resolvedIn && _resolvedIn->object) {
                Object& object = *_resolvedIn->object;
                answer.inside = true;
                answer.object = _resolvedIn->index;
                // The component stays -1 when the handle is the object's own; a handle equal to
                // that of the third component gives 2.
                for (size_t i = 0; i < object.ComponentCount() && found != object.GetHandle(); ++i)
                    if (object.ComponentAt(i).GetHandle() == found) answer.component = int(i);
                // The handle belongs to neither the object nor a component of it, so the answer is
                // left to be looked up each time.
                if (found != object.GetHandle() && answer.component < 0) answer.inside = false;
            }
        }
        return found;
    }

    std::shared_ptr<void> LoadAsset(const Node& node, const std::type_info& target) override {
        Answer* answer = Recalled(node, target);
        // The remembered asset counts only while the cache has not been cleared since and
        // something still holds the asset. Otherwise the load below runs in full.
        if (answer && answer->generation == Assets::Generation())
            if (auto known = answer->asset.lock()) return known;
        const std::string& key = ScalarText(node, "an asset key");
        std::shared_ptr<void> asset;
        try {
            asset = Assets::Load(std::type_index(target), key);
        } catch (const MissingAsset& e) {
            throw ContentError(node, e.what());
        }
        if (_plan && _recording) {
            answer = &_plan->answers.emplace_back();
            answer->node = &node;
            answer->target = &target;
        }
        // Also brings an outdated answer of a followed plan up to date, so the next instance can
        // use it again.
        if (answer) {
            answer->asset = asset;
            answer->generation = Assets::Generation();
        }
        return asset;
    }

private:
    /// The next answer of the plan being followed, when it is about this node.
    Answer* Recalled(const Node& node, const std::type_info& target) {
        if (!_plan || _recording || _answer >= _plan->answers.size()) return nullptr;
        // Moves on even when the node turns out to differ, so that the answers after it still line
        // up with their nodes.
        Answer& answer = _plan->answers[_answer++];
        return answer.node == &node && *answer.target == target ? &answer : nullptr;
    }

    Handle Resolve(const Node& node, const std::type_info& target);

    // Does the work of Build from recorded values, without the lookups and checks that the first
    // instance has passed. It creates objects in World directly, so a plan may be followed only by
    // a live batch, and one with no scene level, which would shift the indices.
    Built& BuildPlanned(PlannedObject& planned, Built* parent, Object* liveParent) {
        Built& built = _built.emplace_back();
        built.index = _built.size() - 1;
        built.parent = parent;
        if (parent) parent->children.push_back(&built);
        built.object = &World::Get().CreateObject(planned.name, parent ? parent->object : liveParent);
        if (!parent) _roots.push_back(built.object);
        if (!_top) _top = &built;
        built.files = planned.files;
        Object& object = *built.object;
        if (planned.active) object.SetActive(*planned.active);
        if (planned.layer) object.SetLayer(*planned.layer);
        if (planned.tag) object.SetTag(*planned.tag);
        if (planned.position) object.SetLocalPosition(*planned.position);
        if (planned.rotation) object.SetLocalRotation(*planned.rotation);
        if (planned.scale) object.SetLocalScale(*planned.scale);
        built.fields.reserve(planned.components.size());
        for (PlannedComponent& component : planned.components) {
            // The same component types are attached in the same order as in the first instance,
            // which the recorded component indices depend on.
            auto made = component.type->CreateComponent();
            if (component.enabled) made->SetEnabled(*component.enabled);
            Component& attached = object.Attach(std::move(made));
            built.fields.push_back({&attached, component.type, component.values, &component});
        }
        // Goes back through Build, which takes the next planned object for each child.
        if (planned.children)
            for (size_t i = 0; i < planned.children->Size(); ++i)
                Build((*planned.children)[i], &built, nullptr);
        return built;
    }

    // Applies the properties present in the description and leaves the rest at the object's
    // defaults. The values are noted in the plan in their final form, so later instances parse
    // nothing.
    void ApplyProperties(Object& object, const Node& description, PlannedObject* planned) {
        NullReadContext plain;
        if (const Node* active = description.Find("active")) {
            bool value = true;
            FieldCodec<bool>::Read(value, *active, plain);
            object.SetActive(value);
            if (planned) planned->active = value;
        }
        if (const Node* layer = description.Find("layer")) {
            const std::string& text = ScalarText(*layer, "a layer");
            std::optional<int> number;
            // "3" is taken as layer 3. Text that is no whole number, such as "2.5" or a name, is
            // passed to the lookup, when one is set.
            if (auto parsed = ParseNumber(text); parsed && *parsed == std::floor(*parsed))
                number = int(*parsed);
            if (!number && Shared().layerNames) number = Shared().layerNames(text);
            if (!number) throw ContentError(*layer, fmt::format("unknown layer '{}'", text));
            object.SetLayer(*number);
            // The number is kept rather than the name, so the plan holds only as long as the layer
            // names stay the same.
            if (planned) planned->layer = number;
        }
        if (const Node* tag = description.Find("tag")) {
            object.SetTag(ScalarText(*tag, "a tag"));
            if (planned) planned->tag = &tag->Text();
        }
        if (const Node* position = description.Find("position")) {
            glm::vec3 value(0);
            FieldCodec<glm::vec3>::Read(value, *position, plain);
            object.SetLocalPosition(value);
            if (planned) planned->position = value;
        }
        if (const Node* rotation = description.Find("rotation")) {
            glm::quat value;
            // A single number is a turn about z, as in 2D: 90 is a quarter turn.
            if (rotation->IsScalar()) {
                float degrees = 0;
                FieldCodec<float>::Read(degrees, *rotation, plain);
                value = glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1));
            } else {
                // Angles about x, y and z in degrees (3D objects): turned about z, then x, then y.
                glm::vec3 angles(0);
                FieldCodec<glm::vec3>::Read(angles, *rotation, plain);
                angles = glm::radians(angles);
                value = glm::angleAxis(angles.y, glm::vec3(0, 1, 0)) *
                        glm::angleAxis(angles.x, glm::vec3(1, 0, 0)) *
                        glm::angleAxis(angles.z, glm::vec3(0, 0, 1));
            }
            object.SetLocalRotation(value);
            if (planned) planned->rotation = value;
        }
        if (const Node* scale = description.Find("scale")) {
            glm::vec3 value(1);
            // A single number scales all three axes: 2 becomes (2, 2, 2).
            if (scale->IsScalar()) {
                float uniform = 1;
                FieldCodec<float>::Read(uniform, *scale, plain);
                value = glm::vec3(uniform);
            } else {
                FieldCodec<glm::vec3>::Read(value, *scale, plain);
            }
            object.SetLocalScale(value);
            if (planned) planned->scale = value;
        }
    }

    // Attaches the components in the order of the map and only notes where their fields are. The
    // notes point into the description, which must therefore stay in place until ReadFields is
    // done.
    void AddComponents(Built& built, const Node& components, PlannedObject* planned) {
        if (components.IsNull()) return;
        if (!components.IsMap()) throw ContentError(components, "components must be a map of type to fields");
        for (size_t i = 0; i < components.Size(); ++i) {
            const std::string& name = components.KeyAt(i);
            const TypeInfo* type = TypeRegistry::Find(name);
            if (!type || type->Kind() != TypeKind::Component)
                throw ContentError(components[i], fmt::format("unknown component type '{}'", name));
            auto component = type->CreateComponent();
            if (!component) throw ContentError(components[i], fmt::format("{} cannot be created", name));
            PlannedComponent* plannedComponent = nullptr;
            if (planned) {
                plannedComponent = &planned->components.emplace_back();
                plannedComponent->type = type;
            }
            // Set before the component is attached, so that it joins the object in the right
            // state.
            if (const Node* enabled = components[i].IsMap() ? components[i].Find("enabled") : nullptr) {
                NullReadContext plain;
                bool value = true;
                FieldCodec<bool>::Read(value, *enabled, plain);
                component->SetEnabled(value);
                if (plannedComponent) plannedComponent->enabled = value;
            }
            Component& attached = built.object->Attach(std::move(component));
            built.fields.push_back({&attached, type, &components[i], plannedComponent});
        }
    }

    /// Reading outside a batch (object properties): nothing to resolve.
    struct NullReadContext : ReadContext {
        Handle ResolveReference(const Node& node, const std::type_info&) override {
            throw ContentError(node, "no reference is allowed here");
        }
        std::shared_ptr<void> LoadAsset(const Node& node, const std::type_info&) override {
            throw ContentError(node, "no asset is allowed here");
        }
    };

    Handle Pick(Object& object, const Node& node, const std::type_info& target, const std::string& typeName);
    Handle Placeholder(const Node& node, const std::type_info& target, const std::string& typeName);

    bool _live;
    TemplatePlan* _plan = nullptr;
    bool _recording = false;
    size_t _answer = 0;            ///< The next answer of the plan.
    // Set by Resolve for ResolveReference, which records it.
    Built* _resolvedIn = nullptr;  ///< Where the last reference landed, when inside the batch.
    // A deque keeps its entries in place as it grows; the parent and child links, _top and
    // _current all point into it.
    std::deque<Built> _built;
    // The first level built: the scene's level or the template's root.
    Built* _top = nullptr;
    // The object whose fields are being read; the search for a path's start goes up from it.
    Built* _current = nullptr;
    // Null when a template is built and when a scene is only checked.
    Scene* _scene = nullptr;
    std::vector<Object*> _roots;
    // Owned by the batch, as are the placeholders, so handles given out while checking last as
    // long as the batch does.
    std::vector<std::unique_ptr<Object>> _detached;
    std::vector<std::unique_ptr<Entity>> _placeholders;
};

// Follows a path of names with an optional ':Type' at the end: "../Door:Health" goes up one level,
// down to "Door" and picks its "Health" component. The walk starts inside the batch, follows the
// batch's own links, and changes over to live objects once it goes above the topmost level.
Handle Batch::Resolve(const Node& node, const std::type_info& target) {
    std::string text = ScalarText(node, "a path of object names");
    std::string typeName;
    if (auto colon = text.rfind(':'); colon != std::string::npos) {
        typeName = text.substr(colon + 1);
        text.erase(colon);
    }
    // Start at the root object of the file the path is written in.
    Built* built = _current;
    while (built && !Contains(*built, node.File())) built = built->parent;
    // Reached when no object above claims the file, or the node has none.
    if (!built) built = _top;
    Object* outside = nullptr;  // past the batch: a live object, or the level of outsideScene
    Scene* outsideScene = _scene;
    // Once set, it stays set. From then on a null outside means the top level of outsideScene, not
    // a failed search.
    bool beyond = false;
    auto fail = [&] { return ContentError(node, fmt::format("no object at '{}'", node.Text())); };
    std::string_view rest = text;
    while (!rest.empty()) {
        size_t slash = rest.find('/');
        std::string_view part = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        // Empty parts and "." stay where they are, so "a//b" is the same as "a/b", and an empty
        // path means the starting object itself.
        if (part.empty() || part == ".") continue;
        if (!beyond) {
            if (part == "..") {
                if (built->parent) {
                    built = built->parent;
                    continue;
                }
                if (!built->object) throw fail();  // above a scene's roots
                beyond = true;
                if (!_live) return Placeholder(node, target, typeName);
                // The parent is null when the instance is itself a root. "../Door" then asks the
                // instance's scene for "Door".
                outside = built->object->Parent();
                outsideScene = built->object->GetScene();
                continue;
            }
            Built* next = nullptr;
            // Names need not be unique: the first child in build order is taken.
            for (Built* child : built->children)
                if (child->object->Name() == part) {
                    next = child;
                    break;
                }
            // The batch's own roots were tried first; the scene is asked only when none of them
            // has the name.
            if (!next && !built->object && _live && _scene) {
                // A scene level: roots that were there before this batch.
                beyond = true;
                outside = _scene->Find(part);
                if (!outside) throw fail();
                continue;
            }
            if (!next) throw fail();
            built = next;
            continue;
        }
        if (part == "..") {
            // There is nothing above the top level of a scene.
            if (!outside) throw fail();
            // Leaving a root object goes up to the level of its scene, which must be noted before
            // the object is let go.
            if (!outside->Parent()) outsideScene = outside->GetScene();
            outside = outside->Parent();
        } else {
            Object* next = outside ? outside->Find(part) : outsideScene ? outsideScene->Find(part) : nullptr;
            if (!next) throw fail();
            outside = next;
        }
    }
    Object* found = beyond ? outside : built->object;
    // The path ended on the level of a scene, where there is no object to refer to.
    if (!found) throw fail();
    // Marks the place as one that a plan may recall by index.
    if (!beyond) _resolvedIn = built;
    return Pick(*found, node, target, typeName);
}

// Turns the object a path led to into the handle asked for: its own, or that of the first of its
// components which fits both the target type and the type named in the path.
Handle Batch::Pick(Object& object, const Node& node, const std::type_info& target,
                   const std::string& typeName) {
    if (target == typeid(Object)) {
        if (!typeName.empty()) throw ContentError(node, "a reference to an object names no component");
        return object.GetHandle();
    }
    // The reference's own test of its type also covers bases that were never described.
    const TypeInfo* wanted =
        target == typeid(Component) ? nullptr : TypeRegistry::Find(std::type_index(target));
    // With neither a description nor a test there is no way to tell which components fit.
    if (target != typeid(Component) && !wanted && !accepts)
        throw ContentError(node, "references to this type cannot be read from content");
    const TypeInfo* named = nullptr;
    if (!typeName.empty()) {
        named = TypeRegistry::Find(typeName);
        if (!named || named->Kind() != TypeKind::Component)
            throw ContentError(node, fmt::format("unknown component type '{}'", typeName));
        // When the target has no description, this check is left out and the reference's own test
        // decides in the loop below.
        if (wanted && !named->IsA(*wanted))
            throw ContentError(node, fmt::format("{} is not a {}", typeName, wanted->Name()));
    }
    std::vector<Component*> found;
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& c = object.ComponentAt(i);
        // Looks up the component's actual type. Components of unregistered types and destroyed
        // ones are passed over.
        const TypeInfo* type = TypeRegistry::Find(std::type_index(typeid(c)));
        if (!type || c.IsDestroyed() || (named && !type->IsA(*named))) continue;
        // The reference's own test decides alone when there is one. Without it a described target
        // is compared by type, and a plain Component target takes everything.
        if (accepts ? !accepts(&c) : wanted && !type->IsA(*wanted)) continue;
        found.push_back(&c);
    }
    if (found.empty()) {
        std::string kind = named ? named->Name() : wanted ? wanted->Name() : "component of that type";
        throw ContentError(node, fmt::format("{} has no {}", object.Name(), kind));
    }
    // Only a plain Component reference has to be unambiguous; a reference to a more exact type
    // takes the first match.
    if (!named && target == typeid(Component) && found.size() > 1)
        throw ContentError(node,
                           fmt::format("{} has several components: name one with ':Type'", object.Name()));
    return found.front()->GetHandle();
}

// Makes an unattached entity whose handle fills a reference that leads out of a detached batch.
// The type named in the path is preferred over the target's, and a plain Component reference must
// name one, as there is no object to look at.
Handle Batch::Placeholder(const Node& node, const std::type_info& target, const std::string& typeName) {
    if (target == typeid(Object))
        return _placeholders.emplace_back(std::make_unique<Object>("outside"))->GetHandle();
    const TypeInfo* type = !typeName.empty()             ? TypeRegistry::Find(typeName)
                           : target == typeid(Component) ? nullptr
                                                         : TypeRegistry::Find(std::type_index(target));
    if (!type || type->Kind() != TypeKind::Component) {
        if (!typeName.empty()) throw ContentError(node, fmt::format("unknown component type '{}'", typeName));
        throw ContentError(node, "a reference that leaves its template must name its component with ':Type'");
    }
    auto made = type->CreateComponent();
    // A type that yields no instance leaves the reference empty instead of raising a fault.
    if (!made) return {};
    return _placeholders.emplace_back(std::move(made))->GetHandle();
}

/// Runs a live batch inside World's batch, so that nothing wakes before every field is read;
/// what it built is abandoned when it throws.
template <class F>
void InLiveBatch(F&& build) {
    Batch batch(true);
    World& world = World::Get();
    world.BeginBatch();
    try {
        // The two passes run in this order inside one World batch: all objects first, then all
        // fields.
        build(batch);
        batch.ReadFields();
    } catch (...) {
        // Abandon comes before EndBatch, so that the unfinished objects are inactive when World's
        // batch closes.
        batch.Abandon();
        world.EndBatch();
        throw;
    }
    world.EndBatch();
}

/// A live batch that builds one root object.
template <class F>
Object& LiveBatch(F&& build) {
    Object* root = nullptr;
    InLiveBatch([&](Batch& batch) { root = &build(batch); });
    // Set whenever this line is reached, since a build that fails leaves by its exception.
    return *root;
}

// Maps the handles of the originals to those of their copies. A reference to something inside the
// cloned tree thus comes to point at the copy, while one that leads outside keeps its handle and
// both share the same target.
class CloneMap : public CopyContext {
public:
    Handle Remap(Handle handle) override {
        auto it = map.find({handle.index, handle.generation});
        return it == map.end() ? handle : it->second;
    }
    std::map<std::pair<uint32_t, uint32_t>, Handle> map;
    // The components whose fields are still to be copied, each original with its copy.
    std::vector<std::pair<const Component*, Component*>> pairs;
    void Add(const Entity& from, const Entity& to) {
        map[{from.GetHandle().index, from.GetHandle().generation}] = to.GetHandle();
    }
};

// Copies objects, properties and bare components, but no fields: these can follow only once the
// map holds the whole tree. Destroyed components and children are left out.
Object& CloneTree(const Object& source, Object* parent, CloneMap& clones) {
    Object& copy = World::Get().CreateObject(source.Name(), parent);
    clones.Add(source, copy);
    copy.SetTag(source.Tag());
    copy.SetLayer(source.Layer());
    copy.SetActive(source.ActiveSelf());
    copy.SetLocalPosition(source.LocalPosition());
    copy.SetLocalRotation(source.LocalRotation());
    copy.SetLocalScale(source.LocalScale());
    for (size_t i = 0; i < source.ComponentCount(); ++i) {
        const Component& component = source.ComponentAt(i);
        if (component.IsDestroyed()) continue;
        const TypeInfo* type = TypeRegistry::Find(std::type_index(typeid(component)));
        auto made = type ? type->CreateComponent() : nullptr;
        // A component that cannot be made anew stops the whole clone rather than going missing
        // from the copy.
        if (!made)
            throw std::runtime_error(
                fmt::format("cannot copy {}: one of its components is not a registered type", source.Name()));
        made->SetEnabled(component.Enabled());
        Component& attached = copy.Attach(std::move(made));
        clones.Add(component, attached);
        clones.pairs.emplace_back(&component, &attached);
    }
    for (size_t i = 0; i < source.ChildCount(); ++i)
        if (!source.Child(i).IsDestroyed()) CloneTree(source.Child(i), &copy, clones);
    return copy;
}

/// A scene's file; its name may also be given as a key with the folder ("Scenes/Menu").
std::string SceneFile(std::string_view name) {
    for (std::string_view folder : {"scenes/", "Scenes/"})
        if (name.substr(0, folder.size()) == folder) name.remove_prefix(folder.size());
    // "Menu", "scenes/Menu" and "Scenes/Menu" all give "scenes/Menu.yaml".
    return "scenes/" + std::string(name) + ".yaml";
}

// Returns the scene with all its objects expanded, so building it needs no further files for base
// templates.
Node LoadSceneFile(const std::string& name) {
    std::string file = SceneFile(name);
    auto path = Content::Root() / file;
    if (!std::filesystem::exists(path)) throw MissingAsset(fmt::format("no scene '{}'", name));
    Node scene = Yaml::Load(path, file);
    // An empty file is a scene without objects.
    if (scene.IsNull()) return scene;
    if (!scene.IsMap()) throw ContentError(scene, "a scene is a map with an 'objects' list");
    for (size_t i = 0; i < scene.Size(); ++i)
        if (scene.KeyAt(i) != "objects")
            throw ContentError(scene[i], fmt::format("a scene has no property '{}'", scene.KeyAt(i)));
    if (Node* objects = scene.Find("objects")) {
        if (!objects->IsList()) throw ContentError(*objects, "objects must be a list");
        for (size_t i = 0; i < objects->Size(); ++i) (*objects)[i] = ExpandObject((*objects)[i]);
    }
    return scene;
}

void BuildSceneObjects(Batch& batch, const Node& scene, Scene* target, const std::string& file) {
    // The roots hang under a level of their own, so a path written in the scene file starts among
    // them: "Door" finds the root of that name.
    Built& level = batch.SceneLevel(target, file);
    if (const Node* objects = scene.Find("objects"))
        for (size_t i = 0; i < objects->Size(); ++i) batch.Build((*objects)[i], &level, nullptr);
}

// Turns the first fault of a check into one message and lets the caller go on with the next.
void Collect(std::vector<std::string>& errors, const std::function<void()>& check) {
    try {
        check();
    } catch (const std::exception& e) {
        errors.emplace_back(e.what());
    }
}

/// Every YAML file under a folder of the content root, as its key (path without extension).
std::vector<std::string> KeysUnder(const std::string& folder) {
    std::vector<std::string> keys;
    auto dir = Content::Root() / folder;
    // A folder that does not exist has no keys; this is no fault.
    if (!std::filesystem::is_directory(dir)) return keys;
    for (auto& entry : std::filesystem::recursive_directory_iterator(dir))
        if (entry.is_regular_file() && entry.path().extension() == ".yaml")
            keys.push_back(std::filesystem::relative(entry.path(), dir).replace_extension().generic_string());
    // Directories are listed in no fixed order; sorting keeps the order of the messages the same
    // from run to run.
    std::sort(keys.begin(), keys.end());
    return keys;
}

}  // namespace

std::filesystem::path Content::Root() {
    auto& state = Shared();
    // The environment is read once and the result kept, until SetRoot replaces it.
    if (!state.root) state.root = EnvPath("MORVANTHEL_CONTENT", MORVANTHEL_SOURCE_DIR "/content");
    return *state.root;
}

std::filesystem::path Content::BakedRoot() { return EnvPath("MORVANTHEL_BAKED", MORVANTHEL_BAKED_DIR); }

void Content::SetRoot(std::filesystem::path root) {
    Shared().root = std::move(root);
    // Whatever was read under the old root must not answer for the new one. Clearing Assets also
    // changes its generation, so remembered assets are asked for again.
    Shared().templates.clear();
    Assets::Clear();
}

void Content::SetLayerNames(std::function<std::optional<int>(std::string_view)> lookup) {
    Shared().layerNames = std::move(lookup);
    // Outdates every plan recorded with the former names; Instantiate compares the number.
    ++Shared().layerNamesVersion;
}

// Reads a template once and keeps it expanded. Expanding calls back here for each base, so one
// call may load a whole chain of templates.
std::shared_ptr<const Template> Content::LoadTemplate(std::string_view requested) {
    auto& state = Shared();
    std::string key = TemplateKey(requested);
    if (auto it = state.templates.find(key); it != state.templates.end()) return it->second;
    std::string file = std::string(TemplatesFolder) + key + ".yaml";
    auto path = Root() / file;
    if (!std::filesystem::exists(path)) throw MissingAsset(fmt::format("no template '{}'", key));
    Node source = Yaml::Load(path, file);
    state.expanding.push_back(key);
    Node expanded;
    try {
        expanded = ExpandObject(source);
    } catch (...) {
        // Taken off on failure as well, or a later attempt would be reported as a template that is
        // its own base.
        state.expanding.pop_back();
        throw;
    }
    state.expanding.pop_back();
    // The last part of the key serves as name, "button" for "ui/button". A template built on a
    // base finds the base's name here already and keeps it.
    if (!expanded.Find("name")) {
        auto slash = key.rfind('/');
        expanded.Set("name", Node::Scalar(slash == std::string::npos ? key : key.substr(slash + 1)));
    }
    // The base's list is carried on and extended: a template "b" on top of "a" ends up with both
    // files, so paths written in either start at the same root object.
    Node* files = expanded.Find(RootFilesKey);
    if (!files) files = &expanded.Set(RootFilesKey, Node::List());
    files->Push(Node::Scalar(file));
    auto made = std::make_shared<Template>();
    made->_key = key;
    made->_description = std::move(expanded);
    // Cached only once complete, so a template that failed is read again the next time.
    state.templates[key] = made;
    return made;
}

Object& Content::Instantiate(std::string_view key, Object* parent, std::optional<glm::vec3> position) {
    auto source = LoadTemplate(key);
    return Instantiate(*source, parent, position);
}

Object& Content::Instantiate(const Template& source, Object* parent, std::optional<glm::vec3> position) {
    // The first instance records a plan that the next ones follow; one that fails leaves none.
    std::shared_ptr<TemplatePlan> plan = source._plan;
    // Layers are planned as numbers, so a plan from before a change of the layer names is dropped
    // and recorded anew.
    if (plan && plan->layerNames != Shared().layerNamesVersion) plan.reset();
    bool recording = !plan;
    if (recording) {
        plan = std::make_shared<TemplatePlan>();
        plan->layerNames = Shared().layerNamesVersion;
    }
    Object& root = LiveBatch([&](Batch& batch) -> Object& {
        batch.FollowPlan(plan.get(), recording);
        return *batch.Build(source.Description(), nullptr, parent).object;
    });
    if (recording) source._plan = std::move(plan);
    // Takes the place of the template's own position and, like it, is relative to the parent.
    if (position) root.SetLocalPosition(*position);
    return root;
}

Object& Content::Clone(const Object& original, Object* parent) {
    World& world = World::Get();
    CloneMap clones;
    world.BeginBatch();
    Object* copy = nullptr;
    try {
        copy = &CloneTree(original, parent, clones);
        // Without a parent the copy becomes a root, so it takes the original's overall position
        // and rotation in place of those relative to the original's parent.
        if (!parent) {
            copy->SetLocalPosition(original.Position());
            copy->SetLocalRotation(original.Rotation());
        }
        // Copied only now that every object and component of the tree is in the map, so references
        // between them can be turned either way. The type is known to be registered, since
        // CloneTree refuses others.
        for (auto& [from, to] : clones.pairs)
            TypeRegistry::Find(std::type_index(typeid(*from)))
                ->Copy(dynamic_cast<void*>(to), dynamic_cast<const void*>(from), clones);
    } catch (...) {
        if (copy) {
            copy->SetActive(false);
            world.Destroy(*copy);
        }
        world.EndBatch();
        throw;
    }
    world.EndBatch();
    return *copy;
}

void Content::BuildScene(Scene& scene, const std::string& name) {
    // Loaded ahead of the batch, so a faulty file creates nothing. It also has to outlive the
    // batch, which points into it until the fields are read.
    Node description = LoadSceneFile(name);
    InLiveBatch([&](Batch& batch) { BuildSceneObjects(batch, description, &scene, SceneFile(name)); });
}

void Content::InstallSceneLoader() {
    World::Get().SetSceneLoader([](Scene& scene, const std::string& name) {
        // A faulty scene must not end the frame loop: it stays empty and the fault is logged.
        try {
            BuildScene(scene, name);
        } catch (const std::exception& e) {
            Log::Exception(e.what());
        }
    });
}

// Tries every template, data asset and scene and returns the messages, at most one for each file;
// an empty list means no fault was met. Templates and scenes are built detached and thrown away,
// so the running world gains no objects.
std::vector<std::string> Content::LoadAll() {
    std::vector<std::string> errors;
    for (auto& key : KeysUnder("templates"))
        Collect(errors, [&] {
            auto source = LoadTemplate(key);
            Batch batch(false);
            batch.Build(source->Description(), nullptr, nullptr);
            // Reading the fields is what checks references and loads the assets they name.
            batch.ReadFields();
        });
    for (auto& key : KeysUnder("data"))
        Collect(errors, [&] {
            // The keys are relative to the folder, so its name is put back in front.
            std::string file = "data/" + key + ".yaml";
            Node source = Yaml::Load(Root() / file, file);
            const Node* type = source.IsMap() ? source.Find("type") : nullptr;
            if (!type) throw ContentError(source, "a data asset names its 'type'");
            const TypeInfo* info = TypeRegistry::Find(ScalarText(*type, "a type name"));
            if (!info || info->Kind() != TypeKind::Asset)
                throw ContentError(*type, fmt::format("unknown asset type '{}'", type->Text()));
            // Loaded by the type its own file names, through the cache, where it stays afterwards.
            Assets::Load(info->Id(), "data/" + key);
        });
    for (auto& key : KeysUnder("scenes"))
        Collect(errors, [&] {
            Node scene = LoadSceneFile(key);
            Batch batch(false);
            // With no scene given, a path to a root that the file does not hold is a fault.
            BuildSceneObjects(batch, scene, nullptr, "scenes/" + key + ".yaml");
            batch.ReadFields();
        });
    return errors;
}

}  // namespace Engine
