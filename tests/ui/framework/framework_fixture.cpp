/*
 * Prepares the game, registers the word types so that screens can name them as components, and
 * then instantiates the languages template.
 */
#include "framework_fixture.hpp"

#include "engine/assets/content.hpp"
#include "engine/base/objects/type_registry.hpp"
#include "engine/scene/instantiate.hpp"
#include "support/game/play.hpp"

namespace Fenwyr::Testing {

void FrameworkTest::SetUp() {
    PrepareGame();
    Engine::RegisterTypes<WordEntry, WordList>();
    Engine::Instantiate(*Engine::Content::Find<Engine::Node>("templates/system/languages"));
}

} // namespace Fenwyr::Testing
