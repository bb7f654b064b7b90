#pragma once

#include "engine/base/objects/enum.hpp"

#include <cstdint>

namespace Fenwyr {

/// Where an entity is heading and what it is doing on the way.
FENWYR_FLAGS(MovementState, std::uint32_t, None = 0, Forward = 1 << 0, Backward = 1 << 1, Left = 1 << 2, Right = 1 << 3,
             IsGrounded = 1 << 4, IsUnderWater = 1 << 5, IsJump = 1 << 6, IsTeleport = 1 << 7, Up = 1 << 8,
             Down = 1 << 9, IsClimbing = 1 << 10, IsDash = 1 << 11, IsEvenStep = 1 << 12, IsStarting = 1 << 13,
             IsEnding = 1 << 14);

/// Whether any of forward, backward, left and right is set.
constexpr bool HasDirectionMovement(MovementState state) {
    using enum MovementState;
    return (state & (Forward | Backward | Left | Right)) != None;
}

/// The gait or stance.
FENWYR_ENUM(ExtraMovementState, std::uint8_t, None, IsSprinting, IsWalking, IsCrouching, IsCrawling, IsFlying);

FENWYR_ENUM(ApplyMovementForceMode, std::uint8_t, Default, ReplaceMovement, Dash);

/// The eight ways that a sprite can face.
FENWYR_FLAGS(DirectionType2D, std::uint8_t, Down = 1, Up = 2, Left = 4, Right = 8, DownLeft = Down | Left,
             DownRight = Down | Right, UpLeft = Up | Left, UpRight = Up | Right);

FENWYR_ENUM(DimensionType, std::uint8_t, Dimension3D, Dimension2D);

} // namespace Fenwyr
