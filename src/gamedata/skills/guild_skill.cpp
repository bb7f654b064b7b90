/*
 * Describes a guild skill's data, prepares its buff, and decides whether a member may raise it.
 * The level check combines two sources: the guild record found through the character, and the
 * character itself, both judged by LevelUpRefusal.
 */
#include "gamedata/skills/guild_skill.hpp"

#include "core/text/ui_text_keys.hpp"
#include "engine/base/objects/fields.hpp"
#include "gamedata/base_game_data.hpp"
#include "gamedata/game_access.hpp"
#include "records/character/i_player_character_data.hpp"
#include "records/social/guild_data.hpp"

namespace Fenwyr {

void GuildSkill::Describe(Engine::Fields& fields) {
    BaseGameData::Describe(fields);
    fields.Add("maxLevel", maxLevel);
    fields.Add("skillType", skillType);
    fields.Add("coolDownDuration", coolDownDuration);
    fields.Add("increaseMaxMember", increaseMaxMember);
    fields.Add("increaseExpCapacity", increaseExpCapacity);
    fields.Add("increaseYangCapacity", increaseYangCapacity);
    fields.Add("increaseWoodCapacity", increaseWoodCapacity);
    fields.Add("increaseStoneCapacity", increaseStoneCapacity);
    fields.Add("buff", buff);
    fields.Add("requirementEachLevels", requirementEachLevels);
}

void GuildSkill::PrepareRelatesData() {
    BaseGameData::PrepareRelatesData();
    buff.PrepareRelatesData();
}

// No character, or a guild id that finds no guild, counts as a refusal, so callers may pass null.
// The points are cast because braces reject an implicit narrowing to float. Nothing is deducted
// here.
bool GuildSkill::CanLevelUp(IPlayerCharacterData* character, int level) const {
    const GuildData* guild = character ? GameAccess::FindGuild(character->GuildId()) : nullptr;
    return guild && LevelUpRefusal(*character, level,
                                   {guild->level, static_cast<float>(guild->skillPoint), guild->gold, guild->exp}) ==
                        UITextKeys::NONE;
}

} // namespace Fenwyr
