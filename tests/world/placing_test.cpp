/*
 * Places a ghost building on the proving ground, sometimes by setting its position and surface
 * directly and sometimes through an aim controller, and checks where it lands, how it looks and
 * whether it may be built. The Placer makes and holds the ghost, and the aim controllers are added
 * to the same node and initialised there. Tests that move the ghost by hand also fill in the
 * surface it is said to rest on. Several frames then have to pass, because what the ghost touches
 * comes from the physics.
 */
#include "engine/physics/colliders_3d.hpp"
#include "engine/platform/application.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderers/mesh_renderer.hpp"
#include "engine/render/renderers/sprite_renderer.hpp"
#include "engine/render/renderers/tilemap.hpp"
#include "engine/scene/frame.hpp"
#include "engine/scene/instantiate.hpp"
#include "support/game/two_players.hpp"
#include "world/buildings/building_entity.hpp"
#include "world/buildings/placement/building_area.hpp"
#include "world/buildings/placement/default_build_aim_controller.hpp"
#include "world/buildings/placement/shooter_build_aim_controller.hpp"

#include <gtest/gtest.h>

namespace Fenwyr::Testing {
namespace {

using Engine::Content::AddFile;

/// The part of a player controller that holds the ghost.
class Placer final : public Engine::Component, public IBuildingPlacer {
public:
    // Reads as null after the ghost's node is gone, which takes a frame from the call of Destroy.
    Engine::Ref<BuildingEntity> ghost;

    BuildingEntity* ConstructingBuildingEntity() const override { return ghost; }
    // The ghost is a full copy of the template until SetupAsBuildMode binds it to the player as
    // its builder, so a player must already exist.
    void InstantiateConstructingBuilding(BuildingEntity& prefab) override {
        ghost = Engine::Instantiate(prefab);
        ghost->SetupAsBuildMode(Me());
    }
    void CancelBuild() override { Engine::Destroy(ghost->GetNode()); }
    // Looks on the placer's own node, where just the tests that aim by camera put one.
    Engine::Camera* GameplayCamera() const override { return FindComponent<Engine::Camera>(); }
    bool IsBlockedByScreen() const override { return false; }
};

class Placing : public testing::Test {
protected:
    Placing() {
        // The body is a unit cube raised by half a metre, so the crate stands on its origin and
        // ends at height 1. There lies a thin trigger that accepts another crate and pulls it into
        // place. The reach is 8 metres, and a ghost's body turns green or red by whether it may be
        // built.
        AddFile("templates/crate.json", R"({"components": {"NetworkIdentity": {}, "BuildingEntity": {
            "canBuildOnAnySurface": true, "limitSurfaceHitNormalAngle": true, "buildingType": "Crate", "buildDistance": 8}},
          "children": [
            {"name": "Body", "position": [0, 0.5, 0], "components": {"BoxCollider": {}, "MeshRenderer": {"mesh": "builtin:cube"},
              "BuildingMaterial": {"canBuildMaterials": {"color": "#00FF00"}, "cannotBuildMaterials": {"color": "#FF0000"}}}},
            {"name": "Top", "position": [0, 1, 0], "components": {"BoxCollider": {"size": [1, 0.1, 1], "isTrigger": true},
              "BuildingArea": {"buildingType": "Crate", "snapBuildingObject": true}}}]})");
        StartProvingGround();
        PlayAlone();
        _crate = Engine::Content::Find<BuildingEntity>("templates/crate");
        _placer = &Engine::Node::Create("Controller").AddComponent<Placer>();
    }

    template <typename Controller>
    Controller& Add() {
        // Init is called by hand once the component sits beside the Placer, so a test can use the
        // controller without waiting for a frame.
        auto& controller = _placer->GetNode().AddComponent<Controller>();
        controller.Init();
        return controller;
    }

    // Valid once a ghost exists, either from InstantiateConstructingBuilding or from the first
    // UpdateAimControls of a controller.
    BuildingEntity& Ghost() const { return *_placer->ghost; }

    BuildingEntity* _crate = nullptr;
    Placer* _placer = nullptr;
};

