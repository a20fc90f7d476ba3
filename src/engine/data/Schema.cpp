/*
 * Keeps the registry of type descriptions and uses them to read, write and copy objects through
 * type-erased field functions. A read takes each key of a map, finds the field along the chain of
 * base types, moves the object pointer to the base that owns it and hands the value to the field's
 * codec, which may come back here for a nested record. The Detail helpers turn nodes into values
 * or throw ContentError naming the place. Event actions get their target and operation when read,
 * and InvokeAction() runs them later.
 */
#include "engine/data/Schema.h"

#include <charconv>
#include <cmath>
#include <unordered_map>

#include "engine/data/Numbers.h"
#include "engine/scene/Object.h"

namespace Engine {
namespace {

// Owns each TypeInfo through types; the maps and the named list hold plain pointers to the same
// objects, so entries must stay for the life of the program.
struct Registry {
    std::vector<std::unique_ptr<TypeInfo>> types;
    std::unordered_map<std::type_index, TypeInfo*> byId;
    /// The same by the address of the type's name: a type_index hashes the whole name, and a
    /// content batch or a clone asks once per component. A type seen under another address
    /// (another copy of its type_info) is found by name and remembered under that one too.
    std::unordered_map<const char*, TypeInfo*> byNameAddress;
    std::unordered_map<std::string, TypeInfo*> byName;
    std::vector<const TypeInfo*> named;
};

// A local static is built on first use, so types can be registered during static initialisation
// whatever the order of the source files.
Registry& Types() {
    static Registry registry;
    return registry;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    // Equal lengths also keep the index into b within bounds below.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

TypeInfo* TypeRegistry::Lookup(std::type_index id) {
    auto& types = Types();
    if (auto known = types.byNameAddress.find(id.name()); known != types.byNameAddress.end())
        return known->second;
    auto it = types.byId.find(id);
    // A miss is not remembered, because the type may still be inserted later.
    if (it == types.byId.end()) return nullptr;
    types.byNameAddress.emplace(id.name(), it->second);
    return it->second;
}

// Of() calls this before T::Describe, so a description that leads back to its own type finds this
// entry instead of recursing without end.
TypeInfo& TypeRegistry::Insert(std::unique_ptr<TypeInfo> info) {
    auto& types = Types();
    TypeInfo& ref = *info;
    // Until Name() gives a proper one, error messages use the name from type_info.
    if (ref._name.empty()) ref._name = ref._id.name();
    types.byId[ref._id] = &ref;
    types.types.push_back(std::move(info));
    return ref;
}

void TypeRegistry::Name(TypeInfo& info, std::string name, TypeKind kind) {
    auto& types = Types();
    // Registering the same name again must not list it twice in All().
    bool fresh = types.byName.find(name) == types.byName.end();
    info._name = name;
    info._kind = kind;
    types.byName[std::move(name)] = &info;
    if (fresh) types.named.push_back(&info);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    auto& types = Types();
    auto it = types.byName.find(std::string(name));
    return it == types.byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index id) { return Lookup(id); }

std::vector<const TypeInfo*> TypeRegistry::All() { return Types().named; }

// Own fields come before the base's, so a derived field hides a base field of the same name. The
// result's Address() expects the sub-object of the type that declares the field, which for an
// inherited field means stepping there with ToBase() first.
const FieldInfo* TypeInfo::FindField(std::string_view name, bool ignoreCase) const {
    for (auto& field : _fields)
        if (ignoreCase ? EqualIgnoringCase(field.name, name) : field.name == name) return &field;
    return _base ? _base->FindField(name, ignoreCase) : nullptr;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view name) const {
    for (auto& operation : _operations)
        if (operation.name == name) return &operation;
    return _base ? _base->FindOperation(name) : nullptr;
}

// Compares descriptions by address, which works because the registry keeps one per type. A type is
// also itself.
bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->_base)
        if (t == &other) return true;
    return false;
}

void TypeInfo::Read(void* object, const Node& node, ReadContext& context) const {
    // A null leaves the object as it was and does not run the Loaded hook.
    if (node.IsNull()) return;
    if (!node.IsMap()) Detail::WrongKind(node, _name);
    for (size_t i = 0; i < node.Size(); ++i) {
        const std::string& key = node.KeyAt(i);
        const TypeInfo* owner = this;
        // Moves in step with owner: each _toBase casts from its own type, so the address has to be
        // converted before owner goes on to the base. A field's access function would otherwise
        // apply its member pointer to the wrong sub-object.
        void* address = object;
        const FieldInfo* field = nullptr;
        // Find the field and the base sub-object it lives in.
        for (; owner; address = owner->_base ? owner->_toBase(address) : nullptr, owner = owner->_base) {
            for (auto& f : owner->_fields)
                if (context.ignoreCase ? EqualIgnoringCase(f.name, key) : f.name == key) {
                    field = &f;
                    break;
                }
            if (field) break;
        }
        if (!field) {
            if (context.unknownKeys) continue;
            throw ContentError(node[i], fmt::format("{} has no field '{}'", _name, key));
        }
        // Fields without a key in the node are not touched and keep their current values.
        field->type->read(field->Address(address), node[i], context);
    }
    // Runs the hook of the nearest type that has one and stops, so a derived hook replaces the
    // base's; it must call the base method itself if it needs both. The object pointer climbs
    // along, as the hook casts it to its own type.
    for (const TypeInfo* t = this; t; object = t->_base ? t->_toBase(object) : nullptr, t = t->_base)
        if (t->_loaded) {
            t->_loaded(object);
            break;
        }
}

// The plan points into the node and the type's fields, so both must outlive it unchanged. Keys
// match by exact case, and an unknown one throws here, before an instance is touched.
FieldPlan TypeInfo::Plan(const Node& node, std::string_view skip) const {
    FieldPlan plan;
    if (node.IsNull()) return plan;
    if (!node.IsMap()) Detail::WrongKind(node, _name);
    for (size_t i = 0; i < node.Size(); ++i) {
        const std::string& key = node.KeyAt(i);
        if (!skip.empty() && key == skip) continue;
        int hops = 0;
        const FieldInfo* field = nullptr;
        for (const TypeInfo* owner = this; owner && !field; owner = owner->_base, ++hops)
            for (auto& f : owner->_fields)
                if (f.name == key) {
                    field = &f;
                    break;
                }
        if (!field) throw ContentError(node[i], fmt::format("{} has no field '{}'", _name, key));
        // The loop adds a hop even after the match, hence the minus one: a field of the type
        // itself ends with hops at 1 and is stored as 0, one from the base's base ends at 3 and is
        // stored as 2.
        plan.entries.push_back({field, hops - 1, &node[i]});
    }
    return plan;
}

// Must be called on the type that made the plan, since the hops are counted from it. An empty plan
// still runs the Loaded hook.
void TypeInfo::Read(void* object, const FieldPlan& plan, ReadContext& context) const {
    for (auto& entry : plan.entries) {
        void* address = object;
        const TypeInfo* owner = this;
        for (int hop = 0; hop < entry.hops; ++hop, owner = owner->_base) address = owner->_toBase(address);
        entry.field->type->read(entry.field->Address(address), *entry.value, context);
    }
    for (const TypeInfo* t = this; t; object = t->_base ? t->_toBase(object) : nullptr, t = t->_base)
        if (t->_loaded) {
            t->_loaded(object);
            break;
        }
}

void TypeInfo::Write(const void* object, Node& out, WriteContext& context) const {
    out = Node::Map();
    // The cast only satisfies ForEachField(); the write functions take the address as const.
    ForEachField(const_cast<void*>(object), [&](const FieldInfo& field, void* address) {
        Node value;
        field.type->write(address, value, context);
        // If a derived field repeats a base field's name, its value replaces the base's, matching
        // the one that Read() would fill.
        out.Set(field.name, std::move(value));
    });
}

// Both objects must already be constructed as this type. Fields are copied one by one so that
// references nested in them reach the context's Remap(); the Loaded hook is not run.
void TypeInfo::Copy(void* to, const void* from, CopyContext& context) const {
    if (_base) _base->Copy(_toBase(to), _toBase(const_cast<void*>(from)), context);
    for (auto& field : _fields) field.type->copy(field.Address(to), field.Address(from), context);
}

namespace Detail {

void WrongKind(const Node& node, std::string_view expected) {
    throw ContentError(node, fmt::format("expected {}", expected));
}

// Quoting is not looked at, so the JSON string "true" reads as true as well.
bool ReadBool(const Node& node) {
    if (node.IsScalar()) {
        const std::string& t = node.Text();
        if (t == "true" || t == "True" || t == "1") return true;
        if (t == "false" || t == "False" || t == "0") return false;
    }
    WrongKind(node, "true or false");
}

double ReadNumber(const Node& node) {
    if (!node.IsScalar()) WrongKind(node, "a number");
    auto value = ParseNumber(node.Text());
    if (!value) WrongKind(node, "a number");
    return *value;
}

long long ReadInteger(const Node& node, long long min, long long max) {
    // Whole numbers are read exactly (64-bit times and ids do not fit a double).
    if (node.IsScalar()) {
        std::string_view text = node.Text();
        if (!text.empty() && text.front() == '+') text.remove_prefix(1);
        long long whole = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), whole);
        // from_chars moves past all the digits even when the number overflows, so
        // 99999999999999999999 is reported here as out of range instead of being rounded through a
        // double.
        if (end == text.data() + text.size() && !text.empty()) {
            if (error != std::errc() || whole < min || whole > max)
                throw ContentError(node, "number out of range");
            return whole;
        }
    }
    // Reached by text such as 1e3, where the integer parse stops at the e; it reads as 1000, while
    // 2.5 is refused.
    double value = ReadNumber(node);
    if (value != std::floor(value)) throw ContentError(node, "expected a whole number");
    if (value < double(min) || value > double(max)) throw ContentError(node, "number out of range");
    return static_cast<long long>(value);
}

