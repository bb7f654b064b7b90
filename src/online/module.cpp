/*
 * Makes the types of online play known to the engine's type registry in a single call. The code
 * creates no object and opens no connection; it only hands over types, grouped as network managers
 * and instances, server handlers, message handlers, screens, and databases with their caches. A
 * component or asset type added to online play gets its entry in one of these lists.
 */
#include "online/module.hpp"

#include "engine/base/objects/type_registry.hpp"
#include "online/central_network_manager.hpp"
#include "online/cluster_link.hpp"
#include "online/database/base_database.hpp"
#include "online/database/database_cache.hpp"
#include "online/map_network_manager.hpp"
#include "online/mmo_client_instance.hpp"
#include "online/mmo_server_handlers.hpp"
#include "online/mmo_server_instance.hpp"
#include "online/ui/ui_mmo_channel_list.hpp"
#include "online/ui/ui_mmo_character_list.hpp"
#include "online/ui/ui_mmo_login.hpp"
#include "online/ui/ui_mmo_server_list.hpp"

namespace Fenwyr {

void InstallOnline() {
    using Engine::RegisterTypes;

    RegisterTypes<CentralNetworkManager, MapNetworkManager, MapSpawnNetworkManager, MMOClientInstance,
                  MmoNetworkSetting, MMOServerInstance, MMOAddressableAssetDownloadManagerSettings,
                  DisabledChatProfanityDetector>();
    RegisterTypes<MMOServerGuildHandlers, MMOServerStorageHandlers, MMOServerUserHandlers, MMOServerMailHandlers>();
    RegisterTypes<MMOServerBankMessageHandlers, MMOServerCashShopMessageHandlers, MMOServerFriendMessageHandlers,
                  MMOServerGachaMessageHandlers, MMOServerGuildMessageHandlers, MMOServerMailMessageHandlers,
                  MMOServerPartyMessageHandlers, MMOServerStorageMessageHandlers>();
    RegisterTypes<UIMmoServerEntry, UIMmoServerList, UIMmoLogin, UIMmoRegister, UIMmoCentralAckLoading,
                  UIMmoChannelEntry, UIMmoChannelList>();
    // These two are registered singly, each with its name spelled out as text, so renaming the
    // class leaves the registered name as it is until the text is changed too.
    Engine::RegisterType<UIMmoServerEntrySelectionManager>("UIMmoServerEntrySelectionManager");
    Engine::RegisterType<UIMmoChannelEntrySelectionManager>("UIMmoChannelEntrySelectionManager");
    RegisterTypes<UIMmoCharacterList, UIMmoCharacterCreate>();
    RegisterTypes<LocalDatabaseCache, DisabledDatabaseCache, MySQLDatabase, SQLiteDatabase>();
}

} // namespace Fenwyr
