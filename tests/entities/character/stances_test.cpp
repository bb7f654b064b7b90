/*
 * Puts a lone hero into one state after another and checks what that state allows: whether a
 * weapon may strike, how fast the hero moves, and which moves are open to it. Each test starts its
 * own proving ground. The ASSERT lines prove that the wanted state has been reached, so that the
 * EXPECT after them can't pass or fail for another reason.
 */
#include "engine/base/tasks/clock.hpp"
#include "entities/combat/actions/action_interfaces.hpp"
#include "game/game_instance.hpp"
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
    // Time passes before the attack is tried, so that the hero has taken up the halt keyed just
    // before.
    const auto strikes = [&hero] {
        PassTime(1);
        bool isLeftHand = false;
        return hero.Attack(isLeftHand);
    };

    // The key is pressed anew before each frame, as a player holding it down would do. After ten
    // frames the hero both crouches and moves, the two conditions that the restriction joins.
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

// A character still moves at its attack's rate for a moment after the blow, and then at its own speed.
TEST(Stances, TheAttacksPaceOutlastsTheBlowByAMoment) {
    StartProvingGround();
    BasePlayerCharacterEntity& hero = PlayAlone();
    const auto speed = [&hero] { return hero.GetMoveSpeed(MovementState::IsGrounded, ExtraMovementState::None); };
    PassTime(1);
    const float ownSpeed = speed();
    ASSERT_GT(ownSpeed, 0);

    bool isLeftHand = false;
    ASSERT_TRUE(hero.Attack(isLeftHand));
    // Stops at the first frame after the attack has ended, while the time since the blow is still
    // shorter than the delay.
    StepUntil([&hero] { return !hero.IsAttacking(); });
    const auto sinceTheBlow = [&hero] {
        return Engine::Time::UnscaledTime() - hero.AttackComponent().LastAttackEndTime();
    };
    const float delay = GameInstance::Singleton()->returnMoveSpeedDelayAfterAction;
    ASSERT_LT(sinceTheBlow(), delay);
    // The attack's rate here is three times the hero's own, so an own speed of 5 would have to
    // read 15 during the delay and 5 again after it.
    EXPECT_FLOAT_EQ(speed(), 3 * ownSpeed);
    StepUntil([&] { return sinceTheBlow() >= delay; });
    EXPECT_FLOAT_EQ(speed(), ownSpeed);
}

// Sprinting takes stamina, crawling rules out jumps and dashes, and the dead may still turn but not move.
TEST(Stances, WhatACharacterMayDoFollowsItsState) {
    StartProvingGround();
    BasePlayerCharacterEntity& hero = PlayAlone();
    PassTime(1);
    ASSERT_TRUE(HasFlag(hero.GetMovementState(), MovementState::IsGrounded));
    hero.SetCurrentStamina(10);
    EXPECT_TRUE(hero.CanSprint());
    hero.SetCurrentStamina(0);
    EXPECT_FALSE(hero.CanSprint());
    EXPECT_TRUE(hero.CanWalk());

    // Asked first while standing, so that the refusals below come from the crawl alone.
    EXPECT_TRUE(hero.CanJump());
    EXPECT_TRUE(hero.CanDash());
    hero.SetExtraMovementState(ExtraMovementState::IsCrawling);
    StepFrames(1);
    ASSERT_EQ(hero.GetExtraMovementState(), ExtraMovementState::IsCrawling);
    EXPECT_FALSE(hero.CanJump());
    EXPECT_FALSE(hero.CanDash());
    // The crawl ends before the hero dies, so that it has no part in what the dead are refused.
    hero.SetExtraMovementState(ExtraMovementState::None);

    hero.SetCurrentHp(0);
    EXPECT_FALSE(hero.CanMove());
    EXPECT_TRUE(hero.CanTurn());
}

} // namespace
} // namespace Fenwyr::Testing
