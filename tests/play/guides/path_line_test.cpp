#include "engine/render/renderers/line_renderer.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "support/game/play.hpp"
#include "support/game/proving_ground.hpp"
#include "support/game/starter_game.hpp"
#include "ui/guides/path_drawer.hpp"
#include "world/npcs/npc_entity.hpp"

#include <gtest/gtest.h>

namespace Fenwyr::Testing {
namespace {

using namespace Engine;

TEST(PathLine, ALineLeadsToTheTargetAndGoesWhenTheTargetDoes) {
    EnterTown("Warrior");
    const NpcEntity& nuvela = NpcNamed("Harbourmistress Nuvela");
    const auto& line = *Me().FindInChildren<LineRenderer>();
    PathDrawer::ShowWayTo(&nuvela.GetNode());
    PassTime(0.6f);
    ASSERT_GE(line.points.size(), 2u);
    EXPECT_NEAR(line.points.back().x, nuvela.Position().x, 0.5f);
    EXPECT_NEAR(line.points.back().z, nuvela.Position().z, 0.5f);
    EXPECT_NEAR(line.points.back().y, nuvela.Position().y + 0.2f, 0.5f);
    SavePicture("path_line");

    // Where no way is found, a straight line leads there, raised at both ends.
    Node& nowhere = Node::Create("Nowhere");
    nowhere.SetPosition(Me().Position() + Vector3(5000, 50, 5000));
    PathDrawer::ShowWayTo(&nowhere);
    PassTime(0.6f);
    ASSERT_EQ(line.points.size(), 2u);
    EXPECT_NEAR(line.points.back().y, nowhere.Position().y + 0.2f, 0.01f);
    EXPECT_NEAR(line.points.front().y, Me().Position().y + 0.2f, 0.01f);

    PathDrawer::ShowWayTo(nullptr);
    PassTime(0.6f);
    EXPECT_TRUE(line.points.empty());
}

} // namespace
} // namespace Fenwyr::Testing
