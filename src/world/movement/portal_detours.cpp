#include "world/movement/portal_detours.hpp"

#include "engine/navigation/nav_mesh.hpp"
#include "engine/physics/collider.hpp"
#include "entities/base/vehicle_interface.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "world/warp_portal_entity.hpp"

#include <array>
#include <limits>
#include <optional>

namespace Fenwyr {
namespace {

/// Room kept between a walker's body and a portal's trigger, for the corners that a walk cuts.
constexpr float kClearance = 0.3f;
/// How far from the ground a corner of the way round may lie and still be walked to.
constexpr float kCornerOnGround = 0.5f;
/// Enough for a walk past every portal of a map, each on a few legs.
constexpr int kMostDetours = 12;

/// A portal's trigger seen from above, grown by the walker's radius.
struct Keepout {
    Vector2 min;
    Vector2 max;

    bool Holds(const Vector3& point) const {
        return point.x > min.x && point.x < max.x && point.z > min.y && point.z < max.y;
    }

    /// The share of the way from `from` to `to` at which the segment enters the inside, if it does.
    std::optional<float> Entry(const Vector3& from, const Vector3& to) const {
        // Corners lie on the edge, so a leg along the edge or from a corner does not count as going in.
        constexpr float kEdge = 1e-3f;
        float enter = 0.0f;
        float leave = 1.0f;
        const std::array<float, 2> start{from.x, from.z};
        const std::array<float, 2> step{to.x - from.x, to.z - from.z};
        const std::array<float, 2> low{min.x + kEdge, min.y + kEdge};
        const std::array<float, 2> high{max.x - kEdge, max.y - kEdge};
        for (std::size_t axis = 0; axis < 2; ++axis) {
            if (std::abs(step[axis]) < 1e-6f) {
                if (start[axis] <= low[axis] || start[axis] >= high[axis]) {
                    return std::nullopt;
                }
                continue;
            }
            float near = (low[axis] - start[axis]) / step[axis];
            float far = (high[axis] - start[axis]) / step[axis];
            if (near > far) {
                std::swap(near, far);
            }
            enter = std::max(enter, near);
            leave = std::min(leave, far);
            if (enter >= leave) {
                return std::nullopt;
            }
        }
        return enter;
    }

