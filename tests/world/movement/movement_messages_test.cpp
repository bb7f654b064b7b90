/*
 * Pins down the exact bytes of movement messages and forces, the rule for when an input is worth
 * sending, and how forces fade. Snapshots and inputs are written differently in 2D and 3D, so the
 * tests wrap them in a type that fixes the dimension and gives them the plain Serialize and
 * Deserialize that the wire helpers work with. A change to field order, flag values or rounding
 * shows up here as different bytes, and both ends of a connection must agree on those.
 */
#include "support/wire_form.hpp"
#include "world/movement/movement_forces.hpp"
#include "world/movement/movement_messages.hpp"

#include <gtest/gtest.h>

namespace Fenwyr {
namespace {

using namespace Testing;
using enum DimensionType;
using InputState = EntityMovementInputState;

/// Gives a message the usual form of a record, in one dimension.
template <typename Message, DimensionType Dimension>
struct In {
    // The dimension is not part of the bytes, so writer and reader must be given the same one.
    Message message;

    void Serialize(ByteWriter& writer) const { message.Write(writer, Dimension); }
    void Deserialize(ByteReader& reader) { message = Message::Read(reader, Dimension); }
};

using State3D = In<MovementSnapshot, Dimension3D>;
using State2D = In<MovementSnapshot, Dimension2D>;
using Input3D = In<MovementInputMessage, Dimension3D>;
using Input2D = In<MovementInputMessage, Dimension2D>;

// Each field differs from its default, so one that is dropped or swapped changes the bytes.
const MovementSnapshot kClimber{MovementState::Up | MovementState::IsClimbing,
                                ExtraMovementState::IsCrouching,
                                {1.0f, 2.0f, -0.5f},
                                90.0f,
                                {0, -100}};

TEST(MovementMessages, StatesHaveTheirWireForms) {
    ExpectWireForm(State3D{kClimber}, "f510 03 0000803f 00000040 000000bf fa20bf02");
    // In 2D the z coordinate and the angle give way to the direction, one signed byte per axis: 0
    // is 00 and -100 is 9c.
    ExpectWireForm(State2D{kClimber}, "f510 03 0000803f 00000040 009c");
}

TEST(MovementMessages, AnInputCarriesOnlyThePartsThatItsFlagsName) {
    // The flags add up to the leading byte: 1 + 2 + 4 = 07. The movement state follows whatever
    // the flags are.
    const InputState step = InputState::IsKeyMovement | InputState::PositionChanged | InputState::RotationChanged;
    ExpectWireForm(Input3D{{step, kClimber}}, "07 f510 03 0000803f 00000040 000000bf fa20bf02");
    ExpectWireForm(Input3D{{InputState::Other, kClimber}}, "10 f510 03");
    // A stopped input leaves out the extra state, the 03 of the other cases. The angle still
    // follows because its flag is set.
    ExpectWireForm(Input3D{{InputState::IsStopped | InputState::RotationChanged, kClimber}}, "0c f510 fa20bf02");
    ExpectWireForm(Input2D{{step, kClimber}}, "07 f510 03 0000803f 00000040 009c");
    // The 2D direction is written even without RotationChanged.
    ExpectWireForm(Input2D{{InputState::IsStopped, kClimber}}, "08 f510 009c");
}

TEST(MovementMessages, AnglesRoundHalfToEven) {
    // Angles travel as thousandths of a degree. 0.0625 and 0.1875 are exact in binary, so 62.5 and
    // 187.5 are true ties and go to the even neighbours 62 and 188.
    EXPECT_EQ(GetCompressedAngle(0.0625f), 62);
    EXPECT_EQ(GetCompressedAngle(0.1875f), 188);
    // Rounding up to a full turn gives 360000 and does not wrap to 0.
    EXPECT_EQ(GetCompressedAngle(359.9996f), 360000);
}

TEST(MovementMessages, OnlyNewsIsWorthAnInput) {
    using Change = void (*)(EntityMovementInput&);
    // Each case changes one field of a default input and names the flags expected, with 0 for no
    // message at all. A shift of 0.009 is too small to send and 0.02 is enough. A change to
    // Forward alone is not news, while Down, a jump or a dash is.
    const std::pair<Change, int> cases[] = {
        {[](auto& input) { input.position.x = 0.009f; }, 0},
        {[](auto& input) { input.position.y = 0.02f; }, 2},
        {[](auto& input) { input.yAngle = 0.02f; }, 4},
        {[](auto& input) { input.isKeyMovement = true; }, 1},
        {[](auto& input) { input.isStopped = true; }, 8},
        {[](auto& input) { input.movementState = MovementState::Forward; }, 0},
        {[](auto& input) { input.movementState = MovementState::IsJump; }, 16},
        {[](auto& input) { input.movementState = MovementState::IsDash; }, 16},
        {[](auto& input) { input.movementState = MovementState::Down; }, 16},
        {[](auto& input) { input.extraMovementState = ExtraMovementState::IsWalking; }, 16},
        {[](auto& input) { input.direction2D = {100, 0}; }, 16},
    };
    for (const auto& [change, flags] : cases) {
        EntityMovementInput input;
        change(input);
        const auto message = DifferInputEnoughToSend(EntityMovementInput{}, input);
        EXPECT_EQ(message ? static_cast<int>(message->inputState) : 0, flags);
    }

    const EntityMovementInput stopped{.isKeyMovement = true, .isStopped = true};
    // With nothing sent before, position and rotation count as changed even at their defaults: 1 +
    // 2 + 4 + 8 = 15.
    EXPECT_EQ(static_cast<int>(DifferInputEnoughToSend(std::nullopt, stopped)->inputState), 15);
    // Key movement is sent again though nothing changed, but the stop is not repeated.
    EXPECT_EQ(DifferInputEnoughToSend(stopped, stopped)->inputState, InputState::IsKeyMovement);
}

TEST(MovementMessages, NumbersThatAreNotFiniteAreRefused) {
    // As little-endian floats, 0000c07f is not a number and 0000807f is infinity.
    EXPECT_THROW(ReadFrom<State3D>("00 00 00000000 0000c07f 00000000 00"), Engine::MalformedBytes);
    EXPECT_THROW(ReadFrom<Input2D>("02 00 00 0000807f 00000000 0000"), Engine::MalformedBytes);
    EXPECT_THROW(ReadFrom<MovementForces>("01000000 00 0000803f 00000000 00000000 0000807f 00000000 00000000"),
                 Engine::MalformedBytes);
}

TEST(MovementForces, TravelAsAListThatReplacesTheOldOne) {
    MovementForces forces;
    ExpectWireForm(forces, "00000000");
    // The fourth value, 9, does not travel: after the mode come the direction, then 20, 2 and the
    // duration 0.5.
    forces.Add({ApplyMovementForceMode::Dash, 20.0f, 2.0f, 9.0f, Math::kRight, 0.5f});
    ExpectWireForm(forces, "01000000 02 0000803f 00000000 00000000 0000a041 00000040 0000003f");

    // The count is a signed 32-bit number. Here it is -1, which reads as an empty list and clears
    // the force already held.
    EXPECT_TRUE(ReadFrom("ffffffff", forces).All().empty());
    // A count of 2147483647 with a single byte behind it must end in an error.
    EXPECT_THROW(ReadFrom("ffffff7f 00", forces), Engine::MalformedBytes);
}

// By default a force loses 20 units of speed a second, and the loss is taken before the motion is
// worked out. The first quarter second therefore shows 15, and the doubled direction, which is not
// normalised, makes that 30.
TEST(MovementForces, AddUpOrReplaceEachOtherUntilTheyRunOut) {
    MovementForces forces;
    forces.Add({.duration = 0.5f, .direction = Math::kRight});
    forces.Add({.direction = Math::kForward * 2.0f});
    // Starts at zero speed, and its negative deceleration must not build any up: the motion below
    // has no vertical part.
    forces.Add({.speed = 0.0f, .deceleration = -5.0f, .direction = Math::kUp});
    forces.Add({.mode = ApplyMovementForceMode::ReplaceMovement, .speed = 99.0f, .direction = Math::kLeft});
    forces.Add({.mode = ApplyMovementForceMode::Dash, .speed = 8.0f, .direction = Math::kBack});

    ForceEffect effect = forces.UpdateForces(0.25f);
    EXPECT_EQ(effect.motion, Vector3(15.0f, 0.0f, 30.0f));
    ASSERT_TRUE(effect.IsDash());
    // The dash is down from 8 to 3. It stays out of the summed motion.
    EXPECT_EQ(effect.replacement->speed, 3.0f);

    effect = forces.UpdateForces(0.25f);
    // The first force has used up its half second, and the second is down to 10, doubled to 20.
    EXPECT_EQ(effect.motion, Vector3(0.0f, 0.0f, 20.0f));
    // The dash has run out. The force of speed 99 does not come back, so the dash had displaced it
    // and not merely outranked it.
    EXPECT_FALSE(effect.replacement);

    forces.UpdateForces(0.5f);
    EXPECT_TRUE(forces.All().empty());
}

} // namespace
} // namespace Fenwyr
