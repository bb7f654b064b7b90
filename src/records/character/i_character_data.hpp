#pragma once

#include "engine/base/objects/record_list.hpp"
#include "records/character/character_buff.hpp"
#include "records/character/character_item.hpp"
#include "records/character/character_skill_usage.hpp"
#include "records/character/character_summon.hpp"
#include "records/character/small_records.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Fenwyr {

class CharacterDataCache;

/// What every character has, whether it is a live entity or a plain record.
class ICharacterData {
public:
    virtual ~ICharacterData() = default;

    virtual const std::string& Id() const = 0;
    virtual void SetId(std::string_view value) = 0;
    /// The class or monster definition.
    virtual int DataId() const = 0;
    virtual void SetDataId(int value) = 0;
    /// The template that the character is spawned as.
    virtual int EntityId() const = 0;
    virtual void SetEntityId(int value) = 0;
    virtual std::string CharacterName() const = 0;
    virtual void SetCharacterName(std::string_view value) = 0;
    virtual std::string Title() const = 0;
    virtual void SetTitle(std::string_view value) = 0;
    virtual int Level() const = 0;
    virtual void SetLevel(int value) = 0;
    /// Experience within the level.
    virtual int Exp() const = 0;
    virtual void SetExp(int value) = 0;
    virtual int CurrentHp() const = 0;
    virtual void SetCurrentHp(int value) = 0;
    virtual int CurrentMp() const = 0;
    virtual void SetCurrentMp(int value) = 0;
    virtual int CurrentStamina() const = 0;
    virtual void SetCurrentStamina(int value) = 0;
    virtual int CurrentFood() const = 0;
    virtual void SetCurrentFood(int value) = 0;
    virtual int CurrentWater() const = 0;
    virtual void SetCurrentWater(int value) = 0;
    virtual int IconDataId() const = 0;
    virtual void SetIconDataId(int value) = 0;
    virtual int FrameDataId() const = 0;
    virtual void SetFrameDataId(int value) = 0;
    virtual int TitleDataId() const = 0;
    virtual void SetTitleDataId(int value) = 0;
    virtual int FactionId() const = 0;
    virtual void SetFactionId(int value) = 0;
    /// The index of the weapon set in use.
    virtual std::uint8_t EquipWeaponSet() const = 0;
    virtual void SetEquipWeaponSet(std::uint8_t value) = 0;

    /// The weapon set in use; empty hands when it does not exist yet.
    virtual EquipWeapons GetEquipWeapons() const;
    /// Adds empty sets first until the one in use exists.
    virtual void SetEquipWeapons(EquipWeapons value);

    // A setter reports one `Clear` and then an `Add` for each element. Weapons lie in the sets, not in `EquipItems`.
    virtual IList<EquipWeapons>& SelectableWeaponSets() = 0;
    virtual const IList<EquipWeapons>& SelectableWeaponSets() const = 0;
    virtual void SetSelectableWeaponSets(std::vector<EquipWeapons> values) {
        SelectableWeaponSets().Assign(std::move(values));
    }
    virtual IList<CharacterAttribute>& Attributes() = 0;
    virtual const IList<CharacterAttribute>& Attributes() const = 0;
    virtual void SetAttributes(std::vector<CharacterAttribute> values) { Attributes().Assign(std::move(values)); }
    virtual IList<CharacterSkill>& Skills() = 0;
    virtual const IList<CharacterSkill>& Skills() const = 0;
    virtual void SetSkills(std::vector<CharacterSkill> values) { Skills().Assign(std::move(values)); }
    virtual IList<CharacterSkillUsage>& SkillUsages() = 0;
    virtual const IList<CharacterSkillUsage>& SkillUsages() const = 0;
    virtual void SetSkillUsages(std::vector<CharacterSkillUsage> values) { SkillUsages().Assign(std::move(values)); }
    virtual IList<CharacterBuff>& Buffs() = 0;
    virtual const IList<CharacterBuff>& Buffs() const = 0;
    virtual void SetBuffs(std::vector<CharacterBuff> values) { Buffs().Assign(std::move(values)); }
    virtual IList<CharacterItem>& EquipItems() = 0;
    virtual const IList<CharacterItem>& EquipItems() const = 0;
    virtual void SetEquipItems(std::vector<CharacterItem> values) { EquipItems().Assign(std::move(values)); }
    virtual IList<CharacterItem>& NonEquipItems() = 0;
    virtual const IList<CharacterItem>& NonEquipItems() const = 0;
    virtual void SetNonEquipItems(std::vector<CharacterItem> values) { NonEquipItems().Assign(std::move(values)); }
    virtual IList<CharacterSummon>& Summons() = 0;
    virtual const IList<CharacterSummon>& Summons() const = 0;
    virtual void SetSummons(std::vector<CharacterSummon> values) { Summons().Assign(std::move(values)); }

    /// Where the character keeps its computed stats, so that they end with it. Only `CharacterDataCacheManager` fills
    /// it.
    virtual std::shared_ptr<CharacterDataCache>& StatCacheSlot() const = 0;
};

} // namespace Fenwyr
