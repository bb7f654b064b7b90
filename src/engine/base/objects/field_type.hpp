#pragma once

#include "engine/base/math/geometry.hpp"
#include "engine/base/objects/enum.hpp"
#include "engine/base/objects/event.hpp"
#include "engine/base/result.hpp"

#include <limits>
#include <span>
#include <string_view>
#include <typeinfo>

namespace Fenwyr::Engine {

class Fields;

enum class FieldKind : std::uint8_t {
    Bool,
    Integer,
    Float,
    Double,
    Text,
    Enumeration,
    /// A vector or rectangle: `count` floats.
    Floats,
    /// A whole-number vector: `count` ints.
    Ints,
    /// A quaternion, authored as Euler degrees.
    Rotation,
    Colour,
    /// A value with fields of its own.
    Record,
    /// A `std::vector`.
    List,
    /// A `std::optional`.
    Optional,
    /// A map with text keys.
    Map,
    /// A `Ref`: usually a node or component of the same file, which a copy of the tree redirects to its own.
    Reference,
    /// A plain pointer to an asset or into a template.
    Pointer,
    /// A `std::shared_ptr` to a mesh, picture, clip or the like.
    Resource,
    Event,
    Binding,
};

/// How to read and write one C++ type without knowing it. Only the members that its kind needs are set.
struct FieldType {
    FieldKind kind;
    /// The value's class; for references, pointers and resources, the class referred to.
    const std::type_info* type = nullptr;
    /// Set where assignment is a complete copy, with nothing inside to redirect. A record or container that sets it is
    /// copied by it as a whole, which lets a holder share what it holds until one side writes.
    void (*assign)(void* to, const void* from) = nullptr;

    // Integer, Enumeration
    std::int64_t minimum = 0;
    std::int64_t maximum = 0;
    std::int64_t (*getInteger)(const void* field) = nullptr;
    void (*setInteger)(void* field, std::int64_t value) = nullptr;
    const EnumTable& (*enumTable)() = nullptr;

    // Floats, Ints
    int count = 0;

    // Record; also a Resource that can be authored in JSON
    void (*describe)(void* record, Fields& fields) = nullptr;
    Result<> (*parse)(void* record, std::string_view text) = nullptr;
    /// The order in which a record's fields were once read by position, where that was another; null otherwise.
    void (*describeFormerOrder)(void* record, Fields& fields) = nullptr;
    /// Whether a record written as this many fields in order still means what it meant in the former order, rather
    /// than being reported as a form whose meaning has changed.
    bool (*readsFormerOrder)(std::size_t count) = nullptr;
    /// The fields that a record must be given, in whichever form it is written.
    std::span<const std::string_view> requiredFields;

    // List, Optional (a list of at most one), Map
    const FieldType* element = nullptr;
    std::size_t (*size)(const void* field) = nullptr;
    /// Replaces the contents with this many default elements.
    void (*reset)(void* field, std::size_t size) = nullptr;
    void* (*at)(void* field, std::size_t index) = nullptr;
    std::vector<std::string> (*keys)(const void* field) = nullptr;
    /// Adds the entry when it is missing.
    void* (*entry)(void* field, const std::string& key) = nullptr;

    // Reference, Pointer
    Object* (*getObject)(const void* field) = nullptr;
    /// False, changing nothing, for an object of the wrong class.
    bool (*setObject)(void* field, Object* object) = nullptr;
    bool (*accepts)(Object& object) = nullptr;

