#pragma once

#include "support/game/slow_line.hpp"
#include "support/peer.hpp"

namespace Fenwyr {
class BasePlayerCharacterEntity;
}

namespace Fenwyr::Testing {

/// The starter game hosted on the local network by a Warrior, and a second process whose Warrior joins it over a
/// `SlowLine`: where a test follows a guest's requests whose answers come late.
///
///     SlowGuest slow;
///     Give(slow.visitor, "Kelp Broth", 3);
///     slow.line.relay.quality.delayMilliseconds = 600;
///     slow.guest.Do([] { PressKey(Engine::KeyCode::Digit1); });
struct SlowGuest {
    SlowGuest();

    Peer guest;
    SlowLine line;
    /// The host's copy of the guest's character.
    BasePlayerCharacterEntity& visitor;
};

} // namespace Fenwyr::Testing
