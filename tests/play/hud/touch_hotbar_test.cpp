#include "core/text/language_manager.hpp"
#include "engine/render/screen.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "records/character/character_skill_usage.hpp"
#include "records/extensions/lookup_extensions.hpp"
#include "support/frames.hpp"
#include "support/game/game_messages.hpp"
#include "support/game/proving_ground.hpp"
#include "support/game/starter_game.hpp"
#include "support/player.hpp"

#include <gtest/gtest.h>

#include <algorithm>

// Filling the touch hotbar with a finger: things carried onto its slots, and its assign window opened by taps.

namespace Fenwyr {
namespace {

using namespace Testing;

constexpr float kSlowestFramesPerSecond = 5.0f;
constexpr float kFastestFramesPerSecond = 15.0f;

/// A finger picks the widget up, carries it onto a slot of the touch hotbar, which it must be able to reach while it
/// carries, and lets go there.
void CarryOntoSlot(Engine::Node& carried, std::string_view slot) {
    const std::string path = fmt::format("TouchHotkeyBar/{}", slot);
    const Vector2 start = Spot(carried).point;
    PutFinger(start);
    SlideFinger(start + Math::Normalized(MiddleOf(path) - start) * 40.0f);
    SlideFinger(path);
    PassTime(0.3f);
    LiftFinger();
}

// On a phone, a potion carried from the bag onto the bar goes on the slot, over the stick that aims the slot, and
// takes the place of the potion that the slot held; a quick tap on the slot then drinks it.
TEST(TouchHotbar, APotionCarriedFromTheBagOntoTheBarIsDrunkByATap) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior", Options{.usesTouch = true});
    struct Round {
        float framesPerSecond;
        const char* potion;
    };
    // The bag leaves the first slot in sight.
    for (const Round round :
         {Round{kSlowestFramesPerSecond, "Kelp Broth"}, Round{kFastestFramesPerSecond, "Rain Flask"}}) {
        SCOPED_TRACE(fmt::format("{} at {} frames a second", round.potion, round.framesPerSecond));
        SlowFrames slow(round.framesPerSecond);
        QuickTap("Gameplay/MenuButton");
        QuickTap("TouchMenu/OpenBag");
        CarryOntoSlot(BagCellOf(round.potion), "Hotkey1");
        WaitUntil([&] { return SlotHolds(hero, "Hotkey1", round.potion); }, 2);
        QuickTap("Bag/Close");
        PassTime(0.5f);
        const int potions = Held(hero, round.potion);
        QuickTap(MiddleOf("TouchHotkeyBar/Hotkey1"));
        WaitUntil([&] { return Held(hero, round.potion) == potions - 1; }, 2);
    }
}

// A skill carried from the skill window onto a slot that holds a potion takes its place.
TEST(TouchHotbar, ASkillCarriedFromTheSkillWindowTakesTheSlotOfAPotion) {
    BasePlayerCharacterEntity& hero = EnterTown("Ninja", Options{.usesTouch = true});
    hero.CallCmdAssignHotkey("Hotkey2", HotkeyType::Item, "Kelp Broth");
    WaitUntil([&] { return SlotHolds(hero, "Hotkey2", "Kelp Broth"); }, 2);
    SlowFrames slow(kSlowestFramesPerSecond);
    QuickTap("Gameplay/MenuButton");
    QuickTap("TouchMenu/OpenSkills");
    // The skill window opens above the bar, clear of all its slots.
    CarryOntoSlot(WidgetNamed("Urchin Prick"), "Hotkey2");
    WaitUntil([&] { return SlotHolds(hero, "Hotkey2", "Urchin Prick"); }, 2);
}

// A quick tap on the slot of a thrown skill, over the stick that aims it, throws it while the other thumb holds the
// move stick, and one more tap while the blade is thrown says how long the skill cools down, in either language, at 5
// and 15 frames a second.
TEST(TouchHotbar, AQuickTapOnAThrownSkillsSlotThrowsItOrSaysWhyNot) {
    EnterTown("Ninja", Options{.usesTouch = true});
    KeepGameMessages();
    BasePlayerCharacterEntity& hero = TravelTo("Wrackweed Shoals", {0, 0, -40});
    hero.SetLevel(10);
    hero.Skills().Add(CharacterSkill::Create(IdOf("Gullfall"), 1));
    hero.CallCmdAssignHotkey("Hotkey1", HotkeyType::Skill, "Gullfall");
    WaitUntil([&] { return FindWidget("TouchHotkeyBar/Hotkey1") && SlotHolds(hero, "Hotkey1", "Gullfall"); }, 5);
    PassTime(1);
    const Vector2 slot = MiddleOf("TouchHotkeyBar/Hotkey1");
    const Vector2 stick = MiddleOf("Gameplay/MoveJoystick/Base");
    const float coolDown = GameInstance::Skills.ValueOr(IdOf("Gullfall"))->GetCoolDownDuration(1);
    const auto isCooling = [&] { return IndexOfSkillUsage(hero, SkillUsageType::Skill, IdOf("Gullfall")) >= 0; };
    for (const char* language : {"ENG", "TR"}) {
        LanguageManager::ChangeLanguage(language);
        for (const float framesPerSecond : {kSlowestFramesPerSecond, kFastestFramesPerSecond}) {
            SCOPED_TRACE(fmt::format("{} at {} frames a second", language, framesPerSecond));
            SlowFrames slow(framesPerSecond);
            hero.SetCurrentMp(hero.MaxMp());
            PutFinger(stick);
            SlideFinger(stick + Vector2(0, -50));
            PassTime(0.6f);
            QuickTap(slot);
            StepFrames(1);
            LiftFinger();
            WaitUntil(isCooling, 2);
            EXPECT_LT(hero.CurrentMp(), hero.MaxMp());
            PassTime(coolDown + 1);

            QuickTap(slot);
            StepFrames(1);
            QuickTap(slot);
            std::optional<std::vector<std::string>> told;
            WaitUntil([&] { return (told = WasTold(UIFormatKeys::UI_FORMAT_SKILL_COOLING_DOWN)).has_value(); }, 2);
            ASSERT_EQ(told->size(), 1u);
            const std::string words = std::string_view(language) == "TR"
                                          ? fmt::format("{} sn sonra hazır", told->front())
                                          : fmt::format("ready in {} s", told->front());
            EXPECT_TRUE(ShowsText(words)) << words;
            PassTime(coolDown + 1);
        }
    }
    LanguageManager::ChangeLanguage("ENG");
}

// An aimed skill used by taps in the skill window is cast, and the bar stays as it was: no copy of a slot that aims
// for the window is left on it, beside the slots or over the first, and the slots keep their places.
TEST(TouchHotbar, AnAimedSkillUsedFromTheSkillWindowLeavesTheBarAsItWas) {
    EnterTown("Sura", Options{.usesTouch = true});
    // Out of the town, where an attack skill may be cast, and away from the monsters.
    BasePlayerCharacterEntity& hero = TravelTo("Wrackweed Shoals", {0, 0, -40});
    ASSERT_GE(IndexOfSkill(hero, IdOf("Wickburst")), 0);
    hero.SetCurrentMp(hero.MaxMp());
    const Engine::Rect bar = ScreenRectOf("Gameplay/TouchHotkeyBar");
    const Vector2 first = MiddleOf("TouchHotkeyBar/Hotkey1");
    SlowFrames slow(kSlowestFramesPerSecond);
    QuickTap("Gameplay/MenuButton");
    QuickTap("TouchMenu/OpenSkills");
    QuickTap("Wickburst");
    QuickTap("SkillDetails/Actions/Use");
    WaitUntil([&] { return IndexOfSkillUsage(hero, SkillUsageType::Skill, IdOf("Wickburst")) >= 0; }, 2);
    QuickTap("Skills/Close");
    PassTime(0.5f);
    EXPECT_EQ(FindWidget("TouchHotkeyBar/_HotkeyJoystickForAimming"), nullptr);
    EXPECT_EQ(ScreenRectOf("Gameplay/TouchHotkeyBar"), bar);
    EXPECT_EQ(MiddleOf("TouchHotkeyBar/Hotkey1"), first);
}

// Taps alone fill and clear the bar: a tap on an empty slot opens the window that puts something on it, and while that
// window is open a tap on a slot that holds something chooses that slot instead of using it.
TEST(TouchHotbar, TapsOpenTheAssignWindowOnAnEmptySlotAndMoveItToAFullOne) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior", Options{.usesTouch = true});
    SlowFrames slow(kSlowestFramesPerSecond);
    QuickTap("TouchHotkeyBar/Hotkey2");
    ASSERT_TRUE(FindWidget("TouchHotkeyBar/HotkeyAssigner"));
    // The window answers the tap; the words for a key pressed on an empty slot do not come with it.
    EXPECT_FALSE(ShowsText("is empty"));
    // A finger has no keys: the window speaks of the bar and its slots, in either language.
    EXPECT_TRUE(ShowsText("Put on the hotbar"));
    LanguageManager::ChangeLanguage("TR");
    PassTime(0.2f);
    EXPECT_TRUE(ShowsText("Kısayol çubuğuna koy"));
    EXPECT_TRUE(ShowsText("Yuvayı boşalt"));
    SavePicture("touch_hotbar_assigner_TR");
    LanguageManager::ChangeLanguage("ENG");
    PassTime(0.2f);
    QuickTap("Kelp Broth");
    WaitUntil([&] { return SlotHolds(hero, "Hotkey2", "Kelp Broth"); }, 2);
    EXPECT_FALSE(FindWidget("TouchHotkeyBar/HotkeyAssigner"));

