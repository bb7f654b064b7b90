#include "control/base_player_character_controller.hpp"
#include "core/text/language_manager.hpp"
#include "core/text/ui_format_keys.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/scenes.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "gamedata/characters/monster_character.hpp"
#include "records/character/small_records.hpp"
#include "records/extensions/inventory_extensions.hpp"
#include "support/frames.hpp"
#include "support/game/controls.hpp"
#include "support/game/game_messages.hpp"
#include "support/game/slow_guest.hpp"
#include "support/game/starter_game.hpp"
#include "support/peer.hpp"
#include "support/player.hpp"
#include "world/drops/item_drop_entity.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

// Choosing the next foe and striking with Tab, F and the touch Target and Attack while the foes about move, fall and
// change places, and while the list of what lies on the ground is open.

namespace Fenwyr {
namespace {

using namespace Testing;
using Engine::KeyCode;

/// Open shore between the hoppers' beds and the Snippers', clear of the safe area round the portal.
constexpr Vector3 kOpenShore(24, 0, 14);
constexpr const char* kHopper = "templates/monsters/cockle_hopper";

std::string Named(const BaseGameEntity* entity) {
    return entity
               ? fmt::format("{} {:.1f} m away", entity->Title(), Math::Distance(entity->Position(), Me().Position()))
               : "nothing";
}

/// The way a player works the two controls.
struct ByHand {
    const char* name;
    bool usesTouch;
};

void PrintTo(const ByHand& row, std::ostream* out) {
    *out << row.name;
}

void ChooseNext(const ByHand& hand) {
    if (hand.usesTouch) {
        QuickTap("Actions/Target");
    } else {
        QuickPress(KeyCode::Tab);
    }
}

void Strike(const ByHand& hand) {
    if (hand.usesTouch) {
        QuickTap("Actions/Attack");
    } else {
        QuickPress(KeyCode::F);
    }
}

const ByHand kHands[] = {{"ByKeys", false}, {"ByTaps", true}};

/// Sends off every foe within 40 m of the player, so that the test places the foes itself.
void ClearFoesAbout(const BasePlayerCharacterEntity& player) {
    for (BaseMonsterCharacterEntity* monster : Engine::Scenes::FindAll<BaseMonsterCharacterEntity>()) {
        if (Math::Distance(monster->Position(), player.Position()) < 40) {
            monster->NetworkDestroy();
        }
    }
}

/// A Warrior of the 17th level on the open shore with nothing near, whose foes the test places itself.
BasePlayerCharacterEntity& WarriorOnTheOpenShore(const ByHand& hand) {
    RaiseTo(EnterTown("Warrior", Options{.usesTouch = hand.usesTouch}), 17);
    BasePlayerCharacterEntity& hero = TravelTo("Wrackweed Shoals", kOpenShore);
    PassTime(1);
    ClearFoesAbout(hero);
    PassTime(0.5f);
    return hero;
}

/// Strikes with the chosen foe until it falls.
void FellTheChosen(const ByHand& hand, BaseMonsterCharacterEntity& foe) {
    foe.SetCurrentHp(1);
    for (int strike = 0; strike < 30 && !foe.IsDead(); ++strike) {
        Strike(hand);
        PassTime(0.5f);
        Me().SetCurrentHp(Me().MaxHp());
    }
    ASSERT_TRUE(foe.IsDead());
}

class NearestFoe : public testing::TestWithParam<ByHand> {};

// Three Hoppers about the player: the next-foe control chooses the nearest, then the next. The second one chosen
// falls, and the others change places as they would by hopping; the next press starts again from the nearest living
// foe, not from the place in the list where the fallen one stood, which now holds the farthest.
TEST_P(NearestFoe, TheNextFoeAfterTheChosenFallsIsTheNearestLiving) {
    const ByHand& hand = GetParam();
    BasePlayerCharacterEntity& hero = WarriorOnTheOpenShore(hand);
    for (const float framesPerSecond : {5.0f, 15.0f}) {
        SCOPED_TRACE(fmt::format("{} frames a second", framesPerSecond));
        hero.Teleport(kOpenShore, Math::kIdentity, false);
        PassTime(0.5f);
        const Vector3 here = hero.Position();
        auto& first = Spawn<BaseMonsterCharacterEntity>(kHopper, here + Vector3(2.5f, 0, 0));
        auto& second = Spawn<BaseMonsterCharacterEntity>(kHopper, here + Vector3(0, 0, 5));
        auto& third = Spawn<BaseMonsterCharacterEntity>(kHopper, here + Vector3(-8, 0, 0));
        PassTime(0.5f);

        SlowFrames slow(framesPerSecond);
        ChooseNext(hand);
        PassTime(0.3f);
        ASSERT_EQ(Controller().SelectedGameEntity(), &first) << Named(Controller().SelectedGameEntity());
        ChooseNext(hand);
        PassTime(0.3f);
        ASSERT_EQ(Controller().SelectedGameEntity(), &second) << Named(Controller().SelectedGameEntity());
        FellTheChosen(hand, second);
        first.Teleport(hero.Position() + Vector3(-9, 0, 0), Math::kIdentity, false);
        third.Teleport(hero.Position() + Vector3(2, 0, 0), Math::kIdentity, false);
        PassTime(0.4f);

        ChooseNext(hand);
        PassTime(0.3f);
        EXPECT_EQ(Controller().SelectedGameEntity(), &third)
            << Named(Controller().SelectedGameEntity()) << "; the nearest " << Named(&third) << ", the other "
            << Named(&first);
        for (BaseMonsterCharacterEntity* foe : {&first, &second, &third}) {
            foe->NetworkDestroy();
        }
        PassTime(1);
    }
}

INSTANTIATE_TEST_SUITE_P(NearestFoe, NearestFoe, testing::ValuesIn(kHands),
                         [](const auto& info) { return std::string(info.param.name); });

/// A press right after the chosen foe fell, in a language, with the keys or by taps.
struct AfterTheFall {
    const char* name;
    ByHand hand;
    bool choosesNext;
    const char* language;
    /// The notice that the press gives.
    const char* fallen;
    const char* farAway;
};

void PrintTo(const AfterTheFall& row, std::ostream* out) {
    *out << row.name;
}

const AfterTheFall kAfterTheFall[] = {
    {"FInEnglish", kHands[0], false, "ENG", "Cockle Hopper has fallen.", "Cockle Hopper is 16 m away"},
    {"TabInTurkish", kHands[0], true, "TR", "Zıpzıp Midye yenildi.", "Zıpzıp Midye 16 m uzakta"},
    {"AttackTapInTurkish", kHands[1], false, "TR", "Zıpzıp Midye yenildi.", "Zıpzıp Midye 16 m uzakta"},
    {"TargetTapInEnglish", kHands[1], true, "ENG", "Cockle Hopper has fallen.", "Cockle Hopper is 16 m away"},
};

class NearestFoeAfterTheFall : public testing::TestWithParam<AfterTheFall> {};

// The chosen Hopper falls beside the player, its body still lying there under its name, and the only other Hopper
// stands 16 m off. The next press of Tab, F or the touch Target or Attack chooses nothing, and says both that the
// chosen one has fallen and how far the other one is: the body beside is not taken for a foe that was passed over.
TEST_P(NearestFoeAfterTheFall, SaysThatTheChosenFellAndHowFarTheNextIs) {
    const AfterTheFall& row = GetParam();
    BasePlayerCharacterEntity& hero = WarriorOnTheOpenShore(row.hand);
    LanguageManager::ChangeLanguage(row.language);
    KeepGameMessages();
    for (const float framesPerSecond : {5.0f, 15.0f}) {
        SCOPED_TRACE(fmt::format("{} frames a second", framesPerSecond));
        hero.Teleport(kOpenShore, Math::kIdentity, false);
        PassTime(0.5f);
        const Vector3 here = hero.Position();
        auto& beside = Spawn<BaseMonsterCharacterEntity>(kHopper, here + Vector3(-2, 0, 0));
        auto& far = Spawn<BaseMonsterCharacterEntity>(kHopper, here + Vector3(16.3f, 0, 0));
        PassTime(0.5f);

        SlowFrames slow(framesPerSecond);
        Strike(row.hand);
        PassTime(0.3f);
        ASSERT_EQ(Controller().SelectedGameEntity(), &beside) << Named(Controller().SelectedGameEntity());
        FellTheChosen(row.hand, beside);
        far.Teleport(hero.Position() + Vector3(16.3f, 0, 0), Math::kIdentity, false);
        PassTime(0.3f);
        // Only what this press tells counts.
        ForgetTold(UIFormatKeys::UI_FORMAT_CHOSEN_FOE_FALLEN);
        ForgetTold(UIFormatKeys::UI_FORMAT_TOO_FAR_TO_REACH);

        ASSERT_TRUE(beside.GetNode().IsActive()) << "the body is still to lie there";
        if (row.choosesNext) {
            ChooseNext(row.hand);
        } else {
            Strike(row.hand);
        }
        PassTime(0.3f);
        EXPECT_TRUE(WasTold(UIFormatKeys::UI_FORMAT_CHOSEN_FOE_FALLEN));
        EXPECT_TRUE(WasTold(UIFormatKeys::UI_FORMAT_TOO_FAR_TO_REACH));
        const std::string told = fmt::format("{}", fmt::join(ToastsShown(), " | "));
        EXPECT_TRUE(ShowsText(row.fallen)) << told;
        EXPECT_TRUE(ShowsText(row.farAway)) << Named(&far) << "; told: " << told;
        EXPECT_NE(Controller().SelectedGameEntity(), &far);
        for (BaseMonsterCharacterEntity* foe : {&beside, &far}) {
            foe->NetworkDestroy();
        }
        PassTime(1);
    }
}

INSTANTIATE_TEST_SUITE_P(NearestFoe, NearestFoeAfterTheFall, testing::ValuesIn(kAfterTheFall),
                         [](const auto& info) { return std::string(info.param.name); });

/// How the next-foe control and then the attack control are pressed, and whether the list of what lies on the ground
/// is open with a drop chosen in it.
struct ChooseThenStrike {
    const char* name;
    ByHand hand;
    const char* language;
    bool withTheGroundList;
};

void PrintTo(const ChooseThenStrike& row, std::ostream* out) {
    *out << row.name;
}

const ChooseThenStrike kChooseThenStrike[] = {
    {"KeysInEnglish", kHands[0], "ENG", false},
    {"TapsInTurkish", kHands[1], "TR", false},
    {"KeysWithTheGroundListOpenInTurkish", kHands[0], "TR", true},
    {"TapsWithTheGroundListOpenInEnglish", kHands[1], "ENG", true},
};

/// Opens the list of what lies on the ground, as the pick-up control does, and chooses the drop in it.
void ChooseADropInTheGroundList(const ByHand& hand) {
    const auto isOpen = [] { return FindWidget("PickUp/Buttons/Take") != nullptr; };
    if (!isOpen()) {
        if (hand.usesTouch) {
            QuickTap("Actions/PickUpButton");
        } else {
            QuickPress(KeyCode::Z);
        }
    }
    WaitUntil(isOpen, 3);
    if (hand.usesTouch) {
        QuickTap("PickUp/ItemCell");
    } else {
        QuickClick("PickUp/ItemCell");
    }
    PassTime(0.3f);
    ASSERT_TRUE(isOpen());
}

class NearestFoeThenStrike : public testing::TestWithParam<ChooseThenStrike> {};

// Two Hoppers in sight, 5 m and 9 m off: the next-foe control chooses one of them, and the attack control then strikes
// the one chosen, also while the list of what lies on the ground is open with a drop chosen in it.
TEST_P(NearestFoeThenStrike, TheFoeChosenIsTheOneStruck) {
    const ChooseThenStrike& row = GetParam();
    BasePlayerCharacterEntity& hero = WarriorOnTheOpenShore(row.hand);
    LanguageManager::ChangeLanguage(row.language);
    for (const float framesPerSecond : {5.0f, 15.0f}) {
        SCOPED_TRACE(fmt::format("{} frames a second", framesPerSecond));
        hero.Teleport(kOpenShore, Math::kIdentity, false);
        PassTime(0.5f);
        const Vector3 here = hero.Position();
        auto& near = Spawn<BaseMonsterCharacterEntity>(kHopper, here + Vector3(5, 0, 0));
        auto& far = Spawn<BaseMonsterCharacterEntity>(kHopper, here + Vector3(0, 0, 9));
        if (row.withTheGroundList) {
            DropOnTheGround("Driftwood", here + Vector3(-0.5f, 0, 0), {hero.Id()}, 2);
        }
        PassTime(1);

        SlowFrames slow(framesPerSecond);
        if (row.withTheGroundList) {
            ChooseADropInTheGroundList(row.hand);
        }
        ChooseNext(row.hand);
        PassTime(0.3f);
        auto* chosen = dynamic_cast<BaseMonsterCharacterEntity*>(Controller().SelectedGameEntity());
        ASSERT_TRUE(chosen == &near || chosen == &far) << Named(chosen);
        Strike(row.hand);
        EXPECT_TRUE(HoldsWithin([&] { return chosen->CurrentHp() < chosen->MaxHp(); }, 6))
            << Named(chosen) << " was never struck";
        for (BaseMonsterCharacterEntity* foe : {&near, &far}) {
            foe->NetworkDestroy();
        }
        PassTime(1);
    }
}

INSTANTIATE_TEST_SUITE_P(NearestFoe, NearestFoeThenStrike, testing::ValuesIn(kChooseThenStrike),
                         [](const auto& info) { return std::string(info.param.name); });

// Drops fall at the feet of a hurt player on a phone, who taps the broth on the first slot at once. The list of what
// lies on the ground opens once that moment is over, as it opens whenever loot lies in reach out of a fight; it opens
// clear of every hotbar slot and of Attack, Target and Pick up, so the next tap on the broth drinks it and a tap on
// Attack strikes the foe that comes.
TEST(NearestFoe, TheGroundListThatOpensAfterAPotionTapLeavesTheControlsOfAFightFree) {
    BasePlayerCharacterEntity& hero = WarriorOnTheOpenShore(kHands[1]);
    Give(hero, "Kelp Broth", 20);
    hero.CallCmdAssignHotkey("Hotkey1", HotkeyType::Item, "Kelp Broth");
    const int broth = IdOf("Kelp Broth");
    const auto isOpen = [] { return FindWidget("PickUp/Buttons/Take") != nullptr; };
    for (const auto [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{2400, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        Engine::Screen::SetResolution(width, height, Engine::FullScreenMode::Windowed);
        hero.Teleport(kOpenShore, Math::kIdentity, false);
        PassTime(0.5f);
        hero.SetCurrentHp(hero.MaxHp() / 3);
        const Vector3 here = hero.Position();
        DropOnTheGround("Driftwood", here + Vector3(0.5f, 0, 0), {hero.Id()}, 2);
        DropOnTheGround("Kelp Broth", here + Vector3(0, 0, 0.5f), {hero.Id()});
        SlowFrames slow(5);
        const int held = CountNonEquipItems(hero, broth);
        QuickTap(MiddleOf("TouchHotkeyBar/Hotkey1"));
        WaitUntil(isOpen, 3);
        EXPECT_EQ(CountNonEquipItems(hero, broth), held - 1);

        const Engine::Rect list = ScreenRectOf("PickUp");
        for (int slot = 1; slot <= 10; ++slot) {
            EXPECT_FALSE(list.Overlaps(ScreenRectOf(fmt::format("TouchHotkeyBar/Hotkey{}", slot)))) << "slot " << slot;
        }
        for (const char* control : {"Actions/Attack", "Actions/Target", "Actions/PickUpButton"}) {
            EXPECT_FALSE(list.Overlaps(ScreenRectOf(control))) << control;
            EXPECT_TRUE(ReachablePoint(WidgetNamed(control)).has_value()) << control;
        }
        // The broth's cooldown.
        PassTime(4);
        QuickTap(MiddleOf("TouchHotkeyBar/Hotkey1"));
        PassTime(1);
        EXPECT_EQ(CountNonEquipItems(hero, broth), held - 2);
        auto& hopper = Spawn<BaseMonsterCharacterEntity>(kHopper, hero.Position() + Vector3(2.5f, 0, 0));
        PassTime(0.5f);
        QuickTap("Actions/Attack");
        EXPECT_TRUE(HoldsWithin([&] { return hopper.CurrentHp() < hopper.MaxHp(); }, 5));
        hopper.NetworkDestroy();
        for (ItemDropEntity* drop : Engine::Scenes::FindAll<ItemDropEntity>()) {
            drop->NetworkDestroy();
        }
        PassTime(1);
    }
}

/// Guest: the Hoppers that this process shows, nearest first.
std::vector<BaseMonsterCharacterEntity*> HoppersHere() {
    std::vector<BaseMonsterCharacterEntity*> hoppers;
    for (BaseMonsterCharacterEntity* monster : Engine::Scenes::FindAll<BaseMonsterCharacterEntity>()) {
        if (monster->Title() == "Cockle Hopper") {
            hoppers.push_back(monster);
        }
    }
    std::ranges::sort(hoppers, {}, [](const BaseMonsterCharacterEntity* hopper) {
        return Math::Distance(hopper->Position(), Me().Position());
    });
    return hoppers;
}

/// The host's copy of a guest's character of the 17th level on the shoals, over a line of 150 ms each way. The guest's
/// character there is another entity than the one in the town.
BasePlayerCharacterEntity& GuestOnTheShoals(SlowGuest& slow) {
    slow.line.relay.quality.delayMilliseconds = 150;
    TravelTo("Wrackweed Shoals", kOpenShore + Vector3(0, 0, -25));
    slow.guest.Do([] { ArriveIn("Wrackweed Shoals"); });
    BasePlayerCharacterEntity& visitor = GuestHere(slow.guest);
    visitor.SetLevel(17);
    return visitor;
}

// The same for a guest by the keys over a line of 150 ms each way, whose Hoppers' places and falls come late: F fells
// the Hopper beside, and the next F says that it fell and how far the other one is.
TEST(NearestFoe, AGuestOverASlowLineIsToldThatTheChosenFellAndHowFarTheNextIs) {
    SlowGuest slow;
    Peer& guest = slow.guest;
    BasePlayerCharacterEntity& visitor = GuestOnTheShoals(slow);
    for (const char* framesPerSecond : {"5", "15"}) {
        SCOPED_TRACE(fmt::format("{} frames a second", framesPerSecond));
        visitor.Teleport(kOpenShore, Math::kIdentity, false);
        visitor.SetCurrentHp(visitor.MaxHp());
        PassTime(1);
        ClearFoesAbout(visitor);
        auto& beside = Spawn<BaseMonsterCharacterEntity>(kHopper, kOpenShore + Vector3(-2, 0, 0));
        auto& far = Spawn<BaseMonsterCharacterEntity>(kHopper, kOpenShore + Vector3(16.3f, 0, 0));
        beside.SetCurrentHp(1);
        PassTime(1);
        guest.Do(
            [](const std::string& rate) {
                KeepGameMessages();
                const SlowFrames slow(std::stof(rate));
                ASSERT_EQ(HoppersHere().size(), 2u);
                BaseMonsterCharacterEntity* felled = HoppersHere().front();
                for (int strike = 0; strike < 20 && !felled->IsDead(); ++strike) {
                    QuickPress(KeyCode::F);
                    PassTime(0.5f);
                }
                ASSERT_TRUE(felled->IsDead());
                ForgetTold(UIFormatKeys::UI_FORMAT_CHOSEN_FOE_FALLEN);
                ForgetTold(UIFormatKeys::UI_FORMAT_TOO_FAR_TO_REACH);
                QuickPress(KeyCode::F);
                PassTime(0.5f);
                EXPECT_TRUE(WasTold(UIFormatKeys::UI_FORMAT_CHOSEN_FOE_FALLEN));
                EXPECT_TRUE(WasTold(UIFormatKeys::UI_FORMAT_TOO_FAR_TO_REACH));
                const std::string told = fmt::format("{}", fmt::join(ToastsShown(), " | "));
                EXPECT_TRUE(ShowsText("Cockle Hopper has fallen.")) << told;
                EXPECT_TRUE(ShowsText(" m away; you need to be within 10 m."))
                    << Named(HoppersHere().back()) << "; told: " << told;
            },
            framesPerSecond);
        EXPECT_TRUE(beside.IsDead());
        EXPECT_EQ(far.CurrentHp(), far.MaxHp());
        for (BaseMonsterCharacterEntity* foe : {&beside, &far}) {
            foe->NetworkDestroy();
        }
        PassTime(1);
    }
}

// A guest by the keys over a line of 150 ms each way: Tab chooses one of two Hoppers in sight and F strikes it, also
// while the list of what lies on the ground is open with a drop chosen in it.
TEST(NearestFoe, AGuestsTabThenFStrikesAFoeInSight) {
    SlowGuest slow;
    Peer& guest = slow.guest;
    BasePlayerCharacterEntity& visitor = GuestOnTheShoals(slow);
    for (const char* setting : {"5", "15", "5 with the ground list", "15 with the ground list"}) {
        SCOPED_TRACE(fmt::format("{} frames a second", setting));
        visitor.Teleport(kOpenShore, Math::kIdentity, false);
        visitor.SetCurrentHp(visitor.MaxHp());
        PassTime(1);
        ClearFoesAbout(visitor);
        auto& near = Spawn<BaseMonsterCharacterEntity>(kHopper, kOpenShore + Vector3(5, 0, 0));
        auto& far = Spawn<BaseMonsterCharacterEntity>(kHopper, kOpenShore + Vector3(0, 0, 9));
        if (std::string_view(setting).ends_with("list")) {
            DropOnTheGround("Driftwood", kOpenShore + Vector3(-0.5f, 0, 0), {visitor.Id()}, 2);
        }
        PassTime(2);
        guest.Do(
            [](const std::string& setting) {
                const SlowFrames slow(std::stof(setting));
                if (setting.ends_with("list")) {
                    ChooseADropInTheGroundList(kHands[0]);
                }
                QuickPress(KeyCode::Tab);
                PassTime(0.5f);
                ASSERT_NE(Controller().SelectedGameEntity(), nullptr);
                QuickPress(KeyCode::F);
                PassTime(3);
            },
            setting);
        EXPECT_TRUE(near.CurrentHp() < near.MaxHp() || far.CurrentHp() < far.MaxHp());
        for (BaseMonsterCharacterEntity* foe : {&near, &far}) {
            foe->NetworkDestroy();
        }
        PassTime(1);
    }
}

} // namespace
} // namespace Fenwyr
