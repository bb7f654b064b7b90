#pragma once

#include "app/options.hpp"
#include "support/frames.hpp"
#include "support/logged_errors.hpp"
#include "support/peer.hpp"
#include "support/player.hpp"

#include <functional>

/// Starts the whole program inside a test, which then plays it with `player.hpp` and brings guests with `peer.hpp`.
namespace Fenwyr::Testing {

/// Installs the engine, the game and its content, with no scene open yet. From here on the clock is simulated, frames
/// are drawn only for pictures, and an error in the log fails the test unless an `ExpectedErrors` takes it.
void PrepareGame(Options options = {});
/// `PrepareGame`, then the first scene and its first frame. `prepared` runs in between, where the content may still be
/// changed.
void StartGame(Options options = {}, const std::function<void()>& prepared = {});

} // namespace Fenwyr::Testing
