#pragma once

#include "core/amount_map.hpp"
#include "core/text/ui_text_keys.hpp"
#include "engine/assets/asset.hpp"
#include "gamedata/stats/amounts.hpp"
#include "records/social/guild_data.hpp"

namespace Fenwyr {

class ExpTable;
class IPlayerCharacterData;

/// The sizes and rights of parties and guilds, and the price of founding a guild.
class SocialSystemSetting : public Engine::Asset {
public:
    int maxPartyMember = 8;
    bool partyMemberCanInvite = false;
    bool partyMemberCanKick = false;

    int maxGuildExp = 10000000;
    int maxGuildYang = 10000000;
    int maxGuildStone = 1000;
    int maxGuildWood = 1000;
    /// Before the bonuses of guild skills.
    int maxGuildMember = 50;
    int minGuildNameLength = 2;
    int maxGuildNameLength = 16;
    int minGuildRoleNameLength = 2;
    int maxGuildRoleNameLength = 16;
    int maxGuildMessageLength = 140;
    int maxGuildMessage2Length = 140;
    /// The roles of a new guild; the first is the leader's.
    std::vector<GuildRoleData> guildMemberRoles{
        {"Master", true, true, true}, {"Member 1"}, {"Member 2"}, {"Member 3"}, {"Member 4"}, {"Member 5"}};
    std::uint8_t maxShareExpPercentage = 20;

    std::vector<ItemAmount> createGuildRequireItems;
    std::vector<CurrencyAmount> createGuildRequireCurrencies;
    int createGuildRequiredGold = 1000;
    /// Only shown, never charged.
    int createGuildRequiredCash = 0;
    int createGuildRequiredLevel = 0;

    /// The older form of `guildExpTable`.
    std::vector<int> guildExpTree;
    ExpTable* guildExpTable = nullptr;

    void Describe(Engine::Fields& fields) override;

    // The two lists with repeated entries summed, as they were at the first call.
    const ItemMap& CreateGuildRequireItems() const;
    const CurrencyMap& CreateGuildRequireCurrencies() const;

    bool CanCreateGuild(const IPlayerCharacterData& character) const;
    bool CanCreateGuild(const IPlayerCharacterData& character, UITextKeys& gameMessage) const;
    /// Takes the price, after `CanCreateGuild`.
    void DecreaseCreateGuildResource(IPlayerCharacterData& character) const;
    /// Makes `guildExpTable` from `guildExpTree` when there is none.
    void Migrate();

private:
    mutable std::optional<ItemMap> _createGuildRequireItems;
    mutable std::optional<CurrencyMap> _createGuildRequireCurrencies;
};

} // namespace Fenwyr
