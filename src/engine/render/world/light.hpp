#pragma once

#include "engine/scene/component.hpp"

namespace Fenwyr::Engine {

/// The sun, shining along its node's forward axis. It fades out as it sinks to the horizon.
class Light final : public Component {
public:
    Color color{1.0f, 0.95f, 0.84f, 1.0f};
    float intensity = 0.95f;
    /// How much of its light a shadow takes away; at 0 it casts none.
    float shadowStrength = 1.0f;

    /// The one that lights the world: of those enabled, the first. Null when there is none.
    static Light* Sun();

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Fenwyr::Engine
