#include "core/text/language_manager.hpp"
#include "engine/widgets/controls/slider.hpp"
#include "engine/widgets/graphics/label.hpp"
#include "entities/damage/damage_hit.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "records/extensions/inventory_extensions.hpp"
#include "support/frames.hpp"
#include "support/game/play.hpp"
#include "support/game/proving_ground.hpp"
#include "support/game/starter_game.hpp"
#include "support/player.hpp"
#include "support/widget_screen.hpp"

#include <gtest/gtest.h>

namespace Fenwyr::Testing {
namespace {

using Engine::KeyCode;

TEST(AutoPlayPanel, TheSwitchesSetTheCharactersAutomation) {
    EnterTown("Ninja");
    ShowScreen(R"({"template": "screens/guides/auto_play", "active": true})");
    Click("Hunt");
    EXPECT_TRUE(Me().autoAttack);
    Click("Hunt");
    EXPECT_FALSE(Me().autoAttack);
    Click("Potions");
    EXPECT_TRUE(Me().useAutoPotion);
    EXPECT_FALSE(Me().useAutoElixir);
    Click("PickUp");
    EXPECT_TRUE(Me().autoPickUp);
    Click("PickUp");
    EXPECT_FALSE(Me().autoPickUp);
    SavePicture("guides_auto_play");

    LanguageManager::ChangeLanguage("TR");
    PassTime(0.2f);
    SavePicture("guides_auto_play_turkish");
}

// The elixirs say that they are drunk by themselves when hit points or mana run low, and with the elixir switch on, as
// it starts, they are: a Sun Elixir for hit points, a Moon Elixir for mana, one at a time.
TEST(AutoPlayPanel, TheElixirsAreDrunkByThemselvesWhenHitPointsOrManaRunLow) {
    BasePlayerCharacterEntity& hero = EnterTown("Shaman");
    ASSERT_TRUE(hero.useAutoElixir);
    Give(hero, "Sun Elixir", 3);
    Give(hero, "Moon Elixir", 3);
    const auto held = [&](std::string_view item) { return CountNonEquipItems(hero, IdOf(item)); };
    PassTime(1);
    EXPECT_EQ(held("Sun Elixir"), 3) << "drunk at full health";
    hero.SetCurrentHp(hero.MaxHp() / 4);
    hero.SetCurrentMp(hero.MaxMp() / 4);
    PassTime(1);
    EXPECT_EQ(held("Sun Elixir"), 2);
    EXPECT_EQ(held("Moon Elixir"), 2);
}

// A player who bought elixirs and set nothing sees each one that is drunk by itself, and why: the notice names it and
// the threshold that it went by, the Auto-play window shows that same threshold, and its slider at nought stops the
// drinking. In both languages, at 5 frames a second.
TEST(AutoPlayPanel, AnElixirDrunkByItselfIsToldByTheThresholdThatTheWindowShows) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    Give(hero, "Sun Elixir", 5);
    const auto held = [&] { return CountNonEquipItems(hero, IdOf("Sun Elixir")); };
    const SlowFrames frames(5);
    struct Case {
        const char* language;
        const char* told;
    };
    for (const Case& row : {Case{"ENG", "A Sun Elixir was drunk by itself, as your health fell below 50%."},
                            Case{"TR", "Canın %50 altına düştüğü için Güneş İksiri kendiliğinden içildi."}}) {
        SCOPED_TRACE(row.language);
        LanguageManager::ChangeLanguage(row.language);
        ASSERT_EQ(LanguageManager::CurrentLanguageKey(), row.language) << "no such language";
        // Past the last elixir's cooldown and healing.
        PassTime(8);
        hero.SetCurrentHp(hero.MaxHp());
        PassTime(0.5f);
        const int before = held();
        hero.SetCurrentHp(hero.MaxHp() * 2 / 5);
        WaitUntil([&] { return held() == before - 1; }, 2);
        EXPECT_EQ(held(), before - 1);
        EXPECT_TRUE(ShowsText(row.told));
        SavePicture(std::string("guides_elixir_drunk_by_itself_") + row.language);
        PressKey(KeyCode::B);
        EXPECT_EQ(WidgetNamed("AutoPlay/HpRow/Value").FindComponent<Engine::Label>()->GetText(), "50")
            << "the window shows another threshold than the one drunk by";
        PressKey(KeyCode::B);
    }

    PassTime(8);
    PressKey(KeyCode::B);
    const Engine::Rect slider = ScreenRectOf("AutoPlay/HpRow/Slider");
    Drag(Vector2(slider.x + slider.width / 2, slider.y + slider.height / 2),
         Vector2(slider.x - 40, slider.y + slider.height / 2));
    EXPECT_EQ(WidgetNamed("AutoPlay/HpRow/Value").FindComponent<Engine::Label>()->GetText(), "0");
    PressKey(KeyCode::B);
    const int before = held();
    hero.SetCurrentHp(hero.MaxHp() / 5);
    PassTime(3);
    EXPECT_EQ(held(), before) << "drunk with the threshold at nought";
}

// The last elixir of the bag is named too, though its stack is gone once it is drunk.
TEST(AutoPlayPanel, TheLastElixirDrunkByItselfIsNamed) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    Give(hero, "Sun Elixir", 1);
    const SlowFrames frames(5);
    PassTime(0.5f);
    hero.SetCurrentHp(hero.MaxHp() * 2 / 5);
    WaitUntil([&] { return CountNonEquipItems(hero, IdOf("Sun Elixir")) == 0; }, 2);
    EXPECT_EQ(CountNonEquipItems(hero, IdOf("Sun Elixir")), 0);
    EXPECT_TRUE(ShowsText("A Sun Elixir was drunk by itself, as your health fell below 50%."));
}

