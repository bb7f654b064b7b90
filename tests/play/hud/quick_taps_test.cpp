#include "engine/input/key_code.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "records/extensions/lookup_extensions.hpp"
#include "support/frames.hpp"
#include "support/game/proving_ground.hpp"
#include "support/game/starter_game.hpp"
#include "support/player.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>

// Taps and clicks of a quick hand on a slow machine: the pointer or the finger comes over a control, presses and lets
// go, all between two frames.

namespace Fenwyr {
namespace {

using namespace Testing;

constexpr float kSlowestFramesPerSecond = 5.0f;
constexpr float kFastestFramesPerSecond = 15.0f;
/// Longer than the leave window counts.
constexpr float kPastTheLeaving = 11.0f;

int Broth(const BasePlayerCharacterEntity& hero) {
    return CountNonEquipItems(hero, IdOf("Kelp Broth"));
}

/// A character in the town with Kelp Broth on the first slot of the bar.
BasePlayerCharacterEntity& EnterWithBrothOnTheBar(const Options& options) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior", options);
    Give(hero, "Kelp Broth", 5);
    hero.CallCmdAssignHotkey("Hotkey1", HotkeyType::Item, "Kelp Broth");
    WaitUntil([&] { return hero.Hotkeys().Count() > 0; }, 2);
    PassTime(1);
    return hero;
}

/// What a hurt player keeps on the first three slots of the bar: a broth, a flask and a chum bucket.
constexpr std::array<const char*, 3> kSupplies = {"Kelp Broth", "Rain Flask", "Chum Bucket"};
/// Longer than each of them cools down.
constexpr float kPastTheSuppliesCooling = 6.0f;

BasePlayerCharacterEntity& EnterWithSuppliesOnTheBar(const Options& options) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior", options);
    for (std::size_t slot = 0; slot < kSupplies.size(); ++slot) {
        Give(hero, kSupplies[slot], 5);
        hero.CallCmdAssignHotkey(fmt::format("Hotkey{}", slot + 1), HotkeyType::Item, kSupplies[slot]);
    }
    WaitUntil([&] { return hero.Hotkeys().Count() >= static_cast<int>(kSupplies.size()); }, 2);
    PassTime(1);
    return hero;
}

/// Uses the first three slots in three following frames, at each rate, the bucket second and then third, and expects
/// each of the supplies used once.
void ExpectSuppliesUsedInFollowingFrames(BasePlayerCharacterEntity& hero, const std::function<void(int slot)>& use) {
    for (const float framesPerSecond : {kSlowestFramesPerSecond, kFastestFramesPerSecond}) {
        for (const std::array<int, 3> order : {std::array{1, 3, 2}, std::array{1, 2, 3}}) {
            SCOPED_TRACE(
                fmt::format("slots {} {} {} at {} frames a second", order[0], order[1], order[2], framesPerSecond));
            SlowFrames slow(framesPerSecond);
            std::array<int, kSupplies.size()> before{};
            for (std::size_t slot = 0; slot < kSupplies.size(); ++slot) {
                before[slot] = CountNonEquipItems(hero, IdOf(kSupplies[slot]));
            }
            for (const int slot : order) {
                use(slot);
            }
            PassTime(1);
            for (std::size_t slot = 0; slot < kSupplies.size(); ++slot) {
                EXPECT_EQ(CountNonEquipItems(hero, IdOf(kSupplies[slot])), before[slot] - 1) << kSupplies[slot];
            }
            PassTime(kPastTheSuppliesCooling);
        }
    }
}

/// Stay keeps the player in the game past the count.
void ExpectStayKeepsThePlayer(void (*tap)(Spot)) {
    ASSERT_TRUE(FindWidget("Guides/Logout"));
    tap("Stay");
    PassTime(kPastTheLeaving);
    EXPECT_FALSE(FindWidget("Guides/Logout"));
    ASSERT_TRUE(GameInstance::PlayingCharacterEntity());
}

// On a phone, a finger that lands on a control and lifts between two frames works it, and so does a touch laptop's
// mouse that comes over the control, presses and lets go in that time: the first slot of the bar, under the stick that
// aims it, drinks its broth; the menu button opens the menu, its Leave opens the leave window, and Stay keeps the
// player in the game.
TEST(QuickTaps, ATapBetweenTwoFramesWorksEachTouchControl) {
    BasePlayerCharacterEntity& hero = EnterWithBrothOnTheBar(Options{.usesTouch = true});
    struct Hand {
        const char* name;
        void (*tap)(Spot);
    };
    for (const Hand hand : {Hand{"finger", QuickTap}, Hand{"mouse", ClickOnArrival}}) {
        for (const float framesPerSecond : {kSlowestFramesPerSecond, kFastestFramesPerSecond}) {
            SCOPED_TRACE(fmt::format("{} at {} frames a second", hand.name, framesPerSecond));
            SlowFrames slow(framesPerSecond);
            const int broth = Broth(hero);
            hand.tap(MiddleOf("TouchHotkeyBar/Hotkey1"));
            WaitUntil([&] { return Broth(hero) == broth - 1; }, 2);
            hand.tap("Gameplay/MenuButton");
            ASSERT_TRUE(FindWidget("Gameplay/TouchMenu"));
            hand.tap("TouchMenu/OpenLogout");
            ExpectStayKeepsThePlayer(hand.tap);
        }
    }
}