    QuickTap("TouchHotkeyBar/Hotkey3");
    ASSERT_TRUE(FindWidget("TouchHotkeyBar/HotkeyAssigner"));
    const int broth = Held(hero, "Kelp Broth");
    QuickTap("TouchHotkeyBar/Hotkey2");
    EXPECT_TRUE(ShowsText("The window now fills this slot: choose what goes on it, or close the window."));
    QuickTap("Empty the slot");
    WaitUntil([&] { return !SlotHolds(hero, "Hotkey2", "Kelp Broth"); }, 2);
    EXPECT_EQ(Held(hero, "Kelp Broth"), broth);
    EXPECT_FALSE(FindWidget("TouchHotkeyBar/HotkeyAssigner"));
}

// The assign window opened over the bar while the bag is open leaves the bag within reach of taps, also after it has
// closed: what lies under the bag in the world does not come up over it.
TEST(TouchHotbar, TheBagStaysWithinReachOfTapsOnceTheAssignWindowHasOpened) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior", Options{.usesTouch = true});
    SlowFrames slow(kSlowestFramesPerSecond);
    QuickTap("Gameplay/MenuButton");
    QuickTap("TouchMenu/OpenBag");
    QuickTap("TouchHotkeyBar/Hotkey2");
    ASSERT_TRUE(FindWidget("TouchHotkeyBar/HotkeyAssigner"));
    EXPECT_TRUE(ReachablePoint(WidgetNamed("Bag/Close")));
    QuickTap("Kelp Broth");
    WaitUntil([&] { return SlotHolds(hero, "Hotkey2", "Kelp Broth"); }, 2);
    QuickTap("Bag/Close");
    PassTime(0.5f);
    EXPECT_FALSE(FindWidget("Items/Bag"));
}

