/*
 * Keeps calculated buffs for items, running buffs and summons by record id, and rebuilds one only
 * when its record has changed. Each public method first gets its entry from GetOrMakeCache, which
 * also marks the entry as used, so even a plain read puts off the sweep. The GetBuff methods then
 * let Prepare compare the record's values with the stored ones and call Build if they differ.
 * Appliers, weapons and creatures are set from outside and cannot be worked out again here, so
 * they are lost with their entry.
 */
#include "game/caches/record_caches.hpp"

#include "core/assets/addressable_assets_manager.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "gamedata/buffs/status_effect.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/item_extensions.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "gamedata/skills/guild_skill.hpp"

namespace Fenwyr {
namespace {

// The first source found ends the search: when a skill has no buff of the wanted kind, its null is
// returned and no potion, guild skill or status effect is tried.
const Buff* BuffOf(const CharacterBuff& record) {
    if (const BaseSkill* skill = record.GetSkill()) {
        return record.type == BuffType::SkillDebuff ? skill->TryGetDebuff() : skill->TryGetBuff();
    }
    if (const IPotionItem* potion = AsPotion(record.GetItem())) {
        return potion->BuffData();
    }
    if (const GuildSkill* guildSkill = record.GetGuildSkill()) {
        return &guildSkill->buff;
    }
    const StatusEffect* statusEffect = record.GetStatusEffect();
    return statusEffect ? &statusEffect->buff : nullptr;
}

// Null when there is no creature or it has no character database; CurrentBuff passes that null on
// to Build.
const Buff* BuffOf(const CharacterSummon& record) {
    const SummonTemplate source = record.GetEntityTemplate();
    const auto* creature = AddressableAssetsManager::GetOrLoadAssetOrUsePrefab(source.keyedEntity, source.entity);
    return creature && creature->characterDatabase ? &creature->characterDatabase->summonerBuff : nullptr;
}

/// What a record without an id gets.
template <typename Calculated>
std::shared_ptr<const Calculated> Nothing() {
    static const auto nothing = std::make_shared<const Calculated>();
    return nothing;
}

/// Stores the record's values, and says whether the entry's buff must be built from them.
template <typename Entry, typename Source>
bool Prepare(Entry& entry, const Source& source) {
    // A record going from level 3 to 4 no longer matches and gives true; the next call at level 4
    // matches and gives false.
    if (entry.buff && entry.source == source) {
        return false;
    }
    entry.source = source;
    // A rebuild reuses the object, so pointers handed out earlier show the new values too.
    if (!entry.buff) {
        entry.buff = std::make_shared<typename decltype(entry.buff)::element_type>();
    }
    return true;
}

template <typename Entry, typename Record>
std::shared_ptr<const CalculatedBuff> CurrentBuff(Entry* entry, const Record& record) {
    if (!entry) {
        return Nothing<CalculatedBuff>();
    }
    if (Prepare(*entry, std::tuple(record.type, record.dataId, record.level))) {
        entry->buff->Build(BuffOf(record), record.level);
    }
    return entry->buff;
}

} // namespace

std::shared_ptr<const CalculatedItemBuff> CharacterItemCacheManager::GetBuff(const CharacterItem& record) {
    CharacterItemCacheData* entry = GetOrMakeCache(record.id);
    if (!entry) {
        return Nothing<CalculatedItemBuff>();
    }
    // These are the values that Build depends on; one left out here would leave an old result in
    // use after it changed.
    if (Prepare(*entry, std::tuple(record.dataId, record.level, record.randomSeed, record.version))) {
        entry->buff->Build(record.GetEquipmentItem(), record.level, record.randomSeed, record.version);
    }
    return entry->buff;
}

std::shared_ptr<const CalculatedBuff> CharacterBuffCacheManager::GetBuff(const CharacterBuff& record) {
    return CurrentBuff(GetOrMakeCache(record.id), record);
}

void CharacterBuffCacheManager::SetApplier(const CharacterBuff& record, const EntityInfo& applier,
                                           const CharacterItem& applierWeapon) {
    if (CharacterBuffCacheData* entry = GetOrMakeCache(record.id)) {
        entry->buffApplier = applier;
        entry->buffApplierWeapon = applierWeapon;
    }
}

// An entry that SetApplier has not filled gives a default EntityInfo, just as a blank id does.
EntityInfo CharacterBuffCacheManager::GetBuffApplier(const CharacterBuff& record) {
    const CharacterBuffCacheData* entry = GetOrMakeCache(record.id);
    return entry ? entry->buffApplier : EntityInfo();
}

CharacterItem CharacterBuffCacheManager::GetBuffApplierWeapon(const CharacterBuff& record) {
    const CharacterBuffCacheData* entry = GetOrMakeCache(record.id);
    return entry ? entry->buffApplierWeapon : CharacterItem();
}

std::shared_ptr<const CalculatedBuff> CharacterSummonCacheManager::GetBuff(const CharacterSummon& record) {
    return CurrentBuff(GetOrMakeCache(record.id), record);
}

BaseMonsterCharacterEntity* CharacterSummonCacheManager::GetEntity(const CharacterSummon& record) {
    const CharacterSummonCacheData* entry = GetOrMakeCache(record.id);
    return entry ? entry->cacheEntity.Get() : nullptr;
}

// With a blank id nothing is stored, and GetEntity goes on returning null.
void CharacterSummonCacheManager::SetEntity(const CharacterSummon& record, BaseMonsterCharacterEntity* entity) {
    if (CharacterSummonCacheData* entry = GetOrMakeCache(record.id)) {
        entry->cacheEntity = entity;
    }
}

} // namespace Fenwyr
