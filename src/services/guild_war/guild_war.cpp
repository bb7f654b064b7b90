/*
 * Runs a guild siege on the server and mirrors its state to the clients. A repeating tick launches
 * Update_GuildWar, which opens the war when the map is on, closes a round when its time is up and
 * ends the war when the map goes off; CastleOccupied changes the holder in between. A win goes
 * through DefenderWins, which pays, expels, restores the monsters and reports to the service.
 * These steps share the holder, the running flag and the start of the round, while _generation
 * tells a waiting run that the war was cleaned up. Clients take over the status message and count
 * the round down themselves.
 */
#include "services/guild_war/guild_war.hpp"

#include "engine/base/log.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/base/tasks/wait.hpp"
#include "engine/render/markup.hpp"
#include "engine/scene/node.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/handlers/guild_handlers.hpp"
#include "game/handlers/mail_handlers.hpp"
#include "game/handlers/user_handlers.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/stats/currency.hpp"
#include "net/base_game_network_manager.hpp"
#include "online/server_config.hpp"
#include "records/character/character_item.hpp"
#include "records/social/guild_data.hpp"
#include "records/social/mail.hpp"
#include "services/guild_war/guild_war_map_info.hpp"
#include "services/guild_war/guild_war_monster.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Fenwyr::GuildWar {

using Engine::Task;
using Engine::Log::Error;

namespace {

/// A text that is there and not empty replaces the setting.
void TakeNonEmpty(const std::optional<std::string>& value, std::string& setting) {
    if (value && !value->empty()) {
        setting = *value;
    }
}

} // namespace

// The server's round times are taken from this replaceable wall clock. A client's countdown uses
// the engine's own time instead, and values of the two must not be mixed.
std::function<GuildWarPart::Clock::time_point()> GuildWarPart::Now = [] {
    return Clock::time_point(std::chrono::milliseconds(Engine::Clock::UnixMilliseconds()));
};

// Adds the component to the manager's node when it is not there yet, so a caller always gets one.
// Current, by contrast, only looks and may return null.
GuildWarPart& GuildWarPart::Of(BaseGameNetworkManager& manager) {
    if (GuildWarPart* part = manager.GetNode().FindComponent<GuildWarPart>()) {
        return *part;
    }
    return manager.GetNode().AddComponent<GuildWarPart>();
}

GuildWarPart* GuildWarPart::Current() {
    BaseGameNetworkManager* manager = BaseGameNetworkManager::Singleton();
    return manager ? manager->GetNode().FindComponent<GuildWarPart>() : nullptr;
}

void GuildWarPart::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("guildWarMessageTypes", guildWarMessageTypes);
    fields.Add("recoverMonstersWhenGuildWarRoundEnd", recoverMonstersWhenGuildWarRoundEnd);
    fields.Add("guildWarMailSenderId", guildWarMailSenderId);
    fields.Add("guildWarMailSenderName", guildWarMailSenderName);
    fields.Add("guildWarServiceUrl", guildWarServiceUrl);
    fields.Add("guildWarServiceUrlForClient", guildWarServiceUrlForClient);
    fields.Add("guildWarSecretKey", guildWarSecretKey);
}

// The manager is expected on the same node as this component, which is where Of puts it. Callers
// check for null.
BaseGameNetworkManager* GuildWarPart::Manager() const {
    return GetNode().FindComponent<BaseGameNetworkManager>();
}

// Null when there is no current map or it is not a guild-war map. Callers take that to mean that
// no siege can take place here.
GuildWarMapInfo* GuildWarPart::WarMap() const {
    return dynamic_cast<GuildWarMapInfo*>(BaseGameNetworkManager::CurrentMapInfo());
}

// Wiring

void GuildWarPart::RegisterMessages_GuildWar(BaseGameNetworkManager& manager) {
    manager.Client().RegisterMessage(guildWarMessageTypes.statusMsgType, this,
                                     &GuildWarPart::HandleGuildWarStatusAtClient);
}

