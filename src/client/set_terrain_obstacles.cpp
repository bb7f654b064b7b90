#include "client/set_terrain_obstacles.hpp"

#include "engine/assets/terrain_data.hpp"
#include "engine/base/log.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "engine/render/world/terrain.hpp"

namespace Fenwyr {
namespace {

using namespace Engine;

/// False, after a warning, when the obstacle has to keep its default shape.
bool ShapeAfter(NavMeshObstacle& obstacle, const TreePrototype& tree) {
    const TreeCollider& collider = tree.collider;
    switch (collider.shape) {
    case TreeCollider::Shape::Capsule:
        obstacle.SetCapsule(collider.center, collider.radius, collider.height);
        return true;
    case TreeCollider::Shape::Box:
    case TreeCollider::Shape::Mesh:
        obstacle.SetBox(collider.center, collider.size);
        return true;
    case TreeCollider::Shape::Sphere:
        Log::Warning("TreeObstacle", "Desteklenmeyen collider tipi: SphereCollider ({})", tree.name);
        return false;
    case TreeCollider::Shape::None:
        break;
    }
    Log::Warning("TreeObstacle", "Collider bulunamadı: {}", tree.name);
    return false;
}

} // namespace

void SetTerrainObstacles::OnStart() {
    const Terrain* terrain = Terrain::Active();
    if (!terrain || !terrain->data) {
        return;
    }
    const TerrainData& data = *terrain->data;
    Node& parent = Node::Create("Tree_Obstacles");
    parent.SetPosition(terrain->Position());

    bool isError = false;
    for (std::size_t index = 0; index < data.treeInstances.size(); ++index) {
        const TreeInstance& tree = data.treeInstances[index];
        Node& node = Node::Create(fmt::format("Obstacle{}", index), &parent);
        node.SetPositionAndRotation(terrain->Position() + tree.position * data.size,
                                    Math::FromEuler(0, glm::degrees(tree.rotation), 0));
        isError |= !ShapeAfter(node.AddComponent<NavMeshObstacle>(), data.treePrototypes[tree.prototypeIndex]);
    }
    if (!isError) {
        Log::Info("SetTerrainObstacles", "{} NavMeshObstacle başarıyla yerleştirildi.", data.treeInstances.size());
    }
}

} // namespace Fenwyr
