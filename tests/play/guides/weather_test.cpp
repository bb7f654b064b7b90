/*
 * Looks for an active effect among the scene's weather components, first in the starting town and
 * again after travelling to the Shoals.
 */
#include "engine/scene/node.hpp"
#include "engine/scene/scenes.hpp"
#include "support/game/play.hpp"
#include "support/game/proving_ground.hpp"
#include "support/game/starter_game.hpp"
#include "ui/guides/world_displays.hpp"

#include <gtest/gtest.h>

namespace Fenwyr::Testing {
namespace {

using namespace Engine;

bool IsDrizzling() {
    // Inactive weather components are searched too, so false means that none of them holds an
    // active effect.
    for (const Weather* weather : Scenes::FindAll<Weather>(Inactive::Include)) {
        for (const NodeRef& effect : weather->weather) {
            if (effect && effect->IsActive()) {
                return true;
            }
        }
    }
    return false;
}

TEST(Weather, TheShoalsDrizzleAndTheTownStaysDry) {
    EnterTown("Shaman");
    // Checked before the journey, so that drizzle found afterwards cannot have been there from the
    // start.
    EXPECT_FALSE(IsDrizzling());
    TravelTo("Wrackweed Shoals");
    PassTime(0.5f);
    EXPECT_TRUE(IsDrizzling());
    SavePicture("weather_shoals");
}

} // namespace
} // namespace Fenwyr::Testing
