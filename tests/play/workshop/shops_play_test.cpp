#include "core/text/language_manager.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_event.hpp"
#include "engine/input/key_code.hpp"
#include "engine/render/screen.hpp"
#include "engine/widgets/graphics/label.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "entities/player/components/player_character_npc_action_component.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/inventory_handlers.hpp"
#include "net/protocol/inventory_messages.hpp"
#include "records/extensions/inventory_extensions.hpp"
#include "support/frames.hpp"
#include "support/game/game_messages.hpp"
#include "support/game/goods.hpp"
#include "support/game/starter_game.hpp"
#include "support/player.hpp"
#include "world/npcs/npc_entity.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace Fenwyr {
namespace {

using namespace Testing;

int Held(std::string_view item) {
    return CountNonEquipItems(Me(), IdOf(item));
}

/// The row of a list that shows this title.
Engine::Node& RowNamed(std::string_view list, std::string_view title) {
    for (Engine::Node* row = FindText(title); row; row = row->Parent()) {
        if (row->Parent() && row->Parent() == &WidgetNamed(std::string(list) + "/Content")) {
            return *row;
        }
    }
    throw std::runtime_error("no row " + std::string(title));
}

TEST(ShopsPlay, ACashOfferArrivesInTheBagAndTheDailyBoxOpensOnce) {
    EnterTown("Warrior");
    Me().SetUserCash(100);
    PassTime(0.5f);

    PressKey(Engine::KeyCode::U);
    WaitUntil([] { return ShowsText("Cash: 100"); });
    // The first offer opens by itself.
    WaitUntil([] { return FindWidget("CashShop/Offer/OfferTitle") != nullptr; });
    Click("CashShop/BuyForCash");
    TypeInto("InputDialog/Input", "1");
    SavePicture("play_cash_shop");
    Click("InputDialog/Confirm");
    WaitUntil([] { return ShowsText("Cash: 60"); });
    EXPECT_EQ(Held("Neap Ring"), 1);
    EXPECT_EQ(Held("Moon Wax"), 1);
    EXPECT_EQ(Me().UserCash(), 60);
    SavePicture("play_cash_shop_bought");
    Click("Rewarding/Close");

    // An offer priced in gold is bought with the player's gold, and cash is left alone.
    Me().SetGold(500);
    const int broth = Held("Kelp Broth");
    const int flasks = Held("Rain Flask");
    Click(RowNamed("CashShop/Offers", "Sea Rations"));
    Click("CashShop/BuyForGold");
    WaitUntil([&] { return Held("Kelp Broth") == broth + 20; });
    EXPECT_EQ(Held("Rain Flask"), flasks + 10);
    EXPECT_EQ(Me().Gold(), 200);
    EXPECT_EQ(Me().UserCash(), 60);
    PassTime(0.3f);
    if (FindWidget("Rewarding/Close")) {
        Click("Rewarding/Close");
    }
    Click("CashShop/Close");

    PressKey(Engine::KeyCode::Y);
    WaitUntil([] { return ShowsText("Cash: 60"); });
    Click(RowNamed("Gacha/Boxes", "Morning Haul"));
    const int prizes = Held("Flotsam Crate") + Held("Sun Elixir") + Held("Soggy Chart") + Held("Knotlore Primer");
    Click("Gacha/OpenForCash");
    WaitUntil([] { return ShowsText("Cash: 58"); });
    const int afterFirst = Held("Flotsam Crate") + Held("Sun Elixir") + Held("Soggy Chart") + Held("Knotlore Primer");
    EXPECT_GT(afterFirst, prizes);
    SavePicture("play_gacha_opened");
    Click("Rewarding/Close");

    // The box waits a day now: the second opening is refused and costs nothing.
    Click(RowNamed("Gacha/Boxes", "Morning Haul"));
    EXPECT_TRUE(FindWidget("Gacha/Box/Locked") != nullptr);
    Click("Gacha/OpenForCash");
    PassTime(2);
    EXPECT_EQ(Me().UserCash(), 58);
    EXPECT_EQ(Held("Flotsam Crate") + Held("Sun Elixir") + Held("Soggy Chart") + Held("Knotlore Primer"), afterFirst);
}

// A box that waits for its day says so in a line of its own; "Open for cash" stays where it stood for that box, and a
// quick click there opens the box chosen now.
TEST(ShopsPlay, OpenStaysWhereItStoodForTheBoxChosenBefore) {
    EnterTown("Warrior");
    Me().SetUserCash(100);
    PassTime(0.5f);
    PressKey(Engine::KeyCode::Y);
    WaitUntil([] { return ShowsText("Cash: 100"); });
    Click(RowNamed("Gacha/Boxes", "Morning Haul"));
    Click("Gacha/OpenForCash");
    WaitUntil([] { return ShowsText("Cash: 98"); });
    Click("Rewarding/Close");
    ASSERT_TRUE(FindWidget("Gacha/Box/Locked"));
    SlowFrames slow(15);
    const Engine::Rect open = ScreenRectOf("Gacha/OpenForCash");
    ClickOnArrival(RowNamed("Gacha/Boxes", "Lucky Net"));
    PassTime(0.6f);
    EXPECT_EQ(ScreenRectOf("Gacha/OpenForCash"), open) << "Open for cash moved";
    ClickOnArrival(open.Center());
    WaitUntil([] { return Me().UserCash() == 88; }, 3);
}

// A good in the gear shop says what it does and who may use it, so a Shaman sees that a boathook is not for her.
TEST(ShopsPlay, TheGearShopNamesTheClassThatAWeaponIsFor) {
    EnterTown("Shaman");
    ClickInTalk("Chandler Pimsa", "Show me your gear and kits.");
    struct Good {
        const char* item;
        const char* shows;
    };
    for (const Good& good : {Good{"Deckhand Boathook", "Required Class: Warrior"},
                             Good{"Deckhand Rattle", "Required Class: Shaman"}, Good{"Oilcloth Coat", "Armor"}}) {
        SCOPED_TRACE(good.item);
        Click(GoodCell(good.item));
        PassTime(0.3f);
        EXPECT_TRUE(ShowsText(good.shows));
    }
    SavePicture("shop_gear_for_a_class");
}

TEST(ShopsPlay, AGoodSoldForAnotherCurrencyShowsThatPriceAndNoGoldOfNought) {
    EnterTown("Warrior");
    ClickInTalk("Chandler Pimsa", "Show me your goods.");
    Click(GoodCell("Caulker's Pitch"));
    PassTime(0.3f);
    EXPECT_TRUE(ShowsText("Wrackpenny")) << "the price in the currency it is sold for is not shown";
    EXPECT_FALSE(ShowsText("Price: 0")) << "a good with no price in gold shows one of nought";
}

/// Types the digits on their keys without a frame passing, as a quick hand does while the game draws few frames.
void TypeDigitsWithinTheFrame(std::string_view digits) {
    using enum Engine::KeyCode;
    constexpr Engine::KeyCode kDigitKeys[] = {Digit0, Digit1, Digit2, Digit3, Digit4,
                                              Digit5, Digit6, Digit7, Digit8, Digit9};
    for (const char digit : digits) {
        const Engine::KeyCode key = kDigitKeys[digit - '0'];
        Engine::Input::Post(Engine::InputEvents::Key{key, true});
        Engine::Input::Post(Engine::InputEvents::Text{std::string(1, digit)});
        Engine::Input::Post(Engine::InputEvents::Key{key, false});
    }
}

struct AmountTyping {
    const char* name;
    /// Writes "10" into the amount box that has just opened, and clicks Confirm.
    void (*typeAndConfirm)();
};

const AmountTyping kAmountTypings[] = {
    {"TypedThenConfirmedInTheNextFrame",
     [] {
         TypeOnKeys("10", 2);
         ClickOnArrival("InputDialog/Confirm");
     }},
    {"TypedInTheFrameOfTheConfirm",
     [] {
         TypeDigitsWithinTheFrame("10");
         ClickOnArrival("InputDialog/Confirm");
     }},
    {"TypedAsTheBoxOpens",
     [] {
         ClickOnArrival("NpcDialog/Buy");
         TypeOnKeys("10", 2);
         ClickOnArrival("InputDialog/Confirm");
     }},
    // The box opens with its default chosen; a click into it first does not keep that default in front of the typing.
    {"ClickedIntoThenTyped",
     [] {
         ClickOnArrival("InputDialog/Input");
         TypeOnKeys("10", 1);
         ClickOnArrival("InputDialog/Confirm");
     }},
    // Once the player has typed, a click places the caret for editing as in any field.
    {"TypedThenClickedAndTypedOn",
     [] {
         TypeOnKeys("1", 1);
         ClickOnArrival("InputDialog/Input");
         TypeOnKeys("0", 1);
         ClickOnArrival("InputDialog/Confirm");
     }},
};

void PrintTo(const AmountTyping& typing, std::ostream* out) {
    *out << typing.name;
}

class AmountTyped : public testing::TestWithParam<std::tuple<AmountTyping, float>> {};

// An amount typed into the shop's box is the amount bought, however quickly it is typed and confirmed.
TEST_P(AmountTyped, IsWhatTheShopSells) {
    const auto& [typing, framesPerSecond] = GetParam();
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    hero.SetGold(5000);
    const int held = Held("Kelp Broth");
    ClickInTalk("Chandler Pimsa", "Show me your goods.");
    Click(GoodCell("Kelp Broth"));
    PassTime(0.3f);
    const SlowFrames slow(framesPerSecond);
    if (std::string_view(typing.name) != "TypedAsTheBoxOpens") {
        ClickOnArrival("NpcDialog/Buy");
        WaitUntil([] { return FindWidget("InputDialog/Confirm") != nullptr; }, 3);
    }
    typing.typeAndConfirm();
    WaitUntil([] { return FindWidget("InputDialog/Confirm") == nullptr; }, 3);
    PassTime(1);
    EXPECT_EQ(Held("Kelp Broth"), held + 10);
}

INSTANTIATE_TEST_SUITE_P(Each, AmountTyped,
                         testing::Combine(testing::ValuesIn(kAmountTypings), testing::Values(5.0f, 15.0f)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "At" +
                                    std::to_string(static_cast<int>(std::get<1>(info.param))) + "FramesASecond";
                         });

struct Seller {
    const char* language;
    float framesPerSecond;
};

class DroppedOnTheShop : public testing::TestWithParam<Seller> {};

/// Asks Pimsa for her goods in the seller's language and waits until they show beside the other widget.
void OpenPimsasGoodsBeside(const Seller& seller, const char* widget) {
    ClickInTalk("Chandler Pimsa",
                std::string_view(seller.language) == "TR" ? "Mallarını göster." : "Show me your goods.");
    WaitUntil([widget] { return FindWidget("NpcDialog/Goods") != nullptr && FindWidget(widget) != nullptr; }, 5);
    PassTime(0.3f);
}

// A stack carried out of the bag and let go over the shop is offered to the shopkeeper: the amount box opens with the
// whole stack, the stack is sold for gold, and the seller is told what went and the gold it brought, in his language.
TEST_P(DroppedOnTheShop, IsSold) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    LanguageManager::ChangeLanguage(GetParam().language);
    ASSERT_EQ(LanguageManager::CurrentLanguageKey(), GetParam().language) << "no such language";
    KeepGameMessages();
    Give(Me(), "Kelp Broth", 3);
    const std::string broth = std::to_string(Held("Kelp Broth"));
    const int gold = hero.Gold();
    OpenPimsasGoodsBeside(GetParam(), "Items/Bag");
    const SlowFrames slow(GetParam().framesPerSecond);
    Drag(BagCellOf("Kelp Broth"), "NpcDialog/Goods");
    WaitUntil([] { return FindWidget("InputDialog/Confirm") != nullptr; }, 3);
    ClickOnArrival("InputDialog/Confirm");
    WaitUntil([] { return Held("Kelp Broth") == 0; }, 3);
    ASSERT_GT(hero.Gold(), gold);
    const std::string got = std::to_string(hero.Gold() - gold);
    const std::string words = std::string_view(GetParam().language) == "TR"
                                  ? "Yosun Çorbası x " + broth + " satıldı: " + got + " altın alındı."
                                  : "Sold Kelp Broth x " + broth + " for " + got + " gold.";
    EXPECT_TRUE(HoldsWithin(
        [&] {
            const std::vector<std::string> toasts = ToastsShown();
            return std::ranges::find(toasts, words) != toasts.end();
        },
        1))
        << fmt::format("{}", fmt::join(ToastsShown(), " / "));
}