const Node& Component(const Node& node, size_t index, const char* key, ReadContext& context) {
    // Stands for a missing part. The vector codec skips nulls, so [1] read into a three-part
    // vector sets x and leaves y and z; list items beyond the vector's size are ignored.
    static const Node none;
    if (node.IsList()) return index < node.Size() ? node[index] : none;
    if (node.IsMap()) {
        const Node* part = context.ignoreCase ? node.FindIgnoringCase(key) : node.Find(key);
        return part ? *part : none;
    }
    if (node.IsNull()) return none;
    WrongKind(node, "a vector");
}

void WriteNumber(Node& out, double value, bool isFloat) {
    out = Node::Scalar(isFloat ? FormatShortest(value) : fmt::format("{}", static_cast<long long>(value)));
}

int ReadEnum(const Node& node, const std::vector<std::pair<std::string_view, int>>& names) {
    if (!node.IsScalar()) WrongKind(node, "a name");
    for (auto& [name, value] : names)
        if (name == node.Text()) return value;
    // Enumerations are written as numbers, so a number must read back; it is accepted even if no
    // name has that value.
    if (auto number = ParseNumber(node.Text()); number && *number == std::floor(*number)) return int(*number);
    std::string known;
    for (auto& [name, value] : names) known += (known.empty() ? "" : ", ") + std::string(name);
    throw ContentError(node, fmt::format("unknown value '{}' (one of {})", node.Text(), known));
}