    // Resource
    Result<std::shared_ptr<void>> (*load)(std::string_view key) = nullptr;
    std::shared_ptr<void> (*make)() = nullptr;
    void (*setResource)(void* field, std::shared_ptr<void> resource) = nullptr;
};

namespace Detail {

template <typename T, template <typename...> class Template>
constexpr bool kIsInstanceOf = false;
template <template <typename...> class Template, typename... Args>
constexpr bool kIsInstanceOf<Template<Args...>, Template> = true;

template <typename T>
concept HasDescribe = requires(T& record, Fields& fields) { record.Describe(fields); };

template <typename T>
T& As(void* field) {
    return *static_cast<T*>(field);
}

template <typename T>
const T& As(const void* field) {
    return *static_cast<const T*>(field);
}

template <typename T>
constexpr FieldType MakeFieldType();

} // namespace Detail

template <typename T>
inline constexpr FieldType kFieldType = Detail::MakeFieldType<T>();

namespace Detail {

template <typename T>
constexpr FieldType Plain(FieldKind kind, int count = 0) {
    return {.kind = kind,
            .type = &typeid(T),
            .assign = [](void* to, const void* from) { As<T>(to) = As<T>(from); },
            .count = count};
}

template <typename T, typename Number>
constexpr FieldType WholeNumber(FieldKind kind) {
    FieldType type = Plain<T>(kind);
    type.minimum = std::numeric_limits<Number>::min();
    type.maximum = std::min<std::uint64_t>(std::numeric_limits<Number>::max(), INT64_MAX);
    type.getInteger = [](const void* field) { return static_cast<std::int64_t>(As<T>(field)); };
    type.setInteger = [](void* field, std::int64_t value) { As<T>(field) = static_cast<T>(value); };
    return type;
}

template <typename T>
constexpr FieldType Container(FieldKind kind, const FieldType& element) {
    return {.kind = kind, .type = &typeid(T), .element = &element};
}

template <typename T>
constexpr FieldType ListType() {
    FieldType type = Container<T>(FieldKind::List, kFieldType<typename T::value_type>);
    type.size = [](const void* field) { return As<T>(field).size(); };
    type.reset = [](void* field, std::size_t size) { As<T>(field) = T(size); };
    type.at = [](void* field, std::size_t index) -> void* { return &As<T>(field)[index]; };
    return type;
}

template <typename T>
constexpr FieldType OptionalType() {
    FieldType type = Container<T>(FieldKind::Optional, kFieldType<typename T::value_type>);
    type.size = [](const void* field) -> std::size_t { return As<T>(field) ? 1 : 0; };
    type.reset = [](void* field, std::size_t size) { As<T>(field) = size > 0 ? T(std::in_place) : T(); };
    type.at = [](void* field, std::size_t) -> void* { return &*As<T>(field); };
    return type;
}

template <typename T>
constexpr FieldType MapType() {
    FieldType type = Container<T>(FieldKind::Map, kFieldType<typename T::mapped_type>);
    type.reset = [](void* field, std::size_t) { As<T>(field).clear(); };
    type.entry = [](void* field, const std::string& key) -> void* { return &As<T>(field)[key]; };
    type.keys = [](const void* field) {
        std::vector<std::string> keys;
        for (const auto& entry : As<T>(field)) {
            keys.push_back(entry.first);
        }
        return keys;
    };
    return type;
}

template <typename T, typename Target>
constexpr FieldType ReferenceType(FieldKind kind) {
    FieldType type = Plain<T>(kind);
    type.type = &typeid(Target);
    type.getObject = [](const void* field) { return AsObject<Target>(As<T>(field)); };
    type.accepts = [](Object& object) { return dynamic_cast<Target*>(&object) != nullptr; };
    type.setObject = [](void* field, Object* object) {
        Target* target = dynamic_cast<Target*>(object);
        if (object && !target) {
            return false;
        }
        As<T>(field) = target;
        return true;
    };
    return type;
}

template <typename T>
constexpr FieldType ResourceType() {
    using Target = std::remove_const_t<typename T::element_type>;
    FieldType type = Plain<T>(FieldKind::Resource);
    type.type = &typeid(Target);
    type.setResource = [](void* field, std::shared_ptr<void> resource) {
        As<T>(field) = std::static_pointer_cast<Target>(std::move(resource));
    };
    if constexpr (requires { Target::Load(std::string_view()); }) {
        type.load = [](std::string_view key) -> Result<std::shared_ptr<void>> {
            auto loaded = Target::Load(key);
            if (!loaded) {
                return Failure{loaded.Reason()};
            }
            return std::const_pointer_cast<Target>(*loaded);
        };
    }
    if constexpr (HasDescribe<Target> && std::is_default_constructible_v<Target>) {
        type.make = []() -> std::shared_ptr<void> { return std::make_shared<Target>(); };
        type.describe = [](void* record, Fields& fields) { As<Target>(record).Describe(fields); };
    }
    return type;
}

template <typename T>
constexpr FieldType RecordType() {
    static_assert(HasDescribe<T>, "a record field needs a type that describes its fields");
    FieldType type{.kind = FieldKind::Record, .type = &typeid(T)};
    type.describe = [](void* record, Fields& fields) { As<T>(record).Describe(fields); };
    if constexpr (requires(T& record, Fields& fields) { record.DescribeFormerOrder(fields); }) {
        type.describeFormerOrder = [](void* record, Fields& fields) { As<T>(record).DescribeFormerOrder(fields); };
    }
    if constexpr (requires { T::ReadsFormerOrder(std::size_t()); }) {
        type.readsFormerOrder = [](std::size_t count) { return T::ReadsFormerOrder(count); };
    }
    if constexpr (requires { T::kRequiredFields; }) {
        type.requiredFields = T::kRequiredFields;
    }
    if constexpr (requires { T::FromText(std::string_view()); }) {
        type.parse = [](void* record, std::string_view text) -> Result<> {
            Result<T> parsed = T::FromText(text);
            if (!parsed) {
                return Failure{parsed.Reason()};
            }
            As<T>(record) = std::move(*parsed);
            return {};
        };
    }
    return type;
}

template <typename T>
constexpr FieldType MakeFieldType() {
    if constexpr (std::is_same_v<T, bool>) {
        return Plain<T>(FieldKind::Bool);
    } else if constexpr (std::is_integral_v<T>) {
        return WholeNumber<T, T>(FieldKind::Integer);
    } else if constexpr (std::is_enum_v<T>) {
        FieldType type = WholeNumber<T, std::underlying_type_t<T>>(FieldKind::Enumeration);
        type.enumTable = &EnumTableOf<T>;
        return type;
    } else if constexpr (std::is_floating_point_v<T>) {
        return Plain<T>(std::is_same_v<T, float> ? FieldKind::Float : FieldKind::Double);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Plain<T>(FieldKind::Text);
    } else if constexpr (std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> || std::is_same_v<T, Vector4> ||
                         std::is_same_v<T, Rect>) {
        return Plain<T>(FieldKind::Floats, sizeof(T) / sizeof(float));
    } else if constexpr (std::is_same_v<T, Vector2Int> || std::is_same_v<T, Vector3Int>) {
        return Plain<T>(FieldKind::Ints, sizeof(T) / sizeof(int));
    } else if constexpr (std::is_same_v<T, Quaternion>) {
        return Plain<T>(FieldKind::Rotation);
    } else if constexpr (std::is_same_v<T, Color>) {
        return Plain<T>(FieldKind::Colour);
    } else if constexpr (std::is_pointer_v<T>) {
        return ReferenceType<T, std::remove_pointer_t<T>>(FieldKind::Pointer);
    } else if constexpr (kIsInstanceOf<T, Ref>) {
        return ReferenceType<T, std::remove_pointer_t<decltype(T().Get())>>(FieldKind::Reference);
    } else if constexpr (kIsInstanceOf<T, std::shared_ptr>) {
        return ResourceType<T>();
    } else if constexpr (kIsInstanceOf<T, std::vector>) {
        return ListType<T>();
    } else if constexpr (kIsInstanceOf<T, std::optional>) {
        return OptionalType<T>();
    } else if constexpr (requires { typename T::mapped_type; }) {
        return MapType<T>();
    } else if constexpr (std::is_base_of_v<EventBase, T>) {
        return {.kind = FieldKind::Event, .type = &typeid(EventBase)};
    } else if constexpr (std::is_same_v<T, Binding>) {
        return {.kind = FieldKind::Binding, .type = &typeid(Binding)};
    } else if constexpr (requires { T::MakeFieldType(); }) {
        return T::MakeFieldType();
    } else {
        return RecordType<T>();
    }
}

} // namespace Detail
} // namespace Fenwyr::Engine