// The assign window that a tap on an empty slot opens while another window is open leaves that window's close button
// free, stays clear of the bar it fills and keeps its own buttons within reach, so that each window closes with a
// quick tap on its own close button, at the shapes of a desktop window, an old tablet and a phone, at 5 and 15 frames a
// second. Before, it opened over the close button of the skill window and of the bag.
TEST(TouchHotbar, TheAssignWindowLeavesTheCloseButtonOfAnOpenWindowFree) {
    EnterTown("Sura", Options{.usesTouch = true});
    struct Beside {
        const char* window;
        const char* opener;
    };
    for (const auto [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{2400, 1080}}) {
        Engine::Screen::SetResolution(width, height, Engine::FullScreenMode::Windowed);
        PassTime(0.2f);
        for (const Beside beside :
             {Beside{"Skills", "TouchMenu/OpenSkills"}, Beside{"Items/Bag", "TouchMenu/OpenBag"}}) {
            for (const float framesPerSecond : {kSlowestFramesPerSecond, kFastestFramesPerSecond}) {
                SCOPED_TRACE(
                    fmt::format("{} at {}x{}, {} frames a second", beside.window, width, height, framesPerSecond));
                SlowFrames slow(framesPerSecond);
                const std::string close = std::string(beside.window) + "/TitleBar/Close";
                QuickTap("Gameplay/MenuButton");
                QuickTap(beside.opener);
                PassTime(0.5f);
                ASSERT_TRUE(FindWidget(close));
                QuickTap("TouchHotkeyBar/Hotkey4");
                PassTime(0.5f);
                ASSERT_TRUE(FindWidget("TouchHotkeyBar/HotkeyAssigner"));
                SavePicture(fmt::format("touch_hotbar_assigner_beside_{}_{}", beside.opener + 10, width));
                EXPECT_FALSE(ScreenRectOf("HotkeyAssigner").Overlaps(ScreenRectOf(close)))
                    << "the assign window covers the close button";
                for (const char* own : {"HotkeyAssigner/TitleBar/Close", "Empty the slot", "Kelp Broth"}) {
                    EXPECT_TRUE(ReachablePoint(WidgetNamed(own))) << own << " is covered";
                }
                EXPECT_FALSE(ScreenRectOf("HotkeyAssigner").Overlaps(ScreenRectOf("Gameplay/TouchHotkeyBar")));
                QuickTap(close);
                PassTime(0.5f);
                EXPECT_FALSE(FindWidget(close)) << "the tap on its close button did not close it";
                ASSERT_TRUE(FindWidget("TouchHotkeyBar/HotkeyAssigner"));
                QuickTap("HotkeyAssigner/TitleBar/Close");
                PassTime(0.5f);
                EXPECT_FALSE(FindWidget("TouchHotkeyBar/HotkeyAssigner"));
            }
        }
    }
}

