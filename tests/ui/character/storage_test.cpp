/*
 * Drives the storage and campfire windows through their screen templates and checks totals,
 * limits, texts and the requests they cause. Open enters a screen, puts a counting handler where
 * GameInstance keeps the client's storage handlers, then shows the player's own storage. Items are
 * delivered as notifications from ClientStorageActions, and a frame is stepped before the screen
 * is read. Requests end as counts in the handler, so no answer from a server arrives.
 */
#include "core/text/language_manager.hpp"
#include "engine/scene/node.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/storage_handlers.hpp"
#include "gamedata/items/base_item.hpp"
#include "net/client/hubs/client_storage_actions.hpp"
#include "net/protocol/storage_messages.hpp"
#include "player_screens.hpp"
#include "support/frames.hpp"
#include "support/game/proving_ground.hpp"
#include "ui/items/lists/ui_storage_items.hpp"
#include "world/buildings/camp_fire_entity.hpp"

#include <map>

namespace Fenwyr::Testing {
namespace {

/// Counts the storage requests instead of sending them.
class CountingStorageHandlers final : public Engine::Component, public IClientStorageHandlers {
public:
// Applied by the list macro to its entries, this writes one override per request. It reports
// success but drops the callback, so a window waiting for an answer never gets one.
#define FENWYR_COUNT_REQUEST(id, Name, Asked, Answer)                                                                  \
    bool Request##Name(const Asked&, ResponseCallback<Answer>) override {                                              \
        ++sent[id];                                                                                                    \
        return true;                                                                                                   \
    }
    FENWYR_STORAGE_REQUESTS(FENWYR_COUNT_REQUEST)
#undef FENWYR_COUNT_REQUEST

    std::map<int, int> sent;
};

class StorageWindow : public PlayerScreens {
protected:
    /// The player's own storage.
    UIStorageItems& Open(const std::string& window, int weightLimit, int slotLimit) {
        // The window name is spliced between two raw strings, so "storage" gives the template
        // "screens/storage/storage". The node starts inactive and appears through Show.
        EnterWith(R"({"template": "screens/storage/)" + window + R"(", "active": false})");
        const StorageType type = StorageType::Player;
        const std::string owner = Me().UserId();
        handlers = &Engine::Node::Create("Handlers").AddComponent<CountingStorageHandlers>();
        GameInstance::ClientStorageHandlers = handlers;
        const StorageId id{type, owner};
        GameInstance::OpenedStorages[id] = {};
        auto& storage = *NodeNamed(window == "storage" ? "Storage" : "Campfire").FindComponent<UIStorageItems>();
        storage.Show(type, owner, nullptr, weightLimit, slotLimit);
        StepFrames(1);
        return storage;
    }

    static std::vector<CharacterItem> Items(std::initializer_list<std::pair<const char*, int>> amounts) {
        std::vector<CharacterItem> items;
        for (const auto& [name, amount] : amounts) {
            items.push_back(CharacterItem::Create(*GameInstance::Items.ValueOr(IdOf(name)), 1, amount));
        }
        return items;
    }

    // Null until Open has run; a test that enters its screen directly must not read it.
    CountingStorageHandlers* handlers = nullptr;
};

TEST_F(StorageWindow, ShowsTheLimitsAndOnlyItsOwnStoragesItems) {
    UIStorageItems& storage = Open("storage", 300, 0);
    EXPECT_TRUE(ShowsText("No slot limit"));

    const std::vector<CharacterItem> mine = Items({{"Kelp Broth", 5}, {"Driftwood", 2}});
    ClientStorageActions::NotifyStorageItemsUpdated(StorageType::Player, Me().UserId(), mine);
    StepFrames(1);
    // Weight counts units and slots count entries: five broths and two pieces of driftwood weigh
    // as seven units but fill two slots.
    const float weight = GameInstance::Items.ValueOr(IdOf("Kelp Broth"))->weight * 5 +
                         GameInstance::Items.ValueOr(IdOf("Driftwood"))->weight * 2;
    EXPECT_FLOAT_EQ(storage.TotalWeight(), weight);
    EXPECT_EQ(storage.UsedSlots(), 2);
    EXPECT_TRUE(ShowsText("/300.00"));
    SavePicture("storage_window_en");
    LanguageManager::ChangeLanguage("TR");
    storage.Hide(true);
    storage.Show(StorageType::Player, Me().UserId(), nullptr, 300, 0);
    ClientStorageActions::NotifyStorageItemsUpdated(StorageType::Player, Me().UserId(), mine);
    StepFrames(2);
    SavePicture("storage_window_tr");
    LanguageManager::ChangeLanguage("ENG");

    // Items of the guild's storage must not take the place of those shown, or a move by index takes the wrong one.
    ClientStorageActions::NotifyStorageItemsUpdated(StorageType::Guild, Me().UserId(), Items({{"Kelp Broth", 1}}));
    // Here the type matches and the owner does not, so both parts of the id must be compared.
    // Taking either list would drop the slots from 2 to 1.
    ClientStorageActions::NotifyStorageItemsUpdated(StorageType::Player, "someone else", Items({{"Kelp Broth", 1}}));
    StepFrames(1);
    EXPECT_EQ(storage.UsedSlots(), 2);
    EXPECT_EQ(storage.LoadedList().size(), 2U);
}

TEST_F(StorageWindow, ClosesTheStorageUnlessAnotherWindowTakesOver) {
    UIStorageItems& storage = Open("storage", 0, 40);
    EXPECT_TRUE(ShowsText("No weight limit"));

    storage.Hide(true);
    // Reading a missing id through operator[] adds it with a count of 0, so a request never sent
    // compares as 0.
    EXPECT_EQ(handlers->sent[145], 0);
    EXPECT_EQ(storage.GetStorageId().storageType, StorageType::None);

    storage.Show(StorageType::Player, Me().UserId(), nullptr, 0, 40);
    StepFrames(1);
    Click("Storage/Close");
    // One in total: the earlier Hide(true) added nothing, and the button alone sent this.
    EXPECT_EQ(handlers->sent[145], 1);
    EXPECT_FALSE(storage.IsVisible());
}

TEST_F(StorageWindow, ACampfireWindowShowsWhetherItsFireBurnsAndHowLong) {
    EnterWith(R"({"template": "screens/storage/campfire", "active": false})");
    // The window needs a building to read from, so a fire is spawned beside the player and passed
    // both as owner id and as entity; Open handles only player storage.
    auto& fire = Spawn<CampFireEntity>("templates/buildings/driftfire", Me().Position() + Vector3(2, 0, 0));
    StepFrames(2);
    auto& window = Get<UICampfireItems>("Campfire");
    window.Show(StorageType::Building, fire.Id(), &fire, 0, 6);
    StepFrames(2);
    EXPECT_TRUE(IsShown("Out"));
    EXPECT_TRUE(IsShown("TurnOn"));
    EXPECT_FALSE(IsShown("TurnOff"));
    EXPECT_EQ(TextOf("Elapsed"), "00:00:00");
    SavePictures("campfire_window");
}

} // namespace
} // namespace Fenwyr::Testing
