#pragma once

#include "engine/base/math/math.hpp"
#include "engine/base/objects/enum.hpp"
#include "engine/replication/direction_vectors.hpp"

#include <cstdint>
#include <string>

namespace Fenwyr {
namespace Engine {
class ByteReader;
class ByteWriter;
} // namespace Engine

FENWYR_ENUM(AimPositionType, std::uint8_t, None, Position, Direction);

/// Where an action aims: at a point, or from a point in a direction.
struct AimPosition {
    AimPositionType type = AimPositionType::None;
    /// The aimed point, or the origin of a direction.
    Vector3 position{};
    DirectionVector3 direction{};

    static AimPosition CreatePosition(const Vector3& position);
    static AimPosition CreateDirection(const Vector3& position, const Vector3& direction);

    std::string ToString() const;
    bool operator==(const AimPosition&) const = default;
    void Serialize(Engine::ByteWriter& writer) const;
    void Deserialize(Engine::ByteReader& reader);
};

} // namespace Fenwyr