void GuildWarPart::OnStartServer_GuildWar(BaseGameNetworkManager&) {
    // The configuration has to be read before its address and key are copied to the REST client,
    // which would otherwise keep the old ones.
    ReadGuildWarServerConfig();
    GuildWarRestClientForServer.apiUrl = guildWarServiceUrl;
    GuildWarRestClientForServer.appSecret = guildWarSecretKey;
    // A war that ran before the server stopped is over: a new server opens its own, and ends only that one.
    GuildWarRunning = false;
    _tick.Stop();
    // A tick starts a new run even if an earlier one still waits for the service, so several can
    // be alive at once. The list holds the unfinished ones, and finished runs are removed first so
    // that it does not grow.
    _tick = Engine::CallEvery(RoutineLife(), 1.0f, 1.0f, [this] {
        std::erase_if(_runs, [](const Task<>& run) { return run.IsDone(); });
        _runs.push_back(Update_GuildWar());
    });
}

void GuildWarPart::OnStartClient_GuildWar(BaseGameNetworkManager&) {
    ReadGuildWarClientConfig();
    // The client side is given the service address but not the secret key.
    GuildWarRestClientForClient.apiUrl = guildWarServiceUrlForClient;
}

void GuildWarPart::OnPeerConnected_GuildWar(BaseGameNetworkManager&, Engine::ConnectionId connectionId) {
    // A newcomer gets the current state at once instead of waiting for the next change to be
    // broadcast.
    SendGuildWarStatus(connectionId);
}

void GuildWarPart::OnServerOnlineSceneLoaded_GuildWar(BaseGameNetworkManager&) {
    SendGuildWarStatus();
}

void GuildWarPart::Clean_GuildWar(BaseGameNetworkManager&) {
    // Stopping the tick prevents new runs, but those already waiting go on. The raised generation
    // makes them return after their wait. The starting flag is cleared here because an abandoned
    // run leaves without touching it.
    _tick.Stop();
    _isStarting = false;
    ++_generation;
}

void GuildWarPart::ReadGuildWarServerConfig() {
    try {
        const std::shared_ptr<const ServerConfig> config = ConfigManager::ReadServerConfig();
        // The value is optional, so an explicit false in the file also replaces the setting.
        if (config->recoverMonstersWhenGuildWarRoundEnd) {
            recoverMonstersWhenGuildWarRoundEnd = *config->recoverMonstersWhenGuildWarRoundEnd;
        }
        TakeNonEmpty(config->guildWarMailSenderId, guildWarMailSenderId);
        TakeNonEmpty(config->guildWarMailSenderName, guildWarMailSenderName);
        TakeNonEmpty(config->guildWarServiceUrl, guildWarServiceUrl);
        TakeNonEmpty(config->guildWarSecretKey, guildWarSecretKey);
    } catch (const std::exception& exception) {
        Error(kTag, "The server configuration cannot be read, the guild war keeps its settings: {}", exception.what());
    }
    // The environment is read after the file, so its values win. It stands outside the try block
    // and is therefore consulted even when the file cannot be read.
    ConfigReader::ReadEnvironment("recoverMonstersWhenGuildWarRoundEnd", recoverMonstersWhenGuildWarRoundEnd);
    ConfigReader::ReadEnvironment("guildWarMailSenderId", guildWarMailSenderId);
    ConfigReader::ReadEnvironment("guildWarMailSenderName", guildWarMailSenderName);
    ConfigReader::ReadEnvironment("guildWarServiceUrl", guildWarServiceUrl);
    ConfigReader::ReadEnvironment("guildWarSecretKey", guildWarSecretKey);
}

void GuildWarPart::ReadGuildWarClientConfig() {
    try {
        TakeNonEmpty(ConfigManager::ReadClientConfig().guildWarServiceUrl, guildWarServiceUrlForClient);
    } catch (const std::exception& exception) {
        Error(kTag, "The client configuration cannot be read, the guild war keeps its service address: {}",
              exception.what());
    }
}

// Status

