/*
 * Decides at intervals which objects each player's objects are subscribed to. An update gathers
 * the spawned objects as circles of their visible range, builds a throwaway grid from them, and
 * asks it which circles contain each owned object's position. `ShouldSubscribe` then filters the
 * candidates, and the result replaces the owned object's former subscriptions.
 */
#include "core/grid/grid_manager.hpp"

#include "core/grid/grid_2d.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/replication/game_network_manager.hpp"

#include <algorithm>
#include <limits>

namespace Fenwyr {
namespace {

using ObjectGrid = SuperGrid2D::StaticGrid2D<Engine::ObjectId>;

/// Keeps one object that has fallen out of the world from costing millions of cells.
constexpr float kMostCellsAlongAnAxis = 128.0f;
// Keeps the extent and the cells above zero, without which `MakeDimensions` would throw.
constexpr float kLeastCellSize = 0.01f;
constexpr std::size_t kLeastGatheredObjects = 1024;

/// The grid spans the positions only; circles that reach beyond it are clipped to its border cells.
ObjectGrid BuildGrid(const std::vector<CellObject>& objects, float wantedCellSize) {
    // `objects` must not be empty; `UpdateSubscriptions` returns before this if it is.
    Vector2 min = objects.front().shape.center;
    Vector2 max = min;
    for (const CellObject& object : objects) {
        min = glm::min(min, object.shape.center);
        max = glm::max(max, object.shape.center);
    }
    // With the constant as the first argument, a NaN cell size also ends up as the constant, since
    // comparing with NaN is false.
    const float leastCell = std::max(kLeastCellSize, wantedCellSize);
    // A single object, or a row of them along an axis, has no extent of its own and gets one cell.
    // The upper bound catches a difference that overflows to infinity, which the grid would
    // refuse.
    const Vector2 extent = glm::clamp(max - min, leastCell, std::numeric_limits<float>::max());

    // With a wanted size of 100, an extent of 1000 keeps it and gets 10 columns, while an extent
    // of 25600 gets cells of 200 and so 128 columns.
    ObjectGrid grid(min, extent.x, extent.y, glm::max(extent / kMostCellsAlongAnAxis, leastCell));
    for (const CellObject& object : objects) {
        grid.Add(object.objectId, object.shape);
    }
    return grid;
}

} // namespace

void GridManager::Describe(Engine::Fields& fields) {
    InterestManager::Describe(fields);
    fields.Add("axisMode", axisMode);
    fields.Add("cellSize", cellSize);
    fields.Add("updateInterval", updateInterval);
}

void GridManager::Setup(Engine::GameNetworkManager& manager) {
    InterestManager::Setup(manager);
    _updateCountDown = updateInterval;
}

void GridManager::UpdateInterestManagement(float deltaTime) {
    _updateCountDown -= deltaTime;
    // Without a manager the countdown stays expired, so the update comes with the first call that
    // has one. A long frame causes one update, not several.
    if (_updateCountDown <= 0.0f && Manager()) {
        _updateCountDown = updateInterval;
        UpdateSubscriptions(*Manager());
    }
}

bool GridManager::ShouldSubscribe(Engine::NetworkIdentity* subscriber, Engine::NetworkIdentity* target,
                                  bool checksRange) const {
    if (!InterestManager::ShouldSubscribe(subscriber, target, false)) {
        return false;
    }
    // The target's range counts, not the subscriber's, and its edge is included. Objects of the
    // same connection see each other at any distance.
    return !checksRange || subscriber->GetConnectionId() == target->GetConnectionId() ||
           Math::Distance(GetPosition(*subscriber), GetPosition(*target)) <= GetVisibleRange(*target);
}

Vector2 GridManager::GetPosition(const Engine::NetworkIdentity& object) const {
    const Vector3 position = object.GetNode().Position();
    return axisMode == EAxisMode::XY ? Math::XY(position) : Math::XZ(position);
}

Vector3 GridManager::ToWorld(const Vector2& point) const {
    return axisMode == EAxisMode::XY ? Math::FromXY(point) : Math::FromXZ(point);
}

void GridManager::UpdateSubscriptions(Engine::GameNetworkManager& manager) {
    const std::vector<Engine::NetworkPlayer*> players = manager.Players();
    if (players.empty()) {
        return;
    }
    _cellObjects.clear();
    _cellObjects.reserve(std::max(kLeastGatheredObjects, static_cast<std::size_t>(manager.Objects().Count())));
    for (const Engine::NetworkIdentity* object : manager.Objects().Spawned()) {
        // A NaN or infinite position would spoil the bounds that the whole grid is built on, so
        // such an object is left out of this update.
        if (const Vector2 position = GetPosition(*object); Math::IsFinite(position)) {
            _cellObjects.push_back({object->GetObjectId(), {position, GetVisibleRange(*object)}});
        }
    }
    if (_cellObjects.empty()) {
        return;
    }

    ObjectGrid grid = BuildGrid(_cellObjects, cellSize);
    for (Engine::NetworkPlayer* player : players) {
        if (!player->IsReady()) {
            continue;
        }
        // Loops over a copy, so the player's own list may change in the meantime.
        for (Engine::NetworkIdentity* owned : std::vector(player->OwnedObjects())) {
            std::vector<Engine::ObjectId> ids = grid.Contact(SuperGrid2D::Point(GetPosition(*owned)));
            // The contact query has already measured the range, so only the other conditions are
            // asked here.
            std::erase_if(
                ids, [&](Engine::ObjectId id) { return !ShouldSubscribe(owned, manager.Objects().Find(id), false); });
            player->ReplaceSubscriptions(*owned, std::move(ids));
        }
    }
}

} // namespace Fenwyr
