/*
 * Ties the guild war to the game's network manager. It registers the war's types with the engine,
 * then hangs a handler on six of the manager's named hooks, each of which finds the war part of
 * the manager it is given and passes the call on.
 */
#include "services/guild_war/module.hpp"

#include "core/dev_ext_utils.hpp"
#include "engine/base/objects/type_registry.hpp"
#include "engine/replication/messaging/client_transport_handler.hpp"
#include "net/base_game_network_manager.hpp"
#include "services/guild_war/defender_guild_npc_dialog_condition.hpp"
#include "services/guild_war/guild_war.hpp"
#include "services/guild_war/guild_war_map_info.hpp"
#include "services/guild_war/guild_war_monster.hpp"
#include "services/guild_war/ui_guild_war_round.hpp"

namespace Fenwyr {

void InstallGuildWar() {
    using namespace GuildWar;
    Engine::RegisterTypes<GuildWarPart, GuildWarMapInfo, GuildWarMonsterCharacterEntity, GuildWarCastleHeart,
                          DefenderGuildNpcDialogCondition, UIGuildWarRound>();
    using Manager = BaseGameNetworkManager;
    // Hooks are named by strings, so the compiler does not catch a misspelt one. The handlers
    // capture nothing and look the part up on each call, so none holds on to a part.
    DevExtUtils::AddInstanceMethod<Manager>(
        "RegisterMessages", [](Manager& manager) { GuildWarPart::Of(manager).RegisterMessages_GuildWar(manager); });
    DevExtUtils::AddInstanceMethod<Manager>(
        "OnStartServer", [](Manager& manager) { GuildWarPart::Of(manager).OnStartServer_GuildWar(manager); });
    // This hook also passes the transport handler, which the war does not use but the signature
    // has to accept.
    DevExtUtils::AddInstanceMethod<Manager>("OnStartClient", [](Manager& manager, Engine::ClientTransportHandler&) {
        GuildWarPart::Of(manager).OnStartClient_GuildWar(manager);
    });
    DevExtUtils::AddInstanceMethod<Manager>("OnPeerConnected", [](Manager& manager, Engine::ConnectionId connection) {
        GuildWarPart::Of(manager).OnPeerConnected_GuildWar(manager, connection);
    });
    DevExtUtils::AddInstanceMethod<Manager>("OnServerOnlineSceneLoaded", [](Manager& manager) {
        GuildWarPart::Of(manager).OnServerOnlineSceneLoaded_GuildWar(manager);
    });
    DevExtUtils::AddInstanceMethod<Manager>(
        "Clean", [](Manager& manager) { GuildWarPart::Of(manager).Clean_GuildWar(manager); });
}

} // namespace Fenwyr
