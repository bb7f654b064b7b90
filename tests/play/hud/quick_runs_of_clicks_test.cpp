#include "core/text/ui_format_keys.hpp"
#include "engine/input/key_code.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "records/character/small_records.hpp"
#include "records/extensions/inventory_extensions.hpp"
#include "records/extensions/lookup_extensions.hpp"
#include "support/frames.hpp"
#include "support/game/game_messages.hpp"
#include "support/game/goods.hpp"
#include "support/game/starter_game.hpp"
#include "support/player.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

// Clicks of a quick hand on a slow machine right after a drag, or right after a window it answered closed.

namespace Fenwyr {
namespace {

using namespace Testing;

// A skill dragged from the skill window onto the bar, learnt or not, and its row clicked at once or a moment later at
// 5 and 15 frames a second: the click only chooses the row, and asks to raise nothing, so no refusal of points is told.
TEST(QuickRunsOfClicks, ARowClickedAfterItsSkillWasDraggedOntoTheBarOnlyChoosesIt) {
    KeepGameMessages();
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    hero.SetLevel(28);
    hero.SetSkillPoint(0);
    hero.Skills().Add(CharacterSkill::Create(IdOf("Keelsplitter"), 1));
    PassTime(0.5f);
    PressKey(Engine::KeyCode::K);
    WaitUntil([] { return FindWidget("Skills/Close") && FindWidget("HotkeyBar/Hotkey1"); }, 2);
    for (const char* id : {"Keelsplitter", "Capstan Turn"}) {
        const std::string title = GameInstance::Skills.ValueOr(IdOf(id))->Title();
        for (const float framesPerSecond : {5.0f, 15.0f}) {
            for (const float wait : {0.0f, 0.5f}) {
                SCOPED_TRACE(
                    fmt::format("{} clicked {} s after its drag at {} frames a second", id, wait, framesPerSecond));
                const SlowFrames slow(framesPerSecond);
                Drag(title, "HotkeyBar/Hotkey2");
                PassTime(0.6f);
                EXPECT_FALSE(WasTold(UIFormatKeys::UI_FORMAT_NEEDS_SKILL_POINTS)) << "the drop spoke of raising";
                PassTime(wait);
                ClickOnArrival(title);
                PassTime(1);
                EXPECT_FALSE(WasTold(UIFormatKeys::UI_FORMAT_NEEDS_SKILL_POINTS)) << "the row click asked to raise";
                EXPECT_TRUE(FindText(title) && FindWidget("Actions/Raise")) << "the row is not chosen";
                PressKey(Engine::KeyCode::Escape);
                PassTime(0.3f);
                if (!FindWidget("Skills/Close")) {
                    PressKey(Engine::KeyCode::K);
                    WaitUntil([] { return FindWidget("Skills/Close") != nullptr; }, 2);
                }
            }
        }
    }
}

// At the chandler's, two goods bought in one quick run of clicks, each one frame after the last and the next good at
// once after Confirm closes the amount window, at 5 and 15 frames a second: both are bought, the goods stay open and
// the character stays where it stood.
TEST(QuickRunsOfClicks, TwoGoodsBoughtInAQuickRunOfClicksAreBothBought) {
    constexpr std::uint8_t kShopMenu = 0;
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    hero.SetGold(100000);
    StayInTalkAt("Chandler Pimsa", kShopMenu, "NpcDialog/Goods");
    PassTime(0.5f);
    for (const float framesPerSecond : {5.0f, 15.0f}) {
        SCOPED_TRACE(fmt::format("{} frames a second", framesPerSecond));
        const Vector3 stood = hero.Position();
        const int broth = CountNonEquipItems(hero, IdOf("Kelp Broth"));
        const int salts = CountNonEquipItems(hero, IdOf("Body Salts"));
        const SlowFrames slow(framesPerSecond);
        for (const char* good : {"Kelp Broth", "Body Salts"}) {
            ClickOnArrival(GoodCell(good));
            ClickOnArrival("NpcDialog/Buy");
            ASSERT_TRUE(FindWidget("InputDialog/Confirm")) << "no amount window for " << good;
            TypeOnKeys("1", 1);
            ClickOnArrival("InputDialog/Confirm");
        }
        PassTime(1.5f);
        EXPECT_EQ(CountNonEquipItems(hero, IdOf("Kelp Broth")), broth + 1);
        EXPECT_EQ(CountNonEquipItems(hero, IdOf("Body Salts")), salts + 1);
        EXPECT_TRUE(FindWidget("NpcDialog/Goods")) << "the goods closed";
        EXPECT_LT(Math::Distance(hero.Position(), stood), 0.05f) << "the character moved";
    }
}

/// Presses a spot twice within a double-click's time.
struct DoublePress {
    const char* name;
    void (*twice)(Spot);
};

// A weapon in the bag pressed twice within a double-click's time, at 5 and 15 frames a second: its details open and
// stay open; a press on it a moment later closes them.
void ABagItemPressedTwiceKeepsItsDetailsOpen(bool usesTouch, std::initializer_list<DoublePress> presses) {
    EnterTown("Warrior", Options{.usesTouch = usesTouch});
    Give(Me(), "Pilot Cutlass");
    OpenByHand(usesTouch, "TouchMenu/OpenBag", Engine::KeyCode::I, "Items/Bag");
    PassTime(0.5f);
    for (const DoublePress& press : presses) {
        for (const float framesPerSecond : {5.0f, 15.0f}) {
            SCOPED_TRACE(fmt::format("{} at {} frames a second", press.name, framesPerSecond));
            const SlowFrames slow(framesPerSecond);
            press.twice(BagCellOf("Pilot Cutlass"));
            PassTime(1);
            EXPECT_TRUE(FindWidget("Bag/Details")) << "the second press closed the details";
            if (usesTouch) {
                QuickTap(BagCellOf("Pilot Cutlass"));
            } else {
                ClickOnArrival(BagCellOf("Pilot Cutlass"));
            }
            PassTime(1);
            EXPECT_FALSE(FindWidget("Bag/Details")) << "a later press left the details open";
        }
    }
}

TEST(QuickRunsOfClicks, ABagItemDoubleClickedKeepsItsDetailsOpen) {
    ABagItemPressedTwiceKeepsItsDetailsOpen(false,
                                            {{"two clicks in one frame", [](Spot spot) { ClickQuickly(spot, 2, 2); }},
                                             {"a click in each of two frames", [](Spot spot) {
                                                  ClickOnArrival(spot);
                                                  ClickOnArrival(spot);
                                              }}});
}

TEST(QuickRunsOfClicks, ABagItemDoubleTappedKeepsItsDetailsOpen) {
    ABagItemPressedTwiceKeepsItsDetailsOpen(true, {{"a tap in each of two frames", [](Spot spot) {
                                                        QuickTap(spot);
                                                        QuickTap(spot);
                                                    }}});
}

} // namespace
} // namespace Fenwyr