// A stack's shortcut carried off the hotbar and let go over the shop sells nothing and says why, and the slot keeps it.
TEST_P(DroppedOnTheShop, FromTheHotbarSaysToBringTheStackFromTheBag) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    LanguageManager::ChangeLanguage(GetParam().language);
    const int index = Give(Me(), "Kelp Broth", 3);
    ASSERT_TRUE(hero.AssignItemHotkey("Hotkey1", hero.NonEquipItems()[index]));
    const int broth = Held("Kelp Broth");
    const int gold = hero.Gold();
    OpenPimsasGoodsBeside(GetParam(), "HotkeyBar/Hotkey1");
    {
        const SlowFrames slow(GetParam().framesPerSecond);
        Drag("HotkeyBar/Hotkey1", "NpcDialog/Goods");
    }
    EXPECT_TRUE(HoldsWithin(
        [&] {
            return ShowsText(std::string_view(GetParam().language) == "TR"
                                 ? "Yalnızca çantadakiler satılabilir: kısayol çubuğundaki yuva desteyi yalnızca "
                                   "gösterir; desteyi çantadan malların üstüne taşı."
                                 : "Only what is in the bag can be sold: a hotbar slot only points at the stack, so "
                                   "carry the stack from the bag onto the goods.");
        },
        2));
    PassTime(1);
    EXPECT_FALSE(FindWidget("InputDialog/Confirm"));
    EXPECT_EQ(Held("Kelp Broth"), broth);
    EXPECT_EQ(hero.Gold(), gold);
    EXPECT_TRUE(std::ranges::any_of(hero.Hotkeys(), [](const CharacterHotkey& hotkey) {
        return hotkey.hotkeyId == "Hotkey1" && hotkey.type == HotkeyType::Item;
    }));
}

