/*
 * Turns the nodes below one node into an indexed list of bones, blends clips into a pose for them
 * and writes the result back to the nodes. A pose is built by BeginPose, then BlendLayer from the
 * lowest layer up, then ApplyPose. Clips and masks are matched to bone indices by name hash at
 * their first use, and the result is kept. Parents come before their children and the bone lists
 * are ascending, which mask selection and the binary searches depend on.
 */
#include "engine/animation/skeleton.hpp"

#include "engine/assets/model_data.hpp"
#include "engine/assets/resource.hpp"
#include "engine/base/digests.hpp"
#include "engine/base/log.hpp"

#include <algorithm>

namespace Fenwyr::Engine {
namespace {

constexpr std::string_view kTag = "Animation";
constexpr std::string_view kRootBone = "Root";
constexpr std::string_view kSpriteField = "sprite";

} // namespace

Skeleton::Skeleton(Node& top) {
    _bones.push_back({top});
    // The list grows while it is walked, which visits the nodes level by level and gives each
    // parent a lower index than its children. Size and element are read anew each round, because
    // push_back may move the elements.
    for (int index = 0; index < std::ssize(_bones); ++index) {
        const Node& node = *_bones[index].node;
        _rest.bones.push_back({node.LocalPosition(), node.LocalRotation(), node.LocalScale()});
        _wholeBody.bones.push_back(index);
        // The top node is placed by the game, whatever it is called.
        if (index > 0) {
            // Does not overwrite, so a deeper node of the same name cannot take it over.
            _boneByNameHash.try_emplace(Digests::StableHash(node.name), index);
        }
        for (Node* child : node.Children()) {
            _bones.push_back({child, index});
        }
    }
    // Looked up once, so a later alias does not change it. The top node is not filed by name
    // above, so an index found here is at least 1 and has a parent, as ApplyPose needs; without
    // such a bone it is -1.
    _root = IndexOf(kRootBone);
    _wholeBody.hasRoot = true;
    _pose = _rest;
}

// Overwrites, unlike the constructor, so an alias can take a name from another bone. Existing
// bindings are not renewed: add aliases before the first use of the clips and masks that need
// them. A node that is not a bone is ignored.
void Skeleton::AddAlias(std::string_view alias, const Node& node) {
    const auto found = std::ranges::find_if(_bones, [&](const Bone& bone) { return bone.node == &node; });
    if (found != _bones.end()) {
        _boneByNameHash[Digests::StableHash(alias)] = static_cast<int>(found - _bones.begin());
    }
}

Node* Skeleton::FindBone(std::string_view name) const {
    const int index = IndexOf(name);
    return index < 0 ? nullptr : _bones[index].node.Get();
}

void Skeleton::BeginPose() {
    _pose = _rest;
}

void Skeleton::BlendLayer(std::span<const WeightedClip> clips, float weight, const std::shared_ptr<BodyMask>& mask,
                          bool isAdditive) {
    if (!(weight > 0.0f)) {
        return;
    }
    // Shared by all skeletons, so that they stay in the processor's cache.
    static Pose s_layer;
    static Pose s_sample;
    static Pose s_unchanged;
    if (isAdditive) {
        // Fits the shared pose to this skeleton's bone count. Its entries keep their defaults,
        // which change nothing.
        s_unchanged.bones.resize(_bones.size());
    }

    float total = 0.0f;
    for (const WeightedClip& moment : clips) {
        if (!(moment.weight > 0.0f)) {
            continue;
        }
        const bool isFirst = total == 0.0f;
        total += moment.weight;
        Pose& target = isFirst ? s_layer : s_sample;
        target = isAdditive ? s_unchanged : _pose;
        Bind(*moment.clip).Sample(moment, isAdditive, target);
        if (!isFirst) {
            // Keeps a running weighted mean. Weights 0.5, 0.3 and 0.2 give shares of 0.3 / 0.8 =
            // 0.375 and 0.2 / 1.0 = 0.2, so the first clip ends at 0.625 * 0.8 = 0.5, as it
            // should.
            BlendPose(s_layer, s_sample, moment.weight / total, _wholeBody);
        }
    }
    if (total > 0.0f) {
        // The mean above hides how much the clips weigh together, so that is applied here: a total
        // of 0.6 in a layer of weight 0.5 gives a share of 0.3.
        const float share = Math::Clamp01(weight) * Math::Clamp01(total);
        (isAdditive ? AddPose : BlendPose)(_pose, s_layer, share, Select(mask));
    }
}

Vector3 Skeleton::ApplyPose() {
    // A bone stays in this list once a clip has been bound to it, so it goes back to rest when no
    // clip moves it any longer.
    for (const int index : _movedBones) {
        if (Node* node = _bones[index].node) {
            const BonePose& bone = _pose.bones[index];
            node->SetLocalPose(bone.position, bone.rotation, bone.scale);
        }
    }
    ApplyShapes();
    if (_pose.frame && _spriteOwner) {
        _spriteField.type->setResource(_spriteField.address, *_pose.frame);
    }
    if (_pose.rootMotion == Math::kZero) {
        return Math::kZero;
    }
    const Node* space = _bones[_bones[_root].parent].node;
    return space ? Math::TransformVector(space->WorldMatrix(), _pose.rootMotion) : Math::kZero;
}

int Skeleton::IndexOf(std::string_view name) const {
    const auto found = _boneByNameHash.find(Digests::StableHash(name));
    return found == _boneByNameHash.end() ? -1 : found->second;
}

const BoundClip& Skeleton::Bind(const std::shared_ptr<AnimationClip>& clip) {
    // The entry holds the clip itself, so the address used as its key cannot pass to another clip.
    const auto [entry, isNew] = _clips.try_emplace(clip.get());
    BoundClip& bound = entry->second;
    if (isNew) {
        bound.clip = clip;
        BindChannels(bound);
        BindFrames(bound);
    }
    return bound;
}

void Skeleton::BindChannels(BoundClip& bound) {
    for (const ModelChannel& channel : bound.clip->Channels()) {
        const int bone = IndexOf(bound.clip->TargetOf(channel));
        if (bone < 0) {
            continue;
        }
        if (bone == _root && channel.property == ModelChannel::Property::Position) {
            // Kept out of the tracks and the moved bones, so the root's travel is reported by
            // ApplyPose instead of being written to its node.
            bound.rootMotion = &channel;
            continue;
        }
        bound.tracks.push_back({&channel, bone});
        if (channel.property == ModelChannel::Property::BlendShapeWeights) {
            // Listed at rest, a shape returns to 0 once no clip drives it.
            for (int shape = 0; shape < channel.width; ++shape) {
                _rest.Shape(bone, shape) = 0.0f;
            }
        } else if (!std::ranges::binary_search(_movedBones, bone)) {
            _movedBones.insert(std::ranges::upper_bound(_movedBones, bone), bone);
        }
    }
    if (!bound.clip->Channels().empty() && bound.tracks.empty() && !bound.rootMotion) {
        Log::Warning(kTag, "The clip \"{}\" moves no bone of {}", bound.clip->name, _bones[0].node->Path());
    }
}

void Skeleton::BindFrames(BoundClip& bound) {
    if (bound.clip->frames.empty()) {
        return;
    }
    if (!_spriteOwner) {
        FindSpriteField();
    }
    if (!_spriteOwner) {
        Log::Warning(kTag, "Nothing in {} can show the sprites of a clip", _bones[0].node->Path());
        return;
    }
    for (const std::string& key : bound.clip->frames) {
        const Result<std::shared_ptr<void>> frame = Resources::Get(*_spriteField.type, key);
        if (!frame) {
            Log::Error(kTag, frame.Reason());
        }
        // A sprite that fails to load keeps its place as null, so the positions still match those
        // in the clip's list.
        bound.frames.push_back(frame ? *frame : nullptr);
    }
}

void Skeleton::FindSpriteField() {
    for (Component* component : _bones[0].node->FindAllInChildren<Component>(Inactive::Include)) {
        const Fields fields = Fields::Of(*component);
        const Field* field = fields.Find(kSpriteField);
        if (field && field->type->kind == FieldKind::Resource) {
            _spriteOwner = component;
            _spriteField = *field;
            return;
        }
    }
}

const BoneSelection& Skeleton::Select(const std::shared_ptr<BodyMask>& mask) {
    if (!mask) {
        return _wholeBody;
    }
    const auto [entry, isNew] = _masks.try_emplace(mask.get());
    BoneSelection& selection = entry->second.selection;
    if (!isNew) {
        return selection;
    }
    entry->second.mask = mask;
    const auto names = [this](const std::vector<std::string>& list, int bone) {
        // Compares indices, so aliases work too, and an unknown name gives -1, which matches no
        // bone.
        return std::ranges::any_of(list, [&](const std::string& name) { return IndexOf(name) == bone; });
    };
    for (const int bone : _wholeBody.bones) {
        const int parent = _bones[bone].parent;
        // The parent has been decided already, since it comes earlier. The top bone starts out
        // selected only if nothing is included by name. Including "Spine" and excluding "Head"
        // selects the spine and what is below it, without the head and its children, though a
        // child of the head that is itself included comes back.
        const bool inherits = parent < 0 ? mask->include.empty() : std::ranges::binary_search(selection.bones, parent);
        if ((inherits || names(mask->include, bone)) && !names(mask->exclude, bone)) {
            selection.bones.push_back(bone);
        }
    }
    selection.hasRoot = std::ranges::binary_search(selection.bones, _root);
    return selection;
}

void Skeleton::ApplyShapes() {
    for (const ShapeWeight& entry : _pose.shapes) {
        const Node* node = _bones[entry.bone].node;
        if (IBlendShapeTarget* target = node ? node->FindComponent<IBlendShapeTarget>() : nullptr) {
            target->SetBlendShapeWeight(entry.shape, entry.weight);
        }
    }
}

void CopyPose(const Node& from, Node& to) {
    to.SetPositionAndRotation(from.Position(), from.Rotation());
    to.SetLocalScale(from.LocalScale());
}

} // namespace Fenwyr::Engine
