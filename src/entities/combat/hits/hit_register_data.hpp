#pragma once

#include "engine/base/math/math.hpp"
#include "engine/replication/connection.hpp"
#include "engine/replication/direction_vectors.hpp"

#include <cstdint>
#include <optional>

namespace Fenwyr {

/// One hit as the attacker's client reports it. Times are the server's, in milliseconds.
struct HitRegisterData {
    // Filled at the launch.
    int SimulateSeed = 0;
    std::uint8_t TriggerIndex = 0;
    std::uint8_t SpreadIndex = 0;
    std::int64_t LaunchTimestamp = 0;
    Vector3 Origin;
    DirectionVector3 Direction;

    // Filled at the hit.
    std::int64_t HitTimestamp = 0;
    Engine::ObjectId HitObjectId = 0;
    std::uint8_t HitBoxIndex = 0;
    /// Where the ray or the missile was, or the hit box of a melee blow.
    Vector3 HitOrigin;
    /// Where the hit box was; only missiles tell.
    std::optional<Vector3> HitDestination;

    /// Names one launch of the action.
    std::uint16_t GetHitId() const { return static_cast<std::uint16_t>(TriggerIndex << 8 | SpreadIndex); }
    /// Names that launch together with its target.
    std::uint64_t GetHitObjectId() const { return std::uint64_t{GetHitId()} << 32 | HitObjectId; }

    void Serialize(ByteWriter& writer) const;
    void Deserialize(ByteReader& reader);
    bool operator==(const HitRegisterData&) const = default;
};

/// One hit box of one entity. Two that name the same entity are equal.
struct DamageHitObjectInfo {
    Engine::ObjectId ObjectId = 0;
    int HitBoxIndex = 0;

    void Serialize(ByteWriter& writer) const { writer.Write(ObjectId, HitBoxIndex); }
    void Deserialize(ByteReader& reader) { reader.Read(ObjectId, HitBoxIndex); }
    bool operator==(const DamageHitObjectInfo& other) const { return ObjectId == other.ObjectId; }
};

} // namespace Fenwyr
