/*
 * Takes a character through death, respawn and rewards. The server decides: ValidateRecovery
 * clamps HP and MP and passes a dead character to Killed, which lets OnKilled run once and strip
 * buffs and summons. The outcome then goes out by RPC, and the Rpc methods reset the owner's
 * actions and raise the events. Rewards are worked out by the gameplay rule and afterwards
 * reported through the OnReward methods.
 */
#include "entities/character/base_character_entity.hpp"
#include "game/caches/calculated_buff.hpp"
#include "game/game_instance.hpp"
#include "game/rules/base_gameplay_rule.hpp"
#include "gamedata/buffs/buff.hpp"
#include "gamedata/stats/currency.hpp"
#include "models/base_character_model.hpp"

namespace Fenwyr {

void BaseCharacterEntity::ValidateRecovery(const EntityInfo& instigator) {
    if (!IsServer()) {
        return;
    }
    // Raised to zero first and capped second: with a maximum of 200, -35 becomes 0 and 250 becomes
    // 200. The death check below relies on the corrected value.
    SetCurrentHp(std::min(std::max(CurrentHp(), 0), MaxHp()));
    SetCurrentMp(std::min(std::max(CurrentMp(), 0), MaxMp()));
    if (IsDead()) {
        Killed(instigator);
    }
}

void BaseCharacterEntity::Killed(const EntityInfo& lastAttacker) {
    // The exchange sets the flag and returns its old value, so further lethal hits on the same
    // corpse do not repeat the buff removal or the death RPC.
    if (!std::exchange(_isDeathHandled, true)) {
        OnKilled(lastAttacker);
    }
}

void BaseCharacterEntity::OnKilled(const EntityInfo& lastAttacker) {
    StopAllRoutines();
    // Goes from the last buff to the first, so a removal does not shift those still to be checked.
    // A buff without data counts as removable.
    for (int index = _buffs.Count() - 1; index >= 0; --index) {
        const Buff* buff = _buffs.HasIndex(index) ? _buffs[index].GetBuff()->GetBuff() : nullptr;
        if (!buff || !buff->doNotRemoveOnDead) {
            RemoveBuffAt(index, BuffRemoveReasons::CharacterDead);
        }
    }
    while (!_summons.IsEmpty()) {
        DismissSummonAt(_summons.Count() - 1);
    }
    if (CurrentGameInstance().clearSkillCooldownOnDead) {
        _skillUsages.Clear();
    }
    // Sent last, once the server has finished clearing the character's state.
    CallRpcOnDead();
}

void BaseCharacterEntity::DismissSummonAt(int index) {
    // Copied because the entry is erased before UnSummon runs. Whatever UnSummon sets off no
    // longer finds this summon in the list, and the loop in OnKilled is sure to shrink it.
    const CharacterSummon summon = _summons[index];
    _summons.RemoveAt(index);
    summon.UnSummon(*this);
}

void BaseCharacterEntity::OnRespawn() {
    if (!IsServer()) {
        return;
    }
    // The ground record starts afresh at the new position, as after a teleport, so nothing here
    // still refers to the place of death.
    _lastGrounded = true;
    _lastGroundedPosition = Position();
    _respawnGroundedCheckCountDown = RESPAWN_GROUNDED_CHECK_DURATION;
    _respawnInvincibleCountDown = RESPAWN_INVINCIBLE_DURATION;
    CallRpcOnRespawn();
}

void BaseCharacterEntity::RpcOnDead() {
    // Only the owner's client has its actions to cancel; the event is raised on every peer that
    // runs this RPC.
    if (IsOwnerClient()) {
        CancelActions();
        ClearActionStates();
    }
    onDead.Raise();
}

void BaseCharacterEntity::RpcOnRespawn() {
    if (IsOwnerClient()) {
        ClearActionStates();
    }
    onRespawn.Raise();
}

void BaseCharacterEntity::RpcOnLevelUp() {
    PlayLevelUpEffects();
    onLevelUp.Raise();
}

void BaseCharacterEntity::PlayLevelUpEffects() {
    // A host is also a player, who would otherwise never see or hear a level gained; only a server without a
    // player of its own has nobody to show it to.
    if (BaseCharacterModel* shown = IsServer() && !IsClient() ? nullptr : CharacterModel()) {
        shown->InstantiateEffect(CurrentGameInstance().levelUpEffects);
        shown->InstantiateEffect(CurrentGameInstance().addressableLevelUpEffects);
    }
}

void BaseCharacterEntity::RewardExp(int exp, float multiplier, RewardGivenType givenType, int giverLevel,
                                    int sourceLevel) {
    if (!IsServer() || exp <= 0) {
        return;
    }
    int rewardedExp = 0;
    // The rule fills rewardedExp with what was really given, and that amount, not the exp asked
    // for, is reported before the level-up is announced.
    const bool isLevelUp =
        CurrentGameplayRule().RewardExp(*this, exp, multiplier, givenType, giverLevel, sourceLevel, rewardedExp);
    OnRewardExp(givenType, rewardedExp, isLevelUp);
    if (isLevelUp) {
        CallRpcOnLevelUp();
    }
}

void BaseCharacterEntity::RewardGold(int gold, float multiplier, RewardGivenType givenType, int giverLevel,
                                     int sourceLevel) {
    if (IsServer() && gold > 0) {
        OnRewardGold(givenType,
                     CurrentGameplayRule().RewardGold(*this, gold, multiplier, givenType, giverLevel, sourceLevel));
    }
}

void BaseCharacterEntity::RewardCurrencies(std::span<const CurrencyAmount> currencies, float multiplier,
                                           RewardGivenType givenType, int giverLevel, int sourceLevel) {
    if (!IsServer()) {
        return;
    }
    CurrentGameplayRule().RewardCurrencies(*this, currencies, multiplier, givenType, giverLevel, sourceLevel);
    for (const auto& [currency, amount] : currencies) {
        // Entries without a currency or with no positive amount reach the rule but are not
        // reported.
        if (currency && amount > 0) {
            OnRewardCurrency(givenType, currency->DataId(), amount);
        }
    }
}

} // namespace Fenwyr