INSTANTIATE_TEST_SUITE_P(Each, DroppedOnTheShop, testing::Values(Seller{"ENG", 5}, Seller{"TR", 15}),
                         [](const auto& info) {
                             return std::string(info.param.language) + "At" +
                                    std::to_string(static_cast<int>(info.param.framesPerSecond)) + "FramesASecond";
                         });

/// The bag's place of the first stack of the item.
int BagIndexOf(std::string_view item) {
    const IList<CharacterItem>& bag = Me().NonEquipItems();
    for (int index = 0; index < bag.Count(); ++index) {
        if (bag[index].dataId == IdOf(item)) {
            return index;
        }
    }
    throw std::runtime_error("no " + std::string(item) + " in the bag");
}

// A sale of several goods tells each with the gold it brought, and together they come to the gold that came, even
// where the request names a stack twice, which the shop sells once.
TEST(ShopsPlay, ASaleOfSeveralGoodsTellsTheGoldThatCame) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    KeepGameMessages();
    Give(Me(), "Kelp Broth", 3);
    Give(Me(), "Oilcloth Hat");
    StayInTalkAt("Chandler Pimsa", 0, "NpcDialog/Goods");
    ASSERT_NE(Me().NpcAction().AccessingNpcShopDialog(), nullptr);
    const int gold = hero.Gold();
    const std::string broths = std::to_string(Held("Kelp Broth"));
    const std::string hats = std::to_string(Held("Oilcloth Hat"));
    const int broth = BagIndexOf("Kelp Broth");
    GameInstance::ClientInventoryHandlers->RequestSellItems(
        RequestSellItemsMessage{.selectedIndexes = {broth, BagIndexOf("Oilcloth Hat"), broth}}, {});
    WaitUntil([] { return Held("Kelp Broth") == 0 && Held("Oilcloth Hat") == 0; }, 3);
    PassTime(0.2f);
    std::map<std::string, std::pair<std::string, int>> told;
    while (const auto sold = WasTold(UIFormatKeys::UI_FORMAT_SOLD_FOR_GOLD)) {
        ASSERT_EQ(sold->size(), 3u);
        std::string figure = (*sold)[2];
        std::erase_if(figure, [](char c) { return c < '0' || c > '9'; });
        told[(*sold)[0]] = {(*sold)[1], std::stoi(figure)};
    }
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[std::to_string(IdOf("Kelp Broth"))].first, broths);
    EXPECT_EQ(told[std::to_string(IdOf("Oilcloth Hat"))].first, hats);
    EXPECT_EQ(told.begin()->second.second + std::next(told.begin())->second.second, hero.Gold() - gold);
}

