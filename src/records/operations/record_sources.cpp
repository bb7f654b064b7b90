/*
 * Turns stored ids back into game data and starts buffs and cooldowns. Buffs and skill usages
 * carry a type that says which GameInstance table their dataId belongs to, so a getter for another
 * type returns null. CharacterBuff reaches its calculated effect and its applier through
 * MemoryManager, while CharacterSkillUsage::Use charges the caster and sets the cooldown.
 */
#include "entities/character/base_character_entity.hpp"
#include "game/caches/calculated_buff.hpp"
#include "game/caches/character_data_cache.hpp"
#include "game/caches/memory_manager.hpp"
#include "game/game_instance.hpp"
#include "gamedata/buffs/status_effect.hpp"
#include "gamedata/combat/entity_info.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/items/item_extensions.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "gamedata/skills/guild_skill.hpp"
#include "gamedata/stats/attribute.hpp"
#include "gamedata/stats/currency.hpp"
#include "records/character/character_buff.hpp"
#include "records/character/character_skill_usage.hpp"
#include "records/character/small_records.hpp"

#include <algorithm>

namespace Fenwyr {
namespace {

// Rounds to one decimal place, so 2.34 becomes 2.3.
float RoundToTenths(float seconds) {
    return Math::Round(seconds * 10.0f) / 10.0f;
}

void PayForSkill(BaseCharacterEntity& character, const BaseSkill& skill, int level) {
    // A negative cost counts as 0, so paying for a skill cannot raise HP or MP.
    const int hp = std::max(0, skill.GetTotalConsumeHp(level, character));
    const int mp = std::max(0, skill.GetTotalConsumeMp(level, character));
    character.SetCurrentHp(GenericUtils::Increase(character.CurrentHp(), -hp));
    character.SetCurrentMp(GenericUtils::Increase(character.CurrentMp(), -mp));
    // Runs after both deductions so that it sees the reduced HP and MP together.
    character.ValidateRecovery(character.GetInfo());
}

} // namespace

CharacterAttribute CharacterAttribute::Create(const Attribute& attribute, int amount) {
    return {attribute.DataId(), amount};
}

Attribute* CharacterAttribute::GetAttribute() const {
    return GameInstance::Attributes.ValueOr(dataId);
}

CharacterCurrency CharacterCurrency::Create(const Currency& currency, int amount) {
    return {currency.DataId(), amount};
}

Currency* CharacterCurrency::GetCurrency() const {
    return GameInstance::Currencies.ValueOr(dataId);
}

CharacterSkill CharacterSkill::Create(const BaseSkill& skill, int level) {
    return {skill.DataId(), level};
}

BaseSkill* CharacterSkill::GetSkill() const {
    return GameInstance::Skills.ValueOr(dataId);
}

CharacterHotkey CharacterHotkey::Create(std::string_view hotkeyId, const CharacterItem& characterItem) {
    const BaseItem* item = characterItem.GetItem();
    // Plain items are bound by their item id, so the hotkey does not depend on one particular
    // stack. Equipment is bound by the record's own id, as is a record whose item cannot be found.
    const bool standsForAllStacks = item && !characterItem.GetEquipmentItem();
    return {std::string(hotkeyId), HotkeyType::Item, standsForAllStacks ? item->Id() : characterItem.id};
}

CharacterHotkey CharacterHotkey::Create(std::string_view hotkeyId, const CharacterSkill& characterSkill) {
    const BaseSkill* skill = characterSkill.GetSkill();
    return {std::string(hotkeyId), HotkeyType::Skill, skill ? skill->Id() : std::string()};
}

BaseSkill* CharacterBuff::GetSkill() const {
    // These three types share the skill table; for other types the same number would be looked up
    // in the wrong table.
    const bool isFromSkill =
        type == BuffType::SkillBuff || type == BuffType::SkillDebuff || type == BuffType::PartySkillBuff;
    return isFromSkill ? GameInstance::Skills.ValueOr(dataId) : nullptr;
}

BaseItem* CharacterBuff::GetItem() const {
    return type == BuffType::PotionBuff ? GameInstance::Items.ValueOr(dataId) : nullptr;
}

GuildSkill* CharacterBuff::GetGuildSkill() const {
    return type == BuffType::GuildSkillBuff ? GameInstance::GuildSkills.ValueOr(dataId) : nullptr;
}

StatusEffect* CharacterBuff::GetStatusEffect() const {
    return type == BuffType::StatusEffect ? GameInstance::StatusEffects.ValueOr(dataId) : nullptr;
}

std::shared_ptr<const CalculatedBuff> CharacterBuff::GetBuff() const {
    return MemoryManager::CharacterBuffs().GetBuff(*this);
}

EntityInfo CharacterBuff::BuffApplier() const {
    return MemoryManager::CharacterBuffs().GetBuffApplier(*this);
}

CharacterItem CharacterBuff::BuffApplierWeapon() const {
    return MemoryManager::CharacterBuffs().GetBuffApplierWeapon(*this);
}

// This can be const because the applier is handed to MemoryManager and no field of the record is
// assigned.
void CharacterBuff::SetApplier(const EntityInfo& buffApplier, const CharacterItem& buffApplierWeapon) const {
    MemoryManager::CharacterBuffs().SetApplier(*this, buffApplier, buffApplierWeapon);
}

void CharacterBuff::Apply(const EntityInfo& buffApplier, const CharacterItem& buffApplierWeapon) {
    SetApplier(buffApplier, buffApplierWeapon);
    const std::shared_ptr<const CalculatedBuff> buff = GetBuff();
    // A real-time buff gets an end reckoned from the server timestamp, while others get a
    // remaining duration. A calculated buff whose own GetBuff is null takes the second way.
    if (buff->GetBuff() && buff->GetBuff()->useRealTime) {
        EndAfter(GameAccess::ServerTimestamp().value_or(0), buff->GetDuration());
    } else {
        buffRemainsDuration = buff->GetDuration();
    }
}

BaseSkill* CharacterSkillUsage::GetSkill() const {
    return type == SkillUsageType::Skill ? GameInstance::Skills.ValueOr(dataId) : nullptr;
}

GuildSkill* CharacterSkillUsage::GetGuildSkill() const {
    return type == SkillUsageType::GuildSkill ? GameInstance::GuildSkills.ValueOr(dataId) : nullptr;
}

IUsableItem* CharacterSkillUsage::GetUsableItem() const {
    return type == SkillUsageType::UsableItem ? AsUsable(GameInstance::Items.ValueOr(dataId)) : nullptr;
}

void CharacterSkillUsage::Use(BaseCharacterEntity& character, int level) {
    // Cleared first, so a usage whose id no longer resolves ends with no cooldown instead of an
    // old one.
    coolDownRemainsDuration = 0.0f;
    // The three getters test for different types, so at most one branch runs, and only the first
    // charges HP and MP.
    if (const BaseSkill* skill = GetSkill()) {
        const float coolDown = skill->GetCoolDownDuration(level);
        // castingSpeed is the fraction cut from the cooldown: 10 seconds at 0.25 become 7.5. The
        // guild skill and item branches do not apply it.
        coolDownRemainsDuration = RoundToTenths(coolDown - coolDown * character.CachedData().Stats.castingSpeed);
        PayForSkill(character, *skill, level);
    } else if (const GuildSkill* guildSkill = GetGuildSkill()) {
        coolDownRemainsDuration = RoundToTenths(guildSkill->GetCoolDownDuration(level));
    } else if (const IUsableItem* item = GetUsableItem()) {
        coolDownRemainsDuration = item->UseItemCooldown();
    }
}

} // namespace Fenwyr
