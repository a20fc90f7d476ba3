#pragma once
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/data/Node.h"
#include "engine/data/Numbers.h"
#include "engine/scene/Entity.h"
#include "engine/scene/Event.h"

namespace Engine {

class Component;
class Object;
class TypeInfo;
template <class T>
class Schema;

/// What reading needs from whoever drives it (content loading, a JSON reader).
class ReadContext {
public:
    virtual ~ReadContext() = default;
    /// A scene reference (a path of object names, with "Type" after a ':' for a component).
    virtual Handle ResolveReference(const Node& node, const std::type_info& target) = 0;
    /// An asset by key; throws ContentError when it cannot be had.
    virtual std::shared_ptr<void> LoadAsset(const Node& node, const std::type_info& target) = 0;
    bool ignoreCase = false;   ///< Keys match whatever their case (the general JSON reader).
    bool fillMaps = true;      ///< String-keyed maps are read (the plain JSON reader leaves them).
    bool unknownKeys = false;  ///< Keys that name no field are skipped instead of an error.
    /// While a reference is resolved: whether an entity is of the reference's type.
    bool (*accepts)(Entity* entity) = nullptr;
};

/// What writing needs: turning references back into text.
class WriteContext {
public:
    virtual ~WriteContext() = default;
    virtual std::string ReferenceText(Handle handle) { return {}; }
    virtual std::string AssetKey(const void* asset) { return {}; }
};

/// Remaps references that point inside a cloned template to the matching clone.
class CopyContext {
public:
    virtual ~CopyContext() = default;
    virtual Handle Remap(Handle handle) { return handle; }
};

/// Type-erased reading, writing and copying of one C++ type.
struct FieldType {
    std::string_view name;
    void (*read)(void* value, const Node& node, ReadContext& context);
    void (*write)(const void* value, Node& out, WriteContext& context);
    void (*copy)(void* to, const void* from, CopyContext& context);
    std::shared_ptr<void> (*make)();
    const std::type_info* id;
};

/// How a C++ type meets a Node; specialised below for every kind of field.
template <class T, class = void>
struct FieldCodec;

template <class T>
const FieldType* FieldTypeOf();

/// One described field, in declaration order.
struct FieldInfo {
    std::string name;
    const FieldType* type = nullptr;
    void* (*access)(void* object, const void* member) = nullptr;
    std::shared_ptr<const void> member;  ///< The member pointer, type-erased.
    void* Address(void* object) const { return access(object, member.get()); }
    const void* Address(const void* object) const { return access(const_cast<void*>(object), member.get()); }
};

/// A named operation that content can wire to an event.
struct OperationInfo {
    std::string name;
    const FieldType* argument = nullptr;  ///< Null for an operation without argument.
    std::function<void(Entity& target, const void* argument)> invoke;
};

enum class TypeKind { Record, Component, Asset };

/// A map of field values matched once against a type's fields, so that many instances can be
/// read from it without looking their keys up again (object templates).
struct FieldPlan {
    struct Entry {
        const FieldInfo* field = nullptr;
        int hops = 0;  ///< Steps from the type to the base that owns the field.
        const Node* value = nullptr;
    };
    std::vector<Entry> entries;  ///< In the map's order.
};

/// Everything known about a described type: its fields (own, in order), base and operations.
class TypeInfo {
public:
    const std::string& Name() const { return _name; }
    TypeKind Kind() const { return _kind; }
    const TypeInfo* Base() const { return _base; }
    const std::vector<FieldInfo>& OwnFields() const { return _fields; }
    const std::vector<OperationInfo>& OwnOperations() const { return _operations; }
    std::type_index Id() const { return _id; }

    /// Calls visit(field, address) for every field, the base's first.
    template <class F>
    void ForEachField(void* object, F&& visit) const {
        if (_base) _base->ForEachField(_toBase(object), visit);
        for (auto& field : _fields) visit(field, field.Address(object));
    }
    /// A field by name, the base's included; with ignoreCase the key's case does not matter.
    const FieldInfo* FindField(std::string_view name, bool ignoreCase = false) const;
    const OperationInfo* FindOperation(std::string_view name) const;
    void* ToBase(void* object) const { return _toBase(object); }
    bool IsA(const TypeInfo& other) const;

