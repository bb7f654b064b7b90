/*
 * Answers questions about members, permissions and skills in parties and guilds, taking limits
 * from the shared SocialSystemSetting. GetSortedMembers orders a copy of the member list, and
 * MakeCaches sums what the learnt guild skills add and keeps the result in _bonuses for later
 * calls.
 */
#include "entities/player/base_player_character_entity.hpp"
#include "game/definitions/social_system_setting.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/online_character_handlers.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/skills/guild_skill.hpp"
#include "records/social/guild_data.hpp"

#include <algorithm>

namespace Fenwyr {

SocialCharacterData SocialCharacterData::Create(const BasePlayerCharacterEntity& character) {
    // The cast selects the overload for IPlayerCharacterData; without it this function would call
    // itself without end.
    SocialCharacterData member = Create(static_cast<const IPlayerCharacterData&>(character));
    member.maxHp = character.MaxHp();
    member.maxMp = character.MaxMp();
    return member;
}

SocialSystemSetting& SocialGroupData::SystemSetting() {
    return *GameAccess::Settings().socialSystemSetting;
}

std::vector<SocialCharacterData> SocialGroupData::GetSortedMembers() const {
    IClientOnlineCharacterHandlers* presence = GameInstance::ClientOnlineCharacterHandlers;
    std::vector<SocialCharacterData> members = GetMembers();
    // The result runs leader, online, offline, and stable partitioning keeps the original order
    // within each group: A offline, B leader, C online becomes B, C, A. others is the part after
    // the leader.
    const auto others = std::ranges::stable_partition(
        members, [this](const SocialCharacterData& member) { return IsLeader(member.id); });
    std::ranges::stable_partition(others, [presence](const SocialCharacterData& member) {
        // Without presence handlers nobody counts as online and the order of the others stays as
        // it was.
        return presence && presence->IsCharacterOnline(member.id);
    });
    return members;
}

int PartyData::MaxMember() const {
    return SystemSetting().maxPartyMember;
}

bool PartyData::CanInvite(std::string_view characterId) const {
    return IsLeader(characterId) || SystemSetting().partyMemberCanInvite;
}

bool PartyData::CanKick(std::string_view characterId) const {
    return IsLeader(characterId) || SystemSetting().partyMemberCanKick;
}

int GuildData::GetGuildSkillLevel(int dataId) const {
    // A level recorded for an id that is not in the guild skill table reads as 0.
    return GameInstance::GuildSkills.contains(dataId) ? GetSkillLevel(dataId) : 0;
}

bool GuildData::IsSkillReachedMaxLevel(int dataId) const {
    const GuildSkill* skill = GameInstance::GuildSkills.ValueOr(dataId);
    const std::optional<int> learnt = TryGetSkillLevel(dataId);
    // A skill with no recorded level is not at its maximum, whatever maxLevel says.
    return skill && learnt && *learnt >= skill->maxLevel;
}

int GuildData::MaxMember() const {
    return GenericUtils::Increase(SystemSetting().maxGuildMember, IncreaseMaxMember());
}

const GuildData::SkillBonuses& GuildData::MakeCaches() const {
    // A filled _bonuses is returned as it stands, so changes to _skillLevels show up only after it
    // has been emptied.
    if (_bonuses) {
        return *_bonuses;
    }
    SkillBonuses& sums = _bonuses.emplace(SkillBonuses{});
    const auto add = [](int& sum, int more) { sum = GenericUtils::Increase(sum, more); };
    for (const auto& [dataId, skillLevel] : _skillLevels) {
        // Entries at level 0 or below, and ids without game data, add nothing.
        if (const GuildSkill* skill = skillLevel > 0 ? GameInstance::GuildSkills.ValueOr(dataId) : nullptr) {
            add(sums.maxMember, skill->GetIncreaseMaxMember(skillLevel));
            add(sums.expCapacity, skill->GetIncreaseMaxExp(skillLevel));
            add(sums.yangCapacity, skill->GetIncreaseMaxYang(skillLevel));
            add(sums.stoneCapacity, skill->GetIncreaseMaxStone(skillLevel));
            add(sums.woodCapacity, skill->GetIncreaseMaxWood(skillLevel));
        }
    }
    return sums;
}

} // namespace Fenwyr
