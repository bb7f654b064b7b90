/*
 * Decides when a siege is on and who fights whom on its map. The schedule check turns the present
 * time into a weekday and hour and looks them up in that day's entry. The relation checks sort a
 * target by its entity type: players are compared by guild, war monsters follow the castle's
 * holder, and summoned monsters mostly take their summoner's side. The holder is read afresh for
 * each check, so sides change as soon as the castle does.
 */
#include "services/guild_war/guild_war_map_info.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/render/markup.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "gamedata/characters/monster_character.hpp"
#include "gamedata/combat/entity_info.hpp"
#include "gamedata/related_data.hpp"
#include "services/guild_war/guild_war.hpp"
#include "services/guild_war/guild_war_monster.hpp"

#include <ctime>

namespace Fenwyr::GuildWar {

namespace {

// Gives 0 both when no war part is running and when nobody holds the castle, so callers must test
// for 0 before they match it with a guild id.
int Holder() {
    const GuildWarPart* war = GuildWarPart::Current();
    return war ? war->DefenderGuildId : 0;
}

bool IsPlayer(const EntityInfo& info) {
    return info.Type == EntityTypes::Player;
}

bool IsWarMonster(const EntityInfo& info) {
    return info.Type == EntityTypes::GuildWarMonster;
}

bool IsMonster(const EntityInfo& info) {
    return info.Type == EntityTypes::Monster;
}

} // namespace

void EventTime::Describe(Engine::Fields& fields) {
    fields.Add("isOn", isOn);
    fields.Add("startTime", startTime);
    fields.Add("endTime", endTime);
}

void GuildWarMapInfo::Describe(Engine::Fields& fields) {
    BaseMapInfo::Describe(fields);
    fields.Add("sunday", sunday);
    fields.Add("monday", monday);
    fields.Add("tuesday", tuesday);
    fields.Add("wednesday", wednesday);
    fields.Add("thursday", thursday);
    fields.Add("friday", friday);
    fields.Add("saturday", saturday);
    fields.Add("battleDuration", battleDuration);
    fields.Add("eventStartedMessage", eventStartedMessage);
    fields.Add("eventEndedMessage", eventEndedMessage);
    fields.Add("roundEndedMessage", roundEndedMessage);
    fields.Add("defenderWinMessage", defenderWinMessage);
    fields.Add("attackerWinMessage", attackerWinMessage);
    fields.Add("participantMailTitle", participantMailTitle);
    fields.Add("participantMailContent", participantMailContent);
    fields.Add("participantRewardGold", participantRewardGold);
    fields.Add("participantRewardCurrencies", participantRewardCurrencies);
    fields.Add("participantRewardItems", participantRewardItems);
    fields.Add("winMailTitle", winMailTitle);
    fields.Add("winMailContent", winMailContent);
    fields.Add("winRewardGold", winRewardGold);
    fields.Add("winRewardCurrencies", winRewardCurrencies);
    fields.Add("winRewardItems", winRewardItems);
}

void GuildWarMapInfo::PrepareRelatesData() {
    BaseMapInfo::PrepareRelatesData();
    RelatedData::Register(participantRewardItems, participantRewardCurrencies, winRewardItems, winRewardCurrencies);
}

bool GuildWarMapInfo::IsOn() const {
    // Weekday and hour come from one reading of the clock, so they cannot fall on different sides
    // of midnight.
    const Engine::DateTime local = Engine::Clock::ToLocal(GuildWarPart::Clock::to_time_t(GuildWarPart::Now()));
    return IsOnAt(local.weekday, local.hour);
}

bool GuildWarMapInfo::IsOnAt(int weekday, int hour) const {
    // The order must follow the weekday numbers, with Sunday at 0, since the weekday is the index.
    const EventTime* days[] = {&sunday, &monday, &tuesday, &wednesday, &thursday, &friday, &saturday};
    if (weekday < 0 || weekday > 6) {
        return false;
    }
    const EventTime& time = *days[weekday];
    // The end hour is excluded: 20 to 22 covers hours 20 and 21, and 22 is already off. Equal
    // hours give no war, and neither does 22 to 2, as no hour is both at least 22 and below 2.
    return time.isOn && time.startTime <= hour && hour < time.endTime;
}

bool GuildWarMapInfo::IsPlayerAlly(const BasePlayerCharacterEntity& player, const EntityInfo& target) const {
    if (target.Id.empty()) {
        return false;
    }
    if (IsPlayer(target)) {
        // Two players without a guild both carry 0, so the first test keeps them from counting as
        // guild mates.
        return target.GuildId != 0 && target.GuildId == player.GuildId();
    }
    if (IsWarMonster(target)) {
        return Holder() != 0 && Holder() == player.GuildId();
    }
    return IsMonster(target) && target.HasSummoner && IsAlly(&player, target.Summoner());
}

bool GuildWarMapInfo::IsPlayerEnemy(const BasePlayerCharacterEntity& player, const EntityInfo& target) const {
    if (target.Id.empty()) {
        return false;
    }
    if (IsPlayer(target)) {
        return target.GuildId == 0 || target.GuildId != player.GuildId();
    }
    if (IsWarMonster(target)) {
        // With no holder, war monsters are hostile to every player; with guild 5 holding, only to
        // those outside guild 5.
        return Holder() == 0 || Holder() != player.GuildId();
    }
    if (IsMonster(target)) {
        return !target.HasSummoner || IsEnemy(&player, target.Summoner());
    }
    return false;
}

bool GuildWarMapInfo::IsMonsterAlly(const BaseMonsterCharacterEntity& monster, const EntityInfo& target) const {
    if (target.Id.empty()) {
        return false;
    }
    // War monsters are told apart by class, ahead of the summoner check, so the castle's holder
    // decides how they treat players even if they were summoned.
    if (dynamic_cast<const GuildWarMonsterCharacterEntity*>(&monster)) {
        if (IsPlayer(target)) {
            return Holder() != 0 && Holder() == target.GuildId;
        }
        if (IsMonster(target)) {
            return target.HasSummoner && IsAlly(&monster, target.Summoner());
        }
        return true;
    }
    if (monster.IsSummonedAndSummonerExisted()) {
        BaseCharacterEntity* summoner = monster.Summoner();
        // The summoner is compared by id first, so a summoned monster sides with its own summoner
        // whatever the guild rules say.
        return summoner->GetInfo().Id == target.Id || IsAlly(summoner, target);
    }
    if (IsWarMonster(target)) {
        return true;
    }
    if (IsMonster(target)) {
        if (target.HasSummoner) {
            return IsAlly(&monster, target.Summoner());
        }
        const MonsterCharacter* ownKind = monster.characterDatabase;
        const MonsterCharacter* targetKind = GameInstance::MonsterCharacters.ValueOr(target.DataId);
        // Both kinds must be known before their ally ids are compared; otherwise there is no
        // alliance.
        return ownKind && targetKind && targetKind->allyId == ownKind->allyId;
    }
    return false;
}

bool GuildWarMapInfo::IsMonsterEnemy(const BaseMonsterCharacterEntity& monster, const EntityInfo& target) const {
    if (target.Id.empty()) {
        return false;
    }
    if (dynamic_cast<const GuildWarMonsterCharacterEntity*>(&monster)) {
        if (IsPlayer(target)) {
            return Holder() == 0 || Holder() != target.GuildId;
        }
        if (IsMonster(target)) {
            return !target.HasSummoner || IsEnemy(&monster, target.Summoner());
        }
        return false;
    }
    if (monster.IsSummonedAndSummonerExisted()) {
        return IsEnemy(monster.Summoner(), target);
    }
    if (IsPlayer(target)) {
        return true;
    }
    // A summoned monster whose summoner can no longer be found is not an enemy here.
    return IsMonster(target) && target.HasSummoner && target.Summoner().TryGetEntity() &&
           IsEnemy(&monster, target.Summoner());
}

std::string FormatWinMessage(const std::string& format, const std::string& guildName) {
    // The announcement is drawn as markup, and founders may type anything into a guild's name.
    const std::string name = Engine::Markup::Literal(guildName);
    std::string text = format;
    // The search goes on behind the inserted name, so a name that itself contains the placeholder
    // is not filled again and cannot loop forever. With the name "Ash", "{0}: {0}" first becomes
    // "Ash: {0}"; the search resumes at 3, finds 5 and ends with "Ash: Ash".
    for (std::size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + name.size())) {
        text.replace(at, 3, name);
    }
    return text;
}

} // namespace Fenwyr::GuildWar
