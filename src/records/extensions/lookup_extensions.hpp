#pragma once

#include "core/text/ui_text_keys.hpp"
#include "records/character/i_character_data.hpp"

#include <optional>
#include <vector>

namespace Fenwyr {

class BaseCharacter;
class ExpTable;

/// Where a character keeps an item.
struct FoundItem {
    InventoryType inventoryType = InventoryType::NonEquipItems;
    /// -1 for an item in a hand.
    int itemIndex = -1;
    std::uint8_t equipWeaponSet = 0;
    CharacterItem characterItem;
};

/// What an experience bar shows.
struct ExpProgress {
    int properCurrentExp = 0;
    int properNextLevelExp = 0;
};

inline namespace CharacterDataExtensions {

/// The character's class or monster definition. One that is not registered gives null and a warning.
BaseCharacter* GetDatabase(const ICharacterData& data);
// Without an experience table these give 0.
int GetNextLevelExp(const ICharacterData& data);
ExpProgress GetProperCurrentByNextLevelExp(const ICharacterData& data);
ExpProgress GetProperCurrentByNextLevelExp(const ICharacterData& data, int currentLevel, int currentExp);
ExpProgress GetProperCurrentByNextLevelExp(const ExpTable* expTable, int currentLevel, int currentExp);

// The first matching index, or -1.
int IndexOfAttribute(const ICharacterData& data, int dataId);
int IndexOfBuff(const ICharacterData& data, BuffType type, int dataId);
std::vector<int> IndexesOfBuff(const ICharacterData& data, BuffType type, int dataId);
int IndexOfEquipItem(const ICharacterData& data, int dataId);
int IndexOfEquipItem(const ICharacterData& data, std::string_view id);
int IndexOfEquipItemByEquipPosition(const ICharacterData& data, std::string_view equipPosition,
                                    std::uint8_t equipSlotIndex);
int IndexOfNonEquipItem(const ICharacterData& data, int dataId);
int IndexOfNonEquipItem(const ICharacterData& data, std::string_view id);
int IndexOfSkill(const ICharacterData& data, int dataId);
/// The level of a skill that the character has learnt, leaving out what its class and its equipment grant; 0 for none.
int LearntSkillLevel(const ICharacterData& data, int dataId);
int IndexOfSkillUsage(const ICharacterData& data, SkillUsageType type, int dataId);
/// Whether a skill, an item or a guild skill still waits out its cooldown. A usage whose wait has run down to nought
/// holds nothing back, though it stays in the list until the next tick clears it.
bool HasCoolDownLeft(const ICharacterData& data, SkillUsageType type, int dataId);
/// Puts a usage in place of the character's usage of the same kind and data, or adds it where there is none: a usage
/// whose wait has run out stays in the list until the next tick, and a new wait takes its place.
void PutSkillUsage(ICharacterData& data, const CharacterSkillUsage& usage);
int IndexOfSummon(const ICharacterData& data, std::uint32_t objectId);
int IndexOfSummon(const ICharacterData& data, SummonType type);
int IndexOfSummon(const ICharacterData& data, SummonType type, int dataId);

/// Looks through all weapon sets, then the inventory, then the worn items.
std::optional<FoundItem> FindItemById(const ICharacterData& data, std::string_view id);
/// As `FindItemById`, but nothing for an item in the inventory.
std::optional<FoundItem> IsEquipped(const ICharacterData& data, std::string_view id);

// Whether the character may use this now. A refusal may come without a message.
bool ValidateUsableItemToUse(BaseCharacterEntity& character, int itemIndex, int amount, IUsableItem*& usableItem,
                             UITextKeys& gameMessage);
bool ValidateSkillItemToUse(BaseCharacterEntity& character, int itemIndex, int amount, bool isLeftHand,
                            std::uint32_t targetObjectId, ISkillItem*& skillItem, BaseSkill*& skill, int& skillLevel,
                            UITextKeys& gameMessage);
bool ValidateSkillToUse(BaseCharacterEntity& character, int dataId, bool isLeftHand, std::uint32_t targetObjectId,
                        BaseSkill*& skill, int& skillLevel, int skillAmount, UITextKeys& gameMessage);

} // namespace CharacterDataExtensions
} // namespace Fenwyr