struct Shopper {
    bool usesTouch;
    int width;
    int height;
    const char* language;
};

void PrintTo(const Shopper& shopper, std::ostream* out) {
    *out << (shopper.usesTouch ? "Touch" : "Desktop") << shopper.width << "x" << shopper.height << shopper.language;
}

bool IsOpen(std::string_view path) {
    const Engine::Node* node = FindWidget(path);
    return node && node->IsActive();
}

/// The label under a window that reads exactly so, where the eye can see it; null when there is none.
Engine::Node* ShownIn(std::string_view window, std::string_view text) {
    for (Engine::Label* label : WidgetNamed(window).FindAllInChildren<Engine::Label>()) {
        if (label->PlainText() == text && ReachablePoint(label->GetNode())) {
            return &label->GetNode();
        }
    }
    return nullptr;
}

class GoldWhileShopping : public testing::TestWithParam<Shopper> {};

// A player who shops sees the gold he holds in the shop and in the bag, and sees it fall by the price of what he buys
// and grow by what he sells, by taps or clicks at 5 frames a second, in each language; the line covers none of the
// buttons of the windows open for the deal.
TEST_P(GoldWhileShopping, StandsInTheShopAndTheBagAndFollowsEachDeal) {
    const Shopper& shopper = GetParam();
    BasePlayerCharacterEntity& hero = EnterTown("Warrior", Options{.usesTouch = shopper.usesTouch});
    Engine::Screen::SetResolution(shopper.width, shopper.height, Engine::FullScreenMode::Windowed);
    LanguageManager::ChangeLanguage(shopper.language);
    ASSERT_EQ(LanguageManager::CurrentLanguageKey(), shopper.language) << "no such language";
    const bool inTurkish = std::string_view(shopper.language) == "TR";
    hero.SetGold(433);
    PassTime(1);
    const auto press = [&](Spot spot) {
        shopper.usesTouch ? QuickTap(spot) : ClickOnArrival(spot);
        PassTime(0.6f);
    };
    const auto expectGold = [&](const char* when) {
        const std::string shown = fmt::format("{}: {}", inTurkish ? "Altın" : "Gold", hero.Gold());
        for (const char* window : {"Talk/NpcDialog", "Items/Bag"}) {
            EXPECT_TRUE(HoldsWithin([&] { return ShownIn(window, shown) != nullptr; }, 1))
                << window << " does not show \"" << shown << "\" " << when;
        }
    };
    const auto expectButtonsFree = [&](const std::vector<const char*>& buttons) {
        for (const char* window : {"Talk/NpcDialog", "Items/Bag", "Shops/BulkSell"}) {
            if (IsOpen(window)) {
                EXPECT_TRUE(ReachablePoint(WidgetNamed(std::string(window) + "/TitleBar/Close")))
                    << window << "'s close button is covered";
            }
        }
        for (const char* button : buttons) {
            EXPECT_TRUE(ReachablePoint(WidgetNamed(button))) << button << " is covered";
        }
    };

    StandBy(NpcNamed("Chandler Pimsa"));
    if (shopper.usesTouch) {
        WaitUntil([] { return IsOpen("Actions/Use"); }, 2);
        Tap("Actions/Use");
    } else {
        PressKey(Engine::KeyCode::E);
    }
    WaitUntil([] { return IsOpen("Talk/NpcDialog"); }, 2);
    PassTime(0.3f);
    const SlowFrames slow(5);
    press(std::string(inTurkish ? "Mallarını göster." : "Show me your goods."));
    WaitUntil([] { return IsOpen("NpcDialog/Goods") && IsOpen("Items/Bag"); }, 3);
    PassTime(0.6f);
    const std::string picture = fmt::format("gold_while_shopping_{}_{}_{}", shopper.usesTouch ? "touch" : "desktop",
                                            shopper.width, shopper.language);
    SavePicture(picture);
    expectGold("when the shop opens");
    expectButtonsFree({"Bag/Sort"});

    const int held = Held("Kelp Broth");
    press(GoodCell("Kelp Broth"));
    press("NpcDialog/Buy");
    WaitUntil([] { return IsOpen("InputDialog/Confirm"); }, 3);
    press("InputDialog/Confirm");
    WaitUntil([&] { return Held("Kelp Broth") == held + 1; }, 3);
    ASSERT_EQ(hero.Gold(), 433 - 12);
    expectGold("after a broth is bought");
    expectButtonsFree({"NpcDialog/Buy", "Bag/Sort"});
    SavePicture(picture + "_bought");

    if (shopper.usesTouch) {
        press("Bag/SellMany");
    }
    WaitUntil([] { return IsOpen("Shops/BulkSell"); }, 3);
    press(BagCellOf("Kelp Broth"));
    expectButtonsFree({"NpcDialog/Buy", "Bag/Sort", "BulkSell/SellAll"});
    press("BulkSell/SellAll");
    WaitUntil([] { return Held("Kelp Broth") == 0; }, 3);
    ASSERT_GT(hero.Gold(), 433 - 12);
    expectGold("after the broth is sold");
    SavePicture(picture + "_sold");
}

INSTANTIATE_TEST_SUITE_P(Each, GoldWhileShopping,
                         testing::Values(Shopper{true, 1024, 768, "TR"}, Shopper{true, 1280, 720, "ENG"},
                                         Shopper{false, 1280, 720, "TR"}, Shopper{false, 1024, 768, "ENG"}),
                         [](const auto& info) {
                             return std::string(info.param.usesTouch ? "Touch" : "Desktop") +
                                    std::to_string(info.param.width) + "x" + std::to_string(info.param.height) +
                                    info.param.language;
                         });

} // namespace
} // namespace Fenwyr
