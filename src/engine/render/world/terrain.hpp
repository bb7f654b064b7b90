#pragma once

#include "engine/assets/terrain_data.hpp"
#include "engine/render/renderers/drawable.hpp"

#include <memory>
#include <vector>

namespace Fenwyr::Engine {

struct Material;

/// Shows a height field and its trees, from its node's position along +X and +Z. It is neither turned nor scaled.
class Terrain final : public Drawable {
public:
    std::shared_ptr<TerrainData> data;
    /// Without one the ground is faceted and matt.
    std::shared_ptr<Material> material;
    /// Trees further from the camera are not drawn.
    float treeDistance = 250.0f;

    /// Of those enabled, the first; null when there is none.
    static Terrain* Active();

    void Describe(Fields& fields) override;

    Vector3 Position() const { return GetNode().Position(); }
    /// Zero without data.
    Vector3 Size() const { return data ? data->size : Math::kZero; }

    /// The trees that have a model, in the order of the data. Counting them builds them anew when the data changed.
    int TreeCount();
    /// Where a tree stands, in the world.
    Bounds TreeBounds(int tree) const;
    const TreePrototype& TreeKind(int tree) const;
    /// A hidden tree is neither drawn nor casts a shadow. Every tree is shown again when the data changes.
    void SetTreeHidden(int tree, bool isHidden);
    bool IsTreeHidden(int tree) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Collect(RenderQueue& queue) override;

private:
    /// A tree's pose and bounds in the terrain's space.
    struct PlacedTree {
        Matrix4 transform;
        Bounds bounds;
        int prototype = 0;
        bool isHidden = false;
    };

    void Rebuild();
    void RebuildWhenChanged();
    void CollectGround(RenderQueue& queue) const;
    void CollectTrees(RenderQueue& queue) const;

    std::shared_ptr<TerrainData> _builtFrom;
    /// The ground in blocks that are culled singly.
    std::vector<std::shared_ptr<MeshData>> _blocks;
    std::vector<PlacedTree> _trees;
    std::vector<std::vector<std::shared_ptr<Material>>> _treeMaterials;
};

} // namespace Fenwyr::Engine