    /// A new default instance (components and assets; records use make).
    std::unique_ptr<Component> CreateComponent() const {
        return _createComponent ? _createComponent() : nullptr;
    }
    std::shared_ptr<void> Create() const { return _create ? _create() : nullptr; }
    /// Reads, writes or copies a whole instance of this type.
    void Read(void* object, const Node& node, ReadContext& context) const;
    /// Matches a map's keys (but `skip`) to fields, raising what Read raises for an unknown key.
    FieldPlan Plan(const Node& node, std::string_view skip = {}) const;
    /// Reads a planned map as Read reads the map itself.
    void Read(void* object, const FieldPlan& plan, ReadContext& context) const;
    void Write(const void* object, Node& out, WriteContext& context) const;
    void Copy(void* to, const void* from, CopyContext& context) const;

private:
    template <class T>
    friend class Schema;
    friend class TypeRegistry;
    explicit TypeInfo(std::type_index id) : _id(id) {}

    std::string _name;
    TypeKind _kind = TypeKind::Record;
    std::type_index _id;
    const TypeInfo* _base = nullptr;
    void* (*_toBase)(void*) = nullptr;
    std::vector<FieldInfo> _fields;
    std::vector<OperationInfo> _operations;
    std::function<std::unique_ptr<Component>()> _createComponent;
    std::function<std::shared_ptr<void>()> _create;
    void (*_loaded)(void* object) = nullptr;
};

/// Builder handed to a type's `static void Describe(Schema<T>&)`.
template <class T>
class Schema {
public:
    explicit Schema(TypeInfo& info) : _info(info) {}

    template <class B>
    Schema& Base();
    /// A field under its key; the key is also its JSON name.
    template <class M>
    Schema& Field(std::string key, M T::*member) {
        using Pointer = M T::*;
        FieldInfo field;
        field.name = std::move(key);
        field.type = FieldTypeOf<M>();
        field.member = std::make_shared<Pointer>(member);
        field.access = [](void* object, const void* pointer) -> void* {
            return &(static_cast<T*>(object)->**static_cast<const Pointer*>(pointer));
        };
        _info._fields.push_back(std::move(field));
        return *this;
    }
    /// Called once an instance has been read whole (content, JSON), e.g. to put back values that
    /// the type fixes whatever the file says. A type without one of its own takes its base's.
    template <void (T::*Method)()>
    Schema& Loaded() {
        _info._loaded = [](void* object) { (static_cast<T*>(object)->*Method)(); };
        return *this;
    }
    /// An operation without argument that content may wire to an event.
    Schema& Operation(std::string name, void (T::*method)()) {
        _info._operations.push_back({std::move(name), nullptr, [method](Entity& target, const void*) {
                                         (dynamic_cast<T&>(target).*method)();
                                     }});
        return *this;
    }
    template <class A>
    Schema& Operation(std::string name, void (T::*method)(A)) {
        using Value = std::decay_t<A>;
        _info._operations.push_back(
            {std::move(name), FieldTypeOf<Value>(), [method](Entity& target, const void* argument) {
                 (dynamic_cast<T&>(target).*method)(*static_cast<const Value*>(argument));
             }});
        return *this;
    }

private:
    TypeInfo& _info;
};

/// Types by name. Each library registers its own in one function.
class TypeRegistry {
public:
    template <class T>
    static const TypeInfo& Component(std::string name);
    template <class T>
    static const TypeInfo& Record(std::string name);
    template <class T>
    static const TypeInfo& Asset(std::string name);

    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(std::type_index id);
    /// Every registered type, in registration order.
    static std::vector<const TypeInfo*> All();

    /// The description of T, made on first use by calling T::Describe.
    template <class T>
    static TypeInfo& Of();

private:
    static TypeInfo* Lookup(std::type_index id);
    static TypeInfo& Insert(std::unique_ptr<TypeInfo> info);
    static void Name(TypeInfo& info, std::string name, TypeKind kind);
};

template <class T>
concept Described = requires(Schema<T>& schema) {
    T::Describe(schema);
};

template <class T>
TypeInfo& TypeRegistry::Of() {
    static TypeInfo* cached = nullptr;
    if (cached) return *cached;
    if (auto* found = Lookup(typeid(T))) return *(cached = found);
    TypeInfo& info = Insert(std::unique_ptr<TypeInfo>(new TypeInfo(typeid(T))));
    cached = &info;
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        if constexpr (std::is_base_of_v<Engine::Component, T>)
            info._createComponent = [] { return std::unique_ptr<Engine::Component>(new T()); };
        info._create = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
    }
    Schema<T> schema(info);
    if constexpr (Described<T>) T::Describe(schema);
    return info;
}

