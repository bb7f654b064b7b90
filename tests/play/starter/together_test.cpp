#include "engine/scene/scenes.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "support/game/starter_game.hpp"

#include <gtest/gtest.h>

#include <string>

namespace Fenwyr {
namespace {

using namespace Testing;

/// The height of the cargo lift's platform in this process's town.
float LiftHeight() {
    for (Engine::Node* root : Engine::Scenes::Roots()) {
        if (root->name == "Scenery") {
            return root->FindChild("Cargo Lift")->FindDescendant("Platform")->Position().y;
        }
    }
    throw std::runtime_error("the town has no scenery");
}

// A guest who comes into town later than the host sees the cargo lift where the host sees it, so a guest riding it
// is seen on it.
TEST(Together, TheCargoLiftStandsAtOneHeightForHostAndGuest) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    HostOnLan(NewDeckhand("Warrior"));
    PassTime(5.3f);
    AdmitDeckhand(guest);
    guest.Do([] { ArriveIn("Drykeel"); });
    float lowest = 10.0f;
    float highest = -10.0f;
    for (int sample = 0; sample < 12; ++sample) {
        PassTime(1.5f);
        const float there = std::stof(guest.Ask([] { return std::to_string(LiftHeight()); }));
        const float here = LiftHeight();
        EXPECT_NEAR(there, here, 0.15f) << "sample " << sample;
        lowest = std::min(lowest, here);
        highest = std::max(highest, here);
    }
    // It did move meanwhile.
    EXPECT_GT(highest - lowest, 1.0f);
}

} // namespace
} // namespace Fenwyr