GuildWarStatus GuildWarPart::Status() const {
    // The remaining time is rounded up: 59.2 seconds are sent as 60, and 0 is sent only when the
    // round's time is used up.
    const std::optional<float> left = RoundSecondsLeft();
    return {.guildWarRunning = GuildWarRunning,
            .defenderGuildId = DefenderGuildId,
            .defenderGuildName = DefenderGuildName,
            .defenderGuildOptions = DefenderGuildOptions,
            .roundSecondsLeft = left ? std::optional(static_cast<int>(std::ceil(*left))) : std::nullopt};
}

// The server derives the time from the start of the round, a client from the end it worked out at
// the last status. Without a running war or a known time there is no value, which differs from 0,
// the end of a round.
std::optional<float> GuildWarPart::RoundSecondsLeft() const {
    if (!GuildWarRunning) {
        return std::nullopt;
    }
    const BaseGameNetworkManager* manager = Manager();
    if (manager && manager->IsServer()) {
        const GuildWarMapInfo* map = WarMap();
        if (!map || !LastOccupyTime) {
            return std::nullopt;
        }
        // The duration is in minutes: with a battleDuration of 10 and 90 seconds passed, 600 - 90
        // leaves 510 seconds. Overdue rounds give 0, not a negative time.
        const double passed = std::chrono::duration<double>(Now() - *LastOccupyTime).count();
        return static_cast<float>(std::max(0.0, map->battleDuration * 60.0 - passed));
    }
    if (!_roundEndsAt) {
        return std::nullopt;
    }
    return static_cast<float>(std::max(0.0, *_roundEndsAt - Engine::Time::PreciseUnscaledTime()));
}

void GuildWarPart::SendGuildWarStatus(Engine::ConnectionId connectionId) {
    BaseGameNetworkManager* manager = Manager();
    // Does nothing on a pure client, so callers need not check which side they are on.
    if (manager && manager->IsServer()) {
        manager->Server().Send(connectionId, guildWarMessageTypes.statusMsgType, Status());
    }
}

void GuildWarPart::SendGuildWarStatus() {
    BaseGameNetworkManager* manager = Manager();
    if (manager && manager->IsServer()) {
        manager->Server().SendToAll(guildWarMessageTypes.statusMsgType, Status());
    }
}

void GuildWarPart::HandleGuildWarStatusAtClient(Engine::Message& message) {
    BaseGameNetworkManager* manager = Manager();
    // On a host, server and client share this component. Its own message must not overwrite the
    // authoritative state with a copy.
    if (manager && manager->IsServer()) {
        return;
    }
    GuildWarStatus status;
    status.Deserialize(message.reader);
    GuildWarRunning = status.guildWarRunning;
    DefenderGuildId = status.defenderGuildId;
    DefenderGuildName = status.defenderGuildName;
    DefenderGuildOptions = status.defenderGuildOptions;
    // The message carries seconds left rather than a point in time, so the clocks of server and
    // client need not agree. With 120 seconds left at local time 50, the round ends at 170.
    _roundEndsAt = status.roundSecondsLeft
                       ? std::optional(Engine::Time::PreciseUnscaledTime() + *status.roundSecondsLeft)
                       : std::nullopt;
}

// The siege