template <class T>
template <class B>
Schema<T>& Schema<T>::Base() {
    static_assert(std::is_base_of_v<B, T>);
    _info._base = &TypeRegistry::Of<B>();
    _info._toBase = [](void* object) -> void* { return static_cast<B*>(static_cast<T*>(object)); };
    return *this;
}

template <class T>
const TypeInfo& TypeRegistry::Component(std::string name) {
    TypeInfo& info = Of<T>();
    Name(info, std::move(name), TypeKind::Component);
    return info;
}
template <class T>
const TypeInfo& TypeRegistry::Record(std::string name) {
    TypeInfo& info = Of<T>();
    Name(info, std::move(name), TypeKind::Record);
    return info;
}
template <class T>
const TypeInfo& TypeRegistry::Asset(std::string name) {
    TypeInfo& info = Of<T>();
    Name(info, std::move(name), TypeKind::Asset);
    return info;
}

// ---- Codecs ----------------------------------------------------------------------------------

namespace Detail {
[[noreturn]] void WrongKind(const Node& node, std::string_view expected);
bool ReadBool(const Node& node);
long long ReadInteger(const Node& node, long long min, long long max);
double ReadNumber(const Node& node);
const Node& Component(const Node& node, size_t index, const char* key, ReadContext& context);
void WriteNumber(Node& out, double value, bool isFloat);
int ReadEnum(const Node& node, const std::vector<std::pair<std::string_view, int>>& names);
std::string_view EnumName(int value, const std::vector<std::pair<std::string_view, int>>& names);
}  // namespace Detail

template <class T>
const FieldType* FieldTypeOf() {
    using C = FieldCodec<T>;
    static const FieldType type{C::Name(),
                                [](void* value, const Node& node, ReadContext& context) {
                                    C::Read(*static_cast<T*>(value), node, context);
                                },
                                [](const void* value, Node& out, WriteContext& context) {
                                    C::Write(*static_cast<const T*>(value), out, context);
                                },
                                [](void* to, const void* from, CopyContext& context) {
                                    C::Copy(*static_cast<T*>(to), *static_cast<const T*>(from), context);
                                },
                                []() -> std::shared_ptr<void> {
                                    if constexpr (std::is_default_constructible_v<T>)
                                        return std::make_shared<T>();
                                    else
                                        return nullptr;
                                },
                                &typeid(T)};
    return &type;
}

/// Plain values: copy is assignment.
template <class T>
struct PlainCopy {
    static void Copy(T& to, const T& from, CopyContext&) { to = from; }
};

