/*
 * Sets up a small running game for each data test and takes down what the test installed. SetUp
 * leaves one live GameInstance, makes the test itself the player database and gives the player
 * record a registered class. The item helpers then work on that record's non-equip items by id,
 * looking the index up afresh for each access.
 */
#include "support/game/game_fixture.hpp"

#include "characters/player_character.hpp"
#include "engine/base/math/random.hpp"
#include "engine/scene/node.hpp"
#include "game/game_instance.hpp"
#include "gamedata/game_database.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/workshop/item_place.hpp"
#include "gamedata/module.hpp"
#include "gamedata/player_log.hpp"
#include "gamedata/related_data.hpp"
#include "net/server/registries/default_server_guild_handlers.hpp"
#include "records/character/character_item.hpp"
#include "records/extensions/inventory_extensions.hpp"
#include "records/extensions/lookup_extensions.hpp"
#include "support/frames.hpp"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace Fenwyr {

void GameDataTest::SetUp() {
    // A game instance turns away any that come after it, so the one of an earlier test goes first:
    // otherwise this test would see all that the earlier ones registered.
    if (GameInstance* earlier = GameInstance::Singleton()) {
        // The frame stepped after this lets the removal finish before another instance is created
        // below.
        Engine::Destroy(earlier->GetNode());
        Testing::StepFrames(1);
    }
    InstallGameData();
    GameInstance::LoadHomeScenePreventions["test"] = true;
    Engine::Node& node = Engine::Node::Create("Game");
    // The node stays inactive until its database is assigned, so that the component does not start
    // up without one.
    node.SetActive(false);
    auto& game = node.AddComponent<GameInstance>();
    game.gameDatabase = &Make<GameDatabase>("Database");
    node.SetActive(true);
    Testing::StepFrames(1);
    IPlayerDatabase::Instance = this;

    auto& playerClass = Make<PlayerCharacter>("Deckhand");
    playerClass.stats.baseStats = {.hp = 999, .mp = 100, .weightLimit = 100};
    RelatedData::Register(&playerClass);
    player.SetId("player");
    player.SetDataId(playerClass.DataId());
    player.SetLevel(10);
    player.SetGold(1000);
}

void GameDataTest::TearDown() {
    if (_guildServer) {
        // The handlers live on the node destroyed next, so the game lets go of them first.
        GameInstance::ServerGuildHandlers = nullptr;
        Engine::Destroy(*_guildServer);
    }
}

DefaultServerGuildHandlers& GameDataTest::ServeGuilds() {
    _guildServer = &Engine::Node::Create("Guilds");
    auto& guilds = _guildServer->AddComponent<DefaultServerGuildHandlers>();
    GameInstance::ServerGuildHandlers = &guilds;
    return guilds;
}

void GameDataTest::FixRolls(std::vector<double> samples) {
    // The source keeps its own copy of the samples and its position between draws. Samples {0.1,
    // 0.9} give 0.1, 0.9, 0.9 and so on. At least one sample is needed, because size() - 1 wraps
    // round for an empty list.
    Engine::Random::SetSource(
        [samples, next = std::size_t{0}]() mutable { return samples[std::min(next++, samples.size() - 1)]; });
}

std::string GameDataTest::Give(const BaseItem& item, int amount, int level) {
    const CharacterItem record = CharacterItem::Create(item, level, amount);
    player.NonEquipItems().Add(record);
    return record.id;
}

int GameDataTest::Held(const BaseItem& item) const {
    return CountNonEquipItems(player, item.DataId());
}

CharacterItem GameDataTest::Record(const std::string& id) const {
    const int index = IndexOfNonEquipItem(player, id);
    return index < 0 ? CharacterItem::Empty : player.NonEquipItems()[index];
}

// The change works on a copy, which is then written back to the place found by the id. The id must
// therefore be in the inventory.
void GameDataTest::Change(const std::string& id, const std::function<void(CharacterItem&)>& change) {
    CharacterItem record = Record(id);
    change(record);
    PlaceOf(id).Write(record);
}

ItemPlace GameDataTest::PlaceOf(const std::string& id) {
    return ItemPlace::NonEquipItem(player, IndexOfNonEquipItem(player, id));
}

} // namespace Fenwyr
