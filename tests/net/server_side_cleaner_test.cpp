/*
 * Instantiates one authored stage twice, first with the headless flag off and then with it on, and
 * checks which of its children are left. Two frames pass before each look, so that the component
 * has had its turn.
 */
#include "engine/assets/content.hpp"
#include "engine/platform/application.hpp"
#include "engine/scene/instantiate.hpp"
#include "net/module.hpp"
#include "support/frames.hpp"

#include <gtest/gtest.h>

namespace Fenwyr::Testing {
namespace {

TEST(ServerSideCleaner, OnlyAHeadlessProcessPutsOutAndRemovesWhatItIsGiven) {
    InstallNet();
    // Each list also carries a null, so an entry that names nothing has to be passed over without
    // harm to the rest.
    Engine::Content::AddFile("templates/stage.json", R"({ "components": { "ServerSideCleaner": {
        "disableOnServer": ["Lamp", null], "destroyOnServer": ["Smoke", null] } },
        "children": [{ "name": "Lamp" }, { "name": "Smoke" }, { "name": "Floor" }] })");
    for (const bool isHeadless : {false, true}) {
        Engine::Application::MutableSetup().isBatchMode = isHeadless;
        Engine::Node& stage = Engine::Instantiate(*Engine::Content::Find<Engine::Node>("templates/stage"));
        StepFrames(2);
        EXPECT_EQ(stage.FindDescendant("Lamp")->IsActiveSelf(), !isHeadless);
        EXPECT_EQ(stage.FindDescendant("Smoke") != nullptr, !isHeadless);
        EXPECT_TRUE(stage.FindDescendant("Floor")->IsActiveSelf());
        Engine::Destroy(stage);
        StepFrames(1);
    }
}

} // namespace
} // namespace Fenwyr::Testing
