#include "engine/base/tasks/clock.hpp"
#include "engine/scene/scenes.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/inventory_handlers.hpp"
#include "gamedata/characters/monster_character.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "net/protocol/inventory_messages.hpp"
#include "records/extensions/lookup_extensions.hpp"
#include "support/frames.hpp"
#include "support/game/slow_line.hpp"
#include "support/game/starter_game.hpp"
#include "support/peer.hpp"
#include "support/player.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

// A phone player whom the Sluice's guards beat down taps the broth on the bar, while they hit, while the thumb holds
// Attack, and just after another supply: each tap is drunk as soon as the game lets an item be used.

namespace Fenwyr {
namespace {

using namespace Testing;

constexpr const char* kBroth = "Kelp Broth";
constexpr const char* kFlask = "Rain Flask";

Vector2 Slot(int slot) {
    return MiddleOf(fmt::format("TouchHotkeyBar/Hotkey{}", slot));
}

int GuardsOn(const BasePlayerCharacterEntity& hero) {
    int guards = 0;
    for (const BaseMonsterCharacterEntity* monster : Engine::Scenes::FindAll<BaseMonsterCharacterEntity>()) {
        guards += !monster->IsDead() && monster->characterDatabase &&
                  monster->characterDatabase->defaultTitle == "Sluice Clanker" && monster->GetTargetEntity() == &hero;
    }
    return guards;
}

/// A level-20 Ninja with knives, broth on the second slot and flasks on the third, among the Sluice's first guards.
/// The character that arrives there.
BasePlayerCharacterEntity& EnterAmongTheGuards() {
    BasePlayerCharacterEntity& hero = EnterTown("Ninja", Options{.usesTouch = true});
    RaiseTo(hero, 20);
    Give(hero, "Pilot Knife", 2);
    for (const bool isLeftHand : {false, true}) {
        const int slot = IndexOfNonEquipItem(hero, IdOf("Pilot Knife"));
        GameInstance::ClientInventoryHandlers->RequestEquipWeapon(
            {.nonEquipIndex = slot, .equipWeaponSet = 0, .isLeftHand = isLeftHand}, {});
        PassTime(0.5f);
    }
    Give(hero, kBroth, 30);
    Give(hero, kFlask, 30);
    hero.CallCmdAssignHotkey("Hotkey1", HotkeyType::Skill, "Urchin Prick");
    hero.CallCmdAssignHotkey("Hotkey2", HotkeyType::Item, kBroth);
    hero.CallCmdAssignHotkey("Hotkey3", HotkeyType::Item, kFlask);
    WaitUntil([&] { return hero.Hotkeys().Count() >= 3; }, 2);
    Give(hero, "Sluice Tally");
    return TravelTo("Ninefold Sluice", {0, 0, 38});
}

bool IsCoolingDown(const BasePlayerCharacterEntity& hero, const char* item,
                   SkillUsageType type = SkillUsageType::UsableItem) {
    return IndexOfSkillUsage(hero, type, IdOf(item)) >= 0;
}

/// Keeps the character and the guards alive under each other's blows for so long, and then until the supplies and
/// the stab have cooled down.
void WithstandFor(BasePlayerCharacterEntity& hero, float seconds) {
    for (float passed = 0; passed < seconds || IsCoolingDown(hero, kBroth) || IsCoolingDown(hero, kFlask) ||
                           IsCoolingDown(hero, "Urchin Prick", SkillUsageType::Skill);
         passed += FrameSeconds()) {
        hero.SetCurrentHp(hero.MaxHp());
        hero.SetCurrentMp(hero.MaxMp());
        for (BaseMonsterCharacterEntity* monster : Engine::Scenes::FindAll<BaseMonsterCharacterEntity>()) {
            if (!monster->IsDead()) {
                monster->SetCurrentHp(monster->MaxHp());
            }
        }
        StepFrames(1);
    }
}

struct Case {
    const char* name;
    /// Taps the broth's slot, with whatever comes just before.
    std::function<void()> tap;
    /// How long what comes before holds the broth off after the finger lifts: at most the least time after an action
    /// or another item.
    float heldFor = 0;
};

void SlowTap(Vector2 spot) {
    PutFinger(spot, 1);
    PassTime(0.5f);
    LiftFinger(1);
}

// The guards hit the character while the broth's slot is tapped, quickly or with a slow, firm press, with and without
// the thumb on Attack, just after the flask's slot and in the middle of a stab: the broth is drunk in the frame in
// which the finger lifts, or as soon after it as the least time after an action or another item lets it go; a quick tap
// lifts in the frame in which it lands.
TEST(PotionsUnderBlows, ATappedBrothIsDrunkWhileTheSluicesGuardsHit) {
    BasePlayerCharacterEntity& hero = EnterAmongTheGuards();
    WithstandFor(hero, 3);
    ASSERT_GE(GuardsOn(hero), 2);
    ASSERT_GT(hero.CachedData().Skills.Get(GameInstance::Skills.ValueOr(IdOf("Urchin Prick"))), 0);
    const float useItemDelay = GameInstance::Singleton()->useItemDelay;
    const std::vector<Case> cases = {
        {"a quick tap", [] { QuickTap(Slot(2)); }},
        {"a slow tap", [] { SlowTap(Slot(2)); }},
        {"a quick tap just after the flask's",
         [] {
             QuickTap(Slot(3));
             QuickTap(Slot(2));
         },
         useItemDelay},
        {"a slow tap just after the flask's",
         [] {
             QuickTap(Slot(3));
             SlowTap(Slot(2));
         }},
    };
    // A stab leaves the character striking on its own, so it comes with the thumb on Attack, whose blows hold the
    // broth as an action does.
    const Case stab{"a quick tap in the middle of a stab", [&] {
                        QuickTap(Slot(1));
                        WaitUntil([&] { return hero.IsUsingSkill(); }, 2);
                        QuickTap(Slot(2));
                    }};
    for (const bool isAttacking : {false, true}) {
        if (isAttacking) {
            PutFinger("Actions/Attack", 0);
        }
        for (const float framesPerSecond : {5.0f, 15.0f}) {
            SlowFrames slow(framesPerSecond);
            std::vector<Case> tappings = cases;
            if (isAttacking) {
                tappings.push_back(stab);
            }
            for (const Case& tapping : tappings) {
                const std::string name = fmt::format("{}{} at {} frames a second", tapping.name,
                                                     isAttacking ? " with the thumb on Attack" : "", framesPerSecond);
                SCOPED_TRACE(name);
                WithstandFor(hero, 1);
                hero.SetCurrentHp(hero.MaxHp() / 2);
                const int broth = Held(hero, kBroth);
                const double touched = Engine::Time::PreciseUnscaledTime();
                tapping.tap();
                const double lifted = Engine::Time::PreciseUnscaledTime();
                while (Held(hero, kBroth) == broth && Engine::Time::PreciseUnscaledTime() - lifted < 3) {
                    StepFrames(1);
                }
                const double drunk = Engine::Time::PreciseUnscaledTime();
                const std::string figures =
                    fmt::format("{}: drunk {:.2f} s after the first touch, {:.2f} s after the lift", name,
                                drunk - touched, drunk - lifted);
                RecordProperty("drink", figures);
                fmt::print("{}\n", figures);
                EXPECT_EQ(Held(hero, kBroth), broth - 1);
                // Held off no longer than the frames that the wait takes; the thumb's attacks hold it as an action.
                const float heldFor = std::max(tapping.heldFor, isAttacking ? BaseCharacterEntity::ACTION_DELAY : 0);
                EXPECT_LE(drunk - lifted, std::ceil(heldFor / FrameSeconds()) * FrameSeconds() + 0.01);
            }
        }
        if (isAttacking) {
            LiftFinger(0);
        }
    }
}

/// On a guest: the broth's and the flask's slots tapped at each rate, alone and one frame after the other; each is
/// drunk as soon as the line and the least time between two items allow.
void TapSuppliesOverTheLine() {
    BasePlayerCharacterEntity& me = Me();
    const float line = 2 * 0.1f;
    for (const float framesPerSecond : {5.0f, 15.0f}) {
        SlowFrames slow(framesPerSecond);
        const float answer = line + 3 * FrameSeconds();
        WaitUntil([&] { return !IsCoolingDown(me, kBroth) && !IsCoolingDown(me, kFlask); }, 10);
        const int broth = Held(me, kBroth);
        double tapped = Engine::Time::PreciseUnscaledTime();
        QuickTap(Slot(2));
        WaitUntil([&] { return Held(me, kBroth) == broth - 1; }, answer);
        fmt::print("a guest's quick tap at {} frames a second: the stack goes down {:.2f} s after it\n",
                   framesPerSecond, Engine::Time::PreciseUnscaledTime() - tapped);

        WaitUntil([&] { return !IsCoolingDown(me, kBroth); }, 10);
        const int flasks = Held(me, kFlask);
        tapped = Engine::Time::PreciseUnscaledTime();
        QuickTap(Slot(3));
        QuickTap(Slot(2));
        WaitUntil([&] { return Held(me, kBroth) == broth - 2 && Held(me, kFlask) == flasks - 1; },
                  answer + GameInstance::Singleton()->useItemDelay);
        fmt::print("a guest's taps on the flask and the broth at {} frames a second: both go down {:.2f} s after "
                   "the first\n",
                   framesPerSecond, Engine::Time::PreciseUnscaledTime() - tapped);
    }
}

// A guest over a slow line taps its supplies as the player in the Sluice does, and each is drunk within the line's
// time and the least time between two items.
TEST(PotionsUnderBlows, AGuestsTappedSuppliesAreDrunkOverASlowLine) {
    Peer guest([] { StartStarterGame(Options{.usesTouch = true}); });
    StartStarterGame();
    HostOnLan(NewDeckhand("Warrior"));
    SlowLine line(guest);
    BasePlayerCharacterEntity& visitor = GuestHere(guest);
    Give(visitor, kBroth, 10);
    Give(visitor, kFlask, 10);
    guest.Do([] {
        WaitUntil([] { return Held(Me(), kFlask) >= 10; }, 10);
        Me().CallCmdAssignHotkey("Hotkey2", HotkeyType::Item, kBroth);
        Me().CallCmdAssignHotkey("Hotkey3", HotkeyType::Item, kFlask);
        WaitUntil([] { return Me().Hotkeys().Count() >= 2; }, 5);
        PassTime(1);
        TapSuppliesOverTheLine();
    });
}

} // namespace
} // namespace Fenwyr
