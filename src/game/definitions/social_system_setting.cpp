/*
 * Describes the social setting, and checks and takes the price of founding a guild. CanCreateGuild
 * and DecreaseCreateGuildResource use the same combined item map, so what is checked is what is
 * taken. Currencies are left to the gameplay rule, which is given the whole setting. Taking the
 * price checks nothing itself, so CanCreateGuild has to come first.
 */
#include "game/definitions/social_system_setting.hpp"

#include "engine/assets/content.hpp"
#include "engine/base/objects/fields.hpp"
#include "game/rules/base_gameplay_rule.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/game_data_helpers.hpp"
#include "gamedata/items/workshop/materials.hpp"
#include "gamedata/refusal.hpp"
#include "gamedata/stats/exp_table.hpp"
#include "records/character/i_player_character_data.hpp"
#include "records/extensions/inventory_extensions.hpp"

namespace Fenwyr {

void SocialSystemSetting::Describe(Engine::Fields& fields) {
    Asset::Describe(fields);
    fields.Add("maxPartyMember", maxPartyMember);
    fields.Add("partyMemberCanInvite", partyMemberCanInvite);
    fields.Add("partyMemberCanKick", partyMemberCanKick);
    fields.Add("maxGuildExp", maxGuildExp, Engine::Effect::None);
    fields.Add("maxGuildYang", maxGuildYang, Engine::Effect::None);
    fields.Add("maxGuildStone", maxGuildStone, Engine::Effect::None);
    fields.Add("maxGuildWood", maxGuildWood, Engine::Effect::None);
    fields.Add("maxGuildMember", maxGuildMember);
    fields.Add("minGuildNameLength", minGuildNameLength);
    fields.Add("maxGuildNameLength", maxGuildNameLength);
    fields.Add("minGuildRoleNameLength", minGuildRoleNameLength);
    fields.Add("maxGuildRoleNameLength", maxGuildRoleNameLength);
    fields.Add("maxGuildMessageLength", maxGuildMessageLength);
    fields.Add("maxGuildMessage2Length", maxGuildMessage2Length);
    fields.Add("guildMemberRoles", guildMemberRoles);
    fields.Add("maxShareExpPercentage", maxShareExpPercentage);
    fields.Add("createGuildRequireItems", createGuildRequireItems);
    fields.Add("createGuildRequireCurrencies", createGuildRequireCurrencies);
    fields.Add("createGuildRequiredGold", createGuildRequiredGold);
    fields.Add("createGuildRequiredCash", createGuildRequiredCash);
    fields.Add("createGuildRequiredLevel", createGuildRequiredLevel);
    fields.Add("guildExpTree", guildExpTree);
    fields.Add("guildExpTable", guildExpTable);
}

// Two entries of 3 and 2 of one item become a single need of 5; checked one by one, a character
// holding 3 would meet both. The optional is filled even when the list is empty, so the lists are
// combined only once.
const ItemMap& SocialSystemSetting::CreateGuildRequireItems() const {
    if (!_createGuildRequireItems) {
        _createGuildRequireItems = GameDataHelpers::CombineItems(createGuildRequireItems);
    }
    return *_createGuildRequireItems;
}

// Like the item map, this stays as it is when the list is changed after the first call.
const CurrencyMap& SocialSystemSetting::CreateGuildRequireCurrencies() const {
    if (!_createGuildRequireCurrencies) {
        _createGuildRequireCurrencies = GameDataHelpers::CombineCurrencies(createGuildRequireCurrencies);
    }
    return *_createGuildRequireCurrencies;
}

bool SocialSystemSetting::CanCreateGuild(const IPlayerCharacterData& character) const {
    UITextKeys ignored{};
    return CanCreateGuild(character, ignored);
}

// The order of the checks decides which reason is given: a character lacking both level and items
// is told about the level. A required level of 10 refuses level 9 and lets level 10 through.
bool SocialSystemSetting::CanCreateGuild(const IPlayerCharacterData& character, UITextKeys& gameMessage) const {
    // Clears whatever the caller's variable held, so that success leaves NONE.
    gameMessage = UITextKeys::NONE;
    if (character.Level() < createGuildRequiredLevel) {
        return Refuse(gameMessage, UITextKeys::UI_ERROR_NOT_ENOUGH_LEVEL);
    }
    if (!GameAccess::Rule().CurrenciesEnoughToCreateGuild(character, *this)) {
        return Refuse(gameMessage, UITextKeys::UI_ERROR_NOT_ENOUGH_CURRENCY_AMOUNTS);
    }
    if (!Materials::AreHeld(character, CreateGuildRequireItems())) {
        return Refuse(gameMessage, UITextKeys::UI_ERROR_NOT_ENOUGH_ITEMS);
    }
    return true;
}

void SocialSystemSetting::DecreaseCreateGuildResource(IPlayerCharacterData& character) const {
    DecreaseItems(character, CreateGuildRequireItems());
    // Comes after the items are taken, so that it sees the slots they left.
    FillEmptySlots(character);
    GameAccess::Rule().DecreaseCurrenciesWhenCreateGuild(character, *this);
}

// A table that is already set wins over the tree, so calling this again changes nothing.
void SocialSystemSetting::Migrate() {
    if (!guildExpTable) {
        guildExpTable = &Engine::Content::Create<ExpTable>();
        guildExpTable->expTree = guildExpTree;
    }
}

} // namespace Fenwyr
