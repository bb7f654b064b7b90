#include "core/save_entries.hpp"

namespace Fenwyr {

std::string SerializationInfoExtension::ListElementName(std::string_view dataName, int index) {
    return std::string(dataName) + "_[" + std::to_string(index) + "]";
}

namespace EngineSurrogates {
namespace {

template <typename Value>
constexpr const char* kTypeName = nullptr;
template <>
constexpr const char* kTypeName<Color> = "Color";
template <>
constexpr const char* kTypeName<Quaternion> = "Quaternion";
template <>
constexpr const char* kTypeName<Vector2> = "Vector2";
template <>
constexpr const char* kTypeName<Vector3> = "Vector3";
template <>
constexpr const char* kTypeName<Vector4> = "Vector4";
template <>
constexpr const char* kTypeName<Vector2Int> = "Vector2Int";
template <>
constexpr const char* kTypeName<Vector3Int> = "Vector3Int";

template <typename Value, typename Visit>
void ForEachComponent(Value& value, Visit visit) {
    if constexpr (std::is_same_v<std::remove_const_t<Value>, Color>) {
        visit("r", value.r);
        visit("g", value.g);
        visit("b", value.b);
        visit("a", value.a);
    } else {
        visit("x", value.x);
        visit("y", value.y);
        if constexpr (Value::length() > 2) {
            visit("z", value.z);
        }
        if constexpr (Value::length() > 3) {
            visit("w", value.w);
        }
    }
}

} // namespace

template <typename Value>
Engine::SaveObject GetObjectData(const Value& value) {
    Engine::SaveObject info(kTypeName<Value>);
    ForEachComponent(value, [&info](const char* name, auto component) { info.Add(name, component); });
    return info;
}

template <typename Value>
void WriteObjectData(Engine::SaveWriter& writer, std::string_view name, const Value& value) {
    std::size_t count = 0;
    ForEachComponent(value, [&count](const char*, auto) { ++count; });
    writer.BeginObject(name, kTypeName<Value>, count);
    ForEachComponent(value, [&writer](const char* component, auto number) { writer.Write(component, number); });
}

template <typename Value>
Value SetObjectData(const Engine::SaveObject& info) {
    if (info.typeName != kTypeName<Value>) {
        throw Engine::SaveError("A " + info.typeName + " is stored in place of a " + kTypeName<Value>);
    }
    Value value;
    ForEachComponent(value, [&info]<typename T>(const char* name, T& component) { component = info.Get<T>(name); });
    return value;
}

template Engine::SaveObject GetObjectData(const Color&);
template Color SetObjectData<Color>(const Engine::SaveObject&);
template Engine::SaveObject GetObjectData(const Quaternion&);
template Quaternion SetObjectData<Quaternion>(const Engine::SaveObject&);
template Engine::SaveObject GetObjectData(const Vector2&);
template Vector2 SetObjectData<Vector2>(const Engine::SaveObject&);
template Engine::SaveObject GetObjectData(const Vector3&);
template Vector3 SetObjectData<Vector3>(const Engine::SaveObject&);
template Engine::SaveObject GetObjectData(const Vector4&);
template Vector4 SetObjectData<Vector4>(const Engine::SaveObject&);
template Engine::SaveObject GetObjectData(const Vector2Int&);
template Vector2Int SetObjectData<Vector2Int>(const Engine::SaveObject&);
template Engine::SaveObject GetObjectData(const Vector3Int&);
template Vector3Int SetObjectData<Vector3Int>(const Engine::SaveObject&);
template void WriteObjectData(Engine::SaveWriter&, std::string_view, const Color&);
template void WriteObjectData(Engine::SaveWriter&, std::string_view, const Quaternion&);
template void WriteObjectData(Engine::SaveWriter&, std::string_view, const Vector2&);
template void WriteObjectData(Engine::SaveWriter&, std::string_view, const Vector3&);
template void WriteObjectData(Engine::SaveWriter&, std::string_view, const Vector4&);
template void WriteObjectData(Engine::SaveWriter&, std::string_view, const Vector2Int&);
template void WriteObjectData(Engine::SaveWriter&, std::string_view, const Vector3Int&);

} // namespace EngineSurrogates
} // namespace Fenwyr
