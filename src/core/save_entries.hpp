#pragma once

#include "engine/base/math/math.hpp"
#include "engine/base/saving/save_object.hpp"

#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Fenwyr {

/// The lists of every save file: an entry "<name>_Count", then "<name>_[0]", "<name>_[1]" and so on.
inline namespace SerializationInfoExtension {

std::string ListElementName(std::string_view dataName, int index);

/// `getObjectData` turns one element into its `SaveObject`.
template <std::ranges::sized_range List, typename Write>
void AddListValue(Engine::SaveObject& info, std::string_view dataName, const List& data, Write getObjectData) {
    info.Add(std::string(dataName) + "_Count", static_cast<int>(std::ranges::size(data)));
    int index = 0;
    for (const auto& element : data) {
        info.Add(ListElementName(dataName, index++), getObjectData(element));
    }
}

/// `setObjectData` builds one element from its `SaveObject`. An element that the count promises but that cannot be read
/// throws `SaveError`. Without a readable count, the list is the older single entry "<name>", or else empty.
template <typename Read, typename T = std::invoke_result_t<Read, const Engine::SaveObject&>>
std::vector<T> GetListValue(const Engine::SaveObject& info, std::string_view dataName, Read setObjectData) {
    std::vector<T> list;
    if (const std::optional<int> count = info.TryGet<int>(std::string(dataName) + "_Count")) {
        for (int index = 0; index < *count; ++index) {
            list.push_back(setObjectData(info.Get<Engine::SaveObject>(ListElementName(dataName, index))));
        }
        return list;
    }
    for (const Engine::SaveValue& value : info.TryGet<Engine::SaveList>(dataName).value_or(Engine::SaveList())) {
        const std::optional<Engine::SaveObject> element = value.As<Engine::SaveObject>();
        if (!element) {
            return {};
        }
        list.push_back(setObjectData(*element));
    }
    return list;
}

} // namespace SerializationInfoExtension

/// How save files hold the engine's values: one entry for each component. A missing one throws `SaveError`.
namespace EngineSurrogates {

/// For `Color`, `Quaternion` and the float and integer vectors.
template <typename Value>
Engine::SaveObject GetObjectData(const Value& value);

template <typename Value>
Value SetObjectData(const Engine::SaveObject& info);

/// The entries of `GetObjectData`, written as the entry `name` of the object that the writer is in.
template <typename Value>
void WriteObjectData(Engine::SaveWriter& writer, std::string_view name, const Value& value);

} // namespace EngineSurrogates
} // namespace Fenwyr
