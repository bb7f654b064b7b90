#pragma once

#include "core/grid/shapes.hpp"
#include "engine/base/objects/enum.hpp"
#include "engine/replication/interest_manager.hpp"

#include <vector>

namespace Fenwyr {

/// The two world axes that span the ground.
FENWYR_ENUM(EAxisMode, int, XZ, XY);

/// A spawned object as the grid holds it: its position in the ground plane and its visible range.
struct CellObject {
    Engine::ObjectId objectId;
    SuperGrid2D::Circle shape;
};

/// Subscribes each player's objects to all objects whose visible range reaches them, found through a grid.
class GridManager final : public Engine::InterestManager {
public:
    EAxisMode axisMode = EAxisMode::XZ;
    /// World units. Cells are made wider when the objects lie very far apart.
    float cellSize = 100.0f;
    /// Seconds.
    float updateInterval = 1.0f;

    void Describe(Engine::Fields& fields) override;
    void Setup(Engine::GameNetworkManager& manager) override;
    void UpdateInterestManagement(float deltaTime) override;
    /// Measures ranges in the ground plane, as the grid does.
    bool ShouldSubscribe(Engine::NetworkIdentity* subscriber, Engine::NetworkIdentity* target,
                         bool checksRange = true) const override;

    Vector2 GetPosition(const Engine::NetworkIdentity& object) const;
    // These place a grid back into the world.
    Vector3 GetTopLeft(const SuperGrid2D::GridDimensions& grid) const { return ToWorld(grid.topLeft); }
    Vector3 GetCellSize(const SuperGrid2D::GridDimensions& grid) const { return ToWorld(grid.cellSize); }
    Vector3 GetOffsets(const SuperGrid2D::GridDimensions& grid, int x, int y) const {
        return ToWorld(grid.cellSize * Vector2(x, y));
    }

private:
    Vector3 ToWorld(const Vector2& point) const;
    void UpdateSubscriptions(Engine::GameNetworkManager& manager);

    float _updateCountDown = 0.0f;
    /// Gathered anew at each update; it keeps its room from one to the next.
    std::vector<CellObject> _cellObjects;
};

/// Marks an object whose visibility is left to the grid.
class GridVisibleChecker final : public Engine::Component {};

} // namespace Fenwyr
