#pragma once

#include "core/movement_state.hpp"
#include "engine/base/math/math.hpp"
#include "engine/base/saving/bytes.hpp"
#include "engine/replication/direction_vectors.hpp"

#include <optional>

namespace Fenwyr {

/// Who decides where an entity is: its owner, whose reports a server checks, or the server, from the owner's input.
FENWYR_ENUM(MovementSecure, std::uint8_t, NotSecure, ServerAuthoritative);

/// Which parts of an input are in a message. `Other` has no field; it marks a change that is worth sending.
FENWYR_FLAGS(EntityMovementInputState, std::uint8_t, None = 0, IsKeyMovement = 1, PositionChanged = 2,
             RotationChanged = 4, IsStopped = 8, Other = 16);

/// Thousandths of a degree.
int GetCompressedAngle(float angle);
float GetDecompressedAngle(int compressedAngle);

/// Where an entity is and what it does: an owner's report, or a server's state up to its list of forces.
struct MovementSnapshot {
    MovementState movementState = MovementState::None;
    ExtraMovementState extraMovementState = ExtraMovementState::None;
    /// In 2D, Z does not travel.
    Vector3 position;
    /// The facing: in 3D the first travels, in 2D the second.
    float yAngle = 0.0f;
    DirectionVector2 direction2D;

    void Write(ByteWriter& writer, DimensionType dimension) const;
    static MovementSnapshot Read(ByteReader& reader, DimensionType dimension);
};

/// What an owner asks of an authoritative server. The position is the next step of a key movement, or a destination.
struct EntityMovementInput : MovementSnapshot {
    bool isKeyMovement = false;
    bool isStopped = false;
};

/// The parts of an input that differ from the last one sent. What is absent reads as zero.
struct MovementInputMessage {
    EntityMovementInputState inputState = EntityMovementInputState::None;
    MovementSnapshot input;

    bool Has(EntityMovementInputState flag) const { return HasFlag(inputState, flag); }
    void Write(ByteWriter& writer, DimensionType dimension) const;
    static MovementInputMessage Read(ByteReader& reader, DimensionType dimension);
};

/// The message for a new input, or nothing when it is not worth one.
std::optional<MovementInputMessage> DifferInputEnoughToSend(const std::optional<EntityMovementInput>& oldInput,
                                                            const EntityMovementInput& newInput);

} // namespace Fenwyr
