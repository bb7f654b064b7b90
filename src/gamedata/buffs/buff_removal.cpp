/*
 * Resolves which definition a buff comes from and works out the chance that another buff removes
 * it. BuffSourceData pairs a type with a pointer to the definition; its texts, icon and key are
 * read through that pointer, with fallbacks when it is null. BuffRemoval wraps such a source and
 * builds a short-lived LevelChance from its own caps for each question about chance, so the
 * arithmetic is the same as for status effect resistance.
 */
#include "gamedata/buffs/buff_removal.hpp"

#include "core/text/language_manager.hpp"
#include "engine/base/objects/enum.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/base/tasks/task.hpp"
#include "engine/base/text/text.hpp"
#include "engine/render/sprite.hpp"
#include "gamedata/buffs/level_chance.hpp"
#include "gamedata/buffs/status_effect.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/item_extensions.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "gamedata/skills/guild_skill.hpp"
#include "records/character/character_buff.hpp"

namespace Fenwyr {

std::string BuffSourceData::Title() const {
    return data ? data->Title() : LanguageManager::GetUnknowTitle();
}

std::string BuffSourceData::Description() const {
    return data ? data->Description() : LanguageManager::GetUnknowDescription();
}

Engine::Task<std::shared_ptr<Engine::Sprite>> BuffSourceData::GetIcon() const {
    co_return data ? data->icon : nullptr;
}

bool BuffSourceData::IsValid() const {
    // A dynamic_cast of a null pointer gives null, so missing data fails the skill, guild skill
    // and status effect cases without a check of its own.
    const auto* skill = dynamic_cast<const BaseSkill*>(data);
    const auto* guildSkill = dynamic_cast<const GuildSkill*>(data);
    switch (type) {
    case BuffType::SkillBuff:
        return skill && skill->TryGetBuff();
    case BuffType::SkillDebuff:
        return skill && skill->TryGetDebuff();
    case BuffType::PotionBuff:
        return IsPotion(dynamic_cast<const BaseItem*>(data));
    case BuffType::GuildSkillBuff:
        return guildSkill && guildSkill->IsActive();
    case BuffType::StatusEffect:
        return dynamic_cast<const StatusEffect*>(data) != nullptr;
    default:
        return false;
    }
}

// With type number 2 and data id 345 the key is "2_345"; the type part keeps the buff and the
// debuff of one skill apart.
std::string BuffSourceData::GetId() const {
    return data ? Engine::Text::Format("{0}_{1}", Engine::ToNumber(type), data->DataId()) : std::string();
}

bool BuffSourceData::operator==(const BuffSourceData& other) const {
    // Without data on either side the types are not compared: two empty sources are equal whatever
    // their types, and an empty one differs from a filled one.
    if (!data || !other.data) {
        return data == other.data;
    }
    return type == other.type && data->Id() == other.data->Id();
}

void BuffSourceData::Describe(Engine::Fields& fields) {
    fields.Add("type", type);
    fields.Add("data", data);
}

float BuffRemoval::GetChanceByLevel(float totalChance, int level) const {
    // LevelChance views maxChanceEachLevels through a span and does not own it, so it must not
    // outlive this object; here it ends with the expression.
    return LevelChance{maxChance, maxChanceEachLevels}.ByLevel(totalChance, level);
}

bool BuffRemoval::RandomRemoveOccurs(float totalChance, int level) const {
    return LevelChance{maxChance, maxChanceEachLevels}.Roll(totalChance, level);
}

std::string BuffRemoval::GetChanceEntriesText(float totalChance, std::string_view format,
                                              std::string_view separator) const {
    return LevelChance{maxChance, maxChanceEachLevels}.EntriesText(totalChance, format, separator);
}

void BuffRemoval::Describe(Engine::Fields& fields) {
    fields.Add("source", source);
    fields.Add("removalChance", removalChance);
    fields.Add("maxChance", maxChance);
    fields.Add("maxChanceEachLevels", maxChanceEachLevels);
}

} // namespace Fenwyr