// A finger that rests on a slot and slides away still aims it, and letting go over the cancel area drinks nothing. The
// quick tap after it, which does not move, drinks, though the stick last stood in the cancel area.
TEST(QuickTaps, AHotkeysAimTakesALongPressButNotTheQuickTapAfterIt) {
    BasePlayerCharacterEntity& hero = EnterWithBrothOnTheBar(Options{.usesTouch = true});
    SlowFrames slow(kSlowestFramesPerSecond);
    const int broth = Broth(hero);
    const Vector2 slot = MiddleOf("TouchHotkeyBar/Hotkey1");
    PutFinger(slot);
    PassTime(0.4f);
    ASSERT_TRUE(FindWidget("TouchHotkeyBar/CancelArea"));
    SlideFinger(MiddleOf("TouchHotkeyBar/CancelArea"));
    PassTime(0.4f);
    LiftFinger();
    PassTime(1);
    EXPECT_EQ(Broth(hero), broth);
    EXPECT_FALSE(FindWidget("TouchHotkeyBar/CancelArea"));

    QuickTap(slot);
    WaitUntil([&] { return Broth(hero) == broth - 1; }, 2);
}

// Quick taps on two slots, one frame after the other, use both, also when the later lies before the earlier on the
// bar: the stick of the first tap, let go already, does not hold off the second. A hat on the third slot goes on, and
// the broth on the first is drunk; then a flask held on the third slot and let go as the first is tapped is drunk too.
TEST(QuickTaps, TapsOnTwoSlotsInTwoFramesUseBoth) {
    BasePlayerCharacterEntity& hero = EnterWithBrothOnTheBar(Options{.usesTouch = true});
    const CharacterItem hat = hero.NonEquipItems()[Give(hero, "Oilcloth Hat")];
    ASSERT_TRUE(hero.AssignItemHotkey("Hotkey3", hat));
    WaitUntil([&] { return hero.Hotkeys().Count() > 1; }, 2);
    PassTime(1);
    SlowFrames slow(kSlowestFramesPerSecond);
    const int broth = Broth(hero);
    QuickTap(MiddleOf("TouchHotkeyBar/Hotkey3"));
    QuickTap(MiddleOf("TouchHotkeyBar/Hotkey1"));
    WaitUntil([&] { return IndexOfEquipItem(hero, hat.id) >= 0; }, 2);
    WaitUntil([&] { return Broth(hero) == broth - 1; }, 2);

    // A flask on the third slot, held a moment and let go in the frame in which the first is tapped: both are used.
    Give(hero, "Rain Flask", 5);
    hero.CallCmdAssignHotkey("Hotkey3", HotkeyType::Item, "Rain Flask");
    WaitUntil([&] { return SlotHolds(hero, "Hotkey3", "Rain Flask"); }, 2);
    PassTime(kPastTheSuppliesCooling);
    const int flasks = CountNonEquipItems(hero, IdOf("Rain Flask"));
    PutFinger(MiddleOf("TouchHotkeyBar/Hotkey3"));
    PassTime(0.4f);
    LiftFingerAndQuickTap(MiddleOf("TouchHotkeyBar/Hotkey1"));
    WaitUntil([&] { return CountNonEquipItems(hero, IdOf("Rain Flask")) == flasks - 1; }, 2);
    WaitUntil([&] { return Broth(hero) == broth - 2; }, 2);
}

// With the mouse, a click that comes over a control, presses and lets go between two frames works it: the first slot
// of the bar drinks its broth, the bag's close button closes the bag, and Stay keeps the player in the game. The slot's
// broth is still dragged to the next slot.
TEST(QuickTaps, AClickBetweenTwoFramesWorksEachControl) {
    BasePlayerCharacterEntity& hero = EnterWithBrothOnTheBar({});
    for (const float framesPerSecond : {kSlowestFramesPerSecond, kFastestFramesPerSecond}) {
        SCOPED_TRACE(fmt::format("{} frames a second", framesPerSecond));
        SlowFrames slow(framesPerSecond);
        const int broth = Broth(hero);
        ClickOnArrival("HotkeyBar/Hotkey1");
        WaitUntil([&] { return Broth(hero) == broth - 1; }, 2);
        PressKey(Engine::KeyCode::I);
        ASSERT_TRUE(FindWidget("Items/Bag"));
        ClickOnArrival("Bag/Close");
        EXPECT_FALSE(FindWidget("Items/Bag"));
        PressKey(Engine::KeyCode::F10);
        ExpectStayKeepsThePlayer(ClickOnArrival);
    }

    Drag("HotkeyBar/Hotkey1", "HotkeyBar/Hotkey2");
    WaitUntil([&] { return SlotHolds(hero, "Hotkey2", "Kelp Broth"); }, 2);
}

