/*
 * Ages summon records, decides when they end and sends them, with one routine fixing the field
 * order for both writing and reading.
 */
#include "records/character/character_summon.hpp"

#include "records/character/record_id.hpp"
#include "records/wire.hpp"

namespace Fenwyr {
namespace {

// `Summon` is deduced as const when writing and as non-const when reading.
template <typename Summon, typename Transfer>
void TransferSummon(Summon& summon, Transfer transfer) {
    transfer(summon.id, summon.type);
    if (summon.type == SummonType::None) {
        // On reading, a `None` record leaves the remaining fields as they were.
        return;
    }
    transfer(summon.dataId);
    if (summon.type == SummonType::Skill) {
        transfer(summon.summonRemainsDuration);
    }
    transfer(summon.objectId, summon.level, summon.exp, summon.currentHp, summon.currentMp);
}

} // namespace

const CharacterSummon CharacterSummon::Empty;

CharacterSummon CharacterSummon::Create(SummonType type, int dataId) {
    return {GenericUtils::GetUniqueId(), type, dataId};
}

CharacterSummon CharacterSummon::Clone(bool generateNewId) const {
    return CopyWithId(*this, generateNewId);
}

void CharacterSummon::Update(float deltaTime) {
    if (type == SummonType::Skill) {
        summonRemainsDuration -= deltaTime;
    }
    level = Level();
    exp = Exp();
    currentHp = CurrentHp();
    currentMp = CurrentMp();
}

bool CharacterSummon::ShouldRemove() const {
    // HP counts only while the creature is live, so an unspawned pet with 0 HP stays. A skill
    // summon straight from `Create` has 0 seconds left and is already removable.
    return (CacheEntity() && CurrentHp() < 1) || (type == SummonType::Skill && summonRemainsDuration <= 0.0f);
}

void CharacterSummon::Serialize(ByteWriter& writer) const {
    TransferSummon(*this, Wire::WritingTo(writer));
}

void CharacterSummon::Deserialize(ByteReader& reader) {
    TransferSummon(*this, Wire::ReadingFrom(reader));
}

} // namespace Fenwyr
