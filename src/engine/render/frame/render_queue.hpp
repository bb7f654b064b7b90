#pragma once

#include "engine/render/frame/flat_geometry.hpp"
#include "engine/render/frame/shadow_plan.hpp"
#include "engine/render/frame/view.hpp"

#include <array>
#include <memory>
#include <span>
#include <variant>
#include <vector>

namespace Fenwyr::Engine {

struct Material;
struct MeshData;
struct WorldPlacement;

/// The top three rows of a matrix.
struct AffineRows {
    std::array<Vector4, 3> rows;

    static AffineRows From(const Matrix4& matrix);
};

/// What the device is told of each copy of a mesh.
struct InstanceData {
    AffineRows transform;
    float firstBone = 0.0f;
    float receivesShadows = 1.0f;
    /// -1 when the transform mirrors.
    float handedness = 1.0f;
};

/// What copies of a mesh must agree on to share a draw call.
struct MeshStyle {
    const Material* material = nullptr;
    const MeshData* mesh = nullptr;
    int subMesh = 0;
    bool skinned = false;
    bool mirrored = false;

    auto operator<=>(const MeshStyle&) const = default;
};

/// A run of instances that is one draw call.
struct MeshBatch {
    MeshStyle style;
    const std::shared_ptr<MeshData>* owner = nullptr;
    int firstInstance = 0;
    int instanceCount = 0;
};

/// The passes that something takes part in.
struct Passes {
    bool camera = false;
    /// One bit for each shadow cascade.
    unsigned cascades = 0;

    bool Any() const { return camera || cascades != 0; }
};

/// One copy of a mesh that a renderer wants drawn. What it refers to must stay until the frame is drawn.
struct MeshDraw {
    const std::shared_ptr<MeshData>& mesh;
    /// One for each sub-mesh; the last serves those beyond, and an empty slot gets the plain material.
    std::span<const std::shared_ptr<Material>> materials;
    Matrix4 transform;
    Vector3 center;
    Passes passes;
    bool receivesShadows = true;
    int sortingOrder = 0;
    /// From `RenderQueue::AddBones`; -1 for a rigid mesh.
    int firstBone = -1;
};

/// Culls, sorts and batches what one camera shows. It needs no graphics device.
class RenderQueue {
public:
    /// The batches, in drawing order.
    struct Output {
        std::vector<InstanceData> instances;
        std::vector<AffineRows> bones;
        FlatGeometry flats;
        std::array<std::vector<MeshBatch>, kMostCascades> shadows;
        std::vector<MeshBatch> opaque;
        /// Back to front: a mesh, or the index of one of the flat batches.
        std::vector<std::variant<MeshBatch, std::size_t>> transparent;
        /// Whether something transparent fades by the depth behind it.
        bool needsSceneDepth = false;
    };

    void Begin(const View& view);
    const View& GetView() const { return _view; }
    const ShadowPlan& Shadows() const { return _shadows; }

    bool IsInView(const Bounds& bounds) const;
    Passes Cull(const Bounds& bounds, bool visible, bool castsShadows) const;

    /// Makes room for the matrices of a skinned mesh; gives the index of the first, and the room.
    std::pair<int, std::span<AffineRows>> AddBones(std::size_t count);
    void AddMesh(const MeshDraw& draw);
    /// Makes room for flat triangles in world space, which are sorted as one thing at `center`.
    std::span<FlatVertex> AddFlat(FlatStyle style, int vertexCount, const Vector3& center, int sortingOrder);
    void AddList(const DrawList& list, const WorldPlacement& placement);

    const Output& Finish();

private:
    struct MeshItem {
        MeshStyle style;
        const std::shared_ptr<MeshData>* owner = nullptr;
        int instance = 0;
        Passes passes;
    };

    struct TransparentItem {
        int sortingOrder = 0;
        float depth = 0.0f;
        /// A mesh, or the index of one of the unsorted flat batches.
        std::variant<MeshItem, std::size_t> content;
    };

    void NoteFlatsFrom(std::size_t firstBatch, const Vector3& center, int sortingOrder);
    MeshBatch StartBatch(const MeshItem& item) const;
    void AddInstance(MeshBatch& batch, const MeshItem& item);
    void BatchOpaque(std::vector<MeshBatch>& batches, const Passes& pass);
    void BatchTransparent();

    View _view;
    ShadowPlan _shadows;
    std::array<Vector4, 6> _frustum;
    std::vector<InstanceData> _instances;
    std::vector<MeshItem> _opaque;
    std::vector<TransparentItem> _transparent;
    FlatGeometry _unsortedFlats;
    Output _output;
};

} // namespace Fenwyr::Engine
