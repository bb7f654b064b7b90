/*
 * Checks whom a hero accepts as a target. Another character with the hero's own name will do, so
 * the hero is told apart by identity and not by name.
 */
#include "support/game/proving_ground.hpp"

#include <gtest/gtest.h>

namespace Fenwyr::Testing {
namespace {

TEST(Targeting, AnyoneButItselfAndTheUnharmableCanBeChosen) {
    Engine::Content::AddFile("data/statue.json", R"({"Statue": {"type": "MonsterCharacter", "cannotReceiveDamage": true,
        "stats": {"baseStats": {"hp": 100}}}})");
    Engine::Content::AddFile("templates/statue.json", R"({"template": "templates/dummy",
        "components": {"MonsterCharacterEntity": {"characterDatabase": "Statue"}}})");
    StartProvingGround();
    BasePlayerCharacterEntity& hero = PlayAlone();
    BaseMonsterCharacterEntity& namesake = Spawn("templates/dummy", {0, 0, 3});
    namesake.SetTitle(hero.CharacterName());
    BaseMonsterCharacterEntity& statue = Spawn("templates/statue", {3, 0, 0});

    hero.SetTargetEntity(&namesake);
    EXPECT_EQ(hero.GetTargetEntity(), &namesake);
    for (const BaseGameEntity* refused : {static_cast<BaseGameEntity*>(&hero), static_cast<BaseGameEntity*>(&statue)}) {
        // The namesake is chosen again before each refusal, so that a null target shows that the
        // refused choice cleared the old one and didn't just leave an empty target empty.
        hero.SetTargetEntity(&namesake);
        hero.SetTargetEntity(refused);
        EXPECT_EQ(hero.GetTargetEntity(), nullptr) << refused->GetNode().name;
    }
}

} // namespace
} // namespace Fenwyr::Testing
