/*
 * Carries a stack onto the player's own side of an open trade and checks that it is refused with
 * the right words, in the right language, and that nothing is offered. `TradeOffers` runs one test
 * body over a table of cases, and the case's `From` steers it: it decides what is prepared before
 * the trade, which window is opened, which widget is carried, which words are expected and what
 * must be unchanged afterwards. A new origin therefore needs its share in each of those places.
 * The guest only accepts the request, so all that is checked happens in the host's game.
 */
#include "core/text/language_manager.hpp"
#include "engine/input/key_code.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "entities/player/components/player_character_dealing_component.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/storage_handlers.hpp"
#include "net/server/storage_access.hpp"
#include "records/extensions/inventory_extensions.hpp"
#include "support/frames.hpp"
#include "support/game/proving_ground.hpp"
#include "support/game/starter_game.hpp"
#include "support/peer.hpp"
#include "support/player.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// What the trade's offer cannot take says why when it is carried there, by mouse or by finger, in either language.

namespace Fenwyr {
namespace {

using namespace Testing;

/// Where the carried stack lies.
enum class From { Bag, Worn, Storage, Hotbar };

// One row of the table at the end of the file.
struct RefusedOffer {
    // Becomes the last part of the test's name, so it has to be unique in the table and made only
    // of letters, digits and underscores, as GoogleTest demands.
    const char* name;
    /// The Sluice Tally from the bag, the worn weapon, kelp broth from the storage at the bank, or the hotbar's slot
    /// that points at kelp broth in the bag.
    From from;
    // Chooses both how the host's game is started and whether the stack is moved by finger or by
    // mouse.
    bool usesTouch;
    const char* language;
    // Holds only while the stack is being carried. At 5 a frame lasts 0.2 seconds and at 15 about
    // 0.067, so few frames see the movement.
    float framesPerSecond;
};

/// What the player is told of a stack carried from there, in that language.
std::string WordsFor(From from, std::string_view language) {
    // Any code other than "TR" is answered in English.
    const bool turkish = language == "TR";
    switch (from) {
    case From::Bag:
        return turkish ? "Bu eşya takas edilemez" : "Cannot deal this item, item dealing restricted";
    case From::Worn:
        return turkish
                   ? "Yalnızca çantadakiler teklif edilebilir: önce onu çıkar, sonra çantadan teklifinin üstüne taşı."
                   : "Only what is in the bag can be offered: take it off first, then carry it from the bag onto "
                     "your offer.";
    case From::Storage:
        return turkish ? "Yalnızca çantadakiler teklif edilebilir: önce onu depodan çantaya, sonra çantadan teklifinin "
                         "üstüne taşı."
                       : "Only what is in the bag can be offered: carry it out of the storage into the bag first, then "
                         "from the bag onto your offer.";
    case From::Hotbar:
        return turkish ? "Yalnızca çantadakiler teklif edilebilir: kısayol çubuğundaki yuva desteyi yalnızca gösterir; "
                         "desteyi çantadan teklifinin üstüne taşı."
                       : "Only what is in the bag can be offered: a hotbar slot only points at the stack, so carry the "
                         "stack from the bag onto your offer.";
    }
    // Each of the four origins returns above, so this only serves a value outside the enum.
    return {};
}

class TradeOffers : public testing::TestWithParam<RefusedOffer> {};

TEST_P(TradeOffers, ARefusedStackSaysWhy) {
    const RefusedOffer offer = GetParam();
    Peer guest([] { StartStarterGame(); });
    StartStarterGame(Options{.usesTouch = offer.usesTouch});
    BasePlayerCharacterEntity& host = HostOnLan(NewDeckhand("Warrior"));
    const bool isWorn = offer.from == From::Worn;
    const bool isStored = offer.from == From::Storage;
    const bool isOnHotbar = offer.from == From::Hotbar;
    // Counted before any broth is handed out. Only the storage case compares against it, as the
    // hotbar case puts three more into the bag itself.
    const int broth = CountNonEquipItems(host, IdOf("Kelp Broth"));
    if (isStored) {
        const StorageId storage = *GetStorageId(host, StorageType::Player, 0);
        // Fills the storage before its window is opened, with a single stack of three, which is
        // why the end of the test can look at the first entry and expect 3.
        GameInstance::ServerStorageHandlers->SetStorageItems(storage,
                                                             {CharacterItem::Create(IdOf("Kelp Broth"), 1, 3)});
        OpenOwnStorage();
    }
    BasePlayerCharacterEntity& other = AdmitDeckhandBeside(guest, host);
    // Changes the language of the host's game, where the words are read. The guest's button is
    // found by its widget name, so the guest's language does not matter.
    LanguageManager::ChangeLanguage(offer.language);
    Give(host, "Sluice Tally");
    if (isOnHotbar) {
        ASSERT_TRUE(host.AssignItemHotkey("Hotkey1", host.NonEquipItems()[Give(host, "Kelp Broth", 3)]));
    }
    // The request is sent by command and not through the player menu, as only the trade that
    // follows matters here.
    ASSERT_TRUE(host.Dealing().CallCmdSendDealingRequest(other.GetObjectId()));
    guest.Do([] {
        WaitUntil([] { return FindWidget("DealRequest/Accept") != nullptr; }, 5);
        Click("DealRequest/Accept");
    });
    WaitUntil([] { return FindWidget("Dealing/Buttons/Lock") != nullptr; }, 5);

    // Names the widget that shows the source is on screen. For three of the origins it is also
    // what gets carried; "Items/Bag" is only the window, and the cell inside it is looked up
    // separately.
    const char* opened = isWorn       ? "Equipment/Right0"
                         : isStored   ? "Storage/Grid/Content/StorageCell"
                         : isOnHotbar ? "HotkeyBar/Hotkey1"
                                      : "Items/Bag";
    if (isStored || isOnHotbar) {
        // The storage stays open beside the trade, and the hotbar is always there.
    } else if (offer.usesTouch) {
        // By finger there is no key to press, so the window is reached in two taps with a short
        // pause between them for the menu to come up.
        Tap("Gameplay/MenuButton");
        PassTime(0.3f);
        Tap(isWorn ? "TouchMenu/OpenEquipment" : "TouchMenu/OpenBag");
    } else {
        PressKey(isWorn ? Engine::KeyCode::O : Engine::KeyCode::I);
    }
    WaitUntil([&] { return FindWidget(opened) != nullptr; }, 5);
    // The bag can hold other stacks, so the Tally's cell is found by its item. This has to come
    // after the wait, when the window is there to be searched.
    Engine::Node& carried = offer.from == From::Bag ? BagCellOf("Sluice Tally") : WidgetNamed(opened);
    // One move for both kinds of input, so the steps below need not ask which is in use. A finger
    // is put down, slid and lifted in separate steps, while the mouse does it all in one `Drag`.
    const auto carry = [&offer](Spot from, Spot to) {
        if (offer.usesTouch) {
            PutFinger(from);
            SlideFinger(to);
            LiftFinger();
        } else {
            Drag(from, to);
        }
    };
    // The equipment opens over the offer, so the player first takes it aside by its title.
    if (isWorn) {
        // Moves the window 700 along x from the middle of its title and leaves its height alone.
        carry("Equipment/TitleBar", ScreenRectOf("Equipment/TitleBar").Center() + Vector2(700, 0));
    }
    {
        // The braces end the slowdown right after the carry, so the wait and the checks below run
        // without it.
        const SlowFrames slow(offer.framesPerSecond);
        carry(carried, "Dealing/Sides/Mine/Items");
    }
    // The words come first: an offer that is empty before the drop has been dealt with would prove
    // nothing.
    WaitUntil([&] { return ShowsText(WordsFor(offer.from, offer.language)); }, 2);
    // Looks at the offer twice, in the trade's data and on the screen, since either could be wrong
    // alone.
    EXPECT_TRUE(host.Dealing().DealingItems().empty());
    EXPECT_FALSE(FindWidget("Dealing/Sides/Mine/Items/ItemCell"));
    if (isOnHotbar) {
        // Time passes first so that a late clearing of the slot would still be caught. The slot
        // must go on holding an item after its stack was dragged off it and refused.
        PassTime(1);
        EXPECT_TRUE(std::ranges::any_of(host.Hotkeys(), [](const CharacterHotkey& hotkey) {
            return hotkey.hotkeyId == "Hotkey1" && hotkey.type == HotkeyType::Item;
        })) << "the slot lost its item";
    }
    if (isStored) {
        // Refused, the stack stays where it was: neither taken into the bag nor offered.
        PassTime(1);
        const std::vector<CharacterItem> stored =
            GameInstance::ServerStorageHandlers->GetStorageItems(*GetStorageId(host, StorageType::Player, 0));
        // Stops the test here if the storage is empty, since the next line reads the first entry.
        ASSERT_FALSE(stored.empty());
        EXPECT_EQ(stored[0].amount, 3);
        EXPECT_EQ(CountNonEquipItems(host, IdOf("Kelp Broth")), broth);
    }
}

// Each origin is tried in both languages and at both frame rates. Bag, worn and storage are
// carried by mouse and by finger, the hotbar by mouse only. A case is listed as, for example,
// Drops/TradeOffers.ARefusedStackSaysWhy/TheTallyByMouse.
INSTANTIATE_TEST_SUITE_P(Drops, TradeOffers,
                         testing::Values(RefusedOffer{"TheTallyByMouse", From::Bag, false, "ENG", 5},
                                         RefusedOffer{"TheTallyByFinger", From::Bag, true, "TR", 15},
                                         RefusedOffer{"TheWornWeaponByMouse", From::Worn, false, "TR", 15},
                                         RefusedOffer{"TheWornWeaponByFinger", From::Worn, true, "ENG", 5},
                                         RefusedOffer{"AStoredStackByMouse", From::Storage, false, "ENG", 15},
                                         RefusedOffer{"AStoredStackByMouseInTurkish", From::Storage, false, "TR", 5},
                                         RefusedOffer{"AStoredStackByFinger", From::Storage, true, "TR", 15},
                                         RefusedOffer{"AStoredStackByFingerInEnglish", From::Storage, true, "ENG", 5},
                                         RefusedOffer{"AHotbarSlotByMouse", From::Hotbar, false, "ENG", 5},
                                         RefusedOffer{"AHotbarSlotByMouseInTurkish", From::Hotbar, false, "TR", 15}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Fenwyr
