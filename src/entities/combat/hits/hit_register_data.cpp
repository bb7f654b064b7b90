/*
 * Writes and reads a report as the launch's fields followed by the hit's. Both methods must list
 * them in the same order, or values land in the wrong fields.
 */
#include "entities/combat/hits/hit_register_data.hpp"

namespace Fenwyr {

void HitRegisterData::Serialize(ByteWriter& writer) const {
    writer.Write(SimulateSeed, TriggerIndex, SpreadIndex, LaunchTimestamp, Origin, Direction);
    writer.Write(HitTimestamp, HitObjectId, HitBoxIndex, HitOrigin, HitDestination);
}

void HitRegisterData::Deserialize(ByteReader& reader) {
    reader.Read(SimulateSeed, TriggerIndex, SpreadIndex, LaunchTimestamp, Origin, Direction);
    reader.Read(HitTimestamp, HitObjectId, HitBoxIndex, HitOrigin, HitDestination);
}

} // namespace Fenwyr
