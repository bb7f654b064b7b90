/*
 * Turns hits on a harvestable object into items, currency and points for the striking player.
 * ApplyReceiveDamage decides whether a hit harvests, spends the required item, rolls the chance
 * and hands out the yield, then takes one hit point unless the supply is unlimited. ReceivedDamage
 * sees when the hit points are gone and starts the removal. On the server, _isUsedUp lets that
 * happen once per life, until InitStats resets it. How it is replaced depends on whether
 * SetSpawnArea was called before OnSetup.
 */
#include "world/harvestable_entity.hpp"

#include "characters/currencies.hpp"
#include "engine/base/math/random.hpp"
#include "engine/base/text/text.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/caches/character_data_cache.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/game_message_handlers.hpp"
#include "game/rules/base_gameplay_rule.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/drops/harvestable.hpp"
#include "gamedata/items/drops/item_random_by_weight_table.hpp"
#include "gamedata/quests/quest.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "gamedata/stats/currency.hpp"
#include "gamedata/stats/damage_element.hpp"
#include "records/character_data_extensions.hpp"
#include "world/drops/item_drop_entity.hpp"

namespace Fenwyr {
namespace {

/// What one point of tool roll, skill level or bait adds to the chance.
constexpr float kChancePerPoint = 0.01f;
constexpr float kMinChance = 0.1f;
constexpr float kMaxChance = 0.9f;

bool IsWeaponBased(const DamageHit& hit) {
    return !hit.skill || hit.skillLevel < 1 || hit.skill->GetHarvestType() == HarvestType::BasedOnWeapon;
}

// Only the first fishing element found counts, by its minimum: a minimum of 5 is 5 points, which
// add 0.05 to the chance.
float BaitPoints(const DamageMap& damageAmounts) {
    for (const auto& [element, amount] : damageAmounts) {
        if (element && element->IsFishing) {
            return amount.min;
        }
    }
    return 0.0f;
}

} // namespace

void HarvestableEntity::Describe(Engine::Fields& fields) {
    DamageableEntity::Describe(fields);
    fields.Add("IsTreasure", IsTreasure);
    fields.Add("IsMining", IsMining);
    fields.Add("IsFishing", IsFishing);
    fields.Add("IsHiding", IsHiding);
    fields.Add("requiredItem", requiredItem);
    fields.Add("maxHp", maxHp);
    fields.Add("harvestable", harvestable);
    fields.Add("collectType", collectType);
    fields.Add("colliderDetectionRadius", colliderDetectionRadius);
    fields.Add("destroyDelay", destroyDelay);
    fields.Add("destroyRespawnDelay", destroyRespawnDelay);
    fields.Add("onHarvestableDestroy", onHarvestableDestroy);
}

std::string HarvestableEntity::EntityTitle() const {
    std::string title = DamageableEntity::EntityTitle();
    return title.empty() && harvestable ? harvestable->Title() : title;
}

void HarvestableEntity::PrepareRelatesData() {
    DamageableEntity::PrepareRelatesData();
    GameInstance::AddGameData(GameInstance::Harvestables, harvestable);
}

void HarvestableEntity::EntityAwake() {
    DamageableEntity::EntityAwake();
    GetNode().tag = CurrentGameInstance().harvestableTag.Tag();
    GetNode().SetLayer(CurrentGameInstance().harvestableLayer);
    isStaticHitBoxes = true;
    // Kept because the first hit can clear IsHiding; SetSpawnArea puts it back for the next life.
    _authoredIsHiding = IsHiding;
}

void HarvestableEntity::OnSetup() {
    DamageableEntity::OnSetup();
    // With an area, SetSpawnArea has already stored the position. Without one, the place where it
    // stands now is where ReturnToScene is told to put it.
    if (!_origin.spawnArea) {
        _spawnPosition = Position();
    }
    if (IsServer()) {
        InitStats();
    }
}

void HarvestableEntity::OnNetworkDestroy(Engine::DestroyReason reason) {
    DamageableEntity::OnNetworkDestroy(reason);
    _origin = {};
}

void HarvestableEntity::SetSpawnArea(Engine::Ref<GameSpawnAreaOf<HarvestableEntity>> area, HarvestableEntity* prefab,
                                     const AssetReferenceHarvestableEntity& addressablePrefab, int level,
                                     const Vector3& position) {
    _origin = {std::move(area), prefab, addressablePrefab, level};
    _spawnPosition = position;
    // A pooled instance may have been uncovered in its last life.
    IsHiding = _authoredIsHiding;
}

void HarvestableEntity::InitStats() {
    _isUsedUp = false;
    SetCurrentHp(MaxHp());
}

std::optional<DamageResult> HarvestableEntity::ApplyReceiveDamage(const DamageHit& hit) {
    auto* player = hit.instigator.TryGetEntity<BasePlayerCharacterEntity>();
    const IWeaponItem* tool = hit.weapon.GetWeaponItem();
    const bool isHarvesting = harvestable && player && tool && tool->HarvestDamageAmount().baseAmount.min > 0.0f &&
                              player->MountDataId() == 0 && !player->autoAttack;
    // SpendRequiredItem comes last because it changes things: it may uncover the object or use up
    // an item, which must not happen for a hit that cannot harvest.
    if (isHarvesting && SpendRequiredItem(*player)) {
        Harvest(*player, *tool, hit);
        if (!harvestable->unlimited) {
            // One point per harvesting hit, not per success: with 100 points it lasts for 100 such
            // hits.
            SetCurrentHp(CurrentHp() - 1);
        }
    }
    return DamageResult{CombatAmountType::NoDamage, 0};
}

bool HarvestableEntity::SpendRequiredItem(BasePlayerCharacterEntity& player) {
    if (!requiredItem) {
        return true;
    }
    // The uncovering hit costs no item and harvests nothing. With three items in the bag, the
    // first hit leaves three; the second leaves two and harvests.
    if (std::exchange(IsHiding, false)) {
        return false;
    }
    if (!DecreaseItems(player, requiredItem->DataId(), 1)) {
        player.SendGameMessage(UITextKeys::UI_ERROR_NOT_ENOUGH_ITEMS);
        return false;
    }
    return true;
}

void HarvestableEntity::Harvest(BasePlayerCharacterEntity& player, const IWeaponItem& tool, const DamageHit& hit) {
    // Null when the hit's skill does not harvest by weapon, or when no entry is found for this
    // weapon type; the tool roll then stays 0.
    const HarvestEffectiveness* effectiveness =
        IsWeaponBased(hit) ? harvestable->FindEffectiveness(tool.GetWeaponType()) : nullptr;
    float toolRoll = 0.0f;
    if (effectiveness) {
        const MinMaxFloat damage = tool.GetDamageAmount().amount.GetAmount(hit.weapon.level);
        toolRoll = damage.Random(hit.randomSeed) * effectiveness->damageEffectiveness;
    }
    const float chance = HarvestChance(player, hit, toolRoll);
    if (Engine::Random::Value() > chance) {
        // A bare "failed" beside the yield of the strike before reads as if that yield had been taken back.
        if (IServerGameMessageHandlers* messages = GameInstance::ServerGameMessageHandlers) {
            messages->SendFormattedGameMessage(player.GetConnectionId(), UIFormatKeys::UI_FORMAT_HARVEST_GAVE_NOTHING,
                                               {Engine::Text::N0(chance * 100.0f)});
        }
    } else if (effectiveness) {
        // GiveYield looks up the item table by the weapon type of the effectiveness, so it is
        // called only when there is one.
        GiveYield(player, tool, *effectiveness);
    }
}

// The parts add up before clamping. A tool roll of 20, an increase of 0.05 and a skill level of 10
// give 0.2 + 0.05 + 0.1 = 0.35; a roll of 120 alone gives 1.2, which is cut to 0.9.
float HarvestableEntity::HarvestChance(const BasePlayerCharacterEntity& player, const DamageHit& hit,
                                       float toolRoll) const {
    float chance = toolRoll * kChancePerPoint + harvestable->increaseChance;
    if (const BaseSkill* skill = harvestable->skillHarvestEffectivenesses) {
        if (const int index = IndexOfSkill(player, skill->DataId()); index >= 0) {
            chance += static_cast<float>(player.Skills()[index].level) * kChancePerPoint;
        }
    }
    const CharacterStats& stats = player.CachedData().Stats;
    if (IsMining) {
        chance += CurrentGameplayRule().IncreaseMiningChance + stats.miningChance;
    }
    if (IsFishing) {
        chance += CurrentGameplayRule().IncreaseFishingChance + stats.fishingChance;
        chance += BaitPoints(hit.damageAmounts) * kChancePerPoint;
    }
    return Math::Clamp(chance, kMinChance, kMaxChance);
}

// The currency point, the item and the evolution points do not depend on each other: a missing
// table or an amount of 0 skips just the item.
void HarvestableEntity::GiveYield(BasePlayerCharacterEntity& player, const IWeaponItem& tool,
                                  const HarvestEffectiveness& effectiveness) {
    const ItemRandomByWeightTable* table = harvestable->RandomTable(effectiveness.weaponType);
    if (const Currency* skillPoint = harvestable->skillPoint) {
        player.OnRewardCurrency(RewardGivenType::Harvestable, skillPoint->DataId(), 1);
        IncreaseCurrency(player, skillPoint, 1);
    }
    if (const ItemRandomByWeight* entry = table ? table->RandomItemWithAmount() : nullptr) {
        if (const int amount = Engine::Random::Range(entry->minAmount, entry->maxAmount); amount > 0) {
            GiveItem(player, CharacterItem::Create(entry->item->DataId(), 1, amount));
        }
    }
    if (tool.EvolutionPoint() && harvestable->evulotionPoint >= 1) {
        player.IncreaseEvulotionPoint(harvestable->evulotionPoint);
    }
}

void HarvestableEntity::GiveItem(BasePlayerCharacterEntity& player, const CharacterItem& item) {
    // An item that would overfill the inventory goes to the ground instead. This path ends here,
    // so the slot filling and the quest check below run only for items meant for the inventory.
    if (collectType == HarvestableCollectType::DropToGround ||
        IncreasingItemsWillOverwhelming(player, item.dataId, item.amount)) {
        ItemDropEntity::Drop(*this, RewardGivenType::Harvestable, item);
        return;
    }
    if (IncreaseItems(player, item)) {
        player.OnRewardItem(RewardGivenType::Harvestable, item);
    }
    FillEmptySlots(player);

    if (player.CachedData().Premium) {
        CompleteAutoAcceptQuests(player, [&item](const QuestTask& task) {
            const BaseItem* wanted = task.harvestItem.item;
            return task.taskType == QuestTaskType::HarvestItem && wanted && wanted->DataId() == item.dataId;
        });
    }
}

void HarvestableEntity::ReceivedDamage(const DamageHit& hit, DamageResult result) {
    DamageableEntity::ReceivedDamage(hit, result);
    CurrentGameplayRule().OnHarvestableReceivedDamage(hit, result, hit.instigator.TryGetEntity<BaseCharacterEntity>(),
                                                      *this);
    // Later hits on a used-up object can come here again; MarkUsedUp lets only the first one
    // through.
    if (IsDead()) {
        DestroyAndRespawn();
    }
}

bool HarvestableEntity::MarkUsedUp() {
    if (!IsServer()) {
        return false;
    }
    SetCurrentHp(0);
    if (std::exchange(_isUsedUp, true)) {
        return false;
    }
    CallRpcOnHarvestableDestroy();
    return true;
}

void HarvestableEntity::DestroyAndRespawn() {
    if (!MarkUsedUp()) {
        return;
    }
    const float delay = destroyDelay + destroyRespawnDelay;
    // The area must be asked before NetworkDestroy, since OnNetworkDestroy clears _origin. The
    // delay counts from now: with 2 and 5 seconds, removal is set for 2 and the replacement for 7,
    // which is 5 after the removal. If no area takes it on, ReturnToScene gets the stored
    // position.
    if (!_origin.AskForReplacement(delay)) {
        Respawning::ReturnToScene(*this, _spawnPosition, Respawning::Delay(delay));
    }
    NetworkDestroy(destroyDelay);
}

// Nothing is removed or replaced here, and a later DestroyAndRespawn does nothing either until
// InitStats has reset the flag.
void HarvestableEntity::DestroyNoRespawn() {
    MarkUsedUp();
}

} // namespace Fenwyr
