#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "support/game/starter_game.hpp"
#include "support/player.hpp"
#include "world/npcs/npc_entity.hpp"

#include <gtest/gtest.h>

namespace Fenwyr {
namespace {

using namespace Testing;
using Engine::KeyCode;

// While the game draws few frames a second, a key tapped quickly goes down and up between two of them. The tap still
// counts as one press: F attacks the foe ahead and E talks to the NPC at hand, the first time.
TEST(Keys, AKeyTappedBetweenTwoFramesCountsAsOnePress) {
    EnterTown("Warrior");
    BasePlayerCharacterEntity& hero = TravelTo("Wrackweed Shoals", {0, 0, -40});
    PassTime(0.5f);
    BaseMonsterCharacterEntity& foe =
        Spawn("templates/monsters/weir_windlass", hero.Position() + hero.GetNode().Forward() * 1.5f);
    PassTime(0.5f);
    QuickPress(KeyCode::F);
    WaitUntil([&] { return foe.CurrentHp() < foe.MaxHp(); }, 3);

    foe.NetworkDestroy();
    TravelTo("Drykeel");
    StandBy(NpcNamed("Harbourmistress Nuvela"));
    PassTime(0.5f);
    QuickPress(KeyCode::E);
    WaitUntil([] { return FindWidget("NpcDialog") != nullptr; }, 2);
}

// The same on a phone: a tap on the attack button that begins and ends between two frames attacks, and one on the
// button to use talks.
TEST(Keys, AnOnScreenButtonTappedBetweenTwoFramesCountsAsOnePress) {
    EnterTown("Warrior", Options{.usesTouch = true});
    BasePlayerCharacterEntity& hero = TravelTo("Wrackweed Shoals", {0, 0, -40});
    PassTime(0.5f);
    BaseMonsterCharacterEntity& foe =
        Spawn("templates/monsters/weir_windlass", hero.Position() + hero.GetNode().Forward() * 1.5f);
    PassTime(0.5f);
    QuickTap("Actions/Attack");
    WaitUntil([&] { return foe.CurrentHp() < foe.MaxHp(); }, 3);

    foe.NetworkDestroy();
    TravelTo("Drykeel");
    StandBy(NpcNamed("Harbourmistress Nuvela"));
    WaitUntil([] { return FindWidget("Actions/Use") != nullptr; }, 2);
    QuickTap("Actions/Use");
    WaitUntil([] { return FindWidget("NpcDialog") != nullptr; }, 2);
}

} // namespace
} // namespace Fenwyr
