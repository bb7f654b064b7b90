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
    hero.GetNode().SetRotation(Math::kIdentity);
    const Vector3 feet = hero.Position();
    const auto at = [&feet](float degrees, float height) {
        const float radians = degrees * Math::kDegreesToRadians;
        return feet + Vector3(5 * std::sin(radians), height, 5 * std::cos(radians));
    };

    for (const auto& [degrees, height, isSeen] : {std::tuple(44.0f, 0.0f, true),
                                                  {-44.0f, 0.0f, true},
                                                  {46.0f, 0.0f, false},
                                                  {-46.0f, 0.0f, false},
                                                  {44.0f, 8.0f, true},
                                                  {180.0f, 0.0f, false}}) {
        EXPECT_EQ(hero.IsPositionInFov(90, at(degrees, height)), isSeen) << degrees << " at " << height;
    }
    EXPECT_TRUE(hero.IsPositionInFov(90, feet + Vector3(0, 3, 0))) << "straight above";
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

    const EntityFilter enemies{.findForEnemy = true};
    const EntityFilter neutrals{.findForNeutral = true};
    const EntityFilter both{.findForEnemy = true, .findForNeutral = true};
    const EntityFilter enemiesAhead{.findForEnemy = true, .fov = 90};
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
    EXPECT_FALSE(hero.IsEntityWhichLookingFor(&foe, enemies));
    EXPECT_TRUE(hero.IsEntityWhichLookingFor(&foe, {.findForAlive = false, .findForEnemy = true}));
}

TEST(Looking, AHiddenMonsterVanishesFromThePlayersSightAndComesBack) {
    StartProvingGround();
    // As its controller would.
    GameInstance::SetPlayingCharacter(&PlayAlone());
    BaseMonsterCharacterEntity& monster = Spawn("templates/dummy", {0, 0, 4});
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
