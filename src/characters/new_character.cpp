#include "characters/new_character.hpp"

#include "characters/player_character.hpp"
#include "characters/player_data.hpp"
#include "core/dev_ext_utils.hpp"
#include "game/caches/character_data_cache.hpp"
#include "game/definitions/insignia.hpp"
#include "game/definitions/small_settings.hpp"
#include "game/game_instance.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/player_log.hpp"
#include "gamedata/quests/quest.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "records/character_data_extensions.hpp"

namespace Fenwyr {
namespace {

std::vector<int> AllAttributeIds() {
    std::vector<int> ids;
    for (const auto& [dataId, attribute] : GameInstance::Attributes) {
        ids.push_back(dataId);
    }
    return ids;
}

std::vector<int> SkillIdsOf(const PlayerCharacter& characterClass) {
    std::vector<int> ids;
    for (const auto& [skill, level] : characterClass.CacheSkillLevels()) {
        ids.push_back(skill->DataId());
    }
    return ids;
}

/// Leaves exactly one entry for each id: the last that was there, or a new one at 0. Gives the points of the others.
template <typename Record>
float KeepExactly(IList<Record>& list, int Record::* points, std::vector<int> missingIds) {
    std::int64_t refund = 0;
    for (int index = list.Count() - 1; index >= 0; --index) {
        if (std::erase(missingIds, list[index].dataId) == 0) {
            refund += list[index].*points;
            list.RemoveAt(index);
        }
    }
    for (const int dataId : missingIds) {
        list.Add({dataId, 0});
    }
    return static_cast<float>(refund);
}

void AlignPoints(IPlayerCharacterData& character, const PlayerCharacter& characterClass) {
    const float statPoints = KeepExactly(character.Attributes(), &CharacterAttribute::amount, AllAttributeIds());
    character.SetStatPoint(character.StatPoint() + statPoints);
    const float skillPoints = KeepExactly(character.Skills(), &CharacterSkill::level, SkillIdsOf(characterClass));
    character.SetSkillPoint(character.SkillPoint() + skillPoints);
}

void GiveEquipment(IPlayerCharacterData& character, const PlayerCharacter& characterClass) {
    const auto recordOf = [](const BaseItem* item) {
        return item ? CharacterItem::Create(*item) : CharacterItem::Empty;
    };
    character.SetEquipWeapons(
        {recordOf(characterClass.rightHandEquipItem), recordOf(characterClass.leftHandEquipItem)});
    for (const BaseItem* armor : characterClass.armorItems) {
        if (armor) {
            character.EquipItems().Add(CharacterItem::Create(*armor));
        }
    }
}

/// A stack that does not fit is left out.
void GiveItems(IPlayerCharacterData& character, const std::vector<ItemAmount>& items) {
    for (const ItemAmount& entry : items) {
        for (int left = entry.item ? entry.amount : 0; left > 0;) {
            const int stack = std::min(left, std::max(1, entry.item->maxStack));
            if (!IncreasingItemsWillOverwhelming(character, entry.item->DataId(), stack)) {
                AddOrSetNonEquipItems(character, CharacterItem::Create(*entry.item, 1, stack));
            }
            left -= stack;
        }
    }
}

void GiveQuests(IPlayerCharacterData& character, int factionId) {
    for (const auto& [dataId, quest] : GameInstance::Quests) {
        if (quest->receiveQuestOnStart && GameAccess::Allows(quest->requirement.faction, factionId)) {
            character.Quests().Add(CharacterQuest::Create(*quest));
        }
    }
}

void FillVitals(IPlayerCharacterData& character) {
    const CharacterDataCache& cache = GetCaches(character);
    character.SetCurrentHp(cache.MaxHp());
    character.SetCurrentMp(cache.MaxMp());
    character.SetCurrentStamina(0);
    character.SetCurrentFood(0);
    character.SetCurrentWater(0);
}

void PlaceAt(IPlayerCharacterData& character, const MapPoint& start) {
    character.SetCurrentMapName(start.mapName);
    character.SetCurrentPosition(start.position);
    character.SetCurrentRotation(start.rotation);
    character.SetRespawnMapName(start.mapName);
    character.SetRespawnPosition(start.position);
}

void StowWhatIsNoEquipment(IPlayerCharacterData& character) {
    std::vector<CharacterItem> misplaced;
    EquipWeapons weapons = character.GetEquipWeapons();
    for (CharacterItem* hand : {&weapons.rightHand, &weapons.leftHand}) {
        if (!hand->GetEquipmentItem()) {
            misplaced.push_back(std::exchange(*hand, CharacterItem::Empty));
        }
    }
    character.SetEquipWeapons(std::move(weapons));

    IList<CharacterItem>& worn = character.EquipItems();
    for (int index = worn.Count() - 1; index >= 0; --index) {
        if (!worn[index].GetEquipmentItem()) {
            misplaced.push_back(worn[index]);
            worn.RemoveAt(index);
        }
    }
    for (const CharacterItem& item : misplaced) {
        if (NotEmptySlot(item)) {
            AddOrSetNonEquipItems(character, item);
        }
    }
}

} // namespace

inline namespace PlayerCharacterDataExtensions {

void SetNewPlayerCharacterData(IPlayerCharacterData& character, const std::string& characterName, int dataId,
                               int entityId, int factionId) {
    const GameInstance& game = GameAccess::Settings();
    NewCharacterSetting fallback;
    fallback.characterLevel = 1;
    fallback.startGold = game.startGold;
    fallback.startItems = game.startItems;
    const NewCharacterSetting& start = game.newCharacterSetting ? *game.newCharacterSetting : fallback;
    SetNewPlayerCharacterData(character, start, characterName, dataId, entityId, factionId);
}

void SetNewPlayerCharacterData(IPlayerCharacterData& character, const NewCharacterSetting& start,
                               const std::string& characterName, int dataId, int entityId, int factionId) {
    const PlayerCharacter* characterClass = GameInstance::PlayerCharacters.ValueOr(dataId);
    if (!characterClass) {
        return;
    }
    if (start.startCash > 0) {
        CreditUserCash(character, start.startCash);
    }
    character.SetDataId(dataId);
    character.SetEntityId(entityId);
    character.SetCharacterName(characterName);
    character.SetLevel(start.characterLevel);
    character.SetStatPoint(static_cast<float>(start.statPoints));
    character.SetSkillPoint(static_cast<float>(start.skillPoints));
    AlignPoints(character, *characterClass);

    GiveEquipment(character, *characterClass);
    GiveItems(character, start.startItems);
    GiveItems(character, characterClass->startItems);
    FillEmptySlots(character);
    GiveQuests(character, factionId);
    FillVitals(character);
    character.SetGold(start.startGold);
    character.SetFactionId(factionId);
    PlaceAt(character, characterClass->GetStartMapAndTransform(character));
    DevExtUtils::InvokeStaticDevExtMethods(ClassType, "SetNewCharacterData", character, characterName, dataId,
                                           entityId);
}

void ValidateCharacterData(IPlayerCharacterData& character) {
    const PlayerCharacter* characterClass = GameInstance::PlayerCharacters.ValueOr(character.DataId());
    if (!characterClass) {
        return;
    }
    AlignPoints(character, *characterClass);
    StowWhatIsNoEquipment(character);
    FillEmptySlots(character);
    DevExtUtils::InvokeStaticDevExtMethods(ClassType, "ValidateCharacterData", character);
}

} // namespace PlayerCharacterDataExtensions

} // namespace Fenwyr
