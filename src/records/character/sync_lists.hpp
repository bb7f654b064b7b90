#pragma once

#include "engine/replication/sync/sync_field.hpp"
#include "engine/replication/sync/sync_list.hpp"
#include "records/character/character_buff.hpp"
#include "records/character/character_item.hpp"
#include "records/character/character_quest.hpp"
#include "records/character/character_skill_usage.hpp"
#include "records/character/character_summon.hpp"
#include "records/character/small_records.hpp"

namespace Fenwyr {

/// A synced list of records that tick. Its `Set` and `Dirty` carry only the given members: a change of any other
/// reaches clients only by removing the record and adding it again.
template <typename Record, auto... Members>
class TickingSyncList final : public Engine::SyncList<Record> {
public:
    using Engine::SyncList<Record>::SyncList;

    void SerializeValueForSetOrDirty(int /*index*/, ByteWriter& writer, const Record& value) const override {
        writer.Write(value.*Members...);
    }

    Record DeserializeValueForSetOrDirty(int index, ByteReader& reader) const override {
        Record value = (*this)[index];
        reader.Read(value.*Members...);
        return value;
    }
};

using SyncListCharacterBuff = TickingSyncList<CharacterBuff, &CharacterBuff::buffRemainsDuration>;
using SyncListCharacterSkillUsage = TickingSyncList<CharacterSkillUsage, &CharacterSkillUsage::coolDownRemainsDuration>;
using SyncListCharacterSummon =
    TickingSyncList<CharacterSummon, &CharacterSummon::summonRemainsDuration, &CharacterSummon::objectId>;

using SyncListCharacterAttribute = Engine::SyncList<CharacterAttribute>;
using SyncListCharacterCurrency = Engine::SyncList<CharacterCurrency>;
using SyncListCharacterDataBoolean = Engine::SyncList<CharacterDataBoolean>;
using SyncListCharacterDataFloat32 = Engine::SyncList<CharacterDataFloat32>;
using SyncListCharacterDataInt32 = Engine::SyncList<CharacterDataInt32>;
using SyncListCharacterHotkey = Engine::SyncList<CharacterHotkey>;
using SyncListCharacterItem = Engine::SyncList<CharacterItem>;
using SyncListCharacterQuest = Engine::SyncList<CharacterQuest>;
using SyncListCharacterSkill = Engine::SyncList<CharacterSkill>;
using SyncListEquipWeapons = Engine::SyncList<EquipWeapons>;

/// A synced weapon set that is sent on every assignment, even of an equal one.
class SyncFieldEquipWeapons final : public Engine::SyncField<EquipWeapons> {
public:
    using SyncField::SyncField;

protected:
    bool IsValueChanged(const EquipWeapons& /*newValue*/) const override { return true; }
};

} // namespace Fenwyr
