/*
 * Carries out what follows a hit once its result is known: wear on gear, leeching and status
 * effects. For a hit on a character, the attacker's weapons wear first, a living attacker then
 * leeches, the status effects of the attacker and then of the receiver are passed on, and the
 * receiver's shield and armour wear last. Damage over time and hits without an attacker skip all
 * of it. A hit on a harvestable only wears the weapon. The kind of result picks the amounts of
 * wear, and all changes are written straight to the two characters.
 */
#include "engine/base/math/random.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/caches/calculated_buff.hpp"
#include "game/caches/character_data_cache.hpp"
#include "game/game_instance.hpp"
#include "game/rules/default_gameplay_rule.hpp"
#include "gamedata/buffs/buff.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/item_extensions.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "records/extensions/stat_extensions.hpp"

namespace Fenwyr {
namespace {

/// Gives the item after the loss, or nothing when that destroys it.
std::optional<CharacterItem> DecreaseDurability(const ICharacterData& owner, CharacterItem item, float loss) {
    // An item without a maximum durability doesn't wear; it comes back unchanged, so the callers
    // find no difference and write nothing.
    if (item.GetMaxDurability() <= 0.0f) {
        return item;
    }
    // Tested before the update, so an item about to be destroyed is not updated first. With 0.4
    // left and a loss of 0.5, an item that is destroyed when broken is gone, while any other stays
    // with its owner.
    if (item.durability - loss <= 0.0f && item.GetDestroyIfBroken()) {
        return std::nullopt;
    }
    // This changes only the copy taken by value, so the caller has to write the result back.
    item.UpdateDurability(owner, -loss);
    return item;
}

// These two write only what has changed, since every write is sent to clients and rebuilds the owner's stats.

void DecreaseHandsDurability(ICharacterData& owner, ItemType type, float loss) {
    // Both hands are changed in one copy, so wear on two weapons goes out as a single write.
    const EquipWeapons before = owner.GetEquipWeapons();
    EquipWeapons after = before;
    for (CharacterItem* hand : {&after.rightHand, &after.leftHand}) {
        // A hand that holds another type is left alone, which lets one function serve the
        // attacker's weapons and the receiver's shield. A destroyed item leaves an empty hand.
        if (IsItemType(hand->GetItem(), type)) {
            *hand = DecreaseDurability(owner, *hand, loss).value_or(CharacterItem::Empty);
        }
    }
    if (after != before) {
        owner.SetEquipWeapons(std::move(after));
    }
}

void DecreaseEquipItemsDurability(ICharacterData& owner, float loss) {
    IList<CharacterItem>& worn = owner.EquipItems();
    // Goes from the last index down, because RemoveAt shifts the later items one place lower.
    // Going up, the item after a removed one would be skipped.
    for (int index = worn.Count() - 1; index >= 0; --index) {
        const std::optional<CharacterItem> after = DecreaseDurability(owner, worn[index], loss);
        if (!after) {
            worn.RemoveAt(index);
        } else if (*after != worn[index]) {
            worn.Set(index, *after);
        }
    }
}

/// The rate is both the chance and the share of the damage.
int RollLeech(float rate, int damage) {
    // A rate of 0.1 on 25 damage gives 3 in about one hit of ten, since 2.5 is rounded up.
    // Rounding up means that a successful roll on positive damage gives at least 1.
    return Engine::Random::Value() < rate ? Math::CeilToInt(rate * static_cast<float>(damage)) : 0;
}

// Added in 64 bits before it is brought back into an int, so a huge amount can't wrap round to a
// negative value. A current 95 with 10 more and a maximum of 100 gives 100.
int Restored(int current, int amount, int maximum) {
    return std::max(0, std::min(Math::SaturateToInt(std::int64_t{current} + amount), maximum));
}

// Hit points and mp are rolled apart, so one hit may restore both, either or neither. The text
// shows the rolled amount even when the maximum cuts it: at 95 of 100 a leech of 10 adds 5 and
// shows 10.
void Leech(BaseCharacterEntity& attacker, int damage) {
    if (const int hp = RollLeech(GetCaches(attacker).Stats.hpLeechRate, damage); hp != 0) {
        attacker.SetCurrentHp(Restored(attacker.CurrentHp(), hp, attacker.MaxHp()));
        attacker.CallRpcAppendCombatText(CombatAmountType::HpLeech, HitEffectsSourceType::None, 0, hp);
    }
    if (const int mp = RollLeech(GetCaches(attacker).Stats.mpLeechRate, damage); mp != 0) {
        attacker.SetCurrentMp(Restored(attacker.CurrentMp(), mp, attacker.MaxMp()));
        attacker.CallRpcAppendCombatText(CombatAmountType::MpLeech, HitEffectsSourceType::None, 0, mp);
    }
}

/// Passes on the status effects of one side of a hit, for as long as that side lives.
class StatusEffectPass {
public:
    // The owner's info is taken here and not in Run, so all effects of a pass carry the owner as
    // it was when the pass was built.
    StatusEffectPass(BaseCharacterEntity& owner, BaseCharacterEntity& enemy, bool isAttacking)
        : _owner(owner), _enemy(enemy), _ownerInfo(owner.GetInfo()), _isAttacking(isAttacking) {}

