/*
 * Lets the host's character strike down the guest's on a map where player-killing rules are
 * switched on, then reads both records on the host. The victim's streak is read once more from the
 * guest's own copy, which has to follow.
 */
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "support/game/two_players.hpp"

#include <gtest/gtest.h>

namespace Fenwyr::Testing {
namespace {

class PlayerKills : public testing::Test, public TwoPlayers {};

TEST_F(PlayerKills, AreCountedForTheKillerAndWipeTheVictimsRecord) {
    GameInstance::MapInfos.ValueOr("Yard")->enablePkRules = true;
    guest.SetPkPoint(30);
    guest.SetConsecutivePkKills(3);
    // A best streak above the one about to begin, so a kill that makes 1 must leave it at 5.
    hero.SetHighestConsecutivePkKills(5);

    HostDoes([this] { Strike(hero, guest, 500); });
    ASSERT_TRUE(guest.IsDead());
    EXPECT_EQ(hero.PkPoint(), 10);
    EXPECT_EQ(hero.HighestPkPoint(), 10);
    EXPECT_EQ(hero.ConsecutivePkKills(), 1);
    EXPECT_EQ(hero.HighestConsecutivePkKills(), 5);
    EXPECT_EQ(guest.PkPoint(), 0);
    EXPECT_EQ(guest.ConsecutivePkKills(), 0);
    EXPECT_EQ(peer.Ask([] { return std::to_string(Me().ConsecutivePkKills()); }), "0");
}

} // namespace
} // namespace Fenwyr::Testing