Task<> GuildWarPart::Update_GuildWar() {
    BaseGameNetworkManager* manager = Manager();
    GuildWarMapInfo* map = WarMap();
    if (!manager || !manager->IsServer() || !map) {
        co_return;
    }
    // Remembered so that the run can tell after each wait whether Clean_GuildWar was called
    // meanwhile. The map's name is copied for the same purpose, as the current map may change too.
    const int generation = _generation;
    const std::string mapName = map->Id();

    if (!GuildWarRunning && !_isStarting && map->IsOn()) {
        // Set before the wait: later ticks come while the service is still being asked, and would
        // otherwise announce and start the same war again.
        _isStarting = true;
        manager->ServerSendSystemAnnounce(map->eventStartedMessage);
        // The request is polled rather than awaited directly, so a slow service cannot hold up the
        // war beyond the deadline. The wait also ends when the generation changes.
        const Task<GuildWarResult<OccupyData>> read = GuildWarRestClientForServer.GetOccupy(mapName);
        const double deadline = Engine::Time::PreciseUnscaledTime() + kOccupierReadTimeoutMilliseconds / 1000.0;
        co_await Engine::Until([&] {
            return read.IsDone() || generation != _generation || Engine::Time::PreciseUnscaledTime() >= deadline;
        });
        // The starting flag is left alone here. Clean_GuildWar has already cleared it, and a newer
        // run may have set it again.
        if (generation != _generation) {
            co_return;
        }
        _isStarting = false;
        map = WarMap();
        // If the map changed during the wait, no war is started on the new one by this run; a
        // later tick decides afresh.
        if (!map || map->Id() != mapName) {
            co_return;
        }
        // A timeout, an error and an answer without a record are treated alike: the war starts
        // with guild 0, meaning that nobody holds the castle.
        const std::optional<OccupyData> occupier =
            read.IsDone() && !read.Value().IsError() ? read.Value().record : std::nullopt;
        DefenderGuildId = occupier ? occupier->guildId : 0;
        DefenderGuildName = occupier ? occupier->guildName : std::string();
        DefenderGuildOptions = occupier ? occupier->guildOptions : std::string();
        // With no holder this sends everybody home, so the siege starts from an empty castle
        // wherever the warps are allowed.
        ExpelLoserGuilds(DefenderGuildId);
        RegenerateMonsters();
        GuildWarRunning = true;
        // The round is counted from the start, so that a holder never wins a round of no length.
        LastOccupyTime = Now();
        SendGuildWarStatus();
    }

    if (GuildWarRunning && !map->IsOn()) {
        manager->ServerSendSystemAnnounce(map->eventEndedMessage);
        // Cleared before the wait in DefenderWins, so the next tick does not end the same war and
        // pay its rewards a second time.
        GuildWarRunning = false;
        if (DefenderGuildId >= 1) {
            co_await DefenderWins(*map, false);
            if (generation != _generation) {
                co_return;
            }
        }
        SendGuildWarStatus();
        co_return;
    }

    map = WarMap();
    // The ratio of 60 makes the elapsed time minutes, the unit of battleDuration: after 600
    // seconds the count is 10, which ends a round of 10.
    if (GuildWarRunning && map && LastOccupyTime &&
        std::chrono::duration<double, std::ratio<60>>(Now() - *LastOccupyTime).count() >= map->battleDuration) {
        manager->ServerSendSystemAnnounce(map->roundEndedMessage);
        // The next round starts here, before the wait below. Otherwise a tick during the report
        // would find the old start time and close the same round again.
        LastOccupyTime = Now();
        if (DefenderGuildId > 0) {
            co_await DefenderWins(*map, false);
            if (generation != _generation) {
                co_return;
            }
        } else {
            // The announcement alone leaves the fighters wondering who won.
            TellEveryone(UITextKeys::UI_LABEL_GUILD_WAR_ROUND_NO_WINNER);
        }
        SendGuildWarStatus();
    }
}

std::vector<BasePlayerCharacterEntity*> GuildWarPart::Players() const {
    std::vector<BasePlayerCharacterEntity*> players;
    if (const BaseGameNetworkManager* manager = Manager(); manager && manager->ServerUserHandlers) {
        // Entries that are null or not player entities fail the cast and are left out, so callers
        // can use the pointers unchecked.
        for (IPlayerCharacterData* data : manager->ServerUserHandlers->GetPlayerCharacters()) {
            if (auto* player = dynamic_cast<BasePlayerCharacterEntity*>(data)) {
                players.push_back(player);
            }
        }
    }
    return players;
}

void GuildWarPart::TellEveryone(UITextKeys message) const {
    for (const BasePlayerCharacterEntity* player : Players()) {
        player->SendGameMessage(message);
    }
}

