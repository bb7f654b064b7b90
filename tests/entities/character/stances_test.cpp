#include "support/game/proving_ground.hpp"

#include <gtest/gtest.h>

namespace Fenwyr::Testing {
namespace {

TEST(Stances, AWeaponBarredWhileCrouchMovingStrikesFromACrouchStandingStill) {
    Engine::Content::AddFile("data/stiletto.json", R"({"Stiletto": {"type": "WeaponItem", "weaponType": "Blade",
        "damageAmount": {"amount": [[5, 5]]}, "attackRestriction": {"restrictedWhileCrouchMoving": true}}})");
    StartProvingGround();
    BasePlayerCharacterEntity& hero = PlayAlone();
    hero.SetEquipWeapons({.rightHand = CharacterItem::Create(IdOf("Stiletto"))});
    hero.SetExtraMovementState(ExtraMovementState::IsCrouching);
    const auto strikes = [&hero] {
        PassTime(1);
        bool isLeftHand = false;
        return hero.Attack(isLeftHand);
    };

    for (int frame = 0; frame < 10; ++frame) {
        hero.KeyMovement(Math::kForward, MovementState::Forward);
        StepFrames(1);
    }
    ASSERT_EQ(hero.GetExtraMovementState(), ExtraMovementState::IsCrouching);
    ASSERT_TRUE(HasDirectionMovement(hero.GetMovementState()));
    bool isLeftHand = false;
    EXPECT_FALSE(hero.Attack(isLeftHand)) << "crouching and moving";

    hero.KeyMovement({}, MovementState::None);
    EXPECT_TRUE(strikes()) << "crouching still";
}

} // namespace
} // namespace Fenwyr::Testing