// With every slot full there is no empty one to tap: a finger held still on a slot opens the assign window on it, as a
// right-click does on a desktop, and uses nothing; a tap on the window's clear button then empties the slot. A press
// of the length of a firm tap still drinks.
TEST(TouchHotbar, AFingerHeldOnAFullSlotOpensTheAssignWindowWhoseButtonClearsIt) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior", Options{.usesTouch = true});
    for (int slot = 1; slot <= 10; ++slot) {
        hero.CallCmdAssignHotkey(fmt::format("Hotkey{}", slot), HotkeyType::Item, "Kelp Broth");
    }
    WaitUntil([&] { return SlotHolds(hero, "Hotkey10", "Kelp Broth"); }, 2);
    PassTime(0.5f);
    struct Round {
        float framesPerSecond;
        const char* slot;
    };
    for (const Round round : {Round{kSlowestFramesPerSecond, "Hotkey4"}, Round{kFastestFramesPerSecond, "Hotkey9"}}) {
        SCOPED_TRACE(fmt::format("{} at {} frames a second", round.slot, round.framesPerSecond));
        SlowFrames slow(round.framesPerSecond);
        const std::string path = fmt::format("TouchHotkeyBar/{}", round.slot);
        const int broth = Held(hero, "Kelp Broth");
        PutFinger(MiddleOf(path));
        PassTime(0.4f);
        LiftFinger();
        WaitUntil([&] { return Held(hero, "Kelp Broth") == broth - 1; }, 2);
        // The broth's cooldown.
        PassTime(4.5f);

        PutFinger(MiddleOf(path));
        PassTime(1.5f);
        LiftFinger();
        PassTime(0.5f);
        ASSERT_TRUE(FindWidget("TouchHotkeyBar/HotkeyAssigner"));
        EXPECT_EQ(Held(hero, "Kelp Broth"), broth - 1);
        QuickTap("Empty the slot");
        WaitUntil([&] { return !SlotHolds(hero, round.slot, "Kelp Broth"); }, 2);
        EXPECT_FALSE(FindWidget("TouchHotkeyBar/HotkeyAssigner"));
        EXPECT_EQ(Held(hero, "Kelp Broth"), broth - 1);
    }
}

