/*
 * Counts a cooldown down and moves it through the byte stream, with one field order for both
 * directions.
 */
#include "records/character/character_skill_usage.hpp"

#include <algorithm>

namespace Fenwyr {

const CharacterSkillUsage CharacterSkillUsage::Empty;

void CharacterSkillUsage::Update(float deltaTime) {
    // Stops at zero: 0.3 seconds left and a step of 0.5 give 0, which `ShouldRemove` accepts.
    coolDownRemainsDuration = std::max(0.0f, coolDownRemainsDuration - deltaTime);
}

void CharacterSkillUsage::Serialize(ByteWriter& writer) const {
    writer.Write(type, dataId, coolDownRemainsDuration);
}

void CharacterSkillUsage::Deserialize(ByteReader& reader) {
    reader.Read(type, dataId, coolDownRemainsDuration);
}

} // namespace Fenwyr
