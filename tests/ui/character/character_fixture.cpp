#include "character_fixture.hpp"

#include "engine/scene/node.hpp"
#include "support/frames.hpp"

namespace Fenwyr::Testing {

void CharacterViewTest::SetUp() {
    FrameworkTest::SetUp();
    GameInstance::LoadHomeScenePreventions["test"] = true;
    Engine::Node::Create("Game").AddComponent<GameInstance>();
    StepFrames(1);
    player.SetId("hero");
    player.SetLevel(1);
    GameInstance::SetPlayingCharacter(&player);
}

} // namespace Fenwyr::Testing
