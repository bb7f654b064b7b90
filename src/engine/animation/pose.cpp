/*
 * Mixes one pose into another, bone by bone, for the bones of a selection. BlendPose moves towards
 * a full pose, while AddPose stacks changes on top and leaves the sprite alone. Both poses must
 * have an entry for every selected bone, as the indices are not checked.
 */
#include "engine/animation/pose.hpp"

namespace Fenwyr::Engine {
namespace {

bool Holds(const BoneSelection& selection, int bone) {
    // A binary search, so the selection's bones must be ascending.
    return std::ranges::binary_search(selection.bones, bone);
}

void AddShapes(Pose& pose, const Pose& other, float share, const BoneSelection& selection) {
    for (const ShapeWeight& entry : other.shapes) {
        if (Holds(selection, entry.bone)) {
            pose.Shape(entry.bone, entry.shape) += entry.weight * share;
        }
    }
}

} // namespace

float& Pose::Shape(int bone, int shape) {
    for (ShapeWeight& entry : shapes) {
        if (entry.bone == bone && entry.shape == shape) {
            return entry.weight;
        }
    }
    // The reference points into the vector, so it holds only until another shape is listed.
    return shapes.emplace_back(ShapeWeight{bone, shape}).weight;
}

void BlendPose(Pose& pose, const Pose& target, float share, const BoneSelection& selection) {
    for (const int index : selection.bones) {
        BonePose& bone = pose.bones[index];
        const BonePose& other = target.bones[index];
        if (share >= 1.0f) {
            bone = other;
            continue;
        }
        bone.position += (other.position - bone.position) * share;
        bone.rotation = Math::Lerp(bone.rotation, other.rotation, share);
        bone.scale += (other.scale - bone.scale) * share;
    }
    // Fades what is there before adding the target's share, so a shape listed on one side only
    // counts as 0 on the other. From 0.8 towards 0.4 at a share of 0.25: 0.6 + 0.1 = 0.7.
    for (ShapeWeight& entry : pose.shapes) {
        if (Holds(selection, entry.bone)) {
            entry.weight *= 1.0f - share;
        }
    }
    AddShapes(pose, target, share, selection);
    if (selection.hasRoot) {
        pose.rootMotion += (target.rootMotion - pose.rootMotion) * share;
    }
    // Sprites cannot be mixed: the stronger one shows.
    if (target.frame && (share >= 0.5f || !pose.frame)) {
        pose.frame = target.frame;
    }
}

void AddPose(Pose& pose, const Pose& change, float share, const BoneSelection& selection) {
    for (const int index : selection.bones) {
        BonePose& bone = pose.bones[index];
        const BonePose& other = change.bones[index];
        bone.position += other.position * share;
        // The change is multiplied on the right, so it turns the bone about its own axes as
        // already posed.
        bone.rotation = bone.rotation * Math::Lerp(Math::kIdentity, other.rotation, share);
        bone.scale += (other.scale - Math::kOne) * share;
    }
    AddShapes(pose, change, share, selection);
    if (selection.hasRoot) {
        pose.rootMotion += change.rootMotion * share;
    }
}

} // namespace Fenwyr::Engine
