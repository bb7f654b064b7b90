/*
 * Looks up character data, such as the database entry, experience progress and worn items, and
 * decides whether an item or skill may be used. Item checks form a chain: ValidateSkillItemToUse
 * calls ValidateUsableItemToUse, which calls RefusalToUse, so later steps rely on what earlier
 * ones proved. The validators return a bool and hand results back through reference parameters.
 * The first failed check ends the chain.
 */
#include "engine/base/log.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "game/caches/character_data_cache.hpp"
#include "game/game_instance.hpp"
#include "gamedata/characters/monster_character.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/items/item_extensions.hpp"
#include "gamedata/items/item_requirement.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "gamedata/stats/exp_table.hpp"
#include "records/character_data_extensions.hpp"

namespace Fenwyr {
inline namespace CharacterDataExtensions {
namespace {

// Null covers both a missing database and a database without a table, so callers need just one
// check.
const ExpTable* ExpTableOf(const ICharacterData& data) {
    const BaseCharacter* database = GetDatabase(data);
    return database ? database->GetExpTable() : nullptr;
}

/// Why the stack at an index cannot be used, the item's own requirement aside; `NONE` when it can.
UITextKeys RefusalToUse(const BaseCharacterEntity& character, int itemIndex, int amount, IUsableItem*& usableItem) {
    // Must come first, since the stack is fetched by this index right after.
    if (!character.NonEquipItems().HasIndex(itemIndex)) {
        return UITextKeys::UI_ERROR_INVALID_ITEM_INDEX;
    }
    const CharacterItem& stack = character.NonEquipItems()[itemIndex];
    if (stack.IsLocked()) {
        return UITextKeys::UI_ERROR_ITEM_IS_LOCKED;
    }
    // The count goes by dataId over the whole list, so other stacks of the same item help to meet
    // the amount.
    if (CountNonEquipItems(character, stack.dataId) < amount) {
        return UITextKeys::UI_ERROR_NOT_ENOUGH_ITEMS;
    }
    usableItem = stack.GetUsableItem();
    if (!usableItem) {
        return UITextKeys::UI_ERROR_INVALID_ITEM_DATA;
    }
    // By now usableItem is already set, so a cooldown refusal still leaves the item in the
    // caller's variable.
    if (HasCoolDownLeft(character, SkillUsageType::UsableItem, stack.dataId)) {
        return UITextKeys::UI_ERROR_ITEM_IS_COOLING_DOWN;
    }
    return UITextKeys::NONE;
}

} // namespace

BaseCharacter* GetDatabase(const ICharacterData& data) {
    const int dataId = data.DataId();
    // Id 0 means no database and returns quietly, while any other id that is not found logs a
    // warning.
    if (dataId == 0) {
        return nullptr;
    }
    BaseCharacter* database = GameInstance::Characters.ValueOr(dataId);
    if (!database) {
        Engine::Log::Warning("CharacterDataExtensions", "[GetDatabase] Cannot find character database with id: {}",
                             dataId);
    }
    return database;
}

int GetNextLevelExp(const ICharacterData& data) {
    const ExpTable* expTable = ExpTableOf(data);
    return expTable ? expTable->GetNextLevelExp(data.Level()) : 0;
}

ExpProgress GetProperCurrentByNextLevelExp(const ICharacterData& data) {
    return GetProperCurrentByNextLevelExp(data, data.Level(), data.Exp());
}

ExpProgress GetProperCurrentByNextLevelExp(const ICharacterData& data, int currentLevel, int currentExp) {
    return GetProperCurrentByNextLevelExp(ExpTableOf(data), currentLevel, currentExp);
}

// The other two overloads end here. Without a table, the result is a default ExpProgress.
ExpProgress GetProperCurrentByNextLevelExp(const ExpTable* expTable, int currentLevel, int currentExp) {
    ExpProgress progress;
    if (expTable) {
        expTable->GetProperCurrentByNextLevelExp(currentLevel, currentExp, progress.properCurrentExp,
                                                 progress.properNextLevelExp);
    }
    return progress;
}

int IndexOfEquipItemByEquipPosition(const ICharacterData& data, std::string_view equipPosition,
                                    std::uint8_t equipSlotIndex) {
    const auto isWornThere = [=](const CharacterItem& item) {
        return item.equipSlotIndex == equipSlotIndex && GetEquipPosition(item.GetArmorItem()) == equipPosition;
    };
    // An empty position is turned away before the search, so it cannot match an item whose own
    // position is empty.
    return equipPosition.empty() ? -1 : data.EquipItems().FindIndex(isWornThere);
}

bool ValidateUsableItemToUse(BaseCharacterEntity& character, int itemIndex, int amount, IUsableItem*& usableItem,
                             UITextKeys& gameMessage) {
    usableItem = nullptr;
    gameMessage = RefusalToUse(character, itemIndex, amount, usableItem);
    // The order matters: NONE guarantees that usableItem is not null, so the requirement may be
    // read only after that test.
    if (gameMessage != UITextKeys::NONE ||
        !usableItem->Requirement().HasRequirement(GameAccess::AsPlayer(character), gameMessage)) {
        return false;
    }
    // HasRequirement also receives the message by reference, so success sets it back to NONE.
    gameMessage = UITextKeys::NONE;
    return true;
}

bool ValidateSkillItemToUse(BaseCharacterEntity& character, int itemIndex, int amount, bool isLeftHand,
                            std::uint32_t targetObjectId, ISkillItem*& skillItem, BaseSkill*& skill, int& skillLevel,
                            UITextKeys& gameMessage) {
    skillItem = nullptr;
    skill = nullptr;
    skillLevel = 0;
    IUsableItem* usableItem = nullptr;
    if (!ValidateUsableItemToUse(character, itemIndex, amount, usableItem, gameMessage)) {
        return false;
    }
    // A usable item that is not a skill item gives null here and fails below, with gameMessage
    // still NONE from the item check.
    skillItem = AsSkill(usableItem);
    BaseSkill* granted = skillItem ? skillItem->SkillData() : nullptr;
    if (!granted || !granted->CanUse(character, skillItem->GetSkillLevel(), amount, isLeftHand, targetObjectId,
                                     gameMessage, true)) {
        return false;
    }
    // Written only after CanUse agrees, so on failure the caller sees a null skill and level 0.
    skill = granted;
    skillLevel = skillItem->GetSkillLevel();
    return true;
}

bool ValidateSkillToUse(BaseCharacterEntity& character, int dataId, bool isLeftHand, std::uint32_t targetObjectId,
                        BaseSkill*& skill, int& skillLevel, int skillAmount, UITextKeys& gameMessage) {
    skillLevel = 0;
    gameMessage = UITextKeys::NONE;
    skill = GameInstance::Skills.ValueOr(dataId);
    const auto* monster = dynamic_cast<const BaseMonsterCharacterEntity*>(&character);
    // A monster needs its database, because its skill levels are read from there. This refusal,
    // like the one for an unlearned skill, leaves the message at NONE.
    if (!skill || (monster && !monster->characterDatabase)) {
        return false;
    }
    // Monsters use the levels cached on their database, other characters those in their own
    // caches.
    const SkillLevelMap& levels =
        monster ? monster->characterDatabase->CacheSkillLevels() : GetCaches(character).Skills;
    if (!levels.contains(skill)) {
        return false;
    }
    skillLevel = levels.Get(skill);
    // Monsters are checked for an amount of 1, whatever skillAmount says.
    return skill->CanUse(character, skillLevel, monster ? 1 : skillAmount, isLeftHand, targetObjectId, gameMessage);
}

} // namespace CharacterDataExtensions
} // namespace Fenwyr
