/*
 * Widens the proving ground with shop, gacha, guild, event and storage content, and builds chests
 * in it. The content files go in before the game starts, while the steps that need a running game,
 * such as adding events and the chest's entity, come after. BuildChest relies on the template
 * registered here, so the town must be started first.
 */
#include "support/game/market_town.hpp"

#include "game/game_instance.hpp"
#include "game/rules/base_gameplay_rule.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/items/drops/item_drop_table.hpp"
#include "gamedata/player_log.hpp"

#include <unistd.h>

namespace Fenwyr::Testing {
namespace {

/// Without a database every storage move would log that its activity record went nowhere.
class ForgetfulDatabase final : public Engine::Asset, public IPlayerDatabase {
public:
    void AddPlayerLog(const PlayerLogEntry&) override {}
    void ChangeCash(const std::string&, int) override {}
    void RequestCurrencyLeaderboard(int, int, int) override {}
};

} // namespace

void StartMarketTown(const std::vector<std::string>& eventNames) {
    // Entries refer to one another by name: Offers lists Pebbles and Eggs, and the settings passed
    // to the start name Offers in turn. Pebble and Tonic are not defined here, so the proving
    // ground's own content has to supply them.
    Engine::Content::AddFile("data/market_town.json", R"({
        "Pebbles": { "type": "CashShopItem", "sellPriceCash": 5, "sellPriceGold": 2000000000, "receiveGold": 7,
                     "receiveItems": [{ "item": "Pebble", "amount": 2 }] },
        "Eggs": { "type": "CashShopItem", "sellPriceCash": 1, "events": "EASTER" },
        "Offers": { "type": "CashShopDatabase", "cashShopItems": ["Pebbles", "Eggs"] },
        "Daily": { "type": "Gacha", "cooldownDay": 1, "randomItems": { "item": "Tonic", "maxAmount": 1, "randomWeight": 1 } },
        "Might": { "type": "Attribute" },
        "Grit": { "type": "Skill", "skillType": "Passive", "maxLevel": 3,
                  "requirementEachLevels": { "skillPoint": 1, "gold": 10 } },
        "Hall": { "type": "GuildSkill", "maxLevel": 1, "increaseMaxMember": 5 },
        "Smile": { "type": "PlayerIcon" },
        "Gilt": { "type": "PlayerFrame" },
        "Bold": { "type": "PlayerTitle" },
        "Easter": { "type": "ItemDropTable", "defaultTitle": "Easter", "eventType": "EASTER", "startOnStart": true },
        "Wednesdays": { "type": "ItemDropTable", "defaultTitle": "Wednesdays", "eventType": "DOUBLE_EXP", "exp": 1,
                        "autoStart": true, "dayOfWeek": "Wednesday" },
        "Fridays": { "type": "ItemDropTable", "defaultTitle": "Fridays", "eventType": "DOUBLE_EXP", "exp": 2,
                     "autoStart": true, "startOnStart": true, "dayOfWeek": "Friday" }
    })");
    // The path without its extension is the template's key, "templates/chest", which is used below
    // to find the entity and to hash its id.
    Engine::Content::AddFile("templates/chest.json", R"({ "components": {
        "NetworkIdentity": {},
        "StorageEntity": { "storage": { "slotLimit": 10 }, "canUseByEveryone": true }
    } })");
    StartProvingGround(R"({ "cashShopDatabase": "Offers" })");

    for (const std::string& name : eventNames) {
        // A name must be that of a drop table in the data above, such as "Fridays". The default
        // empty list adds no event.
        GameAccess::Rule().AllEvents.push_back(Engine::Content::Find<ItemDropTable>(name));
    }
    GameInstance::AddGameEntity(GameInstance::BuildingEntities,
                                Engine::Content::Find<StorageEntity>("templates/chest"));
    IPlayerDatabase::Instance = &Engine::Content::Create<ForgetfulDatabase>();
    Network().CacheDiscovery().broadcastAddress = "127.0.0.1";
    // Process 45123 gets 10000 + 5123 = 15123, and the result stays between 10000 and 29999. Test
    // processes running side by side thus get different ports, unless their ids differ by a
    // multiple of 20000.
    Network().CacheDiscovery().broadcastPort = 10000 + getpid() % 20000;
}

// The chest is made from a save record, whose entity id is the hash of the template's key. If the
// entity made were of another type, the cast to a reference would throw.
StorageEntity& BuildChest(const std::string& id, const Vector3& position) {
    BuildingSaveData chest;
    chest.SetId(id);
    chest.SetEntityId(Engine::NetworkIdentity::HashOf("templates/chest"));
    chest.SetCurrentHp(100);
    chest.SetPosition(position);
    return dynamic_cast<StorageEntity&>(*Network().CreateBuildingEntity(chest, false));
}

} // namespace Fenwyr::Testing
