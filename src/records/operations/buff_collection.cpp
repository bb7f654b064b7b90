/*
 * Passes the increases that each kind of source grants to the receivers the caller has set. The
 * `GetBuffs` overloads and `GetGuildBuffs` decide whether a source counts at all, and `Report`
 * then hands over its values one kind at a time. Authored bonuses are wrapped in `BonusSource` so
 * that they fit the same template. Nothing is summed across sources here: one item or set can call
 * the same receiver several times, so a receiver that wants a total must add up what it gets.
 */
#include "core/gameplay/game_entity_extensions.hpp"
#include "entities/base/vehicle_interface.hpp"
#include "game/caches/calculated_buff.hpp"
#include "game/definitions/insignia.hpp"
#include "game/game_instance.hpp"
#include "gamedata/game_data_helpers.hpp"
#include "gamedata/items/equipment/equipment_set.hpp"
#include "gamedata/items/item_extensions.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "gamedata/skills/guild_skill.hpp"
#include "records/extensions/buff_extensions.hpp"
#include "records/extensions/character_relates_data_extensions.hpp"

namespace Fenwyr {
inline namespace CharacterDataExtensions {
namespace {

/// Reports a source that has the `GetIncrease...` getters: a calculated buff, or an authored one with a level.
template <typename Source, typename... Level>
void Report(const IncreaseReceivers& to, const Source& source, Level... level) {
    // Each getter runs only if its receiver is set, which spares building maps that nobody asked
    // for. `level` is an empty pack for calculated buffs and one number for skills.
    if (to.onIncreasingStats) {
        to.onIncreasingStats(source.GetIncreaseStats(level...));
    }
    if (to.onIncreasingStatsRate) {
        to.onIncreasingStatsRate(source.GetIncreaseStatsRate(level...));
    }
    if (to.onIncreasingAttributes) {
        to.onIncreasingAttributes(source.GetIncreaseAttributes(level...));
    }
    if (to.onIncreasingAttributesRate) {
        to.onIncreasingAttributesRate(source.GetIncreaseAttributesRate(level...));
    }
    if (to.onIncreasingResistances) {
        to.onIncreasingResistances(source.GetIncreaseResistances(level...));
    }
    if (to.onIncreasingArmors) {
        to.onIncreasingArmors(source.GetIncreaseArmors(level...));
    }
    if (to.onIncreasingArmorsRate) {
        to.onIncreasingArmorsRate(source.GetIncreaseArmorsRate(level...));
    }
    if (to.onIncreasingDamages) {
        to.onIncreasingDamages(source.GetIncreaseDamages(level...));
    }
    if (to.onIncreasingDamagesRate) {
        to.onIncreasingDamagesRate(source.GetIncreaseDamagesRate(level...));
    }
    // Skills are asked for without a level. A source that has no such getter still compiles and
    // simply reports no skills, so a getter with a changed signature would drop out silently.
    if constexpr (requires { source.GetIncreaseSkills(); }) {
        if (to.onIncreasingSkills) {
            to.onIncreasingSkills(source.GetIncreaseSkills());
        }
    }
    if (to.onIncreasingStatusEffectResistances) {
        to.onIncreasingStatusEffectResistances(source.GetIncreaseStatusEffectResistances(level...));
    }
}

/// Gives an authored bonus the getters of a buff.
struct BonusSource {
    // Only a reference, so the bonus must outlive the wrapper. The callers below build it just for
    // the length of one `Report` call.
    const EquipmentBonus& bonus;

    const CharacterStats& GetIncreaseStats() const { return bonus.stats; }
    const CharacterStats& GetIncreaseStatsRate() const { return bonus.statsRate; }
    AttributeMap GetIncreaseAttributes() const {
        return Sum<AttributeMap>(bonus.attributes, GameDataHelpers::CombineAttributes);
    }
    AttributeMap GetIncreaseAttributesRate() const {
        return Sum<AttributeMap>(bonus.attributesRate, GameDataHelpers::CombineAttributes);
    }
    ElementMap GetIncreaseResistances() const {
        return Sum<ElementMap>(bonus.resistances, GameDataHelpers::CombineResistances);
    }
    ElementMap GetIncreaseArmors() const { return Sum<ElementMap>(bonus.armors, GameDataHelpers::CombineArmors); }
    ElementMap GetIncreaseArmorsRate() const {
        return Sum<ElementMap>(bonus.armorsRate, GameDataHelpers::CombineArmors);
    }
    DamageMap GetIncreaseDamages() const { return Sum<DamageMap>(bonus.damages, GameDataHelpers::CombineDamages); }
    DamageMap GetIncreaseDamagesRate() const {
        return Sum<DamageMap>(bonus.damagesRate, GameDataHelpers::CombineDamages);
    }
    SkillLevelMap GetIncreaseSkills() const { return Sum<SkillLevelMap>(bonus.skills, GameDataHelpers::CombineSkills); }
    StatusEffectMap GetIncreaseStatusEffectResistances() const {
        return Sum<StatusEffectMap>(bonus.statusEffectResistances, GameDataHelpers::CombineStatusEffectResistances);
    }

    template <typename Map, typename Amount>
    static Map Sum(const std::vector<Amount>& list,
                   std::type_identity_t<Map& (*)(const std::vector<Amount>&, Map&, float)> combine) {
        Map sums;
        combine(list, sums, 1.0f);
        return sums;
    }
};

} // namespace

void GetBuffs(const ISocketEnhancerItem* socketEnhancerItem, const IncreaseReceivers& receivers) {
    if (socketEnhancerItem) {
        Report(receivers, BonusSource{socketEnhancerItem->SocketEnhanceEffect()});
    }
}

void GetBuffs(const CharacterItem& item, const IncreaseReceivers& receivers) {
    // An empty slot or an item that is not equipment gives nothing, and its sockets are not looked
    // at either.
    if (item.amount < 1 || !IsEquipment(item.GetItem())) {
        return;
    }
    Report(receivers, *item.GetBuff());
    for (const int dataId : item.sockets) {
        // An id that yields no enhancer arrives as null and is ignored by the overload above. Each
        // filled socket reports separately, after the item's own buff.
        GetBuffs(AsSocketEnhancer(GameInstance::Items.ValueOr(dataId)), receivers);
    }
}

void GetBuffs(const EquipmentSet* equipmentSet, int setAmount, const IncreaseReceivers& receivers) {
    // Effects build up rather than replace each other: a `setAmount` of 3 reports indexes 0, 1 and
    // 2. A set with only two effects stops after index 1, and a null set fails the condition
    // before its effects are read.
    for (int index = 0; equipmentSet && index < setAmount && index < std::ssize(equipmentSet->effects); ++index) {
        Report(receivers, BonusSource{equipmentSet->effects[index]});
    }
}

void GetBuffs(const CharacterBuff& buff, const IncreaseReceivers& receivers) {
    if (!IsEmpty(buff)) {
        Report(receivers, *buff.GetBuff());
    }
}

void GetBuffs(const CharacterSummon& summon, const IncreaseReceivers& receivers) {
    if (!IsEmpty(summon)) {
        Report(receivers, *summon.GetBuff());
    }
}

void GetBuffs(IVehicleEntity* vehicleEntity, const IncreaseReceivers& receivers) {
    if (!IsNull(vehicleEntity)) {
        Report(receivers, *vehicleEntity->GetBuff());
    }
}

void GetBuffs(PlayerTitle* title, const IncreaseReceivers& receivers) {
    if (title) {
        Report(receivers, title->CacheBuff());
    }
}

void GetBuffs(Faction* faction, const IncreaseReceivers& receivers) {
    if (faction) {
        Report(receivers, faction->CacheBuff());
    }
}

void GetBuffs(BaseSkill* skill, int level, const IncreaseReceivers& receivers) {
    // Only passive skills count here, and level 0 or below means the skill is not held. The buff
    // is optional, so it is tested before it is dereferenced.
    if (skill && level > 0 && skill->IsPassive() && skill->TryGetBuff()) {
        Report(receivers, *skill->TryGetBuff(), level);
    }
}

void GetGuildBuffs(const GuildSkill* skill, int level, const IncreaseReceivers& receivers) {
    // The guild counterpart of the passive test: an active guild skill reports nothing here,
    // whatever its level.
    if (skill && level > 0 && !skill->IsActive()) {
        Report(receivers, skill->buff, level);
    }
}

} // namespace CharacterDataExtensions
} // namespace Fenwyr