    /// Round the edge, one way after the other.
    std::array<Vector2, 4> Corners() const { return {min, Vector2(max.x, min.y), max, Vector2(min.x, max.y)}; }
};

std::vector<Keepout> KeepoutsOfPortals(float radius) {
    std::vector<Keepout> keepouts;
    const float grown = radius + kClearance;
    for (const WarpPortalEntity* portal : WarpPortalEntity::All()) {
        if (!portal->warpImmediatelyWhenEnter) {
            continue;
        }
        for (const Engine::Collider* trigger : portal->GetNode().FindAllInChildren<Engine::Collider>()) {
            if (trigger->IsTrigger() && trigger->IsActiveAndEnabled()) {
                const Bounds bounds = trigger->GetBounds();
                keepouts.push_back({Vector2(bounds.Min().x - grown, bounds.Min().z - grown),
                                    Vector2(bounds.Max().x + grown, bounds.Max().z + grown)});
            }
        }
    }
    return keepouts;
}

/// The ground's way between two points, its start left out, or none when it does not get there.
std::optional<std::vector<Vector3>> GroundWay(const Vector3& from, const Vector3& to) {
    Engine::NavMeshPath way;
    if (!Engine::NavMesh::CalculatePath(from, to, Engine::kAllAreas, way) ||
        way.status != Engine::NavMeshPathStatus::Complete) {
        return std::nullopt;
    }
    return std::vector<Vector3>(way.corners.begin() + 1, way.corners.end());
}

/// The shortest way from `from` to `to` round the keepout's edge, by its corners, each walked along the ground.
std::optional<std::vector<Vector3>> WayRound(const Keepout& keepout, const Vector3& from, const Vector3& to) {
    const std::array<Vector2, 4> corners = keepout.Corners();
    std::optional<std::vector<Vector3>> best;
    float bestLength = std::numeric_limits<float>::infinity();
    for (std::size_t first = 0; first < corners.size(); ++first) {
        for (const std::size_t turn : {std::size_t{1}, corners.size() - 1}) {
            // From its start, which is left out once the way is chosen.
            Engine::NavMeshPath way{.corners = {from}, .status = Engine::NavMeshPathStatus::Complete};
            Vector3 at = from;
            bool isWalkable = true;
            for (std::size_t corner = first, steps = 0; steps < corners.size() && isWalkable;
                 corner = (corner + turn) % corners.size(), ++steps) {
                const Vector3 flat(corners[corner].x, at.y, corners[corner].y);
                if (keepout.Entry(at, flat)) {
                    isWalkable = false;
                    break;
                }
                const std::optional<Vector3> ground = Engine::NavMesh::SamplePosition(flat, kCornerOnGround);
                const std::optional<std::vector<Vector3>> leg = ground ? GroundWay(at, *ground) : std::nullopt;
                if (!leg) {
                    isWalkable = false;
                    break;
                }
                way.corners.insert(way.corners.end(), leg->begin(), leg->end());
                at = *ground;
                if (!keepout.Entry(at, to)) {
                    break;
                }
            }
            if (!isWalkable || keepout.Entry(at, to)) {
                continue;
            }
            const std::optional<std::vector<Vector3>> last = GroundWay(at, to);
            if (!last) {
                continue;
            }
            way.corners.insert(way.corners.end(), last->begin(), last->end());
            if (const float length = way.Length(); length < bestLength) {
                bestLength = length;
                best = std::move(way.corners);
            }
        }
    }
    if (best) {
        best->erase(best->begin());
    }
    return best;
}

} // namespace

bool IsSentOnByPortals(const BaseGameEntity& walker) {
    if (dynamic_cast<const BasePlayerCharacterEntity*>(&walker)) {
        return true;
    }
    const auto* vehicle = dynamic_cast<const IVehicleEntity*>(&walker);
    return vehicle &&
           dynamic_cast<const BasePlayerCharacterEntity*>(vehicle->GetPassenger(IVehicleEntity::kDriverSeat));
}

void KeepWalkClearOfPortals(const Vector3& start, float radius, std::vector<Vector3>& path) {
    if (path.empty()) {
        return;
    }
    std::vector<Keepout> keepouts = KeepoutsOfPortals(radius);
    // The portal that the walk goes to, and one that the walker stands beside, are walked into as the ground leads.
    std::erase_if(keepouts, [&](const Keepout& keepout) { return keepout.Holds(start) || keepout.Holds(path.back()); });
    if (keepouts.empty()) {
        return;
    }
    path.insert(path.begin(), start);
    for (int detour = 0; detour < kMostDetours; ++detour) {
        // The first place along the walk where it goes into a portal.
        std::optional<std::pair<std::size_t, float>> first;
        const Keepout* met = nullptr;
        for (std::size_t leg = 0; leg + 1 < path.size() && !met; ++leg) {
            for (const Keepout& keepout : keepouts) {
                const std::optional<float> entry = keepout.Entry(path[leg], path[leg + 1]);
                if (entry && (!first || *entry < first->second)) {
                    first = {leg, *entry};
                    met = &keepout;
                }
            }
        }
        if (!met) {
            break;
        }
        const auto [leg, entry] = *first;
        const Vector3 from = path[leg];
        const Vector3 to = path[leg + 1];
        const std::optional<std::vector<Vector3>> round = WayRound(*met, from, to);
        if (!round || detour + 1 == kMostDetours) {
            // Short of the portal: better to stop than to be sent away.
            path.resize(leg + 1);
            if (entry > 0) {
                path.push_back(Math::Lerp(from, to, entry));
            }
            break;
        }
        // The way round ends where the leg did.
        const auto after = path.erase(path.begin() + static_cast<std::ptrdiff_t>(leg) + 1);
        path.insert(after, round->begin(), round->end());
    }
    path.erase(path.begin());
}

} // namespace Fenwyr
