#include "control/base_player_character_controller.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/scenes.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "gamedata/characters/monster_character.hpp"
#include "support/frames.hpp"
#include "support/game/controls.hpp"
#include "support/game/starter_game.hpp"
#include "support/player.hpp"
#include "world/npcs/npc_entity.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

// The touch Target button among a stone of the shoals and the Nippers that it shakes loose.

namespace Fenwyr {
namespace {

using namespace Testing;

constexpr Vector3 kNearStone(-48, 0, 46);
/// Seven metres from the stone, well within the Target button's reach.
constexpr Vector3 kAsideFromTheStone(-43, 0, 41);

std::vector<BaseMonsterCharacterEntity*> NippersOn(const BasePlayerCharacterEntity& hero) {
    std::vector<BaseMonsterCharacterEntity*> nippers;
    for (BaseMonsterCharacterEntity* monster : Engine::Scenes::FindAll<BaseMonsterCharacterEntity>()) {
        if (monster->IsSummoned() && !monster->IsDead() && monster->GetTargetEntity() == &hero) {
            nippers.push_back(monster);
        }
    }
    return nippers;
}

/// A touch player's Warrior of the 17th level, come to the shoals at this place and settled there.
BasePlayerCharacterEntity& WarriorOnTheShoals(const Vector3& place) {
    RaiseTo(EnterTown("Warrior", Options{.usesTouch = true}), 17);
    BasePlayerCharacterEntity& hero = TravelTo("Wrackweed Shoals", place);
    PassTime(2);
    return hero;
}

std::string Named(const BaseGameEntity* entity) {
    const auto* monster = dynamic_cast<const BaseMonsterCharacterEntity*>(entity);
    return monster ? fmt::format("{} {:.1f} m away", monster->characterDatabase->defaultTitle,
                                 Math::Distance(monster->Position(), Me().Position()))
                   : "nothing";
}

// A Warrior who has chosen the stone and struck it until it shook Nippers loose stands back from it; the Nippers follow
// and bite. A tap on Target then chooses a Nipper, the next tap another one, and the Attack button strikes the one
// chosen: the stone, behind them, comes only after the Nippers.
TEST(TouchTarget, TapsChooseTheNippersThatBiteBeforeTheStoneBehindThem) {
    BasePlayerCharacterEntity& hero = WarriorOnTheShoals(kAsideFromTheStone);
    for (const float framesPerSecond : {5.0f, 15.0f}) {
        SCOPED_TRACE(fmt::format("{} frames a second", framesPerSecond));
        SlowFrames slow(framesPerSecond);
        const auto isTheStone = [](const BaseGameEntity* entity) {
            return entity && Math::Distance(entity->Position(), kNearStone) < 1;
        };
        for (int tap = 0; tap < 6 && !isTheStone(Controller().SelectedGameEntity()); ++tap) {
            QuickTap("Actions/Target");
            PassTime(0.5f);
        }
        const BaseGameEntity* stone = Controller().SelectedGameEntity();
        ASSERT_TRUE(isTheStone(stone)) << Named(stone);
        PutFinger("Actions/Attack");
        WaitUntil([&] { return NippersOn(hero).size() >= 2; }, 40);
        LiftFinger();
        hero.Teleport(kAsideFromTheStone, {}, false);
        PassTime(2);
        ASSERT_EQ(Controller().SelectedGameEntity(), stone);

        std::vector<const BaseGameEntity*> chosen;
        for (int tap = 0; tap < 2; ++tap) {
            QuickTap("Actions/Target");
            PassTime(0.3f);
            const BaseGameEntity* foe = Controller().SelectedGameEntity();
            const std::vector<BaseMonsterCharacterEntity*> nippers = NippersOn(hero);
            EXPECT_TRUE(std::ranges::find(nippers, foe) != nippers.end()) << "tap " << tap << ": " << Named(foe);
            EXPECT_TRUE(std::ranges::find(chosen, foe) == chosen.end()) << "tap " << tap << ": " << Named(foe);
            chosen.push_back(foe);
        }
        auto* bitten = dynamic_cast<BaseMonsterCharacterEntity*>(Controller().SelectedGameEntity());
        ASSERT_TRUE(bitten);
        const int hp = bitten->CurrentHp();
        PutFinger("Actions/Attack");
        WaitUntil([&] { return bitten->IsDead() || bitten->CurrentHp() < hp; }, 5.0f);
        LiftFinger();
        hero.SetCurrentHp(hero.MaxHp());
    }
}

/// In the safe area round the shoals' portal, a metre inside its edge, on the side of the Dab Waddlers.
constexpr Vector3 kInsideTheSafeArea(-15, 0, 0);
/// Beyond the safe area's edge, six metres from the place inside it.
constexpr Vector3 kDabBeyondTheEdge(-19, 0, 4);

// A Shaman with her rattle stands in the safe area by the portal, with a Dab Waddler a few metres off beyond its edge.
// A tap on Target chooses nothing and says that nothing can be attacked from a safe area. She walks out with the stick,
// and the next tap chooses the Dab, which came near while she was safe (or another that has come since), and Attack
// fells it.
TEST(TouchTarget, AFoeMetFromTheSafeAreaIsChosenOnceTheShamanStepsOut) {
    EnterTown("Shaman", Options{.usesTouch = true});
    BasePlayerCharacterEntity& hero = TravelTo("Wrackweed Shoals", kInsideTheSafeArea);
    PassTime(2);
    for (const float framesPerSecond : {5.0f, 15.0f}) {
        SCOPED_TRACE(fmt::format("{} frames a second", framesPerSecond));
        hero.Teleport(kInsideTheSafeArea, Math::kIdentity, false);
        PassTime(1);
        ASSERT_TRUE(hero.IsInSafeArea());
        auto& dab = Spawn<BaseMonsterCharacterEntity>("templates/monsters/dab_waddler", kDabBeyondTheEdge);
        PassTime(0.5f);
        WaitUntil([] { return !ShowsText("safe area."); }, 10);

        SlowFrames slow(framesPerSecond);
        const BaseGameEntity* before = Controller().SelectedGameEntity();
        QuickTap("Actions/Target");
        WaitUntil([] { return ShowsText("Nothing can be attacked from a safe area."); }, 2);
        EXPECT_EQ(Controller().SelectedGameEntity(), before) << Named(Controller().SelectedGameEntity());

        // The view looks north, the way that leads out of the safe area here.
        PutFinger("Gameplay/MoveJoystick");
        SlideFinger(Spot("Gameplay/MoveJoystick").point + Vector2(0, 60));
        WaitUntil([&] { return !hero.IsInSafeArea() && hero.Position().z > kInsideTheSafeArea.z + 6; }, 5);
        LiftFinger();
        PassTime(0.5f);
        ASSERT_LT(Math::Distance(dab.Position(), hero.Position()), 9.0f);

        // The Dab, or another one that has waddled near since.
        QuickTap("Actions/Target");
        PassTime(0.5f);
        auto* chosen = dynamic_cast<BaseMonsterCharacterEntity*>(Controller().SelectedGameEntity());
        ASSERT_TRUE(chosen && !chosen->IsDead()) << Named(chosen);
        EXPECT_LT(Math::Distance(chosen->Position(), hero.Position()), 10.0f) << Named(chosen);
        PutFinger("Actions/Attack");
        WaitUntil([&] { return chosen->IsDead(); }, 10);
        LiftFinger();
    }
}

/// Open shore between the hoppers' beds and the Snippers', clear of the safe area round the portal.
constexpr Vector3 kOpenShore(24, 0, 14);

/// The living foe nearest to the character.
const BaseMonsterCharacterEntity* NearestFoe(const BasePlayerCharacterEntity& hero) {
    const BaseMonsterCharacterEntity* nearest = nullptr;
    for (const BaseMonsterCharacterEntity* monster : Engine::Scenes::FindAll<BaseMonsterCharacterEntity>()) {
        if (!monster->IsDead() && (!nearest || Math::Distance(monster->Position(), hero.Position()) <
                                                   Math::Distance(nearest->Position(), hero.Position()))) {
            nearest = monster;
        }
    }
    return nearest;
}

/// A foe felled by taps on Attack, another of its kind beside the player and a third kind further off.
struct AfterAKill {
    const char* name;
    const char* className;
    int level;
    const char* kind;
    Vector3 felledAt;
    int felledHp;
    Vector3 besideAt;
    const char* farKind;
    const char* farTitle;
    Vector3 farAt;
};

void PrintTo(const AfterAKill& row, std::ostream* out) {
    *out << row.name;
}

const AfterAKill kAfterAKill[] = {
    // A Warrior among Hoppers, the far one 10 m off.
    {"AWarriorAmongHoppers",
     "Warrior",
     17,
     "templates/monsters/cockle_hopper",
     {0, 0, 1.8f},
     1,
     {1.8f, 0, 0},
     "templates/monsters/cockle_hopper",
     "Cockle Hopper",
     {-7, 0, -7}},
    // A Shaman of the 8th level among Wrack Snippers, of the kind that comes to help its own, with a Cockle Hopper
    // 19 m off.
    {"AShamanAmongSnippers",
     "Shaman",
     8,
     "templates/monsters/wrack_snipper",
     {0, 0, 1.5f},
     40,
     {2.5f, 0, 0},
     "templates/monsters/cockle_hopper",
     "Cockle Hopper",
     {-13, 0, -14}},
};

class AttackAfterAKill : public testing::TestWithParam<AfterAKill> {};

// A player fells a foe with taps on Attack, with another of its kind beside and a foe further off. The next tap on
// Attack chooses and strikes the one beside, at 5 and at 15 frames a second, and neither chooses nor names the far one.
TEST_P(AttackAfterAKill, TakesTheFoeBesideAndNotAFarOne) {
    const AfterAKill& row = GetParam();
    RaiseTo(EnterTown(row.className, Options{.usesTouch = true}), row.level);
    BasePlayerCharacterEntity& hero = TravelTo("Wrackweed Shoals", kOpenShore);
    PassTime(2);
    for (const float framesPerSecond : {5.0f, 15.0f}) {
        SCOPED_TRACE(fmt::format("{} frames a second", framesPerSecond));
        hero.Teleport(kOpenShore, Math::kIdentity, false);
        hero.SetCurrentHp(hero.MaxHp());
        PassTime(0.5f);
        const Vector3 here = hero.Position();
        auto& felled = Spawn<BaseMonsterCharacterEntity>(row.kind, here + row.felledAt);
        auto& beside = Spawn<BaseMonsterCharacterEntity>(row.kind, here + row.besideAt);
        auto& far = Spawn<BaseMonsterCharacterEntity>(row.farKind, here + row.farAt);
        PassTime(0.3f);
        felled.SetCurrentHp(row.felledHp);

        SlowFrames slow(framesPerSecond);
        for (int tap = 0; tap < 60 && !felled.IsDead(); ++tap) {
            QuickTap("Actions/Attack");
            PassTime(0.6f);
            hero.SetCurrentHp(hero.MaxHp());
        }
        ASSERT_TRUE(felled.IsDead());
        PassTime(0.3f);
        ASSERT_FALSE(beside.IsDead());
        const BaseMonsterCharacterEntity* nearest = NearestFoe(hero);
        ASSERT_EQ(nearest, &beside) << Named(nearest);
        const int hp = beside.CurrentHp();
        QuickTap("Actions/Attack");
        PassTime(0.2f);
        EXPECT_FALSE(ShowsText(fmt::format("{} is", row.farTitle)));
        EXPECT_EQ(Controller().SelectedGameEntity(), &beside)
            << Named(Controller().SelectedGameEntity()) << ", beside " << Named(&beside) << ", far " << Named(&far);
        WaitUntil([&] { return beside.CurrentHp() < hp || beside.IsDead(); }, 3);
        for (BaseMonsterCharacterEntity* foe : {&felled, &beside, &far}) {
            foe->NetworkDestroy();
        }
        PassTime(1);
    }
}

INSTANTIATE_TEST_SUITE_P(TouchTarget, AttackAfterAKill, testing::ValuesIn(kAfterAKill),
                         [](const auto& info) { return std::string(info.param.name); });

// A hurt Shaman who has chosen a Dab Waddler taps Sweetwater, which heals a friend or herself, on the bar: with no
// friend chosen it heals her, where she stands and with the Dab still chosen, at 5 and at 15 frames a second.
TEST(TouchTarget, AHealTappedWithAFoeChosenHealsTheShaman) {
    EnterTown("Shaman", Options{.usesTouch = true});
    BasePlayerCharacterEntity& hero = TravelTo("Wrackweed Shoals", kOpenShore);
    hero.CallCmdAssignHotkey("Hotkey1", HotkeyType::Skill, "Sweetwater");
    PassTime(2);
    for (const float framesPerSecond : {5.0f, 15.0f}) {
        SCOPED_TRACE(fmt::format("{} frames a second", framesPerSecond));
        hero.Teleport(kOpenShore, Math::kIdentity, false);
        PassTime(0.5f);
        auto& dab =
            Spawn<BaseMonsterCharacterEntity>("templates/monsters/dab_waddler", hero.Position() + Vector3(0, 0, 4));
        PassTime(0.3f);
        SlowFrames slow(framesPerSecond);
        QuickTap("Actions/Target");
        PassTime(0.3f);
        ASSERT_EQ(Controller().SelectedGameEntity(), &dab) << Named(Controller().SelectedGameEntity());
        WaitUntil([] { return !ShowsText("Skill is cooling down"); }, 10);
        const Vector3 place = hero.Position();
        hero.SetCurrentHp(hero.MaxHp() / 3);
        const int hp = hero.CurrentHp();
        QuickTap(MiddleOf("TouchHotkeyBar/Hotkey1"));
        // Sweetwater mends 90 at its first level; the Shaman's own recovery, a few a second.
        EXPECT_TRUE(HoldsWithin([&] { return hero.CurrentHp() >= hp + 60; }, 4))
            << hero.CurrentHp() << " of " << hero.MaxHp();
        EXPECT_FALSE(ShowsText("No target"));
        EXPECT_LT(Math::Distance(hero.Position(), place), 0.5f);
        EXPECT_EQ(Controller().SelectedGameEntity(), &dab) << Named(Controller().SelectedGameEntity());
        dab.NetworkDestroy();
        PassTime(6);
    }
}

// A hurt Shaman talks with Anchorsmith Borrun by a tap on him, closes the talk and taps Sweetwater on the bar: the
// smith, still chosen, is no one to heal, so it heals her, at 5 and at 15 frames a second.
TEST(TouchTarget, AHealTappedAfterATalkHealsTheShaman) {
    Engine::Screen::SetResolution(1280, 720, Engine::FullScreenMode::Windowed);
    BasePlayerCharacterEntity& hero = EnterTown("Shaman", Options{.usesTouch = true});
    hero.CallCmdAssignHotkey("Hotkey1", HotkeyType::Skill, "Sweetwater");
    const NpcEntity& smith = NpcNamed("Anchorsmith Borrun");
    const Vector3 before = smith.Position() + smith.GetNode().Forward() * 4.0f;
    PassTime(2);
    for (const float framesPerSecond : {5.0f, 15.0f}) {
        SCOPED_TRACE(fmt::format("{} frames a second", framesPerSecond));
        hero.Teleport(before, Math::LookRotation(-smith.GetNode().Forward()), false);
        PassTime(1);
        SlowFrames slow(framesPerSecond);
        QuickTap(OnScreen(smith));
        ASSERT_TRUE(HoldsWithin(IsTalking, 10));
        QuickTap("NpcDialog/Close");
        PassTime(0.5f);
        ASSERT_FALSE(IsTalking());
        WaitUntil([] { return !ShowsText("Skill is cooling down"); }, 10);
        hero.SetCurrentHp(hero.MaxHp() / 3);
        const int hp = hero.CurrentHp();
        ASSERT_EQ(Controller().SelectedGameEntity(), &smith) << Named(Controller().SelectedGameEntity());
        QuickTap(MiddleOf("TouchHotkeyBar/Hotkey1"));
        // Sweetwater mends 90 at its first level; the Shaman's own recovery, a few a second.
        EXPECT_TRUE(HoldsWithin([&] { return hero.CurrentHp() >= hp + 60; }, 4))
            << hero.CurrentHp() << " of " << hero.MaxHp();
        hero.SetCurrentHp(hero.MaxHp());
        PassTime(6);
    }
}
// A Warrior on the open shore taps Target with no foe within his reach: a Cockle Hopper stands 17 m behind him and a
// Wrack Snipper 13.5 m before him. The tap chooses nothing and names the Snipper, the nearer, with its distance; not
// the Hopper behind, at 5 and at 15 frames a second.
TEST(TouchTarget, ATapWithNoFoeInReachNamesTheNearestFoeBeyondIt) {
    BasePlayerCharacterEntity& hero = WarriorOnTheShoals(kOpenShore);
    for (const float framesPerSecond : {5.0f, 15.0f}) {
        SCOPED_TRACE(fmt::format("{} frames a second", framesPerSecond));
        hero.Teleport(kOpenShore, Math::kIdentity, false);
        PassTime(0.5f);
        for (BaseMonsterCharacterEntity* monster : Engine::Scenes::FindAll<BaseMonsterCharacterEntity>()) {
            if (Math::Distance(monster->Position(), hero.Position()) < 30) {
                monster->NetworkDestroy();
            }
        }
        PassTime(0.3f);
        WaitUntil([] { return !ShowsText(" m away") && !ShowsText("No foe within"); }, 10);
        const Vector3 here = hero.Position();
        // The Hopper comes first at one rate and last at the other, for the order in which they came is not the one
        // in which they are named.
        BaseMonsterCharacterEntity* behind = nullptr;
        BaseMonsterCharacterEntity* before = nullptr;
        for (int turn = 0; turn < 2; ++turn) {
            if ((turn == 0) == (framesPerSecond < 10)) {
                behind =
                    &Spawn<BaseMonsterCharacterEntity>("templates/monsters/cockle_hopper", here + Vector3(0, 0, -17));
            } else {
                before =
                    &Spawn<BaseMonsterCharacterEntity>("templates/monsters/wrack_snipper", here + Vector3(1, 0, 13.5f));
            }
        }
        PassTime(0.2f);

        SlowFrames slow(framesPerSecond);
        QuickTap("Actions/Target");
        WaitUntil([] { return ShowsText(" m away; you need to be within"); }, 2);
        EXPECT_TRUE(ShowsText("Wrack Snipper is 1"))
            << "the Snipper " << Named(before) << ", the Hopper " << Named(behind);
        EXPECT_FALSE(ShowsText("Cockle Hopper is"));
        EXPECT_EQ(Controller().SelectedGameEntity(), nullptr) << Named(Controller().SelectedGameEntity());
        behind->NetworkDestroy();
        before->NetworkDestroy();
        PassTime(1);
    }
}

} // namespace
} // namespace Fenwyr