TEST_F(Placing, AGhostNeedsLevelFreeGroundWithinReachInEveryFrame) {
    Spawn<BuildingEntity>("templates/crate", {0, 0, 4});
    Spawn("templates/dummy", {4, 0, 0});
    _placer->InstantiateConstructingBuilding(*_crate);
    // With the player at the origin, 4 metres are within the reach of 8 and 9 are not. Both tilted
    // normals lean by about 27 degrees, once to each side. The place at x = 4 belongs to the
    // dummy. Beside the crate, 0.5 overlaps by half a metre, while 0.98 overlaps by just 0.02 and
    // must still pass.
    const struct {
        Vector3 position;
        Vector3 normal;
        bool isGood;
    } spots[] = {
        {{-4, 0, 0}, Math::kUp, true},    {{-9, 0, 0}, Math::kUp, false}, {{-4, 0, 0}, {1, 2, 0}, false},
        {{-4, 0, 0}, {0, 2, 1}, false},   {{4, 0, 0}, Math::kUp, false},  {{0.5f, 0, 4}, Math::kUp, false},
        {{0.98f, 0, 4}, Math::kUp, true},
    };
    for (const auto& spot : spots) {
        // Names the row by its index in a failure. This works because spot is a reference into the
        // array and not a copy.
        SCOPED_TRACE(&spot - spots);
        Ghost().SetPosition(spot.position);
        Ghost().hitSurface = true;
        Ghost().hitSurfaceNormal = spot.normal;
        StepFrames(4);
        // Frames this short mostly have no physics step.
        for (int frame = 0; frame < 10; ++frame) {
            // The answer is read after each short frame, so one that flickers between two physics
            // steps is caught.
            Engine::Frame::Step(1.0f / 240);
            EXPECT_EQ(Ghost().CanBuild(), spot.isGood);
        }
        EXPECT_EQ(Ghost().FindInChildren<Engine::MeshRenderer>()->materials.at(0)->color,
                  spot.isGood ? Color::Green() : Color::Red());
    }
}

TEST_F(Placing, AConditionedAreaTakesOnlyWhatStandsOnTheSameKindOfAreaBelow) {
    // The condition "." is the component on the area's own node, and the layer mask of -1 has all
    // bits set, so no layer is left out of the search below.
    AddFile("templates/tower.json",
            R"({"components": {"NetworkIdentity": {}, "BuildingEntity": {"buildingType": "Crate"}},
      "children": [{"name": "Body", "position": [0, 0.5, 0], "components": {"BoxCollider": {}}},
        {"name": "Top", "position": [0, 1, 0], "components": {"BoxCollider": {"size": [1, 0.1, 1], "isTrigger": true},
          "AllowToBuildOnSameAreaBelow": {"layerMask": -1}, "BuildingArea": {"buildingType": "Crate", "buildConditions": ["."]}}}]})");
    Spawn<BuildingEntity>("templates/crate", {0, 0, 4}).SetCreatorId(Me().Id());
    // This tower stands on the crate, so the crate's area at height 1 lies under its own at height
    // 2. The other tower has nothing but the ground beneath it.
    BuildingEntity& stacked = Spawn<BuildingEntity>("templates/tower", {0, 1, 4});
    BuildingEntity& alone = Spawn<BuildingEntity>("templates/tower", {-4, 0, 0});
    _placer->InstantiateConstructingBuilding(*_crate);
    // The towers and the crate get the player as their creator, so that a refusal comes from the
    // condition and not from foreign ownership.
    for (BuildingEntity* tower : {&stacked, &alone}) {
        tower->SetCreatorId(Me().Id());
    }
    StepFrames(2);
    // Asks the area itself and not the ghost's CanBuild, so neither the ghost's place nor its
    // surface plays a part in the answer.
    const auto allows = [this](BuildingEntity& tower) {
        const BuildingArea& top = *tower.GetNode().FindChild("Top")->FindComponent<BuildingArea>();
        EXPECT_TRUE(top.IsPartOfBuildingEntity(tower));
        return top.AllowToBuild(Ghost());
    };
    EXPECT_TRUE(allows(stacked));
    EXPECT_FALSE(allows(alone)) << "its own area and the ground are all that lie below";
}

