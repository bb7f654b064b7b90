#include "engine/animation/animation_graph.hpp"
#include "engine/animation/animator.hpp"
#include "engine/assets/content.hpp"
#include "engine/assets/resource.hpp"
#include "engine/render/module.hpp"
#include "engine/scene/instantiate.hpp"

#include <gtest/gtest.h>

namespace Fenwyr::Engine {
namespace {

// Follows the art through its writer, the importer and the blending: a mirror or a unit wrong in any of them makes feet
// slide.
TEST(GeneratedClipsTest, APlantedFootStaysPutAtTheSpeedThatAStrideIsMadeFor) {
    InstallRender();
    Node& person = Instantiate(*Content::Find<Node>("models/characters/ninja_slender.glb"));
    Animator& animator = person.AddComponent<Animator>();
    AnimationGraph graph(&animator);
    graph.Play();
    const Node& foot = *animator.FindBone(HumanBone::RightFoot);
    EXPECT_GT(foot.Position().x, 0);

    const std::pair<std::string, Vector3> strides[] = {
        {"Walk", {0, 0, 1.3f}}, {"Run", {0, 0, 4.5f}}, {"RunBack", {0, 0, -3.375f}}, {"RunRight", {4.5f, 0, 0}}};
    constexpr float kSeconds = 0.06f;
    for (const auto& [name, velocity] : strides) {
        graph.Layer(0) = {{{*Resources::Get<AnimationClip>("models/human.glb#" + name)}}, 1};
        graph.Evaluate(0.04f);
        const Vector3 planted = foot.Position();
        person.SetPosition(person.Position() + velocity * kSeconds);
        graph.Evaluate(kSeconds);
        EXPECT_LT(Math::Distance(foot.Position(), planted), 0.025f) << name;
    }
}

} // namespace
} // namespace Fenwyr::Engine
