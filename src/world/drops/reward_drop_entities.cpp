/*
 * Creates reward drops near a dropper, shows how they look and pays them out. Each kind's static
 * Drop waits for the game's template, then BaseRewardDropEntity::Drop fills an instance and spawns
 * it. Amount and currency id are synced fields, and their change handlers pick the nodes that a
 * client shows. Multiplier, given type and levels are plain members, read again in
 * ProceedPickingUpAtServer_Implementation, which hands them with the amount to whoever ReceiverFor
 * names.
 */
#include "world/drops/reward_drop_entities.hpp"

#include "core/text/shown.hpp"
#include "engine/base/text/text.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "gamedata/refusal.hpp"
#include "gamedata/stats/currency.hpp"
#include "world/drops/drop_placement.hpp"

namespace Fenwyr {
namespace {

/// Switches on the nodes of the last setting that fits, and off those of all others.
template <typename Setting, typename Test>
void ShowLastFitting(const std::vector<Setting>& settings, Test fits) {
    const auto show = [](const Setting& setting, bool isShown) {
        for (Engine::Node* node : setting.activatingObjects) {
            if (node) {
                node->SetActive(isShown);
            }
        }
    };
    // Every setting is switched off before the chosen one is switched on, so a node listed in
    // several settings stays on if the chosen one has it. With amounts 1, 10 and 100 and a drop of
    // 50, first 1 and then 10 fit, and 10 is kept.
    const Setting* chosen = nullptr;
    for (const Setting& setting : settings) {
        show(setting, false);
        chosen = fits(setting) ? &setting : chosen;
    }
    if (chosen) {
        show(*chosen, true);
    }
}

template <typename Setting>
void HideAll(const std::vector<Setting>& settings) {
    ShowLastFitting(settings, [](const Setting&) { return false; });
}

Vector3 PointNear(const BaseGameEntity& dropper) {
    return DropPlacement::PointNear(dropper.Position(), BaseRewardDropEntity::GROUND_DETECTION_Y_OFFSETS);
}

// The task, point and reward are held by value because the coroutine may be suspended while the
// template loads, when the caller's arguments are gone; the game instance is a reference and has
// to outlive the wait. The point was found before that, so the dropper may vanish meanwhile.
template <typename Kind>
Engine::Task<Engine::Ref<Kind>> DropWhenLoaded(GameInstance& game, Engine::Task<Kind*> load, Vector3 position,
                                               DroppedReward reward) {
    const Kind* prefab = co_await load;
    if (!prefab) {
        co_return nullptr;
    }
    // Drop returns the base type; the cast gives back the kind, and stays null when no instance
    // could be taken.
    co_return dynamic_cast<Kind*>(
        BaseRewardDropEntity::Drop(*prefab, position, Respawning::RandomYaw(), reward, game.itemAppearDuration));
}

// Sets the currency after the shared Drop has already spawned the entity, so it reaches peers
// through the synced id. A null drop is passed on as it is.
Engine::Task<Engine::Ref<CurrencyDropEntity>> WithCurrency(Engine::Task<Engine::Ref<CurrencyDropEntity>> dropping,
                                                           Currency* currency) {
    const Engine::Ref<CurrencyDropEntity> drop = co_await dropping;
    if (drop) {
        drop->SetCurrency(currency);
    }
    co_return drop;
}

} // namespace

void BaseRewardDropEntity::AppearanceSetting::Describe(Engine::Fields& fields) {
    fields.Add("amount", amount);
    fields.Add("activatingObjects", activatingObjects);
}

BaseRewardDropEntity* BaseRewardDropEntity::Drop(const BaseRewardDropEntity& prefab, const Vector3& position,
                                                 const Quaternion& rotation, const DroppedReward& reward,
                                                 float appearDuration) {
    BaseRewardDropEntity* drop = DropPlacement::Take(prefab, position, rotation);
    if (drop) {
        // The payout fields, the amount and the looters are all in place before SpawnFor brings
        // the drop into the world.
        drop->_multiplier = reward.multiplier;
        drop->_givenType = reward.givenType;
        drop->_giverLevel = reward.giverLevel;
        drop->_sourceLevel = reward.sourceLevel;
        drop->SetAmount(reward.amount);
        drop->Init(reward.looters);
        DropPlacement::SpawnFor(*drop, appearDuration);
    }
    return drop;
}

void BaseRewardDropEntity::Describe(Engine::Fields& fields) {
    BaseDropEntity::Describe(fields);
    fields.Add("appearanceSettings", appearanceSettings);
    fields.Add("amount", _authoredAmount);
}

std::string BaseRewardDropEntity::EntityTitle() const {
    return Shown::N0(Amount());
}

void BaseRewardDropEntity::EntityAwake() {
    BaseDropEntity::EntityAwake();
    SetAmount(_authoredAmount);
    // Ascending order is what makes the last fitting setting the one with the highest threshold
    // reached. Equal amounts keep their listed order, so the later of them wins.
    std::ranges::stable_sort(appearanceSettings, {}, &AppearanceSetting::amount);
    HideAll(appearanceSettings);
}

void BaseRewardDropEntity::OnSetup() {
    BaseDropEntity::OnSetup();
    _amount.onChange.Add(this, &BaseRewardDropEntity::OnAmountChange);
}

void BaseRewardDropEntity::OnNetworkDestroy(Engine::DestroyReason reason) {
    BaseDropEntity::OnNetworkDestroy(reason);
    // Forgets the area, so that an instance used again without SetSpawnArea does not ask the old
    // one for a replacement.
    _origin = {};
}

void BaseRewardDropEntity::SetSpawnArea(Engine::Ref<GameSpawnAreaOf<BaseRewardDropEntity>> area,
                                        BaseRewardDropEntity* prefab,
                                        const AssetReferenceBaseRewardDropEntity& addressablePrefab, int level,
                                        const Vector3& /*position*/) {
    _origin = {std::move(area), prefab, addressablePrefab, level};
}

void BaseRewardDropEntity::OnAmountChange(bool /*isInitial*/, int amount) {
    if (IsClient()) {
        // Relies on the order made in EntityAwake. An amount below every threshold leaves all
        // these nodes off.
        ShowLastFitting(appearanceSettings,
                        [amount](const AppearanceSetting& setting) { return setting.amount <= amount; });
    }
}

// A monster whose summoner is a player passes the reward on to that player. A monster without a
// summoner, or summoned by something else, keeps it, as does any other picker.
BaseCharacterEntity& BaseRewardDropEntity::ReceiverFor(BaseCharacterEntity& picker) {
    const auto* monster = dynamic_cast<BaseMonsterCharacterEntity*>(&picker);
    auto* summoner = monster ? dynamic_cast<BasePlayerCharacterEntity*>(monster->Summoner()) : nullptr;
    return summoner ? *summoner : picker;
}

Engine::Task<Engine::Ref<ExpDropEntity>> ExpDropEntity::Drop(const BaseGameEntity& dropper, DroppedReward reward) {
    GameInstance& game = CurrentGameInstance();
    return DropWhenLoaded(game, game.GetLoadedExpDropEntityPrefab(), PointNear(dropper), std::move(reward));
}

// The multiplier is passed along and not applied here, so the title, which shows the bare amount,
// can differ from what is received.
bool ExpDropEntity::ProceedPickingUpAtServer_Implementation(BaseCharacterEntity& character, UITextKeys& /*message*/) {
    ReceiverFor(character).RewardExp(Amount(), _multiplier, _givenType, _giverLevel, _sourceLevel);
    return true;
}

Engine::Task<Engine::Ref<GoldDropEntity>> GoldDropEntity::Drop(const BaseGameEntity& dropper, DroppedReward reward) {
    GameInstance& game = CurrentGameInstance();
    return DropWhenLoaded(game, game.GetLoadedGoldDropEntityPrefab(), PointNear(dropper), std::move(reward));
}

bool GoldDropEntity::ProceedPickingUpAtServer_Implementation(BaseCharacterEntity& character, UITextKeys& /*message*/) {
    ReceiverFor(character).RewardGold(Amount(), _multiplier, _givenType, _giverLevel, _sourceLevel);
    return true;
}

void CurrencyDropEntity::CurrencyAppearanceSetting::Describe(Engine::Fields& fields) {
    fields.Add("currency", currency);
    fields.Add("activatingObjects", activatingObjects);
}

Engine::Task<Engine::Ref<CurrencyDropEntity>> CurrencyDropEntity::Drop(const BaseGameEntity& dropper,
                                                                       Currency* currency, DroppedReward reward) {
    GameInstance& game = CurrentGameInstance();
    return WithCurrency(
        DropWhenLoaded(game, game.GetLoadedCurrencyDropEntityPrefab(), PointNear(dropper), std::move(reward)),
        currency);
}

void CurrencyDropEntity::Describe(Engine::Fields& fields) {
    BaseRewardDropEntity::Describe(fields);
    fields.Add("_currency", _currency);
    fields.Add("currencyAppearanceSettings", currencyAppearanceSettings);
}

void CurrencyDropEntity::SetCurrency(Currency* currency) {
    _currency = currency;
    // Peers get the data id, not the pointer; 0 stands for no currency.
    _currencyDataId.SetValue(currency ? currency->DataId() : 0);
}

void CurrencyDropEntity::EntityAwake() {
    BaseRewardDropEntity::EntityAwake();
    SetCurrency(_currency);
    // OnCurrencyDataIdChange reads the currency of each setting without a null check, so settings
    // without one must go here. Those without nodes have nothing to show.
    std::erase_if(currencyAppearanceSettings, [](const CurrencyAppearanceSetting& setting) {
        return !setting.currency || setting.activatingObjects.empty();
    });
    HideAll(currencyAppearanceSettings);
}

void CurrencyDropEntity::OnSetup() {
    BaseRewardDropEntity::OnSetup();
    _currencyDataId.onChange.Add(this, &CurrencyDropEntity::OnCurrencyDataIdChange);
}

void CurrencyDropEntity::OnCurrencyDataIdChange(bool /*isInitial*/, int dataId) {
    if (IsClient()) {
        ShowLastFitting(currencyAppearanceSettings, [dataId](const CurrencyAppearanceSetting& setting) {
            return setting.currency->DataId() == dataId;
        });
    }
}

bool CurrencyDropEntity::ProceedPickingUpAtServer_Implementation(BaseCharacterEntity& character, UITextKeys& message) {
    if (!_currency) {
        return Refuse(message, UITextKeys::UI_ERROR_INVALID_CURRENCY_DATA);
    }
    const CurrencyAmount paid{_currency, Amount()};
    ReceiverFor(character).RewardCurrencies({&paid, 1}, _multiplier, _givenType, _giverLevel, _sourceLevel);
    return true;
}

} // namespace Fenwyr
