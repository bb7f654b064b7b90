/*
 * Checks what a character can see and find: points inside its field of view in 3D and flat games,
 * entities that a filter accepts, the result of a physics search, and whether a hidden monster's
 * model is shown. The view and filter tests run through tables of cases, while the search test
 * compares the result with a plain node-by-node search over the same overlaps. Each test starts
 * its own proving ground and player, so there is no fixture.
 */
#include "core/physics/physic_functions.hpp"
#include "engine/physics/collider.hpp"
#include "game/game_instance.hpp"
#include "models/base_character_model.hpp"
#include "support/game/proving_ground.hpp"
#include "world/vehicles/vehicle_entity.hpp"

#include <gtest/gtest.h>

namespace Fenwyr::Testing {
namespace {

TEST(Looking, AFieldOfViewIsHalvedEachSideAndFlatOnTheGround) {
    StartProvingGround();
    BasePlayerCharacterEntity& hero = PlayAlone();
    // Makes the hero face along z, the direction from which the angles below are measured.
    hero.GetNode().SetRotation(Math::kIdentity);
    const Vector3 feet = hero.Position();
    // Sine goes to x and cosine to z, so 0 degrees is 5 straight ahead and 90 degrees is 5 along
    // x. The height is added without changing the distance on the ground.
    const auto at = [&feet](float degrees, float height) {
        const float radians = degrees * Math::kDegreesToRadians;
        return feet + Vector3(5 * std::sin(radians), height, 5 * std::cos(radians));
    };

    // A view of 90 reaches 45 to each side, so 44 is seen and 46 is not. The row with height 8
    // shows that height is left out: its point, about (3.5, 8, 3.6) from the feet, is some 68
    // degrees off the forward in 3D, yet only the 44 on the ground count.
    for (const auto& [degrees, height, isSeen] : {std::tuple(44.0f, 0.0f, true),
                                                  {-44.0f, 0.0f, true},
                                                  {46.0f, 0.0f, false},
                                                  {-46.0f, 0.0f, false},
                                                  {44.0f, 8.0f, true},
                                                  {180.0f, 0.0f, false}}) {
        EXPECT_EQ(hero.IsPositionInFov(90, at(degrees, height)), isSeen) << degrees << " at " << height;
    }
    // Without its height this offset has no length and so no angle; it has to count as seen.
    EXPECT_TRUE(hero.IsPositionInFov(90, feet + Vector3(0, 3, 0))) << "straight above";
}

TEST(Looking, InAFlatGameTheFieldOfViewIsAroundTheWayTheCharacterFaces) {
    Engine::Content::AddFile("templates/flat.json", R"({"components": {"NetworkIdentity": {},
        "MonsterCharacterEntity2D": {"characterDatabase": "Dummy"}, "CircleCollider2D": {"radius": 0.35},
        "RigidBodyEntityMovement2D": {}}})");
    StartProvingGround(R"({"dimensionType": "Dimension2D"})");
    PlayAlone();
    BaseMonsterCharacterEntity& flat = Spawn("templates/flat", {});
    // Facing along x is what makes 0 degrees in the lambda below the middle of the view, with
    // cosine on x and sine on y.
    flat.SetDirection2D(DirectionVector2::FromVector({1, 0}));
    const Vector3 centre = flat.Position();
    const auto at = [&centre](float degrees) {
        const float radians = degrees * Math::kDegreesToRadians;
        return centre + Vector3(5 * std::cos(radians), 5 * std::sin(radians), 0);
    };

    // The forward that is asked about counts for nothing: the facing does.
    for (const Vector3& forward : {Math::kForward, -Math::kForward}) {
        for (const auto [degrees, isSeen] : {std::pair(44.0f, true), {-44.0f, true}, {46.0f, false}, {180.0f, false}}) {
            EXPECT_EQ(flat.IsPositionInFov(90, at(degrees), forward), isSeen) << degrees;
        }
    }
}

TEST(Looking, AFilterFindsEnemiesNeutralsOrBothAndOnlyTheLiving) {
    Engine::Content::AddFile("templates/crate.json", R"({"components": {"NetworkIdentity": {},
        "VehicleEntity": {"hp": 50, "level": 1, "seats": [{}]}}})");
    StartProvingGround();
    BasePlayerCharacterEntity& hero = PlayAlone();
    hero.GetNode().SetRotation(Math::kIdentity);
    BaseMonsterCharacterEntity& foe = Spawn("templates/dummy", hero.Position() + Vector3(0, 0, 3));
    BaseMonsterCharacterEntity& behind = Spawn("templates/dummy", hero.Position() + Vector3(0, 0, -3));
    VehicleEntity& crate = Spawn<VehicleEntity>("templates/crate", hero.Position() + Vector3(3, 0, 0));

    // Flags that a filter does not name keep their defaults. One of these is findForAlive, which
    // is on unless it is switched off, as at the end of this test.
    const EntityFilter enemies{.findForEnemy = true};
    const EntityFilter neutrals{.findForNeutral = true};
    const EntityFilter both{.findForEnemy = true, .findForNeutral = true};
    const EntityFilter enemiesAhead{.findForEnemy = true, .fov = 90};
    // The cast in the first row fixes the pointer type of the whole table, so later rows can give
    // pointers to derived entities. The monster counts as an enemy and the vehicle as neutral, and
    // the hero never finds itself, even with both flags set.
    for (const auto& [filter, entity, isFound] : {std::tuple(enemies, static_cast<DamageableEntity*>(&foe), true),
                                                  {enemies, &crate, false},
                                                  {neutrals, &foe, false},
                                                  {neutrals, &crate, true},
                                                  {both, &foe, true},
                                                  {both, &crate, true},
                                                  {enemiesAhead, &foe, true},
                                                  {enemiesAhead, &behind, false},
                                                  {both, &hero, false}}) {
        EXPECT_EQ(hero.IsEntityWhichLookingFor(entity, filter), isFound) << entity->GetNode().name;
    }

    Strike(hero, foe, 500);
    // The same filter accepted this monster above; the only change is that the blow has killed it.
    EXPECT_FALSE(hero.IsEntityWhichLookingFor(&foe, enemies));
    EXPECT_TRUE(hero.IsEntityWhichLookingFor(&foe, {.findForAlive = false, .findForEnemy = true}));
}

