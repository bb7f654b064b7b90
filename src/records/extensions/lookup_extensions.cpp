/*
 * Answers questions about one character by picking the right list from `ICharacterData` and
 * passing it to the `IndexOf` and `IndexesOf` searches. The index methods keep those searches'
 * rule of first match or -1, and the methods built on them turn -1 into a plain answer such as
 * level 0 or no cooldown. `FindItemById` goes further and looks through weapon sets, carried items
 * and worn items in turn, and `IsEquipped` filters its result. `PutSkillUsage` is the one method
 * here that changes the character.
 */
#include "records/extensions/lookup_extensions.hpp"

#include "records/extensions/character_relates_data_extensions.hpp"

namespace Fenwyr {
inline namespace CharacterDataExtensions {

int IndexOfAttribute(const ICharacterData& data, int dataId) {
    return IndexOf(data.Attributes(), dataId);
}

int IndexOfBuff(const ICharacterData& data, BuffType type, int dataId) {
    return IndexOf(data.Buffs(), type, dataId);
}

std::vector<int> IndexesOfBuff(const ICharacterData& data, BuffType type, int dataId) {
    return IndexesOf(data.Buffs(), type, dataId);
}

int IndexOfEquipItem(const ICharacterData& data, int dataId) {
    return IndexOf(data.EquipItems(), dataId);
}

int IndexOfEquipItem(const ICharacterData& data, std::string_view id) {
    return IndexOf(data.EquipItems(), id);
}

int IndexOfNonEquipItem(const ICharacterData& data, int dataId) {
    return IndexOf(data.NonEquipItems(), dataId);
}

int IndexOfNonEquipItem(const ICharacterData& data, std::string_view id) {
    return IndexOf(data.NonEquipItems(), id);
}

int IndexOfSkill(const ICharacterData& data, int dataId) {
    return IndexOf(data.Skills(), dataId);
}

// A skill that is not in the list and one stored at level 0 give the same answer.
int LearntSkillLevel(const ICharacterData& data, int dataId) {
    const int index = IndexOfSkill(data, dataId);
    return index >= 0 ? data.Skills()[index].level : 0;
}

int IndexOfSkillUsage(const ICharacterData& data, SkillUsageType type, int dataId) {
    return IndexOf(data.SkillUsages(), type, dataId);
}

// A missing usage record means no cooldown, and a remaining time of exactly 0 counts as finished.
bool HasCoolDownLeft(const ICharacterData& data, SkillUsageType type, int dataId) {
    const int index = IndexOfSkillUsage(data, type, dataId);
    return index >= 0 && data.SkillUsages()[index].coolDownRemainsDuration > 0.0f;
}

// Replaces the first usage with the same type and data id, keeping its place in the list, so
// repeated use does not pile up records.
void PutSkillUsage(ICharacterData& data, const CharacterSkillUsage& usage) {
    if (const int index = IndexOfSkillUsage(data, usage.type, usage.dataId); index >= 0) {
        data.SkillUsages().Set(index, usage);
    } else {
        data.SkillUsages().Add(usage);
    }
}

int IndexOfSummon(const ICharacterData& data, std::uint32_t objectId) {
    return IndexOf(data.Summons(), objectId);
}

int IndexOfSummon(const ICharacterData& data, SummonType type) {
    return IndexOf(data.Summons(), type);
}

int IndexOfSummon(const ICharacterData& data, SummonType type, int dataId) {
    return IndexOf(data.Summons(), type, dataId);
}

// The first match wins. An id in the left hand of the second weapon set gives `EquipWeaponLeft`,
// index -1 and set 1; items from the two lists carry their list index and set 0.
std::optional<FoundItem> FindItemById(const ICharacterData& data, std::string_view id) {
    // The hands below are compared directly, without the guard in `IndexOf`, so an empty id would
    // match a hand whose id is blank.
    if (id.empty()) {
        return std::nullopt;
    }
    std::uint8_t setIndex = 0;
    for (const EquipWeapons& weapons : data.SelectableWeaponSets()) {
        if (weapons.rightHand.id == id) {
            return FoundItem{InventoryType::EquipWeaponRight, -1, setIndex, weapons.rightHand};
        }
        if (weapons.leftHand.id == id) {
            return FoundItem{InventoryType::EquipWeaponLeft, -1, setIndex, weapons.leftHand};
        }
        // Counts once per set, after both hands, so the number matches the set's place in
        // `SelectableWeaponSets`.
        ++setIndex;
    }
    if (const int index = IndexOfNonEquipItem(data, id); index >= 0) {
        return FoundItem{InventoryType::NonEquipItems, index, 0, data.NonEquipItems()[index]};
    }
    if (const int index = IndexOfEquipItem(data, id); index >= 0) {
        return FoundItem{InventoryType::EquipItems, index, 0, data.EquipItems()[index]};
    }
    return std::nullopt;
}

// Every selectable weapon set counts, not just one in use. An unknown id and a carried item both
// give `nullopt`.
std::optional<FoundItem> IsEquipped(const ICharacterData& data, std::string_view id) {
    std::optional<FoundItem> found = FindItemById(data, id);
    return found && found->inventoryType != InventoryType::NonEquipItems ? found : std::nullopt;
}

} // namespace CharacterDataExtensions
} // namespace Fenwyr