// Gives an empty view for a value without a name, and the first name listed when several share the
// value.
std::string_view EnumName(int value, const std::vector<std::pair<std::string_view, int>>& names) {
    for (auto& [name, v] : names)
        if (v == value) return name;
    return {};
}

// The argument is the type of the event's first argument, or null if it has none. Reading replaces
// the list, so a null node empties it.
void ReadActions(std::vector<Action>& actions, const Node& n, ReadContext& c, const FieldType* argument) {
    actions.clear();
    if (n.IsNull()) return;
    if (!n.IsList()) WrongKind(n, "a list of actions");
    for (size_t i = 0; i < n.Size(); ++i) {
        const Node& item = n[i];
        const Node* target = item.Find("target");
        const Node* call = item.Find("call");
        // An item that is not a map finds neither key and ends in this error too.
        if (!target || !call || !call->IsScalar())
            throw ContentError(item, "an action needs 'target' and 'call'");
        Action action;
        action.target = c.ResolveReference(*target, typeid(Engine::Component));
        Entity* entity = Entity::Resolve(action.target);
        // Looks up the object's dynamic type, so operations of the actual component are found
        // along with those of its bases.
        const TypeInfo* type = entity ? TypeRegistry::Find(typeid(*entity)) : nullptr;
        if (!type) throw ContentError(*target, "the target of an action must be a registered component");
        action.operation = type->FindOperation(call->Text());
        if (!action.operation)
            throw ContentError(*call, fmt::format("{} has no operation '{}'", type->Name(), call->Text()));
        if (const Node* value = item.Find("value")) {
            if (!action.operation->argument) throw ContentError(*value, "this operation takes no value");
            // The constant is parsed once, here, so a bad value fails on loading and not when the
            // event fires.
            auto constant = action.operation->argument->make();
            action.operation->argument->read(constant.get(), *value, c);
            action.constant = constant;
        } else if (action.operation->argument && action.operation->argument != argument) {
            // FieldTypeOf() gives one address per type, so differing pointers mean differing
            // types. An event passing an int cannot feed an operation that takes text, even though
            // a constant could.
            throw ContentError(item, "this operation needs a 'value' (the event passes none of its type)");
        }
        actions.push_back(std::move(action));
    }
}

// Each action must have its operation set, as those from ReadActions() do.
void WriteActions(const std::vector<Action>& actions, Node& out, WriteContext& c) {
    out = Node::List();
    for (auto& action : actions) {
        Node item = Node::Map();
        item.Set("target", Node::Scalar(c.ReferenceText(action.target), true));
        item.Set("call", Node::Scalar(action.operation->name, true));
        // Without a constant no value is written, which on reading means that the event's own
        // argument is passed.
        if (action.constant) {
            Node value;
            action.operation->argument->write(action.constant.get(), value, c);
            item.Set("value", std::move(value));
        }
        out.Push(std::move(item));
    }
}

void CopyActions(std::vector<Action>& to, const std::vector<Action>& from, CopyContext& c) {
    to = from;
    // Lets an action aimed inside a cloned template reach the clone's own component.
    for (auto& action : to) action.target = c.Remap(action.target);
}

}  // namespace Detail

void InvokeAction(const Action& action, const void* const* args, size_t argCount) {
    Entity* target = Entity::Resolve(action.target);
    // The handle is resolved on each call, so an action whose target no longer resolves does
    // nothing.
    if (!target || !action.operation) return;
    const void* argument = nullptr;
    // A constant from content wins over what the event passes, and only the event's first argument
    // is ever used.
    if (action.operation->argument)
        argument = action.constant ? action.constant.get() : (argCount ? args[0] : nullptr);
    // The invoker dereferences its argument, so an operation that needs one is not called without
    // it.
    if (action.operation->argument && !argument) return;
    action.operation->invoke(*target, argument);
}

}  // namespace Engine
