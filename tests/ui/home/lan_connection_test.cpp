#include "engine/base/log.hpp"
#include "engine/scene/node.hpp"
#include "support/game/play.hpp"
#include "ui/home/ui_lan_connection.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace Fenwyr::Testing {
namespace {

TEST(LanConnection, WithoutAHostNetworkManagerTheWarningNamesItsTagOnlyOnce) {
    PrepareGame();
    std::vector<Engine::Log::Entry> warnings;
    const Engine::Log::Listener listener([&](const Engine::Log::Entry& entry) {
        if (entry.kind == Engine::Log::Kind::Warning) {
            warnings.push_back(entry);
        }
    });
    Engine::Node::Create("Lan").AddComponent<UILanConnection>();

    ASSERT_FALSE(warnings.empty());
    EXPECT_EQ(warnings.front().tag, "UIDiscoveryConnection");
    EXPECT_EQ(warnings.front().message, "networkManager or its discovery is empty");
}

} // namespace
} // namespace Fenwyr::Testing
