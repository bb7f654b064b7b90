/*
 * Pays experience, gold and currencies into character data. Kill rewards are first scaled by the
 * multiplier and by a rate: the player's cached rate plus the rule's own, less the reduction of
 * the player's PK tier. RewardExp then turns experience into levels, calling GivePointsForLevel
 * for each one, and returns whether the level changed. Characters that are not players can gain
 * levels, but no points, gold or currencies.
 */
#include "characters/currencies.hpp"
#include "core/generic_utils.hpp"
#include "game/caches/character_data_cache.hpp"
#include "game/game_instance.hpp"
#include "game/rules/default_gameplay_rule.hpp"
#include "gamedata/characters/monster_character.hpp"
#include "records/extensions/lookup_extensions.hpp"

namespace Fenwyr {
namespace {

/// Only these rewards follow the multiplier and the rates.
bool IsForKill(RewardGivenType type) {
    return type == RewardGivenType::KillMonster || type == RewardGivenType::PartyShare;
}

int ScaledReward(int amount, float multiplier, float rate) {
    // Rounds up, so 10 at multiplier 1 and rate 1.25 gives 13. A tier reduction larger than the
    // other rates makes the product negative, and the floor of 0 keeps a reward from taking
    // anything away.
    return std::max(0, Math::CeilToInt(static_cast<float>(amount) * multiplier * rate));
}

} // namespace

bool DefaultGameplayRule::RewardExp(ICharacterData& character, int exp, float multiplier,
                                    RewardGivenType rewardGivenType, int giverLevel, int sourceLevel,
                                    int& rewardedExp) {
    // Cleared before the early return, so the caller reads 0 when experience is disabled.
    rewardedExp = 0;
    auto* player = dynamic_cast<IPlayerCharacterData*>(&character);
    const MonsterCharacter* monster = player ? nullptr : GameInstance::MonsterCharacters.ValueOr(character.DataId());
    if ((monster && !monster->canLevelUp) || (player && GetCaches(*player).DisableExp)) {
        return false;
    }
    if (player && IsForKill(rewardGivenType)) {
        const PkData* tier = TryGetPkData(*player);
        exp = ScaledReward(exp, multiplier,
                           GetCaches(*player).Stats.expRate + ExpRate - (tier ? tier->expReductionRate : 0.0f));
    }
    // Reports the scaled amount, before any of it is spent on levels.
    rewardedExp = exp;

    const int levelBefore = character.Level();
    int heldExp = GenericUtils::Increase(character.Exp(), exp);
    int nextLevelExp = GetNextLevelExp(character);
    // One reward can pass several levels. With 250 held and steps of 100 and then 120, two levels
    // are gained and 30 remains. The step must be read again after each SetLevel, as it depends on
    // the level.
    while (nextLevelExp > 0 && heldExp >= nextLevelExp) {
        heldExp -= nextLevelExp;
        character.SetLevel(character.Level() + 1);
        nextLevelExp = GetNextLevelExp(character);
        if (player) {
            GivePointsForLevel(*player);
        }
    }
    // A step of 0 or less means there is no further level, and leftover experience is dropped.
    character.SetExp(nextLevelExp > 0 ? heldExp : 0);
    if (character.Level() == levelBefore) {
        return false;
    }

    // An entity would notice its new level only in its next update, and be filled to the old maximum.
    MarkToMakeCaches(character);
    // Only a living character is filled up, so gaining a level does not revive a dead one.
    if (recoverHpWhenLevelUp && character.CurrentHp() > 0) {
        character.SetCurrentHp(GetCaches(character).MaxHp());
    }
    if (recoverMpWhenLevelUp && character.CurrentHp() > 0) {
        character.SetCurrentMp(GetCaches(character).MaxMp());
    }
    return true;
}

void DefaultGameplayRule::GivePointsForLevel(IPlayerCharacterData& player) const {
    // A limit of 0 means the points never run out.
    const auto givesPoints = [&player](int untilLevel) { return untilLevel == 0 || player.Level() + 1 < untilLevel; };
    if (givesPoints(increaseStatPointsUntilReachedLevel)) {
        player.SetStatPoint(player.StatPoint() + increaseStatPointEachLevel);
    }
    if (givesPoints(increaseSkillPointsUntilReachedLevel)) {
        player.SetSkillPoint(player.SkillPoint() + increaseSkillPointEachLevel);
    }
}

int DefaultGameplayRule::RewardGold(ICharacterData& character, int gold, float multiplier,
                                    RewardGivenType rewardGivenType, int giverLevel, int sourceLevel) {
    auto* player = dynamic_cast<IPlayerCharacterData*>(&character);
    if (!player) {
        return 0;
    }
    if (IsForKill(rewardGivenType)) {
        const PkData* tier = TryGetPkData(*player);
        gold = ScaledReward(gold, multiplier,
                            GetCaches(*player).Stats.goldRate + GoldRate - (tier ? tier->goldReductionRate : 0.0f));
    }
    // The sum is made in 64 bits so that it cannot overflow. A reward that would pass the limit is
    // refused whole, not cut: with a limit of 1000 and 900 held, 100 is paid but 101 pays 0.
    if (std::int64_t{player->Gold()} + gold > maximumYangLimit) {
        return 0;
    }
    player->SetGold(GenericUtils::Increase(player->Gold(), gold));
    return gold;
}

void DefaultGameplayRule::RewardCurrencies(ICharacterData& character, std::span<const CurrencyAmount> currencies,
                                           float multiplier, RewardGivenType rewardGivenType, int giverLevel,
                                           int sourceLevel) {
    if (auto* player = dynamic_cast<IPlayerCharacterData*>(&character)) {
        IncreaseCurrencies(*player, currencies, multiplier);
    }
}

} // namespace Fenwyr