    /// Each list is copied, because an effect may change it.
    void Run() const {
        for (const CharacterItem& item : std::vector(_owner.EquipItems().Items())) {
            ApplyItem(item);
        }
        const EquipWeapons weapons = _owner.GetEquipWeapons();
        ApplyItem(weapons.rightHand);
        ApplyItem(weapons.leftHand);
        for (const CharacterBuff& buff : std::vector(_owner.Buffs().Items())) {
            ApplyBuff(buff.GetBuff()->GetBuff(), buff.level);
        }
        for (const auto& [skill, level] : SkillLevelMap(GetCaches(_owner).Skills)) {
            // A skill counts here only if it is passive and learned to at least level 1.
            // TryGetBuff may give null, which ApplyBuff accepts.
            if (skill && level > 0 && skill->IsPassive()) {
                ApplyBuff(skill->TryGetBuff(), level);
            }
        }
    }

private:
    void ApplyItem(const CharacterItem& item) const {
        const IEquipmentItem* equipment = item.GetEquipmentItem();
        // Asked again for each item, since an effect passed on earlier in the same run may have
        // killed the owner.
        if (!equipment || _owner.IsDead()) {
            return;
        }
        // Only an item that is itself a weapon is named as the weapon of the effects; worn armour
        // and the like pass the empty item. Its socket stones are given the same weapon.
        const CharacterItem& weapon = _isAttacking && IsWeapon(equipment) ? item : CharacterItem::Empty;
        ApplyItemEffects(equipment, weapon, item.level);
        for (const int dataId : item.sockets) {
            // A socket whose id leads to no enhancer is passed over, and the rest still apply.
            if (const ISocketEnhancerItem* enhancer = AsSocketEnhancer(GameInstance::Items.ValueOr(dataId))) {
                ApplyItemEffects(enhancer, weapon);
            }
        }
    }

    /// A piece of equipment gives its effects at its level; a socket stone has none of its own.
    template <typename Item, typename... Level>
    void ApplyItemEffects(const Item* item, const CharacterItem& weapon, Level... level) const {
        // For a socket stone the pack is empty, so `level...` vanishes from the calls and the
        // overloads without a level are chosen. For equipment it holds the one level.
        if (_isAttacking) {
            ApplySelfStatusEffectsWhenAttacking(item, level..., _ownerInfo, weapon, &_owner);
            ApplyEnemyStatusEffectsWhenAttacking(item, level..., _ownerInfo, weapon, &_enemy);
        } else {
            ApplySelfStatusEffectsWhenAttacked(item, level..., _ownerInfo, &_owner);
            ApplyEnemyStatusEffectsWhenAttacked(item, level..., _ownerInfo, &_enemy);
        }
    }

