#pragma once

#include "engine/animation/animation_clip.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/module.hpp"
#include "engine/assets/model_data.hpp"

#include <gtest/gtest.h>

namespace Fenwyr::Engine {

/// A figure of four bones (Root, with Leg and Spine, with Arm), and ways to make clips for it.
class Puppet : public testing::Test {
protected:
    static constexpr float kTolerance = 1e-4f;

    struct Track {
        std::string bone;
        ModelChannel channel;
    };

    Puppet() { InstallAnimation(); }

    /// Moves a bone along X at an even pace.
    static Track Slide(std::string bone, float from, float to, float seconds = 1.0f) {
        return {std::move(bone), {.times = {0, seconds}, .values = {from, 0, 0, to, 0, 0}}};
    }

    static std::shared_ptr<AnimationClip> Clip(std::vector<Track> tracks, bool loops = false) {
        const auto model = std::make_shared<ModelData>();
        ModelAnimation& animation = model->animations.emplace_back();
        animation.loops = loops;
        for (Track& track : tracks) {
            track.channel.node = static_cast<int>(model->nodes.size());
            model->nodes.emplace_back().name = track.bone;
            animation.length = std::max(animation.length, track.channel.times.back());
            animation.channels.push_back(track.channel);
        }
        return std::make_shared<AnimationClip>(model, animation);
    }

    /// A loop that keeps the arm and the leg at one X.
    static std::shared_ptr<AnimationClip> Hold(float x, float seconds = 1.0f) {
        return Clip({Slide("Arm", x, x, seconds), Slide("Leg", x, x, seconds)}, true);
    }

    float ArmX() const { return arm.LocalPosition().x; }
    float LegX() const { return leg.LocalPosition().x; }

    Node& figure = Node::Create("Figure");
    Node& root = Node::Create("Root", &figure);
    Node& leg = Node::Create("Leg", &root);
    Node& spine = Node::Create("Spine", &root);
    Node& arm = Node::Create("Arm", &spine);
};

} // namespace Fenwyr::Engine