void GuildWarPart::TellWin(std::span<BasePlayerCharacterEntity* const> present, UIFormatKeys outcome) const {
    BaseGameNetworkManager* manager = Manager();
    if (!manager) {
        return;
    }
    // The line of the announcements passes by in the chat; this stays on the screen, and one sent home reads it there.
    for (const BasePlayerCharacterEntity* player : present) {
        // The guild's name is passed as literal text, so characters in it are not taken for
        // markup.
        manager->TellWhereHeStands(*player, outcome, {Engine::Markup::Literal(DefenderGuildName)});
    }
}

// Handles a won round as well as a captured castle; the flag selects the texts and what is
// reported. The holder's fields must already name the winner, since the announcement, rewards,
// expulsion and report all read them.
Task<> GuildWarPart::DefenderWins(GuildWarMapInfo& map, bool hasTakenIt) {
    if (BaseGameNetworkManager* manager = Manager()) {
        manager->ServerSendSystemAnnounce(
            FormatWinMessage(hasTakenIt ? map.attackerWinMessage : map.defenderWinMessage, DefenderGuildName));
    }
    // Rewards go out before the expulsion, because a loser who is warped to another map may no
    // longer be in the list of players.
    GiveGuildBattleRewardTo(DefenderGuildId);
    // Taken before the expulsion for the same reason, so that those sent home also learn the
    // outcome.
    const std::vector<BasePlayerCharacterEntity*> present = Players();
    ExpelLoserGuilds(DefenderGuildId);
    TellWin(present,
            hasTakenIt ? UIFormatKeys::UI_FORMAT_GUILD_WAR_CASTLE_TAKEN : UIFormatKeys::UI_FORMAT_GUILD_WAR_ROUND_WON);
    RegenerateMonsters();
    // The report comes last, so everything in the game has already happened before the wait for
    // the service.
    co_await Report(map.Id(), hasTakenIt);
}

Task<> GuildWarPart::Report(std::string mapName, bool attackerWin) {
    // The answer is not looked at: a failed report changes nothing here.
    co_await GuildWarRestClientForServer.CreateOccupy(mapName, DefenderGuildId, DefenderGuildName, DefenderGuildOptions,
                                                      attackerWin);
}

Task<> GuildWarPart::CastleOccupied(int attackerGuildId) {
    // The round restarts on every call, even when the guild is not found and the holder therefore
    // stays the same.
    LastOccupyTime = Now();
    BaseGameNetworkManager* manager = Manager();
    GuildWarMapInfo* map = WarMap();
    GuildData* guild = attackerGuildId > 0 && manager && manager->ServerGuildHandlers
                           ? manager->ServerGuildHandlers->TryGetGuild(attackerGuildId)
                           : nullptr;
    if (guild && map) {
        // Name and options are copied along with the id, so later statuses and reports need no
        // further guild lookup. All three are set before DefenderWins reads them.
        DefenderGuildId = attackerGuildId;
        DefenderGuildName = guild->guildName;
        DefenderGuildOptions = guild->options;
        co_await DefenderWins(*map, true);
    }
    SendGuildWarStatus();
}