// A hurt player drinks a broth and a flask and opens a chum bucket on three following frames by the slots' keys: each
// is used once, though the frames come closer together than two items may be used.
TEST(QuickTaps, SuppliesOnTheBarUsedInFollowingFramesAreEachUsed) {
    BasePlayerCharacterEntity& hero = EnterWithSuppliesOnTheBar({});
    ExpectSuppliesUsedInFollowingFrames(hero, [](int slot) {
        QuickPress(static_cast<Engine::KeyCode>(static_cast<int>(Engine::KeyCode::Digit1) + slot - 1));
    });
}

// The same by clicks on the slots, each coming over its slot, pressing and letting go between two frames.
TEST(QuickTaps, SuppliesOnTheBarClickedInFollowingFramesAreEachUsed) {
    BasePlayerCharacterEntity& hero = EnterWithSuppliesOnTheBar({});
    ExpectSuppliesUsedInFollowingFrames(hero,
                                        [](int slot) { ClickOnArrival(fmt::format("HotkeyBar/Hotkey{}", slot)); });
}

// The same on a phone, by quick taps on the slots.
TEST(QuickTaps, SuppliesOnTheTouchBarTappedInFollowingFramesAreEachUsed) {
    BasePlayerCharacterEntity& hero = EnterWithSuppliesOnTheBar(Options{.usesTouch = true});
    ExpectSuppliesUsedInFollowingFrames(
        hero, [](int slot) { QuickTap(MiddleOf(fmt::format("TouchHotkeyBar/Hotkey{}", slot))); });
}

// In a fight on the shoals, the broth's key pressed and let go within one frame, in the frame of an attack or a skill
// or the one after, drinks it at 5 and 15 frames a second, and the blow still lands on the foe: the moment after the
// blow holds the drink back, and does not lose it.
TEST(QuickTaps, ASlotsKeyPressedAsABlowOrASkillGoesDrinks) {
    EnterTown("Warrior");
    BasePlayerCharacterEntity& hero = TravelTo("Wrackweed Shoals", {0, 0, -40});
    Give(hero, "Kelp Broth", 20);
    hero.CallCmdAssignHotkey("Hotkey1", HotkeyType::Item, "Kelp Broth");
    hero.Skills().Add(CharacterSkill::Create(IdOf("Keelsplitter"), 1));
    hero.CallCmdAssignHotkey("Hotkey2", HotkeyType::Skill, "Keelsplitter");
    WaitUntil([&] { return hero.Hotkeys().Count() > 1; }, 2);
    for (const float framesPerSecond : {kSlowestFramesPerSecond, kFastestFramesPerSecond}) {
        for (const Engine::KeyCode blow : {Engine::KeyCode::F, Engine::KeyCode::Digit2}) {
            for (const int framesAfter : {0, 1}) {
                SCOPED_TRACE(fmt::format("{} frames after {} at {} frames a second", framesAfter,
                                         blow == Engine::KeyCode::F ? "an attack" : "a skill", framesPerSecond));
                auto& foe = Spawn<BaseMonsterCharacterEntity>("templates/monsters/dab_waddler",
                                                              hero.Position() + hero.GetNode().Forward() * 1.5f);
                hero.SetTargetEntity(&foe);
                hero.SetCurrentHp(hero.MaxHp() / 2);
                hero.SetCurrentMp(hero.MaxMp());
                PassTime(kPastTheSuppliesCooling + 1);
                ASSERT_EQ(foe.CurrentHp(), foe.MaxHp());
                const SlowFrames slow(framesPerSecond);
                const int broth = Broth(hero);
                HoldKey(blow);
                StepFrames(framesAfter);
                QuickPress(Engine::KeyCode::Digit1);
                ReleaseKey(blow);
                WaitUntil([&] { return Broth(hero) == broth - 1; }, 2);
                EXPECT_TRUE(HoldsWithin([&] { return foe.CurrentHp() < foe.MaxHp(); }, 3)) << "no blow was struck";
                foe.NetworkDestroy();
                PassTime(0.5f);
            }
        }
    }
}

} // namespace
} // namespace Fenwyr
