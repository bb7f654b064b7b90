#pragma once

#include "engine/animation/body_mask.hpp"
#include "engine/animation/bound_clip.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/scene/component.hpp"

#include <unordered_map>

namespace Fenwyr::Engine {

/// The nodes below one node as bones, and the blending of clips into their poses.
///
/// The nodes and their rest poses are those at construction, so equipment attached later is never mistaken for a bone.
/// Only bones that some clip has moved are ever written.
class Skeleton {
public:
    explicit Skeleton(Node& top);

    /// Lets clips and masks know a bone by a second name.
    void AddAlias(std::string_view alias, const Node& node);
    /// The shallowest bone of that name.
    Node* FindBone(std::string_view name) const;

    /// Starts a new pose from rest.
    void BeginPose();
    /// Blends a mix of clips over the pose so far. The pose shows through where the clips' weights fall short of 1,
    /// and on whatever they do not move. No mask is the whole body.
    void BlendLayer(std::span<const WeightedClip> clips, float weight = 1.0f,
                    const std::shared_ptr<BodyMask>& mask = {}, bool isAdditive = false);
    /// Moves the nodes, and gives the root motion in world space.
    Vector3 ApplyPose();

private:
    struct Bone {
        Ref<Node> node;
        /// Always an earlier bone, or -1.
        int parent = -1;
    };

    struct BoundMask {
        std::shared_ptr<BodyMask> mask;
        BoneSelection selection;
    };

    int IndexOf(std::string_view name) const;
    const BoundClip& Bind(const std::shared_ptr<AnimationClip>& clip);
    void BindChannels(BoundClip& bound);
    void BindFrames(BoundClip& bound);
    void FindSpriteField();
    const BoneSelection& Select(const std::shared_ptr<BodyMask>& mask);
    void ApplyShapes();

    std::vector<Bone> _bones;
    std::unordered_map<int, int> _boneByNameHash;
    int _root = -1;
    /// Ascending.
    std::vector<int> _movedBones;
    std::unordered_map<const AnimationClip*, BoundClip> _clips;
    std::unordered_map<const BodyMask*, BoundMask> _masks;
    BoneSelection _wholeBody;
    Ref<Component> _spriteOwner;
    Field _spriteField{};

    Pose _rest;
    Pose _pose;
};

/// Gives one node the world position and rotation and the local scale of another. Animation runs before the late
/// updates, so a copy made there follows it without lag.
void CopyPose(const Node& from, Node& to);

} // namespace Fenwyr::Engine
