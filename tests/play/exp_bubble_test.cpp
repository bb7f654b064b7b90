#include "engine/replication/objects/network_identity.hpp"
#include "engine/replication/objects/network_templates.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "game/rules/base_gameplay_rule.hpp"
#include "net/host/lan_rpg_network_manager.hpp"
#include "support/frames.hpp"
#include "support/game/starter_game.hpp"
#include "ui/character/gauges/exp_bubble.hpp"

#include <gtest/gtest.h>

namespace Fenwyr {
namespace {

using namespace Testing;

/// A bubble of the game's own template, taken from its pool some way in front of the player.
ExpBubble& LaunchBubble(float distance) {
    const Engine::NetworkIdentity& source = *GameInstance::Singleton()->gameplayRule->deadBlob;
    Engine::NetworkTemplates& templates = Network().Templates();
    if (!templates.Contains(source.HashAssetId())) {
        templates.Register(source);
    }
    Engine::NetworkIdentity* bubble = templates.Take(source.HashAssetId(), Me().Position() + Vector3(distance, 1, 0));
    auto& view = *bubble->FindComponent<ExpBubble>();
    view.Setup(Me());
    return view;
}

TEST(ExpBubbles, ABubbleFliesToItsPlayerAndAReusedOneOutlivesTheFormerFlightsTimer) {
    EnterTown();
    const Engine::Ref<ExpBubble> first = &LaunchBubble(6);
    PassTime(0.25f);
    SavePicture("exp_bubble");
    PassTime(1);
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->GetNode().IsActive());

    const Engine::Ref<ExpBubble> second = &LaunchBubble(96);
    EXPECT_EQ(second, first);
    PassTime(9.3f);
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->GetNode().IsActive());
    EXPECT_FALSE(second->IsDestroying());
    PassTime(1);
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->GetNode().IsActive());
}

// On a loaded machine a frame's flight is longer than the margin of arrival: the bubble still lands on its player
// rather than passing it to and fro until its lifetime ends.
TEST(ExpBubbles, AtFewFramesASecondABubbleStillLandsOnItsPlayer) {
    EnterTown();
    const SlowFrames slow(8);
    const Engine::Ref<ExpBubble> bubble = &LaunchBubble(6);
    PassTime(1.5f);
    ASSERT_TRUE(bubble);
    EXPECT_FALSE(bubble->GetNode().IsActive());
}

// A bubble too far off to reach its player within its lifetime goes back to the pool where it is.
TEST(ExpBubbles, ABubbleThatCannotArriveInTimeGoesBackWhenItsLifetimeEnds) {
    EnterTown();
    const Engine::Ref<ExpBubble> bubble = &LaunchBubble(300);
    PassTime(9.8f);
    ASSERT_TRUE(bubble);
    EXPECT_TRUE(bubble->GetNode().IsActive());
    PassTime(0.4f);
    ASSERT_TRUE(bubble);
    EXPECT_FALSE(bubble->GetNode().IsActive());
    EXPECT_GT(Math::Distance(bubble->GetNode().Position(), Me().Position()), 150.0f);
}

} // namespace
} // namespace Fenwyr
