#pragma once

#include "engine/base/ordered_map.hpp"
#include "gamedata/items/equipment/equipment_types.hpp"
#include "gamedata/skills/base_skill.hpp"

#include <concepts>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Fenwyr {

/// The animations of one weapon type.
template <typename T>
concept IWeaponAnims = requires(const T& record) {
    { record.Data() } -> std::convertible_to<const WeaponType*>;
};

/// The animations of one skill.
template <typename T>
concept ISkillAnims = requires(const T& record) {
    { record.Data() } -> std::convertible_to<const BaseSkill*>;
};

/// Lets the caches of all kinds of model share one table.
class ICacheAnimations {
public:
    virtual ~ICacheAnimations() = default;
};

/// Copies of a model's records by data id, which outlive that model. Of two for the same id the later counts.
template <IWeaponAnims TWeaponAnims, ISkillAnims TSkillAnims>
class CacheAnimations final : public ICacheAnimations {
public:
    const Engine::OrderedMap<int, TWeaponAnims> CacheWeaponAnimations;
    const Engine::OrderedMap<int, TSkillAnims> CacheSkillAnimations;

    CacheAnimations(const std::vector<TWeaponAnims>& weaponAnimations, const std::vector<TSkillAnims>& skillAnimations)
        : CacheWeaponAnimations(ByDataId(weaponAnimations)), CacheSkillAnimations(ByDataId(skillAnimations)) {}

private:
    template <typename Record>
    static Engine::OrderedMap<int, Record> ByDataId(const std::vector<Record>& records) {
        Engine::OrderedMap<int, Record> table;
        for (const Record& record : records) {
            if (record.Data()) {
                table[record.Data()->DataId()] = record;
            }
        }
        return table;
    }
};

/// One cache for each model id, built from the lists of the first model that asks and kept for good.
class CacheAnimationsManager {
public:
    template <typename Weapon, typename Skill>
    static void SetCacheAnimations(int id, const std::vector<Weapon>& weapons, const std::vector<Skill>& skills) {
        s_cacheAnims[id] = std::make_unique<CacheAnimations<Weapon, Skill>>(weapons, skills);
    }

    /// Null when the id has no cache, or one of another kind of model.
    template <typename Weapon, typename Skill>
    static const CacheAnimations<Weapon, Skill>* GetCacheAnimations(int id) {
        const auto found = s_cacheAnims.find(id);
        return found == s_cacheAnims.end() ? nullptr
                                           : dynamic_cast<const CacheAnimations<Weapon, Skill>*>(found->second.get());
    }

    /// Null when the id's cache is of another kind of model.
    template <typename Weapon, typename Skill>
    static const CacheAnimations<Weapon, Skill>* SetAndGetCacheAnimations(int id, const std::vector<Weapon>& weapons,
                                                                          const std::vector<Skill>& skills) {
        if (!s_cacheAnims.contains(id)) {
            SetCacheAnimations(id, weapons, skills);
        }
        return GetCacheAnimations<Weapon, Skill>(id);
    }

    template <typename Weapon, typename Skill>
    static const Weapon* SetAndTryGetCacheWeaponAnimations(int id, const std::vector<Weapon>& weapons,
                                                           const std::vector<Skill>& skills, int dataId) {
        const auto* cache = SetAndGetCacheAnimations(id, weapons, skills);
        return cache ? cache->CacheWeaponAnimations.Find(dataId) : nullptr;
    }

    template <typename Weapon, typename Skill>
    static const Skill* SetAndTryGetCacheSkillAnimations(int id, const std::vector<Weapon>& weapons,
                                                         const std::vector<Skill>& skills, int dataId) {
        const auto* cache = SetAndGetCacheAnimations(id, weapons, skills);
        return cache ? cache->CacheSkillAnimations.Find(dataId) : nullptr;
    }

private:
    static inline std::unordered_map<int, std::unique_ptr<ICacheAnimations>> s_cacheAnims;
};

} // namespace Fenwyr
