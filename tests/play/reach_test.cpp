#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/inventory_handlers.hpp"
#include "net/protocol/inventory_messages.hpp"
#include "records/character_data_extensions.hpp"
#include "support/frames.hpp"
#include "support/game/starter_game.hpp"
#include "support/player.hpp"

#include <gtest/gtest.h>

namespace Fenwyr {
namespace {

using namespace Testing;
using Engine::KeyCode;

/// Open ground on the shoals, outside the camp and away from all monsters.
constexpr Vector3 kQuietSpot{0, 0, -40};

/// A Ninja on the shoals, strong enough to stand beside the Weir's windlass, with this weapon in the hand.
BasePlayerCharacterEntity& ArmedNinja(std::string_view weapon) {
    EnterTown("Ninja").SetLevel(20);
    BasePlayerCharacterEntity& ninja = TravelTo("Wrackweed Shoals", kQuietSpot);
    ninja.SetCurrentHp(ninja.MaxHp());
    ninja.SetCurrentMp(ninja.MaxMp());
    GameInstance::ClientInventoryHandlers->RequestEquipWeapon({IndexOfNonEquipItem(ninja, IdOf(weapon)), 0, false}, {});
    WaitUntil([&] { return ninja.GetEquipWeapons().rightHand.dataId == IdOf(weapon); }, 2);
    return ninja;
}

BaseMonsterCharacterEntity& WindlassAhead(const BasePlayerCharacterEntity& ninja, float distance) {
    return Spawn("templates/monsters/weir_windlass", ninja.Position() + ninja.GetNode().Forward() * distance);
}

bool IsHurt(const BaseCharacterEntity& character) {
    return character.CurrentHp() < character.MaxHp();
}

// Attacking by the key gives no button to let go of: the bow is drawn at the nearest foe and looses by itself, and
// the draw is let down when the foe is gone.
TEST(Reach, TheAttackKeyDrawsAndLoosesABow) {
    BasePlayerCharacterEntity& ninja = ArmedNinja("Deckhand Bow");
    const int arrows = CountNonEquipItems(ninja, IdOf("Reed Arrow"));
    BaseMonsterCharacterEntity& mark = WindlassAhead(ninja, 8);
    HoldKey(KeyCode::F);
    PassTime(0.2f);
    ReleaseKey(KeyCode::F);
    WaitUntil([&] { return IsHurt(mark); }, 5);
    EXPECT_LT(CountNonEquipItems(ninja, IdOf("Reed Arrow")), arrows);

    mark.NetworkDestroy();
    PassTime(1);
    EXPECT_FALSE(ninja.IsCharging());
}

// A stab used from the skills window at a foe out of its reach waits while the Ninja walks up, instead of being
// spent on the air.
TEST(Reach, AMeleeSkillWaitsUntilItsFoeIsInReach) {
    BasePlayerCharacterEntity& ninja = ArmedNinja("Deckhand Knife");
    BaseMonsterCharacterEntity& far = WindlassAhead(ninja, 9);
    PressKey(KeyCode::K);
    WaitUntil([] { return FindWidget("Skills/Close") != nullptr; }, 2);
    Click("Urchin Prick");
    Click("Use");
    WaitUntil([&] { return IsHurt(far); }, 10);
    EXPECT_LT(Math::Distance(ninja.Position(), far.Position()), 5.0f);
}

// Where the seabed dips beside the west Garglers' ground, a Gargler on the level stands higher than the Shaman in the
// hollow, with nothing between them but the open slope: her bolts fly up it and strike the Gargler, and its globs fly
// down it and strike her.
TEST(Reach, ShotsUpAndDownAnOpenSlopeStrikeTheirMarks) {
    EnterTown("Shaman").SetLevel(17);
    BasePlayerCharacterEntity& shaman = TravelTo("Wrackweed Shoals", {-23.5f, 0, 64.3f});
    PassTime(0.5f);
    BaseMonsterCharacterEntity& gargler = Spawn("templates/monsters/brine_gargler", {-29.5f, 0, 66.9f});
    ASSERT_GT(gargler.Position().y - shaman.Position().y, 1.4f) << "the hollow is not as deep as it was";
    const int health = shaman.CurrentHp();
    HoldKey(KeyCode::F);
    WaitUntil([&] { return IsHurt(gargler); }, 10);
    ReleaseKey(KeyCode::F);
    EXPECT_TRUE(gargler.GetTargetEntity() == &shaman);
    WaitUntil([&] { return shaman.CurrentHp() < health; }, 10);
}

} // namespace
} // namespace Fenwyr
