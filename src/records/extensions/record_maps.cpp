/*
 * Converts attribute and skill records to maps from data id to amount or level, and back. The four
 * public functions only fix the record type; the two templates do the work.
 */
#include "records/extensions/stat_extensions.hpp"

namespace Fenwyr {
inline namespace CharacterDataExtensions {
namespace {

template <typename Record>
Engine::OrderedMap<int, int> ToMap(std::span<const Record> records) {
    Engine::OrderedMap<int, int> values;
    // The binding needs a record of exactly two members, id first. Assignment overwrites, so {5,
    // 1} followed by {5, 3} leaves 3 under key 5, not 4.
    for (const auto& [dataId, value] : records) {
        values[dataId] = value;
    }
    return values;
}

template <typename Record>
std::vector<Record> ToRecords(const Engine::OrderedMap<int, int>& values) {
    std::vector<Record> records;
    for (const auto& [dataId, value] : values) {
        records.push_back(Record::Create(dataId, value));
    }
    return records;
}

} // namespace

Engine::OrderedMap<int, int> ToAttributeAmountDictionary(std::span<const CharacterAttribute> attributes) {
    return ToMap(attributes);
}

std::vector<CharacterAttribute> ToCharacterAttributes(const Engine::OrderedMap<int, int>& amounts) {
    return ToRecords<CharacterAttribute>(amounts);
}

Engine::OrderedMap<int, int> ToSkillLevelDictionary(std::span<const CharacterSkill> skills) {
    return ToMap(skills);
}

std::vector<CharacterSkill> ToCharacterSkills(const Engine::OrderedMap<int, int>& levels) {
    return ToRecords<CharacterSkill>(levels);
}

} // namespace CharacterDataExtensions
} // namespace Fenwyr