// The assign window's rows stand where they stood whatever it lists: a player who learnt a second skill taps where a
// row stood on the opening before, and the tap takes that row, at 5 and 15 frames a second on a desktop window's, an
// old tablet's and a phone's shape.
TEST(TouchHotbar, TheAssignWindowsRowsStandWhereTheyStoodOnceASecondSkillIsLearnt) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior", Options{.usesTouch = true});
    const BaseSkill& second = *GameInstance::Skills.ValueOr(IdOf("Capstan Turn"));
    const std::vector<const char*> rows = {"Keelsplitter", "Kelp Broth", "Empty the slot",
                                           "HotkeyAssigner/TitleBar/Close"};
    for (const auto [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{2400, 1080}}) {
        Engine::Screen::SetResolution(width, height, Engine::FullScreenMode::Windowed);
        for (const float framesPerSecond : {kSlowestFramesPerSecond, kFastestFramesPerSecond}) {
            SCOPED_TRACE(fmt::format("at {}x{}, {} frames a second", width, height, framesPerSecond));
            hero.Skills().Set(IndexOfSkill(hero, second.DataId()), CharacterSkill::Create(second, 0));
            for (int slot = 1; slot <= 10; ++slot) {
                hero.UnAssignHotkey(fmt::format("Hotkey{}", slot));
            }
            WaitUntil(
                [&] {
                    return std::ranges::none_of(hero.Hotkeys(),
                                                [](const CharacterHotkey& hotkey) { return !hotkey.relateId.empty(); });
                },
                2);
            PassTime(0.2f);
            SlowFrames slow(framesPerSecond);
            QuickTap("TouchHotkeyBar/Hotkey3");
            ASSERT_TRUE(FindWidget("TouchHotkeyBar/HotkeyAssigner"));
            PassTime(0.5f);
            std::vector<Engine::Rect> before;
            for (const char* row : rows) {
                before.push_back(ScreenRectOf(row));
            }
            QuickTap("HotkeyAssigner/TitleBar/Close");
            PassTime(0.5f);
            ASSERT_FALSE(FindWidget("TouchHotkeyBar/HotkeyAssigner"));

            hero.Skills().Set(IndexOfSkill(hero, second.DataId()), CharacterSkill::Create(second, 1));
            PassTime(0.5f);
            QuickTap("TouchHotkeyBar/Hotkey3");
            ASSERT_TRUE(FindWidget("TouchHotkeyBar/HotkeyAssigner"));
            PassTime(0.5f);
            ASSERT_TRUE(FindText("Capstan Turn")) << "the second skill is not listed";
            for (std::size_t index = 0; index < rows.size(); ++index) {
                EXPECT_EQ(ScreenRectOf(rows[index]), before[index]) << rows[index] << " moved";
            }
            QuickTap(before[1].Center());
            WaitUntil([&] { return SlotHolds(hero, "Hotkey3", "Kelp Broth"); }, 2);
            QuickTap("TouchHotkeyBar/Hotkey4");
            ASSERT_TRUE(FindWidget("TouchHotkeyBar/HotkeyAssigner"));
            QuickTap(before[0].Center());
            WaitUntil([&] { return SlotHolds(hero, "Hotkey4", "Keelsplitter"); }, 2);
        }
    }
}

} // namespace
} // namespace Fenwyr
