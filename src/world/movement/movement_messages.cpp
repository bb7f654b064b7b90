/*
 * Turns movement snapshots and inputs into bytes and back, and decides whether a new input is
 * worth a message. DifferInputEnoughToSend sets the flags, Write puts them first, and Read uses
 * them to know which fields follow. The dimension is not in the bytes, so both ends must pass the
 * same one, and each Write must keep the order of its Read.
 */
#include "world/movement/movement_messages.hpp"

namespace Fenwyr {
namespace {

constexpr float kLeastPositionChange = 0.01f;
constexpr float kLeastAngleChange = 0.01f;

void WritePosition(ByteWriter& writer, const Vector3& position, DimensionType dimension) {
    if (dimension == DimensionType::Dimension2D) {
        writer.Write(Math::XY(position));
    } else {
        writer.Write(position);
    }
}

Vector3 ReadPosition(ByteReader& reader, DimensionType dimension) {
    return dimension == DimensionType::Dimension2D ? Math::FromXY(reader.Read<Vector2>()) : reader.Read<Vector3>();
}

void WriteFacing(ByteWriter& writer, const MovementSnapshot& snapshot, DimensionType dimension) {
    if (dimension == DimensionType::Dimension2D) {
        writer.Write(snapshot.direction2D);
    } else {
        writer.Write(GetCompressedAngle(snapshot.yAngle));
    }
}

void ReadFacing(ByteReader& reader, MovementSnapshot& snapshot, DimensionType dimension) {
    if (dimension == DimensionType::Dimension2D) {
        reader.Read(snapshot.direction2D);
    } else {
        snapshot.yAngle = GetDecompressedAngle(reader.Read<int>());
    }
}

/// Whether the server would miss something that neither the position nor the angle tells it.
bool HasOtherNews(const EntityMovementInput& oldInput, const EntityMovementInput& newInput) {
    using enum MovementState;
    // Jump, dash and teleport are news whenever they are set, even twice running, because each is
    // an event. Up and Down are held states, so only a change in them counts.
    return (newInput.movementState & (IsJump | IsDash | IsTeleport)) != None ||
           (newInput.movementState & (Up | Down)) != (oldInput.movementState & (Up | Down)) ||
           newInput.extraMovementState != oldInput.extraMovementState || newInput.direction2D != oldInput.direction2D;
}

} // namespace

int GetCompressedAngle(float angle) {
    // 12.3456 degrees travels as 12346 and comes back as 12.346. The rounding error, at most about
    // 0.0005, is far below the change that triggers a message.
    return Math::RoundToInt(angle * 1000.0f);
}

float GetDecompressedAngle(int compressedAngle) {
    return static_cast<float>(compressedAngle) * 0.001f;
}

void MovementSnapshot::Write(ByteWriter& writer, DimensionType dimension) const {
    writer.Write(movementState, extraMovementState);
    WritePosition(writer, position, dimension);
    WriteFacing(writer, *this, dimension);
}

MovementSnapshot MovementSnapshot::Read(ByteReader& reader, DimensionType dimension) {
    MovementSnapshot snapshot;
    reader.Read(snapshot.movementState, snapshot.extraMovementState);
    snapshot.position = ReadPosition(reader, dimension);
    ReadFacing(reader, snapshot, dimension);
    return snapshot;
}

void MovementInputMessage::Write(ByteWriter& writer, DimensionType dimension) const {
    using enum EntityMovementInputState;
    writer.Write(inputState, input.movementState);
    // A stop carries no extra state, and the reader is left with None.
    if (!Has(IsStopped)) {
        writer.Write(input.extraMovementState);
    }
    if (Has(PositionChanged)) {
        WritePosition(writer, input.position, dimension);
    }
    // In 2D the facing is written every time, because RotationChanged is judged by `yAngle` alone
    // and says nothing of `direction2D`.
    if (Has(RotationChanged) || dimension == DimensionType::Dimension2D) {
        WriteFacing(writer, input, dimension);
    }
}

MovementInputMessage MovementInputMessage::Read(ByteReader& reader, DimensionType dimension) {
    using enum EntityMovementInputState;
    MovementInputMessage message;
    reader.Read(message.inputState, message.input.movementState);
    // These conditions must match those in Write exactly; one field too many or too few shifts
    // everything read after it.
    if (!message.Has(IsStopped)) {
        reader.Read(message.input.extraMovementState);
    }
    if (message.Has(PositionChanged)) {
        message.input.position = ReadPosition(reader, dimension);
    }
    if (message.Has(RotationChanged) || dimension == DimensionType::Dimension2D) {
        ReadFacing(reader, message.input, dimension);
    }
    return message;
}

std::optional<MovementInputMessage> DifferInputEnoughToSend(const std::optional<EntityMovementInput>& oldInput,
                                                            const EntityMovementInput& newInput) {
    using enum EntityMovementInputState;
    // This flag alone makes the message worth sending, so key movement goes out each time, while
    // an unchanged walk to a point sends nothing.
    EntityMovementInputState inputState = newInput.isKeyMovement ? IsKeyMovement : None;
    // Flagged only when the previous input was not stopped, so a standing entity does not repeat
    // it.
    if (newInput.isStopped && !(oldInput && oldInput->isStopped)) {
        inputState |= IsStopped;
    }
    // The old input is the last one sent, so small steps add up: three of 0.004 make 0.012 and
    // pass the limit of 0.01. A first input has nothing to compare with and sends both position
    // and rotation.
    if (!oldInput || Math::Distance(oldInput->position, newInput.position) > kLeastPositionChange) {
        inputState |= PositionChanged;
    }
    if (!oldInput || std::abs(oldInput->yAngle - newInput.yAngle) > kLeastAngleChange) {
        inputState |= RotationChanged;
    }
    if (oldInput && HasOtherNews(*oldInput, newInput)) {
        inputState |= Other;
    }
    if (inputState == None) {
        return std::nullopt;
    }
    // Only the snapshot part of the input is copied; its two booleans travel as flags instead.
    return MovementInputMessage{inputState, newInput};
}

} // namespace Fenwyr
