/*
 * Runs renderers on live nodes and checks what each keeps to itself: a copied skin follows bones
 * of its own copy, while blend shapes and own materials leave shared data as it was. The skinned
 * tests spawn a model, change bones or weights, then bake and compare vertices. The particle tests
 * count what is alive after a number of stepped frames. The gradient test needs no scene.
 */
#include "engine/assets/content.hpp"
#include "engine/render/module.hpp"
#include "engine/render/renderers/mesh_renderer.hpp"
#include "engine/render/renderers/particle_system.hpp"
#include "engine/render/renderers/skinned_mesh_renderer.hpp"
#include "engine/scene/instantiate.hpp"
#include "support/frames.hpp"

#include <gtest/gtest.h>

namespace Fenwyr::Engine {
namespace {

using Testing::StepFrames;

SkinnedMeshRenderer& SpawnSample(std::string_view key) {
    InstallRender();
    Content::Mount("/usr/share/assimp/models/glTF2");
    return *Instantiate(*Content::Find<Node>(key)).FindInChildren<SkinnedMeshRenderer>();
}

TEST(SkinnedMeshRenderer, FollowsTheBonesOfItsOwnCopy) {
    SkinnedMeshRenderer& renderer = SpawnSample("simple_skin/simple_skin.gltf");
    ASSERT_EQ(renderer.bones.size(), 2u);
    // Bones that still pointed into the template would not be under this copy's root.
    ASSERT_TRUE(renderer.bones[1]->IsChildOf(renderer.GetNode().Root()));
    const Vector3 tip = renderer.BakeMesh()->positions.back();

    renderer.bones[1]->SetPosition(renderer.bones[1]->Position() + Vector3(0, 0, 50));
    const Vector3 movedTip = renderer.BakeMesh()->positions.back();
    EXPECT_TRUE(Math::Approximately(movedTip, tip + Vector3(0, 0, 50)));
    // Baked positions are local to the node, so the point is taken to world space before it is
    // held against the bounds.
    EXPECT_TRUE(renderer.WorldBounds().Contains(renderer.GetNode().TransformPoint(movedTip)));

    // Without its bone the last vertex goes back to where the shared mesh has it.
    DestroyNow(*renderer.bones[1]);
    EXPECT_TRUE(Math::Approximately(renderer.BakeMesh()->positions.back(), renderer.mesh->positions.back()));
}

TEST(SkinnedMeshRenderer, BlendShapesLeaveTheSharedMeshAlone) {
    SkinnedMeshRenderer& renderer = SpawnSample("glTF-Sample-Models/AnimatedMorphCube-glTF/AnimatedMorphCube.gltf");
    const MeshData original = *renderer.mesh;
    // The index looked up for an unknown name goes straight into the setter, which must then
    // change nothing.
    renderer.SetBlendShapeWeight(original.BlendShapeIndex("Missing"), 1.0f);
    EXPECT_EQ(renderer.BakeMesh()->positions, original.positions);

    renderer.SetBlendShapeWeight(1, 0.5f);
    const std::shared_ptr<MeshData> shaped = renderer.BakeMesh();
    EXPECT_NE(shaped->positions, original.positions);
    for (std::size_t vertex = 0; vertex < original.positions.size(); ++vertex) {
        EXPECT_EQ(shaped->positions[vertex],
                  original.positions[vertex] + original.blendShapes[1].positionOffsets[vertex] * 0.5f);
    }
    EXPECT_EQ(renderer.mesh->positions, original.positions);
}

TEST(Renderer, OwnMaterialsAreCopiedOnce) {
    auto& first = Node::Create("Wall").AddComponent<MeshRenderer>();
    const std::shared_ptr<Material> own = first.OwnMaterials().front();
    own->color = Color::Red();
    // The copy is made while the first renderer already holds its red material, so painting the
    // second blue would show on the first if they shared it.
    auto& second = Instantiate(first);
    second.OwnMaterials().front()->color = Color::Blue();

    EXPECT_EQ(first.OwnMaterials().front(), own);
    EXPECT_EQ(own->color, Color::Red());
    EXPECT_EQ(Material::Plain()->color, Color::White());
}

TEST(ParticleSystem, EndingTheLoopLetsLiveParticlesFinish) {
    auto& smoke = Node::Create("Smoke").AddComponent<ParticleSystem>();
    smoke.rate = 20.0f;
    smoke.duration = 0.5f;
    // The run outlasts several durations of half a second, so a count near 20 also shows that the
    // loop goes on.
    StepFrames(130);
    EXPECT_NEAR(smoke.ParticleCount(), 20, 1);

    smoke.loop = false;
    StepFrames(30);
    EXPECT_FALSE(smoke.IsEmitting());
    EXPECT_GT(smoke.ParticleCount(), 10);
    StepFrames(60);
    EXPECT_FALSE(smoke.IsPlaying());
}

TEST(ParticleSystem, BurstsAfreshEachTimeItIsEnabled) {
    auto& sparks = Node::Create("Sparks").AddComponent<ParticleSystem>();
    sparks.loop = false;
    sparks.rate = 0.0f;
    sparks.burst = 12;
    for (int life = 0; life < 2; ++life) {
        // The second round must count 12 again; 24 would mean that the first burst had survived.
        sparks.GetNode().Activate();
        sparks.Play();
        StepFrames(5);
        EXPECT_EQ(sparks.ParticleCount(), 12);
        sparks.GetNode().Deactivate();
    }
}

TEST(Gradient, BlendsBetweenKeysAndHoldsBeyondThem) {
    const Gradient gradient{{{Color::Black(), 0.25f}, {Color::White(), 0.75f}}};
    EXPECT_EQ(gradient.Evaluate(0.0f), Color::Black());
    // Halfway between the keys: (0.5 - 0.25) / (0.75 - 0.25) = 0.5.
    EXPECT_EQ(gradient.Evaluate(0.5f), Color::Gray());
    EXPECT_EQ(gradient.Evaluate(1.0f), Color::White());
}

} // namespace
} // namespace Fenwyr::Engine
