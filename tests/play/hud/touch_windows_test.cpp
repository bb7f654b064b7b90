/*
 * Plays the game by touch alone and checks two things: that windows which open together can each
 * be closed by their own button, and that a shop amount can be entered without a keyboard. The
 * first test runs a table of scenes at three screen sizes in one town session, so each scene must
 * leave its windows closed for the next. The second buys arrows in the starting language, then
 * switches to Turkish and cancels a second purchase. Both reach the shop through the same NPC
 * conversation helper, and pauses between taps let the interface settle.
 */
#include "core/text/language_manager.hpp"
#include "engine/render/screen.hpp"
#include "engine/widgets/controls/input_field.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "entities/player/components/player_character_npc_action_component.hpp"
#include "gamedata/dialogs/npc_dialog.hpp"
#include "records/extensions/inventory_extensions.hpp"
#include "records/extensions/lookup_extensions.hpp"
#include "support/game/starter_game.hpp"
#include "ui/items/view/ui_character_item.hpp"
#include "world/npcs/npc_entity.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Fenwyr {
namespace {

using namespace Testing;

// False both for a widget that is not found and for one that is inactive, so it can be polled
// before a window first exists.
bool Open(std::string_view path) {
    const Engine::Node* node = FindWidget(path);
    return node && node->IsActive();
}

/// A finger on an on-screen button for a moment, as a game key is held.
void Press(std::string_view path) {
    PutFinger(std::string(path));
    PassTime(0.1f);
    LiftFinger();
}

std::string CloseOf(std::string_view window) {
    return std::string(window) + "/TitleBar/Close";
}

/// Windows that open together, listed in the order that a player closes them.
struct Together {
    const char* name;
    std::vector<const char*> windows;
    /// Opens them as a finger does; the character stands in the town.
    void (*open)();
};

// Leaves the game just after the choice is tapped; callers wait for whatever window the choice
// opens. The use button is awaited after the character is moved beside the NPC, and the dialog
// after the button is pressed.
void Talk(const char* npc, const char* choice) {
    StandBy(NpcNamed(npc));
    WaitUntil([] { return Open("Actions/Use"); }, 2);
    Press("Actions/Use");
    WaitUntil([] { return Open("Talk/NpcDialog"); }, 2);
    PassTime(0.3f);
    Tap(choice);
}

void FromTheMenu(const char* button) {
    Tap("Gameplay/MenuButton");
    PassTime(0.3f);
    Tap(std::string("TouchMenu/") + button);
}

// Each list is both the set that must be open at once and the order of closing, so reordering an
// entry changes what is tested.
const std::vector<Together> kTogether{
    {"shop", {"Items/Bag", "Shops/BulkSell", "Talk/NpcDialog"}, [] { Talk("Chandler Pimsa", "Show me your goods."); }},
    {"dismantle",
     {"Items/Bag", "Workshop/BulkDismantle", "Talk/NpcDialog"},
     [] { Talk("Anchorsmith Borrun", "Take something apart."); }},
    {"bank", {"Shops/Banks", "Talk/NpcDialog"}, [] { Talk("Tallyman Tezbek", "My storage and my bank."); }},
    {"storage",
     {"Items/Bag", "Storage", "Shops/Banks"},
     [] {
         Talk("Tallyman Tezbek", "My storage and my bank.");
         PassTime(0.3f);
         Tap("Open Storage");
         PassTime(0.3f);
         // The menu is used only if the bag is not open already.
         if (!Open("Items/Bag")) {
             FromTheMenu("OpenBag");
         }
     }},
    {"menu",
     {"Character", "Items/Equipment", "Items/Bag"},
     [] {
         FromTheMenu("OpenBag");
         PassTime(0.3f);
         FromTheMenu("OpenEquipment");
         PassTime(0.3f);
         FromTheMenu("OpenCharacter");
     }},
};

// Windows that open together in touch play leave each other's close buttons free, and each closes with a tap on its
// own, at the shapes of a desktop window, an old tablet and a phone.
TEST(TouchWindows, EachWindowThatOpensWithOthersClosesWithATapOnItsOwnCloseButton) {
    EnterTown("Warrior", Options{.usesTouch = true});
    // The shapes are 16:9, 4:3 and 20:9. Their widths differ, which keeps the picture names apart,
    // as those carry the width alone.
    for (const auto [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{2400, 1080}}) {
        Engine::Screen::SetResolution(width, height, Engine::FullScreenMode::Windowed);
        PassTime(0.2f);
        for (const Together& together : kTogether) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", together.name, width, height));
            together.open();
            WaitUntil([&] { return std::ranges::all_of(together.windows, Open); }, 3);
            PassTime(0.3f);
            SavePicture(fmt::format("touch_windows_{}_{}", together.name, width));
            // Every button is checked while all the windows are still open; closing one first
            // could uncover another's button and hide an overlap.
            for (const char* window : together.windows) {
                EXPECT_TRUE(ReachablePoint(WidgetNamed(CloseOf(window)))) << window << "'s close button is covered";
            }
            for (const char* window : together.windows) {
                // A window may already have gone with one closed before it; then there is nothing
                // to tap, and only its absence is checked.
                if (Open(window)) {
                    Tap(CloseOf(window));
                    PassTime(0.3f);
                }
                EXPECT_FALSE(Open(window)) << window;
            }
        }
    }
}

