#pragma once

#include "core/text/ui_text_keys.hpp"
#include "engine/assets/content.hpp"
#include "gamedata/base_game_data.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/workshop/item_place.hpp"
#include "gamedata/player_log.hpp"
#include "gamedata/related_data.hpp"
#include "records/character/character_item.hpp"
#include "records/character/player_character_data.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Fenwyr {

class DefaultServerGuildHandlers;

/// A game instance with default rules, a plain player record and a database that keeps what it is sent.
class GameDataTest : public testing::Test, public IPlayerDatabase {
protected:
    void SetUp() override;
    void TearDown() override;

    template <class Data>
    static Data& Make(std::string name) {
        Data& data = Engine::Content::Create<Data>(std::move(name));
        if constexpr (std::is_base_of_v<BaseGameData, Data>) {
            data.defaultTitle = data.name;
        }
        return data;
    }

    /// A registered item that stacks, unless its kind forbids it.
    template <class Kind = JunkItem>
    static Kind& MakeItem(std::string name) {
        Kind& item = Make<Kind>(std::move(name));
        item.maxStack = 99;
        RelatedData::Register(&item);
        return item;
    }

    /// Makes the draws give these samples in turn, and then the last one for ever.
    static void FixRolls(std::vector<double> samples);

    /// Appends a record to the inventory and gives its id.
    std::string Give(const BaseItem& item, int amount = 1, int level = 1);
    int Held(const BaseItem& item) const;
    /// The inventory's record with that id; the empty record when it is gone.
    CharacterItem Record(const std::string& id) const;
    void Change(const std::string& id, const std::function<void(CharacterItem&)>& change);
    ItemPlace PlaceOf(const std::string& id);
    /// Guild handlers as a host has them, installed in the game until the test ends.
    DefaultServerGuildHandlers& ServeGuilds();

    void AddPlayerLog(const PlayerLogEntry& entry) override { logs.push_back(entry); }
    void ChangeCash(const std::string&, int changeAmount) override { cashChange += changeAmount; }
    void RequestCurrencyLeaderboard(int, int, int) override {}

    PlayerCharacterData player;
    UITextKeys message = UITextKeys::NONE;
    std::vector<PlayerLogEntry> logs;
    int cashChange = 0;

private:
    Engine::Node* _guildServer = nullptr;
};

} // namespace Fenwyr
