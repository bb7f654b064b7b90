#include "ui/guides/path_drawer.hpp"

#include "engine/base/tasks/clock.hpp"
#include "engine/navigation/nav_mesh.hpp"
#include "engine/navigation/world.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderers/line_renderer.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "records/extensions/character_relates_data_extensions.hpp"
#include "ui/framework/view_helpers.hpp"

namespace Fenwyr {
namespace {

constexpr float kHeightAboveGround = 0.2f;
constexpr float kTextureSpeed = -0.5f;
/// Feet this far above the ground under them are taken for a rider's seat.
constexpr float kSeatAboveGround = 0.5f;

/// The way's corners with points between them at most a step apart, each on the ground: a straight run between two
/// corners would pass under every rise of the ground on its way, and only its near end would be seen.
std::vector<Vector3> FollowingTheGround(const std::vector<Vector3>& corners) {
    constexpr float kStep = 1.0f;
    std::vector<Vector3> points{corners.front()};
    for (std::size_t corner = 1; corner < corners.size(); ++corner) {
        const Vector3 from = corners[corner - 1];
        const Vector3 to = corners[corner];
        const int steps = std::max(
            1, static_cast<int>(std::ceil(Math::Distance(Math::Flattened(from), Math::Flattened(to)) / kStep)));
        for (int step = 1; step < steps; ++step) {
            Vector3 point = Math::Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps));
            if (const std::optional<Vector3> ground =
                    Engine::NavMesh::SamplePosition(point, Engine::Navigation::kPathEndRange)) {
                point.y = ground->y;
            }
            points.push_back(point);
        }
        points.push_back(to);
    }
    return points;
}

} // namespace

void PathDrawer::ShowWayTo(Engine::Node* target) {
    const BasePlayerCharacterEntity* player = GameInstance::PlayingCharacterEntity();
    if (auto* drawer = dynamic_cast<PathDrawer*>(player ? player->pathDrawer.Get() : nullptr)) {
        drawer->SetTarget(target, 0);
        drawer->Show();
    }
}

void PathDrawer::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, refreshRate);
    fields.Add("target", _target);
    fields.Action("SetTarget", this,
                  static_cast<void (PathDrawer::*)(Engine::Ref<Engine::Node>)>(&PathDrawer::SetTarget));
    fields.Action("Show", this, &PathDrawer::Show);
}

void PathDrawer::Show() {
    if (!std::exchange(_isShown, true)) {
        Every(refreshRate, refreshRate, [this] { Redraw(); });
    }
}

bool PathDrawer::IsQuestOver() const {
    if (_questDataId == 0) {
        return false;
    }
    const IPlayerCharacterData* player = GameInstance::PlayingCharacter();
    const int index = player ? IndexOf(player->Quests().Items(), _questDataId) : -1;
    return index < 0 || player->Quests()[index].isComplete;
}

void PathDrawer::LateUpdate() {
    auto* line = _isShown ? FindComponent<Engine::LineRenderer>() : nullptr;
    if (!line) {
        return;
    }
    if (std::exchange(_isNewTarget, false)) {
        Redraw();
        return;
    }
    std::vector<Vector3>& points = line->points;
    if (points.size() < 2 || !_target) {
        return;
    }
    // At the character's feet; a rider's seat is well above the ground, and the line goes on the ground under it.
    Vector3 here = GetNode().Position();
    if (const std::optional<Vector3> ground = Engine::NavMesh::SamplePosition(here, Engine::Navigation::kPathEndRange);
        ground && here.y - ground->y > kSeatAboveGround) {
        here.y = ground->y;
    }
    here.y += kHeightAboveGround;
    // A corner is behind the character once he stands nearer to the corner after it than the corner itself does.
    const auto flatDistance = [](const Vector3& from, const Vector3& to) {
        return Math::Distance(Math::Flattened(from), Math::Flattened(to));
    };
    while (points.size() > 2 && flatDistance(here, points[2]) <= flatDistance(points[1], points[2])) {
        points.erase(points.begin() + 1);
    }
    points.front() = here;
}

void PathDrawer::Redraw() {
    auto* line = FindComponent<Engine::LineRenderer>();
    if (!line) {
        return;
    }
    _isNewTarget = false;
    line->points.clear();
    if (IsQuestOver()) {
        SetTarget(nullptr);
    }
    if (!_target) {
        return;
    }
    const Vector3 from = GetNode().Position();
    Engine::NavMeshPath path;
    Engine::NavMesh::CalculatePath(from, _target->Position(), Engine::kAllAreas, path);
    // Without a way over the ground the line runs straight and still.
    const bool isFound = path.corners.size() >= 2;
    line->points = isFound ? FollowingTheGround(path.corners) : std::vector{from, _target->Position()};
    for (Vector3& point : line->points) {
        point.y += kHeightAboveGround;
    }
    if (isFound && !line->materials.empty()) {
        line->OwnMaterials().front()->textureOffset = {kTextureSpeed * Engine::Time::ScaledTime(), 0};
    }
}

} // namespace Fenwyr
