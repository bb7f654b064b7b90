/*
 * Builds the smallest game that character views need: a GameInstance component in the scene, its
 * level table and default damage element, and a level 1 hero. The hero is registered as the
 * playing character last, once its id and level are set.
 */
#include "character_fixture.hpp"

#include "engine/scene/node.hpp"
#include "gamedata/stats/damage_element.hpp"
#include "gamedata/stats/exp_table.hpp"
#include "support/frames.hpp"

namespace Fenwyr::Testing {

void CharacterViewTest::SetUp() {
    FrameworkTest::SetUp();
    GameInstance::LoadHomeScenePreventions["test"] = true;
    auto& game = Engine::Node::Create("Game").AddComponent<GameInstance>();
    StepFrames(1);
    game.expTable = Engine::Content::Find<ExpTable>("Levels");
    game.defaultDamageElement = Engine::Content::Find<DamageElement>("Physical");
    player.SetId("hero");
    player.SetLevel(1);
    GameInstance::SetPlayingCharacter(&player);
}

} // namespace Fenwyr::Testing
