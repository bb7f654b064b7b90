/*
 * Searches a character's record lists from front to back and reads what each hand of a weapon set
 * holds. The public `IndexOf` overloads pick the key to compare and pass through `FindBy` or
 * `FindBySource` to `FindIndex`, which turns the result into an index or -1. The `GetValue`
 * overloads build on those searches through `ValueOr`. The hand getters first pass the record
 * through `Held`, while the slot tests go through `IsEmptySlot`. Nothing here changes a list, and
 * an index stays right only until its list is changed.
 */
#include "records/extensions/character_relates_data_extensions.hpp"

#include <algorithm>

namespace Fenwyr {
inline namespace CharacterRelatesDataExtensions {
namespace {

// Stops at the first match, so later duplicates are not seen. In a list of three where the second
// and third match, the result is 1; an empty list gives -1.
template <typename Record, typename Test>
int FindIndex(std::span<const Record> list, Test test) {
    const auto found = std::ranges::find_if(list, test);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

// `Key` is a separate type from `Member`, which lets a `std::string` field be compared with a
// `std::string_view` without building a string.
template <typename Record, typename Member, typename Key>
int FindBy(std::span<const Record> list, Member Record::* member, const Key& key) {
    return FindIndex(list, [&](const Record& record) { return record.*member == key; });
}

// Both parts must match, because a data id identifies a source only together with its type.
template <typename Record, typename Type>
int FindBySource(std::span<const Record> list, Type type, int dataId) {
    return FindIndex(list, [=](const Record& record) { return record.type == type && record.dataId == dataId; });
}

// The default stands in for a missing record only. A stored 0 comes back as 0 even when the
// default is 5.
template <typename Value>
Value ValueOr(std::span<const CharacterDataValue<Value>> list, int hashedKey, Value defaultValue) {
    const int index = IndexOf(list, hashedKey);
    return index < 0 ? defaultValue : list[index].value;
}

/// The record in a hand, or the empty one, whose views are all null.
const CharacterItem& Held(const CharacterItem& hand) {
    // Returns a reference to the hand itself or to the static record, not to a temporary, so the
    // getters can call a view on it directly.
    return hand.amount < 1 || hand.dataId == 0 ? CharacterItem::Empty : hand;
}

} // namespace

// The two field tests come first, so the item is looked up only for a record with a data id and an
// amount of at least 1. A data id left behind with amount 0 still counts as empty.
bool IsEmptySlot(const CharacterItem& item) {
    return item.dataId == 0 || item.amount < 1 || !item.GetItem();
}

bool NotEmptySlot(const CharacterItem& item) {
    return !IsEmptySlot(item);
}

int IndexOfEmptyItemSlot(std::span<const CharacterItem> list) {
    return FindIndex(list, IsEmptySlot);
}

// The amount is not compared, so a stack that only grew or shrank is no difference. With equal ids
// and data ids, levels 1 and 2 differ only when `checkLevel` is set.
bool IsDiffer(const CharacterItem& data, const CharacterItem& anotherData, bool checkLevel) {
    return data.id != anotherData.id || data.dataId != anotherData.dataId ||
           (checkLevel && data.level != anotherData.level);
}

// The values fill `HandDifference` by position, so the right hand must stay first.
HandDifference IsDiffer(const EquipWeapons& data, const EquipWeapons& anotherData, bool checkLevel) {
    return {IsDiffer(data.rightHand, anotherData.rightHand, checkLevel),
            IsDiffer(data.leftHand, anotherData.leftHand, checkLevel)};
}

IWeaponItem* GetRightHandWeaponItem(const EquipWeapons& weapons) {
    return Held(weapons.rightHand).GetWeaponItem();
}

IEquipmentItem* GetRightHandEquipmentItem(const EquipWeapons& weapons) {
    return Held(weapons.rightHand).GetEquipmentItem();
}

BaseItem* GetRightHandItem(const EquipWeapons& weapons) {
    return Held(weapons.rightHand).GetItem();
}

IWeaponItem* GetLeftHandWeaponItem(const EquipWeapons& weapons) {
    return Held(weapons.leftHand).GetWeaponItem();
}

IShieldItem* GetLeftHandShieldItem(const EquipWeapons& weapons) {
    return Held(weapons.leftHand).GetShieldItem();
}

IEquipmentItem* GetLeftHandEquipmentItem(const EquipWeapons& weapons) {
    return Held(weapons.leftHand).GetEquipmentItem();
}

BaseItem* GetLeftHandItem(const EquipWeapons& weapons) {
    return Held(weapons.leftHand).GetItem();
}

// Unlike the getters' `Held`, this test also treats a hand as empty when its item cannot be found.
bool IsEmptyRightHandSlot(const EquipWeapons& weapons) {
    return IsEmptySlot(weapons.rightHand);
}

bool IsEmptyLeftHandSlot(const EquipWeapons& weapons) {
    return IsEmptySlot(weapons.leftHand);
}

bool NotEmptyRightHandSlot(const EquipWeapons& weapons) {
    return NotEmptySlot(weapons.rightHand);
}

bool NotEmptyLeftHandSlot(const EquipWeapons& weapons) {
    return NotEmptySlot(weapons.leftHand);
}

int IndexOf(std::span<const CharacterAttribute> list, int dataId) {
    return FindBy(list, &CharacterAttribute::dataId, dataId);
}

int IndexOf(std::span<const CharacterCurrency> list, int dataId) {
    return FindBy(list, &CharacterCurrency::dataId, dataId);
}

int IndexOf(std::span<const CharacterSkill> list, int dataId) {
    return FindBy(list, &CharacterSkill::dataId, dataId);
}

int IndexOf(std::span<const CharacterQuest> list, int dataId) {
    return FindBy(list, &CharacterQuest::dataId, dataId);
}

// Several stacks may share a data id, and this gives only the first. A data id of 0 is not
// refused, so it finds the first record whose own is 0.
int IndexOf(std::span<const CharacterItem> list, int dataId) {
    return FindBy(list, &CharacterItem::dataId, dataId);
}

// Without the guard, an empty id would match the first record that has a blank id, such as a
// default one.
int IndexOf(std::span<const CharacterItem> list, std::string_view id) {
    return id.empty() ? -1 : FindBy(list, &CharacterItem::id, id);
}

int IndexOf(std::span<const CharacterHotkey> list, std::string_view hotkeyId) {
    return hotkeyId.empty() ? -1 : FindBy(list, &CharacterHotkey::hotkeyId, hotkeyId);
}

int IndexOf(std::span<const CharacterBuff> list, BuffType type, int dataId) {
    return FindBySource(list, type, dataId);
}

int IndexOf(std::span<const CharacterSkillUsage> list, SkillUsageType type, int dataId) {
    return FindBySource(list, type, dataId);
}

int IndexOf(std::span<const CharacterSummon> list, SummonType type, int dataId) {
    return FindBySource(list, type, dataId);
}

// Ignores the data id, so it answers with the first summon of this type, whichever source made it.
int IndexOf(std::span<const CharacterSummon> list, SummonType type) {
    return FindBy(list, &CharacterSummon::type, type);
}

int IndexOf(std::span<const CharacterSummon> list, std::uint32_t objectId) {
    return FindBy(list, &CharacterSummon::objectId, objectId);
}

int IndexOf(std::span<const CharacterDataBoolean> list, int hashedKey) {
    return FindBy(list, &CharacterDataBoolean::hashedKey, hashedKey);
}

int IndexOf(std::span<const CharacterDataInt32> list, int hashedKey) {
    return FindBy(list, &CharacterDataInt32::hashedKey, hashedKey);
}

int IndexOf(std::span<const CharacterDataFloat32> list, int hashedKey) {
    return FindBy(list, &CharacterDataFloat32::hashedKey, hashedKey);
}

// The indexes come out in ascending order, and the result is empty when nothing matches. A caller
// that removes records by them must go from last to first, since each removal shifts the ones
// behind it.
std::vector<int> IndexesOf(std::span<const CharacterBuff> list, BuffType type, int dataId) {
    std::vector<int> indexes;
    // `std::ssize` is signed, which keeps the comparison with the `int` index free of signed and
    // unsigned mixing.
    for (int index = 0; index < std::ssize(list); ++index) {
        if (list[index].type == type && list[index].dataId == dataId) {
            indexes.push_back(index);
        }
    }
    return indexes;
}

bool GetValue(std::span<const CharacterDataBoolean> list, int hashedKey, bool defaultValue) {
    return ValueOr(list, hashedKey, defaultValue);
}

int GetValue(std::span<const CharacterDataInt32> list, int hashedKey, int defaultValue) {
    return ValueOr(list, hashedKey, defaultValue);
}

float GetValue(std::span<const CharacterDataFloat32> list, int hashedKey, float defaultValue) {
    return ValueOr(list, hashedKey, defaultValue);
}

} // namespace CharacterRelatesDataExtensions
} // namespace Fenwyr