    void ApplyBuff(const Buff* buff, int level) const {
        // Tested once before both calls, so the effects of one buff on its owner and on the enemy
        // go out together.
        if (!buff || _owner.IsDead()) {
            return;
        }
        if (_isAttacking) {
            buff->ApplySelfStatusEffectsWhenAttacking(level, _ownerInfo, &_owner);
            buff->ApplyEnemyStatusEffectsWhenAttacking(level, _ownerInfo, &_enemy);
        } else {
            buff->ApplySelfStatusEffectsWhenAttacked(level, _ownerInfo, &_owner);
            buff->ApplyEnemyStatusEffectsWhenAttacked(level, _ownerInfo, &_enemy);
        }
    }

    // Plain references, so both characters have to outlive the pass.
    BaseCharacterEntity& _owner;
    BaseCharacterEntity& _enemy;
    EntityInfo _ownerInfo;
    bool _isAttacking;
};

} // namespace

// Kinds of result without a case of their own wear like a normal hit. The reference points into
// the rule, so it is good only as long as the rule is.
const DurabilityLoss& DefaultGameplayRule::GetDecreaseDurabilityAmount(CombatAmountType combatAmountType) const {
    switch (combatAmountType) {
    case CombatAmountType::Miss:
        return missLoss;
    case CombatAmountType::CriticalDamage:
        return criticalLoss;
    case CombatAmountType::BlockedDamage:
        return blockedLoss;
    default:
        return normalLoss;
    }
}

void DefaultGameplayRule::OnCharacterReceivedDamage(const DamageHit& hit, const DamageResult& result,
                                                    BaseCharacterEntity* attacker,
                                                    BaseCharacterEntity& damageReceiver) {
    if (hit.isDamageOverTime || !attacker) {
        return;
    }
    // Only a player who is not auto-farming causes wear. After a monster's hit the loss stays zero
    // throughout, so the receiver's shield and armour are spared too, while leeching and status
    // effects go on as usual.
    const bool causesWear = dynamic_cast<BasePlayerCharacterEntity*>(attacker) && !GetCaches(*attacker).AutoFarm;
    const DurabilityLoss loss = causesWear ? GetDecreaseDurabilityAmount(result.combatAmountType) : DurabilityLoss();
    if (loss.weapon > 0.0f) {
        DecreaseHandsDurability(*attacker, ItemType::Weapon, loss.weapon);
    }
    // A hit can land after its attacker has died, and leeching would then give hit points to the
    // dead.
    if (!attacker->IsDead()) {
        Leech(*attacker, result.totalDamage);
    }

    // Both passes are built before either runs, so the receiver's effects carry its info from
    // before the attacker's effects touched it.
    const StatusEffectPass attacking(*attacker, damageReceiver, true);
    const StatusEffectPass attacked(damageReceiver, *attacker, false);
    attacking.Run();
    attacked.Run();

    // Worn after the passes, so a shield or armour that this hit destroys still gives its effects
    // for it. The attacker's weapon wears before them, so one destroyed by this hit gives none.
    if (loss.shield > 0.0f) {
        DecreaseHandsDurability(damageReceiver, ItemType::Shield, loss.shield);
    }
    if (loss.armor > 0.0f) {
        DecreaseEquipItemsDurability(damageReceiver, loss.armor);
    }
}

// Unlike a hit on a character, this asks neither whether the attacker is a player nor whether it
// is auto-farming.
void DefaultGameplayRule::OnHarvestableReceivedDamage(const DamageHit& hit, const DamageResult& result,
                                                      BaseCharacterEntity* attacker,
                                                      HarvestableEntity& damageReceiver) {
    if (!hit.isDamageOverTime && attacker) {
        DecreaseHandsDurability(*attacker, ItemType::Weapon,
                                GetDecreaseDurabilityAmount(result.combatAmountType).weapon);
    }
}

} // namespace Fenwyr
