#pragma once

#include "engine/scene/component.hpp"

namespace Fenwyr {
namespace Engine {
class Animator;
} // namespace Engine

/// Holds the looping animation of a moving part of the scenery, such as a lift, at the same point on every peer by the
/// server's clock. Each peer loads its scene at its own moment, and a player who rides the part would otherwise be
/// seen by the others where their own copy of it is not.
class ServerClockAnimation final : public Engine::Component {
public:
    /// The animator of the same node when left empty.
    Engine::Ref<Engine::Animator> animator;
    /// Seconds that a peer may drift before it is put back in step.
    float tolerance = 0.1f;

    void Describe(Engine::Fields& fields) override;

private:
    void Update() override;
};

} // namespace Fenwyr
