#pragma once

#include "engine/base/objects/event.hpp"
#include "support/lossy_relay.hpp"

namespace Fenwyr::Testing {

class Peer;

/// A line of a tenth of a second each way between the host and a guest who joins through it as a Warrior named
/// "Guest", as over the internet. The frames pump it while it lasts; its delay may be changed at any time.
class SlowLine {
public:
    explicit SlowLine(Peer& guest);
    ~SlowLine();
    SlowLine(const SlowLine&) = delete;
    SlowLine& operator=(const SlowLine&) = delete;

    LossyRelay relay;

private:
    Engine::ListenerId _pump;
};

} // namespace Fenwyr::Testing
