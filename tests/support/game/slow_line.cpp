/*
 * Joins a guest to the host through a relay that each frame's input phase pumps; the host must
 * already be serving, because the relay is built from its port.
 */
#include "support/game/slow_line.hpp"

#include "engine/scene/frame.hpp"
#include "net/host/lan_rpg_network_manager.hpp"
#include "support/game/starter_game.hpp"
#include "support/peer.hpp"

#include <string>

namespace Fenwyr::Testing {

SlowLine::SlowLine(Peer& guest)
    : relay(Network().Server().Port(), {.loss = 0, .delayMilliseconds = 100}),
      _pump(Engine::Frame::On(Engine::Phase::Input).Add([this] { relay.Pump(); })) {
    guest.Do([](const std::string& port) { JoinHost(std::stoi(port), NewDeckhand("Warrior", "Guest")); },
             std::to_string(relay.Port()));
}

// The listener captures `this`, so it is removed before the relay is destroyed.
SlowLine::~SlowLine() {
    Engine::Frame::On(Engine::Phase::Input).Remove(_pump);
}

} // namespace Fenwyr::Testing
