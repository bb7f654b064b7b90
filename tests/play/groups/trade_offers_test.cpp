#include "core/text/language_manager.hpp"
#include "engine/input/key_code.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "entities/player/components/player_character_dealing_component.hpp"
#include "support/frames.hpp"
#include "support/game/proving_ground.hpp"
#include "support/game/starter_game.hpp"
#include "support/peer.hpp"
#include "support/player.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

// What the trade's offer cannot take says why when it is carried there, by mouse or by finger, in either language.

namespace Fenwyr {
namespace {

using namespace Testing;

struct RefusedOffer {
    const char* name;
    /// True for the worn weapon, false for the Sluice Tally in the bag.
    bool isWorn;
    bool usesTouch;
    const char* language;
    float framesPerSecond;
    const char* words;
};

class TradeOffers : public testing::TestWithParam<RefusedOffer> {};

TEST_P(TradeOffers, ARefusedStackSaysWhy) {
    const RefusedOffer offer = GetParam();
    Peer guest([] { StartStarterGame(); });
    StartStarterGame(Options{.usesTouch = offer.usesTouch});
    BasePlayerCharacterEntity& host = HostOnLan(NewDeckhand("Warrior"));
    BasePlayerCharacterEntity& other = AdmitDeckhandBeside(guest, host);
    LanguageManager::ChangeLanguage(offer.language);
    Give(host, "Sluice Tally");
    ASSERT_TRUE(host.Dealing().CallCmdSendDealingRequest(other.GetObjectId()));
    guest.Do([] {
        WaitUntil([] { return FindWidget("DealRequest/Accept") != nullptr; }, 5);
        Click("DealRequest/Accept");
    });
    WaitUntil([] { return FindWidget("Dealing/Buttons/Lock") != nullptr; }, 5);

    const char* opened = offer.isWorn ? "Equipment/Right0" : "Items/Bag";
    if (offer.usesTouch) {
        Tap("Gameplay/MenuButton");
        PassTime(0.3f);
        Tap(offer.isWorn ? "TouchMenu/OpenEquipment" : "TouchMenu/OpenBag");
    } else {
        PressKey(offer.isWorn ? Engine::KeyCode::O : Engine::KeyCode::I);
    }
    WaitUntil([&] { return FindWidget(opened) != nullptr; }, 5);
    Engine::Node& carried = offer.isWorn ? WidgetNamed(opened) : BagCellOf("Sluice Tally");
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
    if (offer.isWorn) {
        carry("Equipment/TitleBar", ScreenRectOf("Equipment/TitleBar").Center() + Vector2(700, 0));
    }
    {
        const SlowFrames slow(offer.framesPerSecond);
        carry(carried, "Dealing/Sides/Mine/Items");
    }
    WaitUntil([&] { return ShowsText(offer.words); }, 2);
    EXPECT_TRUE(host.Dealing().DealingItems().empty());
    EXPECT_FALSE(FindWidget("Dealing/Sides/Mine/Items/ItemCell"));
}

INSTANTIATE_TEST_SUITE_P(
    Drops, TradeOffers,
    testing::Values(
        RefusedOffer{"TheTallyByMouse", false, false, "ENG", 5, "Cannot deal this item, item dealing restricted"},
        RefusedOffer{"TheTallyByFinger", false, true, "TR", 15, "Bu eşya takas edilemez"},
        RefusedOffer{"TheWornWeaponByMouse", true, false, "TR", 15,
                     "Yalnızca çantadakiler teklif edilebilir: önce onu çıkar, sonra çantadan teklifinin üstüne taşı."},
        RefusedOffer{"TheWornWeaponByFinger", true, true, "ENG", 5,
                     "Only what is in the bag can be offered: take it off first, then carry it from the bag onto your "
                     "offer."}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Fenwyr
