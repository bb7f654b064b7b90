/*
 * Builds, prints and serializes an aim, whose type decides which of its other fields count.
 * Serialize and Deserialize must keep the same order and conditions, since the type written first
 * tells the reader what follows.
 */
#include "gamedata/combat/aim_position.hpp"

#include "engine/base/math/math.hpp"
#include "engine/base/objects/enum.hpp"
#include "engine/base/saving/bytes.hpp"
#include "engine/base/text/text.hpp"

namespace Fenwyr {
namespace {

std::string Printed(const Vector3& value) {
    return Engine::Text::Format("({0:F2}, {1:F2}, {2:F2})", value.x, value.y, value.z);
}

} // namespace

AimPosition AimPosition::CreatePosition(const Vector3& position) {
    // The direction stays at its default, and Serialize leaves it out for this type.
    return {AimPositionType::Position, position, {}};
}

AimPosition AimPosition::CreateDirection(const Vector3& position, const Vector3& direction) {
    return {AimPositionType::Direction, position, DirectionVector3::FromVector(direction)};
}

std::string AimPosition::ToString() const {
    return Engine::Text::Format("{0} {1} {2}", Engine::EnumName(type), Printed(position),
                                Printed(direction.ToVector()));
}

void AimPosition::Serialize(Engine::ByteWriter& writer) const {
    writer.Write(type);
    if (type != AimPositionType::None) {
        writer.Write(position);
    }
    if (type == AimPositionType::Direction) {
        writer.Write(direction);
    }
}

void AimPosition::Deserialize(Engine::ByteReader& reader) {
    *this = {};
    // Fields that the stream leaves out keep the defaults set by the reset above, not values from
    // an earlier aim.
    reader.Read(type);
    if (type != AimPositionType::None) {
        reader.Read(position);
    }
    if (type == AimPositionType::Direction) {
        reader.Read(direction);
    }
}

} // namespace Fenwyr
