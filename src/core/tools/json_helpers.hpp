#pragma once

#include "core/amount_map.hpp"
#include "core/generic_utils.hpp"
#include "engine/base/ordered_map.hpp"
#include "engine/base/text/json.hpp"

#include <span>
#include <string>
#include <vector>

namespace Fenwyr {

/// Arrays in the wrapped form {"Items": [...]}, which data tools exchange.
namespace JsonUtilityArrays {

Engine::Result<std::vector<Engine::Json>> FromJson(std::string_view json);
std::string ToJson(std::span<const Engine::Json> array, bool prettyPrint = false);

} // namespace JsonUtilityArrays

/// Amounts by game data, as a JSON object whose names are the data's text ids.
template <typename T>
class GameDataIntDictJsonConverter {
public:
    /// The registry in which names are looked up; it must outlive the converter.
    explicit GameDataIntDictJsonConverter(const Engine::OrderedMap<int, T*>& collection) : _collection(collection) {}

    /// Adds to `existingValue`. Names that are not registered, and values that are no whole numbers, are skipped.
    AmountMap<T, int> ReadJson(const Engine::Json& object, AmountMap<T, int> existingValue = {}) const {
        for (const Engine::JsonMember& member : object.Members()) {
            T* data = _collection.ValueOr(GenericUtils::GenerateHashId(member.key));
            if (const std::optional<int> amount = member.value.AsInt(); data && amount) {
                existingValue[data] = *amount;
            }
        }
        return existingValue;
    }

    Engine::Json WriteJson(const AmountMap<T, int>& value) const {
        Engine::Json object = Engine::Json::Object();
        for (const auto& [data, amount] : value) {
            object.Set(data ? std::string(data->Id()) : std::string(), amount);
        }
        return object;
    }

private:
    const Engine::OrderedMap<int, T*>& _collection;
};

} // namespace Fenwyr