// A potion that the player drank from the bar cools down while the auto-potion waits for it: the player is told of
// cooling down only for a use of his own, and what he uses meanwhile is used, in whichever frame he asks. Once the
// potion is ready, the auto-potion drinks it.
TEST(AutoPlayPanel, APotionCoolingDownIsWaitedForWithoutAWordOrAHandOnThePlayersOwnUses) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    Give(hero, "Kelp Broth", 5);
    Give(hero, "Rain Flask", 5);
    Give(hero, "Tailwind Tea", 5);
    hero.CallCmdAssignHotkey("Hotkey1", HotkeyType::Item, "Kelp Broth");
    hero.CallCmdAssignHotkey("Hotkey2", HotkeyType::Item, "Rain Flask");
    hero.CallCmdAssignHotkey("Hotkey3", HotkeyType::Item, "Tailwind Tea");
    WaitUntil([] { return FindWidget("HotkeyBar/Hotkey3") != nullptr; }, 5);
    PressKey(KeyCode::B);
    Click("AutoPlay/Potions");
    ASSERT_TRUE(hero.useAutoPotion);
    PressKey(KeyCode::B);
    const auto held = [&](std::string_view item) { return CountNonEquipItems(hero, IdOf(item)); };
    const int carried = held("Kelp Broth");
    const int flasks = held("Rain Flask");
    const int tea = held("Tailwind Tea");

    const SlowFrames frames(15);
    hero.SetCurrentHp(hero.MaxHp() * 3 / 5);
    PressKey(KeyCode::Digit1);
    WaitUntil([&] { return held("Kelp Broth") == carried - 1; }, 2);
    // The broth's healing is over, and a blow takes the player below half health while the broth still cools down.
    WaitUntil([&] { return hero.Buffs().Items().empty(); }, 3);
    hero.SetCurrentHp(hero.MaxHp() / 4);
    bool toldOfCooling = false;
    const auto watch = [&] { toldOfCooling = toldOfCooling || ShowsText("cooling down"); };
    PassTime(0.3f);
    // A flask and, five frames later, tea: past the waits between two uses, and in frames of either parity.
    QuickPress(KeyCode::Digit2);
    StepFrames(4);
    QuickPress(KeyCode::Digit3);
    PassTime(0.5f);
    watch();
    EXPECT_EQ(held("Rain Flask"), flasks - 1);
    EXPECT_EQ(held("Tailwind Tea"), tea - 1);
    WaitUntil(
        [&] {
            watch();
            return held("Kelp Broth") == carried - 2;
        },
        5);
    EXPECT_FALSE(toldOfCooling);
}

// A slider's value shows as the plain number of hundredths, unrounded.
TEST(AutoPlayPanel, ASlidersValueShowsAsItsPlainNumberOfHundredths) {
    EnterTown("Ninja");
    ShowScreen(R"({"template": "screens/guides/auto_play", "active": true})");
    auto& slider = *WidgetNamed("HpRow/Slider").FindComponent<Engine::Slider>();
    for (const auto& [value, shown] :
         {std::pair(0.5f, "50"), std::pair(0.25f, "25"), std::pair(0.333f, "33.3"), std::pair(0.4375f, "43.75")}) {
        slider.SetValue(value);
        PassTime(0.1f);
        EXPECT_EQ(WidgetNamed("HpRow/Value").FindComponent<Engine::Label>()->GetText(), shown);
    }
    SavePicture("guides_auto_play_plain_numbers");
}

// With "Gain experience" switched off a kill brings nothing, and switched on again it does.
TEST(AutoPlayPanel, WithoutExperienceAKillRaisesNothingUntilItIsSwitchedOnAgain) {
    BasePlayerCharacterEntity& hero = EnterTown("Ninja");
    ShowScreen(R"({"template": "screens/guides/auto_play", "active": true})");
    const auto kill = [&] {
        auto& foe =
            Spawn<BaseMonsterCharacterEntity>("templates/monsters/dab_waddler", hero.Position() + Vector3(0, 0, 30));
        DamageHit hit{.fromPosition = hero.Position(),
                      .instigator = hero.GetInfo(),
                      .weapon = CharacterItem::Create(IdOf("Bare Hands"), 1, 1)};
        hit.damageAmounts[GameInstance::Singleton()->defaultDamageElement] = {100000, 100000};
        foe.ApplyDamage(hit);
        WaitUntil([&] { return foe.IsDead(); }, 2);
        PassTime(0.5f);
    };
    const int exp = hero.Exp();
    const int level = hero.Level();
    Click("AutoPlay/Exp");
    PassTime(0.2f);
    kill();
    EXPECT_EQ(hero.Exp(), exp);
    EXPECT_EQ(hero.Level(), level);

    Click("AutoPlay/Exp");
    PassTime(0.2f);
    kill();
    EXPECT_TRUE(hero.Exp() > exp || hero.Level() > level);
}

} // namespace
} // namespace Fenwyr::Testing