TEST_F(Placing, NothingGoesUpInANoBuildZoneThatAimingSeesThrough) {
    Engine::Node& zone = Engine::Node::Create("Zone");
    zone.SetPosition({-4, 0, 0});
    zone.AddComponent<Engine::BoxCollider>().SetTrigger(true);
    zone.AddComponent<NoConstructionArea>();
    // The test never sets a layer, so adding the area is what moved the node there. Rays then pass
    // the zone, although its trigger still touches the ghost.
    EXPECT_EQ(zone.Layer(), Engine::Layers::kIgnoreRays);
    _placer->InstantiateConstructingBuilding(*_crate);
    for (const auto& [position, isGood] : {std::pair(Vector3(-4, 0, 0), false), std::pair(Vector3(-4, 0, 3), true)}) {
        Ghost().SetPosition(position);
        Ghost().hitSurface = true;
        Ghost().hitSurfaceNormal = Math::kUp;
        StepFrames(4);
        EXPECT_EQ(Ghost().CanBuild(), isGood) << position.z;
    }
}

TEST_F(Placing, SpritesAndTilesShowTheSpotOnAGhostAndKeepTheirOwnColoursOnABuilding) {
    // The board gives no colours and so shows the default green and red, also on the two sprites
    // it lists as extra. The path sets white for a good spot but nothing for a bad one, where it
    // falls back to red.
    AddFile("templates/sign.json", R"({"components": {"NetworkIdentity": {}, "BuildingEntity": {
        "canBuildOnAnySurface": true, "buildingType": "Crate", "buildDistance": 8}},
      "children": [
        {"name": "Board", "position": [0, 0.5, 0], "components": {"BoxCollider": {}, "SpriteRenderer": {"color": "#0000FF"},
          "BuildingMaterial": {"extraSpriteRenderers": ["Left", "Right"]}},
         "children": [{"name": "Left", "components": {"SpriteRenderer": {"color": "#FFFF00"}}},
                      {"name": "Right", "components": {"SpriteRenderer": {"color": "#00FFFF"}}}]},
        {"name": "Path", "position": [0, 0.5, 1], "components": {"BoxCollider": {"size": [1, 0.1, 1]}, "Tilemap": {"color": "#FF00FF"},
          "BuildingMaterial": {"canBuildColor": "#FFFFFF"}}}]})");
    // Returns the colours in the fixed order Board, Left, Right, Path, which the expected lists
    // below rely on.
    const auto colours = [](const BuildingEntity& sign) {
        std::vector<Color> found;
        for (const char* name : {"Board", "Left", "Right"}) {
            found.push_back(sign.GetNode().FindDescendant(name)->FindComponent<Engine::SpriteRenderer>()->color);
        }
        found.push_back(sign.GetNode().FindChild("Path")->FindComponent<Engine::Tilemap>()->color);
        return found;
    };
    // This sign keeps its own four colours and also takes up the place at (4, 0, -4), where the
    // ghost later has to turn red.
    BuildingEntity& built = Spawn<BuildingEntity>("templates/sign", {4, 0, -4});
    EXPECT_EQ(colours(built), (std::vector{Color::Blue(), Color::Yellow(), Color::Cyan(), Color::Magenta()}));

    _placer->InstantiateConstructingBuilding(*Engine::Content::Find<BuildingEntity>("templates/sign"));
    const Color green = Color::Green();
    const Color red = Color::Red();
    for (const auto& [position, look] : {std::pair(Vector3(-4, 0, 0), std::vector{green, green, green, Color::White()}),
                                         std::pair(Vector3(4, 0, -4), std::vector{red, red, red, red})}) {
        Ghost().SetPosition(position);
        Ghost().hitSurface = true;
        Ghost().hitSurfaceNormal = Math::kUp;
        StepFrames(4);
        EXPECT_EQ(colours(Ghost()), look);
    }
}

