#include "support/game/slow_guest.hpp"

#include "support/game/proving_ground.hpp"
#include "support/game/starter_game.hpp"

namespace Fenwyr::Testing {
namespace {

/// Starts this process's game and hosts it, so that the guest has a host to join.
Peer& HostFor(Peer& guest) {
    StartStarterGame();
    HostOnLan(NewDeckhand("Warrior"));
    return guest;
}

} // namespace

SlowGuest::SlowGuest() : guest([] { StartStarterGame(); }), line(HostFor(guest)), visitor(GuestHere(guest)) {}

} // namespace Fenwyr::Testing
