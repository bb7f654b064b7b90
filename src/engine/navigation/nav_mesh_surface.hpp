#pragma once

#include "engine/navigation/mesh/bake_settings.hpp"
#include "engine/physics/physics.hpp"

namespace Fenwyr::Engine {

/// Gives a scene its navigation mesh, baked before the first start (or at the first use) from the solid 3D colliders
/// of all open scenes. The surface that was enabled last supplies the settings. The result is cached in the data
/// folder until the colliders change.
///
/// What moves is left out: character controllers, and colliders on or below a body, an agent or an obstacle. So are a
/// terrain's trees.
class NavMeshSurface final : public Component {
public:
    Navigation::BakeSettings settings;
    /// The layers whose colliders count.
    int layerMask = kAllLayers;

    void Describe(Fields& fields) override;
    int ExecutionOrder() const override;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
};

/// Changes how the colliders on and below its node are baked.
class NavMeshModifier final : public Component {
public:
    /// As if they were not there.
    bool ignoreFromBuild = false;
    /// When off they are in the way, but nobody walks on them.
    bool walkable = true;
    /// From 0 to 15.
    int area = 0;

    void Describe(Fields& fields) override;
};

} // namespace Fenwyr::Engine