TEST_F(Placing, TheShooterViewFindsTheGroundOrASocketOfOnesOwnBuilding) {
    BuildingEntity& base = Spawn<BuildingEntity>("templates/crate", {0, 0, 4});
    auto& controller = Add<ShooterBuildAimController>();
    // Looks from a fixed eye through the given point. The direction is not normalised, so its
    // length is the distance to that point.
    const auto lookAt = [&](const Vector3& point) {
        const Vector3 eye{0, 3, -2};
        controller.UpdateCameraLookData(Ray(eye, point - eye), 2, point - eye, Math::kRight);
        controller.UpdateAimControls({}, *_crate);
        StepFrames(4);
    };

    lookAt({-3, 0, 3});
    EXPECT_LT(Math::Distance(Ghost().Position(), {-3, 0, 3}), 0.01f);
    EXPECT_TRUE(Ghost().CanBuild());

    // The point lies on the upper face of the crate's area, 0.2 metres off its middle. The ghost
    // nevertheless sits exactly at (0, 1, 4), because the area snaps it.
    lookAt({0.2f, 1.05f, 4});
    EXPECT_EQ(Ghost().Position(), Vector3(0, 1, 4));
    EXPECT_EQ(Ghost().buildingArea->GetEntityObjectId(), base.GetObjectId());
    // The ghost has found its socket, but the crate has no creator yet. Once the player owns it,
    // the answer changes without another frame.
    EXPECT_FALSE(Ghost().CanBuild());
    base.SetCreatorId(Me().Id());
    EXPECT_TRUE(Ghost().CanBuild());

    // The eye is at height 3 and the point at 10, so this ray climbs and never meets the ground.
    // The ghost has to be set down at height 0 all the same.
    lookAt({-30, 10, 30});
    EXPECT_NEAR(Ghost().Position().y, 0, 0.01f);
    controller.FinishAimControls(true);
    // The ghost's node is destroyed with this frame, and only then does the placer's reference
    // read as null.
    StepFrames(1);
    EXPECT_EQ(_placer->ghost, nullptr);
}

TEST_F(Placing, APadOrATouchStickPutsTheGhostAheadOfTheBuilder) {
    _placer->GetNode().AddComponent<Engine::Camera>();
    // The camera is turned by 90 degrees and the builder by none, so "ahead" is x for one and z
    // for the other. A controller that took the wrong one would miss clearly.
    _placer->GetNode().SetPositionAndRotation({0, 10, -10}, Math::FromEuler(45, 90, 0));
    Me().GetNode().SetRotation(Math::kIdentity);
    auto& controller = Add<DefaultBuildAimController>();
    // A pad reaches three quarters of the building's distance the way the builder faces; a stick all of it, the way
    // it points from the camera.
    for (const auto& [platform, expected] : {std::pair(Engine::PlatformKind::Console, Vector3(0, 0, 6)),
                                             std::pair(Engine::PlatformKind::Mobile, Vector3(4, 0, 0))}) {
        Engine::Application::MutableSetup().kind = platform;
        const Vector3 aimed = controller.UpdateAimControls({0, 0.5f}, *_crate).position;
        EXPECT_LT(Math::Distance(aimed, Me().Position() + expected), 0.05f) << static_cast<int>(platform);
    }
    // The platform is shared by the whole process, so it is put back for the tests that follow.
    Engine::Application::MutableSetup().kind = Engine::PlatformKind::Desktop;
}

TEST_F(Placing, TheMouseSnapsToTheGridAndAStepOfZeroSnapsNothing) {
    const auto& camera = _placer->GetNode().AddComponent<Engine::Camera>();
    _placer->GetNode().SetPositionAndRotation({0, 10, -10}, Math::FromEuler(45, 0, 0));
    // The mouse is put where the camera sees the ground point (3, 0, -3), so the unsnapped aim is
    // known beforehand.
    MoveMouse(Math::XY(camera.WorldToScreenPoint({3, 0, -3})));
    auto& controller = Add<DefaultBuildAimController>();

    controller.SetData({.buildGridSnap = true}, {});
    // The grid is left at its default step, which the results show to be 4: 3 / 4 = 0.75 rounds to
    // 1 and gives 4.
    EXPECT_LT(Math::Distance(controller.UpdateAimControls({}, *_crate).position, {4, 0, -4}), 0.01f);
    // Halves round to the even step: 6 / 4 = 1.5 becomes 2 and 10 / 4 = 2.5 becomes 2 as well, so
    // both end at 8. The height of 1 is left as it is.
    EXPECT_EQ(controller.GetBuildingPlacePosition({6, 1, 10}), Vector3(8, 1, 8));

    // Dividing by a step of 0 would turn the position and the angle into NaN, which no comparison
    // below would accept. Both must come through as if snapping were off.
    controller.SetData({.buildGridSnap = true, .buildGridSize = 0}, {.buildRotationSnap = true, .buildRotateAngle = 0});
    EXPECT_LT(Math::Distance(controller.UpdateAimControls({}, *_crate).position, {3, 0, -3}), 0.1f);
    EXPECT_EQ(Ghost().buildYRotation, 0);
}

} // namespace
} // namespace Fenwyr::Testing