template <>
struct FieldCodec<bool> : PlainCopy<bool> {
    static std::string_view Name() { return "bool"; }
    static void Read(bool& v, const Node& n, ReadContext&) {
        if (!n.IsNull()) v = Detail::ReadBool(n);
    }
    static void Write(const bool& v, Node& out, WriteContext&) { out = Node::Scalar(v ? "true" : "false"); }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> : PlainCopy<T> {
    static std::string_view Name() { return "integer"; }
    static void Read(T& v, const Node& n, ReadContext&) {
        if (n.IsNull()) return;  // a null leaves the value as it was
        constexpr auto max = std::min<unsigned long long>(std::numeric_limits<T>::max(),
                                                          std::numeric_limits<long long>::max());
        v = static_cast<T>(Detail::ReadInteger(n, static_cast<long long>(std::numeric_limits<T>::min()),
                                               static_cast<long long>(max)));
    }
    static void Write(const T& v, Node& out, WriteContext&) { out = Node::Scalar(fmt::format("{}", +v)); }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> : PlainCopy<T> {
    static std::string_view Name() { return "number"; }
    static void Read(T& v, const Node& n, ReadContext&) {
        if (!n.IsNull()) v = static_cast<T>(Detail::ReadNumber(n));
    }
    static void Write(const T& v, Node& out, WriteContext&) {
        using Shortest = std::conditional_t<std::is_same_v<T, float>, float, double>;
        out = Node::Scalar(FormatShortest(static_cast<Shortest>(v)));
    }
};

/// Names of an enumeration's values for content; specialise `static const auto& Names()`.
/// Without names an enumeration reads and writes as its number.
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = requires {
    EnumNames<E>::Names();
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> : PlainCopy<E> {
    static std::string_view Name() { return "enumeration"; }
    static void Read(E& v, const Node& n, ReadContext& c) {
        if (n.IsNull()) return;
        if constexpr (NamedEnum<E>) {
            v = static_cast<E>(Detail::ReadEnum(n, EnumNames<E>::Names()));
        } else {
            v = static_cast<E>(Detail::ReadInteger(n, -(1LL << 31), (1LL << 31) - 1));
        }
    }
    static void Write(const E& v, Node& out, WriteContext&) {
        // JSON and saves keep the number, so that renaming a value changes no stored file.
        Detail::WriteNumber(out, double(static_cast<long long>(v)), false);
    }
};

template <>
struct FieldCodec<std::string> : PlainCopy<std::string> {
    static std::string_view Name() { return "text"; }
    static void Read(std::string& v, const Node& n, ReadContext&) {
        if (n.IsNull()) {
            v.clear();
            return;
        }
        if (!n.IsScalar()) Detail::WrongKind(n, "text");
        v = n.Text();
    }
    static void Write(const std::string& v, Node& out, WriteContext&) { out = Node::Scalar(v, true); }
};

/// Data kept as it was read (JSON values of any kind, such as the attributes of a reply).
template <>
struct FieldCodec<Node> : PlainCopy<Node> {
    static std::string_view Name() { return "value"; }
    static void Read(Node& v, const Node& n, ReadContext&) { v = n; }
    static void Write(const Node& v, Node& out, WriteContext&) { out = v; }
};

/// glm vectors read from [x, y] or {x: , y: } and write as {"x", "y"...}.
template <int N, class S, glm::qualifier Q>
struct FieldCodec<glm::vec<N, S, Q>> : PlainCopy<glm::vec<N, S, Q>> {
    using V = glm::vec<N, S, Q>;
    static std::string_view Name() { return "vector"; }
    static void Read(V& v, const Node& n, ReadContext& c) {
        static const char* keys[] = {"x", "y", "z", "w"};
        for (int i = 0; i < N; ++i) {
            const Node& part = Detail::Component(n, i, keys[i], c);
            if (part.IsNull()) continue;
            FieldCodec<S>::Read(v[i], part, c);
        }
    }
    static void Write(const V& v, Node& out, WriteContext& c) {
        static const char* keys[] = {"x", "y", "z", "w"};
        out = Node::Map();
        for (int i = 0; i < N; ++i) {
            Node part;
            FieldCodec<S>::Write(v[i], part, c);
            out.Set(keys[i], std::move(part));
        }
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static std::string_view Name() { return "list"; }
    static void Read(std::vector<T>& v, const Node& n, ReadContext& c) {
        v.clear();
        if (n.IsNull()) return;
        if (!n.IsList()) Detail::WrongKind(n, "list");
        v.resize(n.Size());
        for (size_t i = 0; i < n.Size(); ++i) FieldCodec<T>::Read(v[i], n[i], c);
    }
    static void Write(const std::vector<T>& v, Node& out, WriteContext& c) {
        out = Node::List();
        for (auto& item : v) {
            Node part;
            FieldCodec<T>::Write(item, part, c);
            out.Push(std::move(part));
        }
    }
    static void Copy(std::vector<T>& to, const std::vector<T>& from, CopyContext& c) {
        to.resize(from.size());
        for (size_t i = 0; i < from.size(); ++i) FieldCodec<T>::Copy(to[i], from[i], c);
    }
};

template <class T>
struct FieldCodec<std::map<std::string, T>> {
    static std::string_view Name() { return "map"; }
    static void Read(std::map<std::string, T>& v, const Node& n, ReadContext& c) {
        v.clear();
        if (!c.fillMaps || n.IsNull()) return;
        if (!n.IsMap()) Detail::WrongKind(n, "map");
        for (size_t i = 0; i < n.Size(); ++i) FieldCodec<T>::Read(v[n.KeyAt(i)], n[i], c);
    }
    static void Write(const std::map<std::string, T>& v, Node& out, WriteContext& c) {
        out = Node::Map();
        for (auto& [key, item] : v) {
            Node part;
            FieldCodec<T>::Write(item, part, c);
            out.Set(key, std::move(part));
        }
    }
    static void Copy(std::map<std::string, T>& to, const std::map<std::string, T>& from, CopyContext& c) {
        to.clear();
        for (auto& [key, item] : from) FieldCodec<T>::Copy(to[key], item, c);
    }
};

template <class T>
struct FieldCodec<std::optional<T>> {
    static std::string_view Name() { return FieldCodec<T>::Name(); }
    static void Read(std::optional<T>& v, const Node& n, ReadContext& c) {
        if (n.IsNull()) {
            v.reset();
            return;
        }
        v.emplace();
        FieldCodec<T>::Read(*v, n, c);
    }
    static void Write(const std::optional<T>& v, Node& out, WriteContext& c) {
        if (!v)
            out = Node();
        else
            FieldCodec<T>::Write(*v, out, c);
    }
    static void Copy(std::optional<T>& to, const std::optional<T>& from, CopyContext& c) {
        if (!from) {
            to.reset();
            return;
        }
        to.emplace();
        FieldCodec<T>::Copy(*to, *from, c);
    }
};

/// Scene references: content names them by path; clones of a template point inside the copy.
template <class T>
struct FieldCodec<Ref<T>> {
    static std::string_view Name() { return "reference"; }
    static void Read(Ref<T>& v, const Node& n, ReadContext& c) {
        if (n.IsNull() || (n.IsScalar() && n.Text().empty())) {
            v = Ref<T>();
            return;
        }
        auto previous = std::exchange(c.accepts, [](Entity* e) { return dynamic_cast<T*>(e) != nullptr; });
        try {
            v = Ref<T>::FromHandle(c.ResolveReference(n, typeid(T)));
        } catch (...) {
            c.accepts = previous;
            throw;
        }
        c.accepts = previous;
    }
    static void Write(const Ref<T>& v, Node& out, WriteContext& c) {
        out = v ? Node::Scalar(c.ReferenceText(v.GetHandle()), true) : Node();
    }
    static void Copy(Ref<T>& to, const Ref<T>& from, CopyContext& c) {
        to = Ref<T>::FromHandle(c.Remap(from.GetHandle()));
    }
};

/// Shared assets by key.
template <class T>
struct FieldCodec<std::shared_ptr<T>> {
    static std::string_view Name() { return "asset"; }
    static void Read(std::shared_ptr<T>& v, const Node& n, ReadContext& c) {
        if (n.IsNull() || (n.IsScalar() && n.Text().empty())) {
            v.reset();
            return;
        }
        v = std::static_pointer_cast<T>(c.LoadAsset(n, typeid(T)));
    }
    static void Write(const std::shared_ptr<T>& v, Node& out, WriteContext& c) {
        out = v ? Node::Scalar(c.AssetKey(v.get()), true) : Node();
    }
    static void Copy(std::shared_ptr<T>& to, const std::shared_ptr<T>& from, CopyContext&) { to = from; }
};

/// Described records: a map of their fields.
template <Described T>
struct FieldCodec<T> {
    static std::string_view Name() { return TypeRegistry::Of<T>().Name(); }
    static void Read(T& v, const Node& n, ReadContext& c) { TypeRegistry::Of<T>().Read(&v, n, c); }
    static void Write(const T& v, Node& out, WriteContext& c) { TypeRegistry::Of<T>().Write(&v, out, c); }
    static void Copy(T& to, const T& from, CopyContext& c) { TypeRegistry::Of<T>().Copy(&to, &from, c); }
};

namespace Detail {
/// Reads a designer action list: [{target: path, call: Operation, value: constant}].
void ReadActions(std::vector<Action>& actions, const Node& n, ReadContext& c, const FieldType* argument);
void WriteActions(const std::vector<Action>& actions, Node& out, WriteContext& c);
void CopyActions(std::vector<Action>& to, const std::vector<Action>& from, CopyContext& c);
}  // namespace Detail

template <class... Args>
struct FieldCodec<Event<Args...>> {
    static std::string_view Name() { return "event"; }
    static const FieldType* Argument() {
        if constexpr (sizeof...(Args) == 0)
            return nullptr;
        else
            return FieldTypeOf<std::decay_t<std::tuple_element_t<0, std::tuple<Args...>>>>();
    }
    static void Read(Event<Args...>& v, const Node& n, ReadContext& c) {
        Detail::ReadActions(v.Actions(), n, c, Argument());
    }
    static void Write(const Event<Args...>& v, Node& out, WriteContext& c) {
        Detail::WriteActions(v.Actions(), out, c);
    }
    static void Copy(Event<Args...>& to, const Event<Args...>& from, CopyContext& c) {
        Detail::CopyActions(to.Actions(), from.Actions(), c);
    }
};

}  // namespace Engine
