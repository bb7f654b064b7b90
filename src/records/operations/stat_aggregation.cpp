/*
 * Works out a character's attributes, resistances, armour, damage, stats and skill levels and
 * reports them through optional callbacks. GetAllStats drives one StatSum: Needs derives from the
 * callbacks which kinds to gather, the Add methods feed sources through _collect into the shared
 * Increases, ReportTotals joins these with base values, and ReportIncreases hands out the bare
 * increases. Order matters: skill levels must be summed before passive skills are read, and
 * attributes before the totals that depend on them.
 */
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "gamedata/buffs/status_effect.hpp"
#include "gamedata/characters/monster_character.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/game_data_helpers.hpp"
#include "gamedata/items/equipment/equipment_types.hpp"
#include "gamedata/items/item_extensions.hpp"
#include "gamedata/stats/attribute.hpp"
#include "gamedata/stats/damage_element.hpp"
#include "records/character_data_extensions.hpp"
#include "records/extensions/buff_extensions.hpp"
#include "records/social/guild_data.hpp"

#include <algorithm>

namespace Fenwyr {
inline namespace CharacterDataExtensions {
namespace {

using namespace GameDataHelpers;

/// All unarmed characters share one cache entry for the default weapon, instead of making one on every rebuild.
constexpr const char* kDefaultWeaponId = "default-weapon";

/// The categories that must be worked out for a set of receivers.
struct Needs {
    bool stats;
    bool resistances;
    bool armors;
    bool damages;
    bool statusEffectResistances;
    /// Every total above derives from the attributes, and passive skills feed them all.
    bool attributes;
    bool skills;

    // Members are initialised in the order they are declared, so attributes and skills must stay
    // below the flags they read. With only onGetArmors set, armors, attributes and skills are true
    // while the other flags stay false.
    explicit Needs(const StatReceivers& to)
        : stats(to.onGetStats || to.onGetIncreasingStats || to.onGetIncreasingStatsRate),
          resistances(to.onGetResistances || to.onGetIncreasingResistances),
          armors(to.onGetArmors || to.onGetIncreasingArmors || to.onGetIncreasingArmorsRate),
          damages(to.onGetRightHandDamages || to.onGetRightHandWeaponDamage || to.onGetLeftHandDamages ||
                  to.onGetLeftHandWeaponDamage || to.onGetIncreasingDamages || to.onGetIncreasingDamagesRate),
          statusEffectResistances(to.onGetStatusEffectResistances || to.onGetIncreasingStatusEffectResistances),
          attributes(stats || resistances || armors || damages || statusEffectResistances || to.onGetAttributes ||
                     to.onGetIncreasingAttributes || to.onGetIncreasingAttributesRate),
          skills(attributes || to.onGetSkills || to.onGetIncreasingSkills) {}
};

/// What all sources add, summed kind by kind.
struct Increases {
    CharacterStats buffStats;
    CharacterStats buffStatsRate;
    AttributeMap buffAttributes;
    AttributeMap buffAttributesRate;
    ElementMap buffResistances;
    ElementMap buffArmors;
    ElementMap buffArmorsRate;
    DamageMap buffDamages;
    DamageMap buffDamagesRate;
    SkillLevelMap buffSkills;
    StatusEffectMap buffStatusEffectResistances;

    /// Receivers that add the needed kinds into this.
    IncreaseReceivers Receivers(const Needs& needs) {
        // The lambdas capture this, so the Increases object must stay at its address for as long
        // as the receivers are in use. Kinds that are not needed leave their receiver empty.
        IncreaseReceivers to;
        if (needs.stats) {
            to.onIncreasingStats = [this](const CharacterStats& more) { buffStats += more; };
            to.onIncreasingStatsRate = [this](const CharacterStats& more) { buffStatsRate += more; };
        }
        if (needs.attributes) {
            to.onIncreasingAttributes = [this](const AttributeMap& more) { CombineAttributes(buffAttributes, more); };
            to.onIncreasingAttributesRate = [this](const AttributeMap& more) {
                CombineAttributes(buffAttributesRate, more);
            };
        }
        if (needs.resistances) {
            to.onIncreasingResistances = [this](const ElementMap& more) { CombineResistances(buffResistances, more); };
        }
        if (needs.armors) {
            to.onIncreasingArmors = [this](const ElementMap& more) { CombineArmors(buffArmors, more); };
            to.onIncreasingArmorsRate = [this](const ElementMap& more) { CombineArmors(buffArmorsRate, more); };
        }
        if (needs.damages) {
            to.onIncreasingDamages = [this](const DamageMap& more) { CombineDamages(buffDamages, more); };
            to.onIncreasingDamagesRate = [this](const DamageMap& more) { CombineDamages(buffDamagesRate, more); };
        }
        if (needs.skills) {
            to.onIncreasingSkills = [this](const SkillLevelMap& more) { CombineSkills(buffSkills, more); };
        }
        if (needs.statusEffectResistances) {
            to.onIncreasingStatusEffectResistances = [this](const StatusEffectMap& more) {
                CombineStatusEffectResistances(buffStatusEffectResistances, more);
            };
        }
        return to;
    }
};

/// What an armed hand strikes with. A monster's own attack has no weapon.
struct ArmedHand {
    const IWeaponItem* weapon;
    DamagePair damage;
};

/// Makes each amount (1 + its rate) times as large. A rate without an amount adds nothing.
template <typename Map>
void ApplyRates(Map& amounts, const Map& rates) {
    // For example, 50 with a rate of 0.1 becomes 55. Flat bonuses have to be added beforehand if
    // the rate is to cover them.
    for (auto& [key, amount] : amounts) {
        amount += amount * rates.Get(key);
    }
}

template <typename Map>
void CapResistances(Map& resistances) {
    // Only the upper end is limited, by the maximum of the resistance itself: 0.9 against a
    // maximum of 0.75 becomes 0.75.
    for (auto& [source, amount] : resistances) {
        amount = std::min(amount, source->maxResistanceAmount);
    }
}

template <typename Receiver, typename Value>
void Give(const Receiver& receiver, Value&& value) {
    if (receiver) {
        receiver(std::forward<Value>(value));
    }
}

/// One pass over a character: first its sources are added, then the totals are reported.
class StatSum {
public:
    // Both arguments are kept by reference and must outlive the object. _needs and _increases are
    // declared ahead of _collect because its receivers are built from them. Those receivers point
    // into this object's _increases, so a copied StatSum would still add to the original.
    StatSum(const ICharacterData& data, const StatReceivers& receivers)
        : _data(data), _to(receivers), _needs(receivers), _collect(_increases.Receivers(_needs)) {
        if (_needs.armors) {
            // Base armour is loaded this early because AddPiece adds the armour of equipped items
            // on top of it.
            _armors = GetCharacterArmors(data);
        }
    }

    void AddEquipment();
    void ArmIfEmptyHanded();
    void SumSkillLevels();
    void AddBuffs();
    void AddPassiveSkills();
    void ReportTotals();
    void ReportIncreases();

private:
    void AddPiece(const CharacterItem& item);
    std::optional<ArmedHand> AddHand(const CharacterItem& item);
    void AddGuildSkills(const BasePlayerCharacterEntity& player);
    void ReportHand(const std::optional<ArmedHand>& hand, const std::function<void(DamageMap)>& onGetDamages,
                    const std::function<void(DamagePair)>& onGetWeaponDamage) const;

    const ICharacterData& _data;
    const StatReceivers& _to;
    const Needs _needs;
    Increases _increases;
    const IncreaseReceivers _collect;
    AttributeMap _attributes;
    ElementMap _armors;
    SkillLevelMap _skills;
    EquipmentSetMap _sets;
    std::optional<ArmedHand> _rightHand;
    std::optional<ArmedHand> _leftHand;
};

void StatSum::AddEquipment() {
    for (const CharacterItem& item : _data.EquipItems()) {
        AddPiece(item);
    }
    // Only the selected weapon set counts, and an index outside the list leaves both hands empty.
    if (const IList<EquipWeapons>& weaponSets = _data.SelectableWeaponSets();
        weaponSets.HasIndex(_data.EquipWeaponSet())) {
        _rightHand = AddHand(weaponSets[_data.EquipWeaponSet()].rightHand);
        _leftHand = AddHand(weaponSets[_data.EquipWeaponSet()].leftHand);
    }
    // Sets come after both hands, since held items count towards them too and the effects depend
    // on the final count: three pieces of a set arrive as 2.
    for (const auto& [set, count] : _sets) {
        GetBuffs(set, count, _collect);
    }
    // Title and faction bonuses belong to this step, so they too are left out when GetAllStats is
    // called without equipment.
    GetBuffs(GameInstance::PlayerTitles.ValueOr(_data.TitleDataId()), _collect);
    GetBuffs(GameInstance::Factions.ValueOr(_data.FactionId()), _collect);
}

void StatSum::AddPiece(const CharacterItem& item) {
    const IEquipmentItem* equipment = item.amount > 0 ? item.GetEquipmentItem() : nullptr;
    if (!equipment) {
        return;
    }
    if (_needs.armors) {
        // A piece's own armour goes into the armour total and not into the reported increases.
        const auto [element, amount] = item.GetArmorAmount();
        CombineArmors(_armors, element, amount);
    }
    GetBuffs(item, _collect);
    if (EquipmentSet* set = equipment->GetEquipmentSet()) {
        // The first piece counts 0, so a set's first effect needs two.
        _sets[set] = _sets.Get(set, -1) + 1;
    }
}

std::optional<ArmedHand> StatSum::AddHand(const CharacterItem& item) {
    // An item that is not a weapon still adds its bonuses and set count but gives no hand, so it
    // does not stop ArmIfEmptyHanded.
    AddPiece(item);
    const IWeaponItem* weapon = item.amount > 0 ? item.GetWeaponItem() : nullptr;
    return weapon ? std::optional(ArmedHand{weapon, item.GetDamageAmount()}) : std::nullopt;
}

void StatSum::ArmIfEmptyHanded() {
    // Without the equipment step neither hand is filled, so such a call also ends up with the
    // default weapon or the monster's damage for its level.
    if (_rightHand || _leftHand) {
        return;
    }
    if (const auto* monster = Engine::Cast<MonsterCharacter>(GetDatabase(_data))) {
        _rightHand = {nullptr, ToKeyValuePair(monster->damageAmount, _data.Level())};
        return;
    }
    CharacterItem weapon = CharacterItem::CreateDefaultWeapon();
    weapon.id = kDefaultWeaponId;
    _rightHand = {weapon.GetWeaponItem(), weapon.GetDamageAmount()};
    // Just the bonuses are added: the default weapon does not go through AddPiece, so it brings no
    // armour and counts towards no set.
    GetBuffs(weapon, _collect);
}

void StatSum::SumSkillLevels() {
    if (_needs.skills) {
        // Takes in the skill bonuses gathered up to this point. Bonuses that arrive later, through
        // buffs or passive skills, reach onGetIncreasingSkills but leave _skills unchanged.
        _skills = GetCharacterSkills(_data);
        CombineSkills(_skills, _increases.buffSkills);
    }
}

void StatSum::AddBuffs() {
    // Character data that is not a live entity gets its buffs and summons but no guild skills or
    // vehicle bonuses.
    const auto* entity = dynamic_cast<const BaseCharacterEntity*>(&_data);
    if (const auto* player = dynamic_cast<const BasePlayerCharacterEntity*>(entity)) {
        AddGuildSkills(*player);
    }
    for (const CharacterBuff& buff : _data.Buffs()) {
        GetBuffs(buff, _collect);
    }
    for (const CharacterSummon& summon : _data.Summons()) {
        GetBuffs(summon, _collect);
    }
    if (entity) {
        GetBuffs(entity->PassengingVehicleEntity(), _collect);
    }
}

void StatSum::AddGuildSkills(const BasePlayerCharacterEntity& player) {
    // Guild id 0 means no guild, and the lookup may also come back with null; in both cases
    // nothing is added.
    if (const GuildData* guild = player.GuildId() != 0 ? GameAccess::FindGuild(player.GuildId()) : nullptr) {
        for (const auto& [dataId, skill] : GameInstance::GuildSkills) {
            GetGuildBuffs(skill, guild->GetSkillLevel(dataId), _collect);
        }
    }
}

void StatSum::AddPassiveSkills() {
    // _skills is empty when skills are not needed, and the loop then does nothing. Bonuses land in
    // _increases, so the map is not altered while it is being walked.
    for (const auto& [skill, level] : _skills) {
        GetBuffs(skill, level, _collect);
    }
}

void StatSum::ReportTotals() {
    // Attributes come first because the totals below draw on them. The rate applies to base plus
    // bonus: 10 + 5 at a rate of 0.2 gives 18. They are handed over without a move, since later
    // steps still read them.
    if (_needs.attributes) {
        _attributes = GetCharacterAttributes(_data);
        ApplyRates(CombineAttributes(_attributes, _increases.buffAttributes), _increases.buffAttributesRate);
        Give(_to.onGetAttributes, _attributes);
    }
    // Tests the receiver instead of _needs, because a caller that asks only for the increases
    // needs no total.
    if (_to.onGetResistances) {
        ElementMap resistances = GetCharacterResistances(_data);
        CombineResistances(resistances, GetIncreaseResistances(_attributes));
        // The cap goes on last, so that it covers base, attribute and bonus amounts together.
        CapResistances(CombineResistances(resistances, _increases.buffResistances));
        _to.onGetResistances(std::move(resistances));
    }
    if (_to.onGetArmors) {
        CombineArmors(_armors, GetIncreaseArmors(_attributes));
        ApplyRates(CombineArmors(_armors, _increases.buffArmors), _increases.buffArmorsRate);
        // _armors is moved out here, so a StatSum can report its totals only once.
        _to.onGetArmors(std::move(_armors));
    }
    ReportHand(_rightHand, _to.onGetRightHandDamages, _to.onGetRightHandWeaponDamage);
    ReportHand(_leftHand, _to.onGetLeftHandDamages, _to.onGetLeftHandWeaponDamage);
    if (_to.onGetStats) {
        const CharacterStats stats = GetCharacterStats(_data) + GetStats(_attributes) + _increases.buffStats;
        // The rate covers base, attribute and bonus stats together, so 200 with a rate of 0.1
        // becomes 220.
        _to.onGetStats(stats + stats * _increases.buffStatsRate);
    }
    Give(_to.onGetSkills, std::move(_skills));
    if (_to.onGetStatusEffectResistances) {
        StatusEffectMap resistances = GetCharacterStatusEffectResistances(_data);
        CombineStatusEffectResistances(resistances, GetIncreaseStatusEffectResistances(_attributes));
        CapResistances(CombineStatusEffectResistances(resistances, _increases.buffStatusEffectResistances));
        _to.onGetStatusEffectResistances(std::move(resistances));
    }
    Give(_to.onGetEquipmentSets, std::move(_sets));
}

void StatSum::ReportHand(const std::optional<ArmedHand>& hand, const std::function<void(DamageMap)>& onGetDamages,
                         const std::function<void(DamagePair)>& onGetWeaponDamage) const {
    // An empty hand makes no call at all, so a receiver cannot count on being called.
    if (!hand || !(onGetDamages || onGetWeaponDamage)) {
        return;
    }
    DamagePair weaponDamage = hand->damage;
    // Effectiveness uses the attributes with bonuses included and changes the weapon's own damage
    // alone; a monster's attack has no weapon type and skips it.
    if (const WeaponType* type = hand->weapon ? hand->weapon->GetWeaponType() : nullptr) {
        weaponDamage = GetDamageWithEffectiveness(type->CacheEffectivenessAttributes(), _attributes, weaponDamage);
    }
    DamageMap damages;
    CombineDamages(damages, weaponDamage);
    CombineDamages(damages, GetIncreaseDamages(_attributes));
    // Within one element, 20 from the weapon, 5 from attributes and 5 from bonuses at a rate of
    // 0.5 give 45. weaponDamage stays at 20, so its receiver sees neither bonuses nor rates.
    ApplyRates(CombineDamages(damages, _increases.buffDamages), _increases.buffDamagesRate);
    Give(onGetDamages, std::move(damages));
    Give(onGetWeaponDamage, weaponDamage);
}

void StatSum::ReportIncreases() {
    // Must follow ReportTotals, which still reads these sums; the moves below give the maps away.
    Give(_to.onGetIncreasingStats, _increases.buffStats);
    Give(_to.onGetIncreasingStatsRate, _increases.buffStatsRate);
    Give(_to.onGetIncreasingAttributes, std::move(_increases.buffAttributes));
    Give(_to.onGetIncreasingAttributesRate, std::move(_increases.buffAttributesRate));
    Give(_to.onGetIncreasingResistances, std::move(_increases.buffResistances));
    Give(_to.onGetIncreasingArmors, std::move(_increases.buffArmors));
    Give(_to.onGetIncreasingArmorsRate, std::move(_increases.buffArmorsRate));
    Give(_to.onGetIncreasingDamages, std::move(_increases.buffDamages));
    Give(_to.onGetIncreasingDamagesRate, std::move(_increases.buffDamagesRate));
    Give(_to.onGetIncreasingSkills, std::move(_increases.buffSkills));
    Give(_to.onGetIncreasingStatusEffectResistances, std::move(_increases.buffStatusEffectResistances));
}

} // namespace

void GetAllStats(const ICharacterData& data, bool sumWithEquipments, bool sumWithBuffs, bool sumWithSkills,
                 const StatReceivers& receivers) {
    StatSum sum(data, receivers);
    if (sumWithEquipments) {
        sum.AddEquipment();
    }
    // Runs with or without equipment, but must come after it, or an armed character would also
    // collect the default weapon's bonuses.
    sum.ArmIfEmptyHanded();
    sum.SumSkillLevels();
    if (sumWithBuffs) {
        sum.AddBuffs();
    }
    // Without this flag skill levels are still reported, but their passive bonuses are left out.
    if (sumWithSkills) {
        sum.AddPassiveSkills();
    }
    sum.ReportTotals();
    sum.ReportIncreases();
}

} // namespace CharacterDataExtensions
} // namespace Fenwyr