TEST(Looking, ASearchFindsEachEntityOnceInTheOrderInWhichThePhysicsMeetsItsColliders) {
    StartProvingGround();
    BasePlayerCharacterEntity& hero = PlayAlone();
    std::vector<BaseMonsterCharacterEntity*> dummies;
    for (int index = 0; index < 6; ++index) {
        // x runs from -5 to 5 in steps of 2 while z alternates between 3 and -4. The farthest
        // dummy is about 6.4 away, well inside the search radius of 12.
        const Vector3 offset(2.0f * static_cast<float>(index) - 5, 0, index % 2 == 0 ? 3.0f : -4.0f);
        dummies.push_back(&Spawn<BaseMonsterCharacterEntity>("templates/dummy", hero.Position() + offset));
    }
    StepFrames(2);

    const EntityFilter both{.findForEnemy = true, .findForNeutral = true};
    const Vector3 origin = hero.Position();
    // Each overlapped node searched for its damageable, as a search without claimed colliders does.
    const auto searchingEachNode = [&] {
        IPhysicFunctions& physics = hero.FindPhysicFunctions();
        std::vector<DamageableEntity*> entities;
        const int count = physics.OverlapObjects(origin, 12, ~0);
        for (int index = 0; index < count; ++index) {
            const auto* damageable = physics.GetOverlapObject(index).FindComponent<IDamageableEntity>();
            // Stays null both for a node without a damageable and for one whose entity is of
            // another type, so the condition below skips either.
            auto* entity = damageable ? dynamic_cast<DamageableEntity*>(damageable->Entity()) : nullptr;
            // The linear search keeps the first meeting with an entity and drops later ones, so
            // the list follows the order of the overlaps.
            if (entity && hero.IsEntityWhichLookingFor(entity, both) &&
                std::ranges::find(entities, entity) == entities.end()) {
                entities.push_back(entity);
            }
        }
        EXPECT_GT(count, static_cast<int>(entities.size())) << "every dummy is met through more than one collider";
        return entities;
    };

    const std::vector<DamageableEntity*> found = hero.FindEntities(origin, 12, ~0, both);
    // Comparing vectors checks the order as well as the contents.
    EXPECT_EQ(found, searchingEachNode());
    EXPECT_EQ(found.size(), dummies.size());
    const Engine::Collider* capsule = dummies[0]->FindComponent<Engine::Collider>();
    ASSERT_NE(capsule, nullptr);
    EXPECT_EQ(capsule->Owner(), dummies[0]) << "the entity claims its own colliders at its start";

    // The search must not return an entity whose node is gone. The list of dummies keeps the dead
    // pointer, so from here on only its size is used.
    Engine::Destroy(dummies[2]->GetNode());
    StepFrames(1);
    const std::vector<DamageableEntity*> after = hero.FindEntities(origin, 12, ~0, both);
    EXPECT_EQ(after, searchingEachNode());
    EXPECT_EQ(after.size(), dummies.size() - 1);
}

TEST(Looking, AHiddenMonsterVanishesFromThePlayersSightAndComesBack) {
    StartProvingGround();
    // As its controller would.
    GameInstance::SetPlayingCharacter(&PlayAlone());
    BaseMonsterCharacterEntity& monster = Spawn("templates/dummy", {0, 0, 4});
    // The visible state need not follow forceHide at once, so each reading first lets 0.2 pass.
    // Calling it twice in a row therefore also checks that the state holds.
    const auto shown = [&] {
        PassTime(0.2f);
        return monster.CharacterModel()->VisibleState();
    };

    EXPECT_EQ(shown(), EVisibleState::Visible);
    monster.forceHide = true;
    EXPECT_EQ(shown(), EVisibleState::Invisible);
    EXPECT_EQ(shown(), EVisibleState::Invisible) << "while the answer stays the same";
    monster.forceHide = false;
    EXPECT_EQ(shown(), EVisibleState::Visible);
}

} // namespace
} // namespace Fenwyr::Testing
