/*
 * Serves the four gold transfers of the bank: deposits and withdrawals for the user's account and
 * for the guild. Each handler passes its amount and a transfer function to `ServeAccount` or
 * `ServeGuild`, which make the shared checks and then run the transfer. A transfer makes its own
 * checks before it changes either balance, so a refusal leaves both as they were.
 */
#include "net/host/handlers/lan_rpg_server_bank_message_handlers.hpp"

#include "characters/currencies.hpp"
#include "game/handlers/guild_handlers.hpp"
#include "game/rules/base_gameplay_rule.hpp"
#include "gamedata/game_access.hpp"
#include "net/server/serving.hpp"
#include "net/server/social/group_messages.hpp"

namespace Fenwyr {
namespace {

// Runs a transfer between the character and the user's account. The amount is checked here, so
// `transfer` may rely on at least 1.
template <typename Response, typename Transfer>
void ServeAccount(const RequestContext& context, const Responder<Response>& result, int gold, Transfer transfer) {
    // In this mode account transfers are refused before the player is even looked up.
    if (GameInstance::Singleton()->goldStoreMode == GoldStoreMode::UserGoldOnly) {
        Answer(result, Refused(UITextKeys::UI_ERROR_SERVICE_NOT_AVAILABLE));
        return;
    }
    ServePlayer(context, result, [&](IPlayerCharacterData& player) {
        return gold < 1 ? Refused(UITextKeys::UI_ERROR_INVALID_DATA) : transfer(player);
    });
}

// Does the same for a guild transfer, which also needs the player's guild. `transfer` gets a guild
// that exists and an amount of at least 1.
template <typename Response, typename Transfer>
void ServeGuild(const RequestContext& context, const Responder<Response>& result, int gold, Transfer transfer) {
    ServePlayer(context, result, [&](IPlayerCharacterData& player) {
        // A negative amount would turn the transfer round: depositing -50 would add 50 to the
        // purse and take 50 from the guild.
        if (gold < 1) {
            return Refused(UITextKeys::UI_ERROR_INVALID_DATA);
        }
        GuildData* guild = GameInstance::ServerGuildHandlers->TryGetGuild(player.GuildId());
        const Verdict verdict = guild ? transfer(player, *guild) : Refused(UITextKeys::UI_ERROR_NOT_JOINED_GUILD);
        // Members are told the guild's gold only after it has changed; a refused transfer sends
        // them nothing.
        if (verdict.isSuccess) {
            SendToMembers(*guild, SendSetGuildGold);
        }
        return verdict;
    });
}

} // namespace

void LanRpgServerBankMessageHandlers::HandleRequestDepositUserGold(
    const RequestContext& context, const RequestDepositUserGoldMessage& request,
    const Responder<ResponseDepositUserGoldMessage>& result) {
    ServeAccount(context, result, request.gold, [&](IPlayerCharacterData& player) {
        // Keeps the purse from going below 0: with 100 gold, a deposit of 100 passes and one of
        // 101 is refused.
        if (player.Gold() < request.gold) {
            return Refused(UITextKeys::UI_ERROR_NOT_ENOUGH_GOLD_TO_DEPOSIT);
        }
        // The limit is that of the receiving side, here the account; a withdrawal checks the purse
        // instead.
        if (!VerifyUserGold(player, request.gold)) {
            return Refused(UITextKeys::UI_ERROR_EXCEEDED_MAXIMUM_GOLD_LIMIT);
        }
        player.SetGold(player.Gold() - request.gold);
        player.SetUserGold(player.UserGold() + request.gold);
        return Done();
    });
}

void LanRpgServerBankMessageHandlers::HandleRequestWithdrawUserGold(
    const RequestContext& context, const RequestWithdrawUserGoldMessage& request,
    const Responder<ResponseWithdrawUserGoldMessage>& result) {
    ServeAccount(context, result, request.gold, [&](IPlayerCharacterData& player) {
        // The account must cover the whole amount; nothing is paid out in part.
        if (player.UserGold() < request.gold) {
            return Refused(UITextKeys::UI_ERROR_NOT_ENOUGH_GOLD_TO_WITHDRAW);
        }
        if (!VerifyGold(player, request.gold)) {
            return Refused(UITextKeys::UI_ERROR_EXCEEDED_MAXIMUM_GOLD_LIMIT);
        }
        player.SetUserGold(player.UserGold() - request.gold);
        player.SetGold(player.Gold() + request.gold);
        return Done();
    });
}

void LanRpgServerBankMessageHandlers::HandleRequestDepositGuildGold(
    const RequestContext& context, const RequestDepositGuildGoldMessage& request,
    const Responder<ResponseDepositGuildGoldMessage>& result) {
    ServeGuild(context, result, request.gold, [&](IPlayerCharacterData& player, GuildData& guild) {
        if (player.Gold() < request.gold) {
            return Refused(UITextKeys::UI_ERROR_NOT_ENOUGH_GOLD_TO_DEPOSIT);
        }
        // Added in 64 bits, because the sum may not fit an `int`: 2,000,000,000 + 500,000,000
        // would overflow before it could be compared with the limit. A sum equal to the limit is
        // still allowed.
        if (std::int64_t{guild.gold} + request.gold > GameAccess::Rule().maximumYangLimit) {
            return Refused(UITextKeys::UI_ERROR_EXCEEDED_MAXIMUM_GOLD_LIMIT);
        }
        player.SetGold(player.Gold() - request.gold);
        // Changes the guild's record in place, so `ServeGuild` sends the members the new amount.
        guild.gold += request.gold;
        return Done();
    });
}

void LanRpgServerBankMessageHandlers::HandleRequestWithdrawGuildGold(
    const RequestContext& context, const RequestWithdrawGuildGoldMessage& request,
    const Responder<ResponseWithdrawGuildGoldMessage>& result) {
    ServeGuild(context, result, request.gold, [&](IPlayerCharacterData& player, GuildData& guild) {
        if (guild.gold < request.gold) {
            return Refused(UITextKeys::UI_ERROR_NOT_ENOUGH_GOLD_TO_WITHDRAW);
        }
        // Checked before the guild pays, so that gold the purse cannot take stays with the guild.
        if (!VerifyGold(player, request.gold)) {
            return Refused(UITextKeys::UI_ERROR_EXCEEDED_MAXIMUM_GOLD_LIMIT);
        }
        guild.gold -= request.gold;
        player.SetGold(player.Gold() + request.gold);
        return Done();
    });
}

} // namespace Fenwyr
