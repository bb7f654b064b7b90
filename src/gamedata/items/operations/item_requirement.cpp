/*
 * Decides whether a player meets the conditions of an ItemRequirement and gives the first reason
 * for a refusal. HasRequirement passes the player through four checks in turn: standing, guild,
 * holdings and world. Each check returns a message key, where NONE means that it has no objection,
 * and the first other key ends the walk. DayAvailable, ClassIsAvailable and FactionIsAvailable
 * also stand alone, and the gacha calls DayAvailable directly.
 */
#include "gamedata/items/item_requirement.hpp"

#include "characters/player_character.hpp"
#include "core/text/ui_text_keys.hpp"
#include "engine/base/objects/fields.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/caches/character_data_cache.hpp"
#include "game/definitions/insignia.hpp"
#include "gamedata/event_type.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/game_data_helpers.hpp"
#include "gamedata/items/equipment/equipment_types.hpp"
#include "gamedata/items/item_extensions.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "gamedata/quests/quest.hpp"
#include "net/base_game_network_manager.hpp"
#include "records/character/character_item.hpp"
#include "records/extensions/inventory_extensions.hpp"
#include "records/extensions/weapon_extensions.hpp"
#include "records/social/guild_data.hpp"

namespace Fenwyr {
namespace {

using enum UITextKeys;

// The order decides which message a player sees when several conditions fail: a wrong class is
// reported before a low level.
UITextKeys StandingRefusal(const ItemRequirement& requirement, BasePlayerCharacterEntity& player) {
    if (!requirement.DayAvailable()) {
        return UI_ERROR_NOT_ALLOWED;
    }
    if (!requirement.ClassIsAvailable(player.DataId())) {
        return UI_ERROR_NOT_MATCH_CHARACTER_CLASS;
    }
    if (!requirement.FactionIsAvailable(player.FactionId())) {
        return UI_ERROR_INVALID_FACTION_DATA;
    }
    // Both bounds are inclusive, and a maxLevel of 0 or less sets no upper one. With level 10 and
    // maxLevel 20, levels 9 and 21 are refused while 10 and 20 pass.
    if (player.Level() < requirement.level || (requirement.maxLevel > 0 && player.Level() > requirement.maxLevel)) {
        return UI_ERROR_NOT_ENOUGH_LEVEL;
    }
    if (requirement.requiredParty && player.PartyId() == 0) {
        return UI_ERROR_PARTY_NOT_FOUND;
    }
    if (requirement.requiredBattlePoint >= 1 && GetCaches(player).BattlePoints < requirement.requiredBattlePoint) {
        return UI_ERROR_NOT_ENOUGH_LEVEL;
    }
    return NONE;
}

UITextKeys GuildRefusal(const ItemRequirement& requirement, BasePlayerCharacterEntity& player) {
    const bool needsLevel = requirement.requiredGuildLevel >= 1;
    if (needsLevel && player.GuildId() == 0) {
        return UI_ERROR_NOT_ENOUGH_LEVEL;
    }
    // Where GameAccess does not know the guilds, level and leadership count as met. A player
    // without a guild has already been refused above if a guild level is needed.
    if ((!needsLevel && !requirement.requiredGuildLeader) || !GameAccess::KnowsGuilds()) {
        return NONE;
    }
    const GuildData* guild = GameAccess::FindGuild(player.GuildId());
    if (!guild) {
        return UI_ERROR_GUILD_NOT_FOUND;
    }
    // When only leadership is asked for, requiredGuildLevel is below 1, so a guild of level 1 or
    // more gets past this to the leader test.
    if (guild->level < requirement.requiredGuildLevel) {
        return UI_ERROR_NOT_ENOUGH_LEVEL;
    }
    return requirement.requiredGuildLeader && !guild->IsLeader(player.Id()) ? UI_ERROR_NOT_GUILD_LEADER : NONE;
}

UITextKeys HoldingsRefusal(const ItemRequirement& requirement, BasePlayerCharacterEntity& player) {
    if (requirement.requiredPremium && !GetCaches(player).Premium) {
        return UI_ERROR_CONTENT_NOT_AVAILABLE;
    }
    UITextKeys message = NONE;
    // HasEnoughNonEquipItemAmounts writes its reason into message. That reason must differ from
    // NONE when the call fails, because HasRequirement reads NONE as a pass.
    if (!requirement.requiredItems.empty() &&
        !HasEnoughNonEquipItemAmounts(player, GameDataHelpers::CombineItems(requirement.requiredItems), message)) {
        return message;
    }
    if (!GameAccess::HasLearnt(player, requirement.requiredSkills)) {
        return UI_ERROR_NOT_ENOUGH_SKILL_LEVELS;
    }
    if (requirement.requiredWeaponType) {
        bool isLeftHand = false;
        const CharacterItem weapon = GetAvailableWeapon(player, isLeftHand);
        if (!requirement.requiredWeaponType->Equals(GetWeaponTypeOrDefault(weapon.GetWeaponItem()))) {
            return UI_ERROR_CANNOT_USE_SKILL_BY_CURRENT_WEAPON;
        }
    }
    return NONE;
}

UITextKeys WorldRefusal(const ItemRequirement& requirement, BasePlayerCharacterEntity& player) {
    const BaseGameNetworkManager* manager = BaseGameNetworkManager::Singleton();
    // Without a network manager the event condition is passed over.
    if (requirement.eventType != EVENT_TYPE::NONE && manager && !manager->IsEventActive(requirement.eventType)) {
        return UI_ERROR_CONTENT_NOT_AVAILABLE;
    }
    if (!GameAccess::HasCompleted(player, requirement.completedQuests)) {
        return UI_FAIL;
    }
    // Having no current map is tested as map id 0.
    const BaseMapInfo* map = GameAccess::CurrentMapInfo();
    return GameAccess::Allows(requirement.canUseOnMaps, map ? map->DataId() : 0) ? NONE : UI_ERROR_NOT_ALLOWED;
}

} // namespace

// A null player makes each pass yield NONE, so the call ends in success without running a check.
// The message is overwritten on each pass, so after a refusal it holds the reason of the check
// that refused, and UI_LABEL_SUCCESS is set only once the loop has run out.
bool ItemRequirement::HasRequirement(BasePlayerCharacterEntity* player, UITextKeys& gameMessage) const {
    // The four functions need the same signature, or the type of the list cannot be deduced. A new
    // check belongs at the place where its message should rank.
    for (const auto refusalOf : {StandingRefusal, GuildRefusal, HoldingsRefusal, WorldRefusal}) {
        gameMessage = player ? refusalOf(*this, *player) : NONE;
        if (gameMessage != NONE) {
            return false;
        }
    }
    gameMessage = UI_LABEL_SUCCESS;
    return true;
}

bool ItemRequirement::HasRequirement(BasePlayerCharacterEntity* player) const {
    UITextKeys ignored = NONE;
    return HasRequirement(player, ignored);
}

bool ItemRequirement::DayAvailable() const {
    // The server's date, so that a client with a wrong clock agrees with the server.
    return GameAccess::IsDayAllowed(enableAtDays, GameAccess::ServerTimestampOrNow());
}

bool ItemRequirement::ClassIsAvailable(int classDataId) const {
    return GameAccess::Allows(availableClasses, classDataId);
}

bool ItemRequirement::FactionIsAvailable(int factionDataId) const {
    return GameAccess::Allows(availableFactions, factionDataId);
}

void ItemRequirement::Describe(Engine::Fields& fields) {
    fields.Add("availableClasses", availableClasses);
    fields.Add("availableFactions", availableFactions);
    fields.Add("level", level);
    fields.Add("maxLevel", maxLevel);
    fields.Add("enableAtDays", enableAtDays);
    fields.Add("requiredParty", requiredParty);
    fields.Add("requiredGuildLevel", requiredGuildLevel);
    fields.Add("requiredGuildLeader", requiredGuildLeader);
    fields.Add("requiredBattlePoint", requiredBattlePoint);
    fields.Add("requiredPremium", requiredPremium);
    fields.Add("killMonster", killMonster, Engine::Effect::None);
    fields.Add("requiredItems", requiredItems);
    fields.Add("requiredSkills", requiredSkills);
    fields.Add("requiredCurrency", requiredCurrency, Engine::Effect::None);
    fields.Add("completedQuests", completedQuests);
    fields.Add("eventType", eventType);
    fields.Add("requiredWeaponType", requiredWeaponType);
    fields.Add("canUseOnMaps", canUseOnMaps);
}

} // namespace Fenwyr
