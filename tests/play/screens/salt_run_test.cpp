#include "engine/input/key_code.hpp"
#include "engine/scene/scenes.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "entities/player/components/player_character_npc_action_component.hpp"
#include "records/extensions/lookup_extensions.hpp"
#include "support/game/starter_game.hpp"
#include "world/npcs/npc_entity.hpp"
#include "world/vehicles/vehicle_entity.hpp"

#include <gtest/gtest.h>

namespace Fenwyr {
namespace {

using namespace Testing;

constexpr const char* kOshka = "Mudguide Oshka";
constexpr const char* kShoals = "Wrackweed Shoals";

bool HasQuest(std::string_view quest) {
    return IndexOf(Me().Quests(), IdOf(quest)) >= 0;
}

void TalkToOshka() {
    StandBy(NpcNamed(kOshka));
    Me().NpcAction().CallCmdNpcActivate(NpcNamed(kOshka).GetObjectId());
    WaitUntil(IsTalking);
}

std::vector<VehicleEntity*> Vehicles() {
    return Engine::Scenes::FindAll<VehicleEntity>();
}

// Salt Run puts the player on Oshka's caravan; getting off loses the caravan and the quest. Her short cut to town
// then takes its fare once from a player who has it, and leaves one who has not where they stand.
TEST(SaltRun, GettingOffFailsTheRunAndAShortCutChargesOnceOrNotAtAll) {
    EnterTown("Warrior");
    CharacterQuest done = CharacterQuest::Create(IdOf("Thrice Hammered"), 0);
    done.isComplete = true;
    Me().Quests().Add(done);
    TravelTo(kShoals);
    PassTime(1);

    TalkToOshka();
    Click("Salt Run");
    WaitUntil([] { return FindText("Accept") != nullptr; });
    SavePicture("s30_salt_run_offer");
    Click("Accept");
    WaitUntil([] { return HasQuest("Salt Run") && Me().PassengingVehicleEntity() != nullptr; });
    PassTime(1);
    SavePicture("s30_on_the_caravan");
    ASSERT_EQ(Vehicles().size(), 1u);

    PressKey(Engine::KeyCode::V);
    WaitUntil([] { return Me().PassengingVehicleEntity() == nullptr; });
    WaitUntil([] { return !HasQuest("Salt Run"); });
    WaitUntil([] { return Vehicles().empty(); }, 30);

    // Oshka's short cut to the town costs 25 gold, taken once.
    Me().SetGold(40);
    TalkToOshka();
    Click("Guide me back to town.");
    WaitUntil([] { return FindText("Confirm") != nullptr; });
    SavePicture("s30_short_cut");
    Click("Confirm");
    BasePlayerCharacterEntity& arrived = ArriveIn("Drykeel");
    PassTime(1);
    EXPECT_EQ(arrived.Gold(), 15);

    // Without the fare, the player stays on the shoals and keeps what little gold there is.
    TravelTo(kShoals).SetGold(10);
    PassTime(1);
    TalkToOshka();
    Click("Guide me back to town.");
    WaitUntil([] { return FindText("Confirm") != nullptr; });
    Click("Confirm");
    PassTime(3);
    EXPECT_EQ(Me().Gold(), 10);
    EXPECT_NO_THROW(NpcNamed(kOshka)) << "moved off the shoals";
    SavePicture("s30_short_cut_refused");
}

} // namespace
} // namespace Fenwyr