// Returns the first good whose item has this id, passing over cells without an item, and throws if
// there is none.
Engine::Node& GoodNamed(std::string_view item) {
    for (UICharacterItem* good : WidgetNamed("NpcDialog/Goods").FindAllInChildren<UICharacterItem>()) {
        if (good->GetItem() && good->GetItem()->Id() == item) {
            return good->GetNode();
        }
    }
    throw std::runtime_error(fmt::format("The shop has no {}", item));
}

std::string AmountShown() {
    return WidgetNamed("InputDialog/Input").FindComponent<Engine::InputField>()->GetText();
}

// A phone has no keys: the amount of arrows to buy is written with the dialog's own pad and steps, in both languages.
TEST(TouchWindows, ArrowsAreBoughtByTheAmountTappedOut) {
    BasePlayerCharacterEntity& hero = EnterTown("Ninja", Options{.usesTouch = true});
    hero.SetGold(10000);
    const int arrows = IdOf("Reed Arrow");
    const int held = CountNonEquipItems(hero, arrows);
    Talk("Chandler Pimsa", "Show me your goods.");
    WaitUntil([] { return Open("NpcDialog/Goods"); }, 3);
    PassTime(0.3f);
    Tap(GoodNamed("Reed Arrow"));
    PassTime(0.3f);
    Tap("NpcDialog/GoodDetails/Buy");
    WaitUntil([] { return Open("InputDialog/NumberPad"); }, 3);
    SavePicture("touch_amount");
    // Digits are appended and the steps add or take one: 2, then 25, then 26, then 25 again. The
    // first key must show "2" alone, so it replaces any amount the dialog opened with.
    for (const auto& [tap, shown] : {std::pair("Key2", "2"), {"Key5", "25"}, {"More", "26"}, {"Less", "25"}}) {
        Tap(std::string("InputDialog/") + tap);
        PassTime(0.1f);
        EXPECT_EQ(AmountShown(), shown) << "after " << tap;
    }
    Tap("InputDialog/Confirm");
    // Each of the shop's arrows is a bundle.
    const auto* shop = dynamic_cast<const NpcDialog*>(hero.NpcAction().CurrentDialog());
    ASSERT_NE(shop, nullptr);
    const auto line =
        std::ranges::find(shop->sellItems, arrows, [](const NpcSellItem& sold) { return sold.item->DataId(); });
    ASSERT_NE(line, shop->sellItems.end());
    // The amount tapped out counts bundles, not arrows: with bundles of 10, say, 25 would add 250
    // to those already held.
    const int bought = held + 25 * line->amount;
    WaitUntil([&] { return CountNonEquipItems(hero, arrows) == bought; }, 5);

    LanguageManager::ChangeLanguage("TR");
    Tap("NpcDialog/GoodDetails/Buy");
    WaitUntil([] { return Open("InputDialog/NumberPad"); }, 3);
    SavePicture("touch_amount_tr");
    // These two buttons are found by their Turkish text rather than by widget name, so the taps
    // also show that the dialog is translated.
    Tap("En çok");
    PassTime(0.1f);
    EXPECT_EQ(AmountShown(), "500");
    Tap("İptal");
    PassTime(0.3f);
    EXPECT_FALSE(Open("InputDialog"));
    // Cancelling must leave the count where the first purchase put it.
    EXPECT_EQ(CountNonEquipItems(hero, arrows), bought);
}

} // namespace
} // namespace Fenwyr
