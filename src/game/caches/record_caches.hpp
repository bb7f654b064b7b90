#pragma once

#include "engine/base/tasks/clock.hpp"
#include "engine/base/text/text.hpp"
#include "game/caches/calculated_buff.hpp"
#include "gamedata/combat/entity_info.hpp"
#include "records/character/character_buff.hpp"
#include "records/character/character_summon.hpp"

#include <unordered_map>

namespace Fenwyr {

/// What is kept beside the records of one kind, by record id, for as long as it is used.
template <typename Entry>
class BaseCacheManager {
public:
    /// The seconds after its last use at which a sweep drops an entry.
    float cacheLifeTime = 30.0f;

    /// The sweep.
    void OnUpdate() {
        const double now = Engine::Time::PreciseUnscaledTime();
        std::erase_if(_caches, [&](const auto& cache) { return now - cache.second.touchedTime >= cacheLifeTime; });
    }

    void Clear() { _caches.clear(); }

protected:
    /// Null for a blank id.
    Entry* GetOrMakeCache(const std::string& id) {
        auto found = _caches.find(id);
        if (found == _caches.end()) {
            if (Engine::Text::IsBlank(id)) {
                return nullptr;
            }
            found = _caches.try_emplace(id).first;
        }
        found->second.touchedTime = Engine::Time::PreciseUnscaledTime();
        return &found->second.entry;
    }

private:
    struct Cache {
        Entry entry;
        double touchedTime = 0.0;
    };

    std::unordered_map<std::string, Cache> _caches;
};

/// The calculated buff of a buff or summon record, and the values of the record that it was built from.
template <typename Type>
struct RecordBuffCache {
    std::tuple<Type, int, int> source;
    std::shared_ptr<CalculatedBuff> buff;
};

/// What is kept beside an owned item.
struct CharacterItemCacheData {
    std::tuple<int, int, int, std::uint8_t> source;
    std::shared_ptr<CalculatedItemBuff> buff;
};

/// What is kept beside a running buff.
struct CharacterBuffCacheData : RecordBuffCache<BuffType> {
    EntityInfo buffApplier;
    CharacterItem buffApplierWeapon;
};

/// What is kept beside a summon.
struct CharacterSummonCacheData : RecordBuffCache<SummonType> {
    Engine::Ref<BaseMonsterCharacterEntity> cacheEntity;
};

/// The calculated values of owned items.
class CharacterItemCacheManager : public BaseCacheManager<CharacterItemCacheData> {
public:
    /// Never null; it is rebuilt when the record has changed.
    std::shared_ptr<const CalculatedItemBuff> GetBuff(const CharacterItem& record);
};

/// The calculated values of running buffs, and who applied them.
class CharacterBuffCacheManager : public BaseCacheManager<CharacterBuffCacheData> {
public:
    /// Never null; it is rebuilt when the record has changed.
    std::shared_ptr<const CalculatedBuff> GetBuff(const CharacterBuff& record);
    void SetApplier(const CharacterBuff& record, const EntityInfo& applier, const CharacterItem& applierWeapon);
    EntityInfo GetBuffApplier(const CharacterBuff& record);
    CharacterItem GetBuffApplierWeapon(const CharacterBuff& record);
};

/// The live creatures of summons, and what they give their summoners.
class CharacterSummonCacheManager : public BaseCacheManager<CharacterSummonCacheData> {
public:
    /// Never null; it is rebuilt when the record has changed.
    std::shared_ptr<const CalculatedBuff> GetBuff(const CharacterSummon& record);
    BaseMonsterCharacterEntity* GetEntity(const CharacterSummon& record);
    void SetEntity(const CharacterSummon& record, BaseMonsterCharacterEntity* entity);
};

} // namespace Fenwyr
