/*
 * Creates, copies, times and serializes buff records; `Serialize` and `Deserialize` must list the
 * same fields in the same order, since the bytes carry no names.
 */
#include "records/character/character_buff.hpp"

#include "records/character/record_id.hpp"

#include <cmath>

namespace Fenwyr {

const CharacterBuff CharacterBuff::Empty;

CharacterBuff CharacterBuff::Create(BuffType type, int dataId, int level) {
    return {GenericUtils::GetUniqueId(), type, dataId, level};
}

CharacterBuff CharacterBuff::Clone(bool generateNewId) const {
    return CopyWithId(*this, generateNewId);
}

std::string CharacterBuff::GetKey() const {
    // Level and id are left out, so two buffs of one source share a key even at different levels.
    return std::to_string(Engine::ToNumber(type)) + "_" + std::to_string(dataId);
}

void CharacterBuff::EndAfter(std::int64_t serverTimestamp, float duration) {
    if (serverTimestamp < 1 || duration <= 0.0f) {
        return;
    }
    // A float tells present-day Unix times apart only every 128 seconds, so the nearest one may have passed already.
    const double end = static_cast<double>(serverTimestamp) / 1000.0 + duration;
    const float nearest = static_cast<float>(end);
    // Rounding up keeps the buff from ending early: an end of 1700000010 has 1700000000 as its
    // nearest float, so 1700000128 is stored.
    const float stored = nearest < end ? std::nextafter(nearest, Math::kInfinity) : nearest;
    // An end too large for a float leaves the old value in place.
    if (std::isfinite(stored)) {
        buffRemainsDuration = stored;
    }
}

void CharacterBuff::Serialize(ByteWriter& writer) const {
    writer.Write(id, type, dataId, level, buffRemainsDuration);
}

void CharacterBuff::Deserialize(ByteReader& reader) {
    reader.Read(id, type, dataId, level, buffRemainsDuration);
}

} // namespace Fenwyr
