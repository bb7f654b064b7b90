#pragma once

#include "engine/base/objects/record_list.hpp"
#include "records/character/character_buff.hpp"
#include "records/character/character_item.hpp"
#include "records/character/character_quest.hpp"
#include "records/character/character_skill_usage.hpp"
#include "records/character/character_summon.hpp"
#include "records/character/small_records.hpp"

#include <ranges>
#include <span>
#include <type_traits>

namespace Fenwyr {

/// Which hands of two weapon sets differ; true when either does.
struct HandDifference {
    bool rightIsDiffer = false;
    bool leftIsDiffer = false;

    explicit operator bool() const { return rightIsDiffer || leftIsDiffer; }
};

/// Tests, copies and searches over a character's records. Every list may be an `IList` or a `std::vector`.
inline namespace CharacterRelatesDataExtensions {

/// Whether every field is at its default. This never asks the item registry.
template <typename Record>
    requires requires(const Record& record) { record == Record::Empty; }
bool IsEmpty(const Record& data) {
    return data == Record::Empty;
}

/// Whether the record holds nothing, or an item that is not registered.
bool IsEmptySlot(const CharacterItem& item);
bool NotEmptySlot(const CharacterItem& item);
int IndexOfEmptyItemSlot(std::span<const CharacterItem> list);

/// Whether the ids or data ids differ or, with `checkLevel`, the levels.
bool IsDiffer(const CharacterItem& data, const CharacterItem& anotherData, bool checkLevel = false);
HandDifference IsDiffer(const EquipWeapons& data, const EquipWeapons& anotherData, bool checkLevel = false);

// Each is null for an empty hand.
IWeaponItem* GetRightHandWeaponItem(const EquipWeapons& weapons);
IEquipmentItem* GetRightHandEquipmentItem(const EquipWeapons& weapons);
BaseItem* GetRightHandItem(const EquipWeapons& weapons);
IWeaponItem* GetLeftHandWeaponItem(const EquipWeapons& weapons);
IShieldItem* GetLeftHandShieldItem(const EquipWeapons& weapons);
IEquipmentItem* GetLeftHandEquipmentItem(const EquipWeapons& weapons);
BaseItem* GetLeftHandItem(const EquipWeapons& weapons);
bool IsEmptyRightHandSlot(const EquipWeapons& weapons);
bool IsEmptyLeftHandSlot(const EquipWeapons& weapons);
bool NotEmptyRightHandSlot(const EquipWeapons& weapons);
bool NotEmptyLeftHandSlot(const EquipWeapons& weapons);

/// Each element's own `Clone`. Records without an id ignore `generateNewId`.
template <std::ranges::sized_range List, typename Record = std::ranges::range_value_t<List>>
    requires requires(const Record& record) { record.Clone(); }
std::vector<Record> Clone(const List& src, bool generateNewId = false) {
    std::vector<Record> copies;
    copies.reserve(std::ranges::size(src));
    for (const Record& record : src) {
        if constexpr (requires { record.Clone(generateNewId); }) {
            copies.push_back(record.Clone(generateNewId));
        } else {
            copies.push_back(record.Clone());
        }
    }
    return copies;
}

// The first matching index, or -1. An empty id matches nothing.
int IndexOf(std::span<const CharacterAttribute> list, int dataId);
int IndexOf(std::span<const CharacterCurrency> list, int dataId);
int IndexOf(std::span<const CharacterSkill> list, int dataId);
int IndexOf(std::span<const CharacterQuest> list, int dataId);
int IndexOf(std::span<const CharacterItem> list, int dataId);
int IndexOf(std::span<const CharacterItem> list, std::string_view id);
int IndexOf(std::span<const CharacterHotkey> list, std::string_view hotkeyId);
int IndexOf(std::span<const CharacterBuff> list, BuffType type, int dataId);
int IndexOf(std::span<const CharacterSkillUsage> list, SkillUsageType type, int dataId);
int IndexOf(std::span<const CharacterSummon> list, SummonType type, int dataId);
int IndexOf(std::span<const CharacterSummon> list, SummonType type);
int IndexOf(std::span<const CharacterSummon> list, std::uint32_t objectId);
int IndexOf(std::span<const CharacterDataBoolean> list, int hashedKey);
int IndexOf(std::span<const CharacterDataInt32> list, int hashedKey);
int IndexOf(std::span<const CharacterDataFloat32> list, int hashedKey);
std::vector<int> IndexesOf(std::span<const CharacterBuff> list, BuffType type, int dataId);

bool GetValue(std::span<const CharacterDataBoolean> list, int hashedKey, bool defaultValue = false);
int GetValue(std::span<const CharacterDataInt32> list, int hashedKey, int defaultValue = 0);
float GetValue(std::span<const CharacterDataFloat32> list, int hashedKey, float defaultValue = 0.0f);

/// Replaces the first record with this key, or appends one.
template <typename Value>
void SetValue(IList<CharacterDataValue<Value>>& list, int hashedKey, std::type_identity_t<Value> value) {
    if (const int index = IndexOf(list, hashedKey); index >= 0) {
        list.Set(index, {hashedKey, value});
    } else {
        list.Add({hashedKey, value});
    }
}

} // namespace CharacterRelatesDataExtensions

/// The ascending order of a sorted inventory: empty slots, then by kind, by armour, weapon or ammunition type, by
/// level.
struct CharacterItemSort {
    /// Negative when `x` comes first, positive when `y` does.
    static int Compare(const CharacterItem& x, const CharacterItem& y);

    bool operator()(const CharacterItem& x, const CharacterItem& y) const { return Compare(x, y) < 0; }
};

} // namespace Fenwyr