void GuildWarPart::ExpelLoserGuilds(int winnerGuildId) {
    BaseGameNetworkManager* manager = Manager();
    if (!manager || !manager->ServerUserHandlers) {
        return;
    }
    // The losers are collected first and warped afterwards, as a warp may change the list being
    // walked.
    std::vector<BasePlayerCharacterEntity*> losers;
    for (IPlayerCharacterData* data : manager->ServerUserHandlers->GetPlayerCharacters()) {
        auto* player = dynamic_cast<BasePlayerCharacterEntity*>(data);
        // Players without a guild always count as losers. The first test is needed when nobody
        // holds the castle: a guild id of 0 would otherwise equal a winner id of 0 and let them
        // stay.
        if (player && (player->GuildId() < 1 || player->GuildId() != winnerGuildId)) {
            losers.push_back(player);
        }
    }
    // Where one player's warp to another map takes everybody along, as a host's does, he goes first, and those whom it
    // has carried off are only told why, rather than first refused a warp of their own.
    std::ranges::stable_partition(losers, [manager](const BasePlayerCharacterEntity* player) {
        return manager->CanWarpToMap(*player, player->RespawnMapName());
    });
    for (BasePlayerCharacterEntity* player : losers) {
        const std::string respawnMap = player->RespawnMapName();
        // One who may not leave on his own, as a guest whose host stays, stays too, and is not refused a warp that he
        // never asked for.
        if (manager->ServerUserHandlers->TryGetPlayerCharacterById(player->Id()) == player &&
            manager->CanWarpToMap(*player, respawnMap)) {
            manager->WarpCharacter(WarpPortalType::Default, *player, respawnMap, player->RespawnPosition(), false,
                                   Vector3{});
        }
        // Reached in each case, whether the player was warped, was already carried off or had to
        // stay.
        manager->TellWhyWarped(*player, respawnMap, UITextKeys::UI_LABEL_SENT_BACK_BY_HOLDERS);
    }
}

void GuildWarPart::RegenerateMonsters() {
    BaseGameNetworkManager* manager = Manager();
    // The setting covers the start of a war as well as won rounds, since both come through here.
    if (!recoverMonstersWhenGuildWarRoundEnd || !manager) {
        return;
    }
    for (const Engine::NetworkIdentity* object : manager->Objects().Spawned()) {
        // Only guild-war monsters are restored; other spawned objects lack this component and are
        // passed over.
        if (auto* monster = object->FindComponent<GuildWarMonsterCharacterEntity>()) {
            monster->SetCurrentHp(monster->MaxHp());
            monster->SetCurrentMp(monster->MaxMp());
        }
    }
}

// Sends one mail per listed player character, with the winner's or the participant's texts, gold,
// currencies and items. Being online in the list is enough to count as a participant.
void GuildWarPart::GiveGuildBattleRewardTo(int winnerGuildId) {
    BaseGameNetworkManager* manager = Manager();
    GuildWarMapInfo* map = WarMap();
    if (!manager || !map || !manager->ServerUserHandlers) {
        return;
    }
    IServerMailHandlers* mails = manager->ServerMailHandlers;
    if (!mails) {
        // A host has none: its players are paid by the siege's quest instead.
        Engine::Log::Warning(kTag, "There is no mail service on this server, so the guild war's rewards are not sent");
        return;
    }
    for (IPlayerCharacterData* player : manager->ServerUserHandlers->GetPlayerCharacters()) {
        if (!player) {
            continue;
        }
        // Callers pass only a winner id above 0, so a player without a guild, whose id is 0,
        // cannot match it and gets the participant's reward.
        const bool isWinner = player->GuildId() == winnerGuildId;
        Mail mail;
        mail.SenderId = guildWarMailSenderId;
        mail.SenderName = guildWarMailSenderName;
        // The mail is addressed to the user id, not to the id of the character that took part.
        mail.ReceiverId = player->UserId();
        mail.Title = isWinner ? map->winMailTitle : map->participantMailTitle;
        mail.Content = isWinner ? map->winMailContent : map->participantMailContent;
        mail.Gold = isWinner ? map->winRewardGold : map->participantRewardGold;
        for (const CurrencyAmount& entry : isWinner ? map->winRewardCurrencies : map->participantRewardCurrencies) {
            // Entries with no currency or item assigned are skipped, and the rest of the reward is
            // still sent.
            if (entry.currency) {
                mail.Currencies.push_back({.dataId = entry.currency->DataId(), .amount = entry.amount});
            }
        }
        for (const ItemAmount& entry : isWinner ? map->winRewardItems : map->participantRewardItems) {
            if (entry.item) {
                mail.Items.push_back(CharacterItem::Create(*entry.item, 1, entry.amount));
            }
        }
        (void)mails->SendMail(std::move(mail));
    }
}

} // namespace Fenwyr::GuildWar
