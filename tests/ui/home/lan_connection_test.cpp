/*
 * Covers two parts of playing on a local network: the warning that the connection list logs when
 * no network manager is there, and the component that raises enable and disable events only while
 * a LAN manager exists. Each test calls PrepareGame first, builds bare nodes, and watches them
 * through a log listener or counters.
 */
#include "engine/base/log.hpp"
#include "engine/scene/node.hpp"
#include "net/host/lan_rpg_network_manager.hpp"
#include "online/map_network_manager.hpp"
#include "support/game/play.hpp"
#include "ui/home/ui_lan_connection.hpp"
#include "ui/home/ui_scene_home.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Fenwyr::Testing {
namespace {

TEST(LanConnection, WithoutAHostNetworkManagerTheWarningNamesItsTagOnlyOnce) {
    PrepareGame();
    std::vector<Engine::Log::Entry> warnings;
    // The listener has to exist before the component is added, because the warning comes while the
    // component is being created.
    const Engine::Log::Listener listener([&](const Engine::Log::Entry& entry) {
        if (entry.kind == Engine::Log::Kind::Warning) {
            warnings.push_back(entry);
        }
    });
    Engine::Node::Create("Lan").AddComponent<UILanConnection>();

    ASSERT_FALSE(warnings.empty());
    EXPECT_EQ(warnings.front().tag, "UIDiscoveryConnection");
    // The message is compared whole, so a tag repeated inside its text would fail here.
    EXPECT_EQ(warnings.front().message, "networkManager or its discovery is empty");
}

// What a scene shows or hides for a local game happens only while the host's manager runs the network.
TEST(LanGameSwitch, SpeaksOnlyWhileTheLocalGameRunsTheNetwork) {
    PrepareGame();
    // The node outlives the test's locals.
    const auto enabled = std::make_shared<int>(0);
    const auto disabled = std::make_shared<int>(0);
    Engine::Node& node = Engine::Node::Create("Switch");
    auto& events = node.AddComponent<LanGameEnableDisableEvents>();
    events.onEnable.Add([enabled] { ++*enabled; });
    events.onDisable.Add([disabled] { ++*disabled; });
    // One call gives one disabling and one enabling, so the final counts are 1 each only if both
    // earlier calls stayed silent.
    const auto flick = [&] {
        node.Deactivate();
        node.Activate();
    };

    flick();
    EXPECT_EQ(*enabled + *disabled, 0) << "without a network";
    Engine::Node::Create("Map").AddComponent<MapNetworkManager>();
    flick();
    EXPECT_EQ(*enabled + *disabled, 0) << "in an online game";
    Engine::Node::Create("Lan").AddComponent<LanRpgNetworkManager>();
    flick();
    EXPECT_EQ(*disabled, 1);
    EXPECT_EQ(*enabled, 1);
}

} // namespace
} // namespace Fenwyr::Testing
