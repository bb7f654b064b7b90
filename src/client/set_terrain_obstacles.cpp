#include "client/set_terrain_obstacles.hpp"

#include "engine/assets/terrain_data.hpp"
#include "engine/base/log.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "engine/render/world/terrain.hpp"

namespace Fenwyr {
namespace {

/// False, after a warning, when the tree has no collider or one of a kind that an obstacle cannot take.
bool ShapeAfter(Engine::NavMeshObstacle& obstacle, const Engine::TreePrototype& tree) {
    const Engine::TreeCollider& collider = tree.collider;
    switch (collider.shape) {
    case Engine::TreeCollider::Shape::Capsule:
        obstacle.SetCapsule(collider.center, collider.radius, collider.height);
        return true;
    case Engine::TreeCollider::Shape::Mesh:
        // Without its mesh the collider has no bounds to copy, and the obstacle keeps its default shape.
        if (tree.mesh) {
            obstacle.SetBox(collider.center, collider.size);
        }
        return true;
    case Engine::TreeCollider::Shape::Box:
        obstacle.SetBox(collider.center, collider.size);
        return true;
    case Engine::TreeCollider::Shape::Sphere:
        Engine::Log::Warning("TreeObstacle", "Desteklenmeyen collider tipi: SphereCollider ({})", tree.name);
        return false;
    case Engine::TreeCollider::Shape::None:
        break;
    }
    Engine::Log::Warning("TreeObstacle", "Collider bulunamadı: {}", tree.name);
    return false;
}

} // namespace

void SetTerrainObstacles::OnStart() {
    const Engine::Terrain* terrain = Engine::Terrain::Active();
    if (!terrain || !terrain->data) {
        return;
    }
    const Engine::TerrainData& data = *terrain->data;
    const std::vector<Engine::TreeInstance>& trees = data.treeInstances;
    const float width = data.size.x;
    const float lenght = data.size.z;
    const float hight = data.size.y;

    // The parent stands at the terrain before any obstacle is placed, since one that moves carves only later.
    Engine::Node& parent = Engine::Node::Create("Tree_Obstacles");
    parent.SetPosition(terrain->Position());
    // A tree whose collider gives no shape holds back the success line.
    bool isError = false;
    for (std::size_t index = 0; index < trees.size(); ++index) {
        const Engine::TreeInstance& tree = trees[index];
        Engine::Node& node = Engine::Node::Create(fmt::format("Obstacle{}", index), &parent);
        node.SetPositionAndRotation(terrain->Position() + tree.position * Vector3(width, hight, lenght),
                                    Math::FromEuler(0, glm::degrees(tree.rotation), 0));
        auto& obstacle = node.AddComponent<Engine::NavMeshObstacle>();
        obstacle.SetCarving(true);
        obstacle.SetCarveOnlyStationary(true);
        isError |= !ShapeAfter(obstacle, data.treePrototypes[tree.prototypeIndex]);
    }
    if (!isError) {
        Engine::Log::Info("SetTerrainObstacles", "{} NavMeshObstacle başarıyla yerleştirildi.", trees.size());
    }
}

} // namespace Fenwyr
