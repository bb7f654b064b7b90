/*
 * Shows one skill at one level, with its cooldown, costs, needs, damage, buffs and next level, and
 * sends the request to raise it. UpdateData redraws the whole view for new data, UpdateUI renews
 * the cooldown and raises events when an ability changes, and Update counts the cooldown down
 * between them. Level() is the level shown and may count granted levels, while
 * `_data.characterSkill.level` is the learnt one that raising works from. A click to raise runs
 * through `_clicks`, RaiseLevel and ResponseIncreaseSkillLevel, which can start the next raise.
 */
#include "ui/character/skills/ui_character_skill.hpp"

#include "characters/player_data.hpp"
#include "core/assets/addressable_assets_manager.hpp"
#include "core/text/language_manager.hpp"
#include "core/text/shown.hpp"
#include "engine/base/math/math.hpp"
#include "engine/base/text/text.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/character_handlers.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/items/workshop/item_craft.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "gamedata/skills/skill_summon.hpp"
#include "gamedata/stats/currency.hpp"
#include "net/client/client_generic_actions.hpp"
#include "net/protocol/character_messages.hpp"
#include "records/character/i_player_character_data.hpp"
#include "records/extensions/lookup_extensions.hpp"
#include "records/extensions/stat_extensions.hpp"
#include "ui/character/amounts/ui_amount_entries.hpp"
#include "ui/character/amounts/ui_element_amounts.hpp"
#include "ui/character/buffs/ui_buff.hpp"
#include "ui/character/buffs/ui_status_effect_applyings.hpp"
#include "ui/character/hotkeys/ui_character_hotkeys.hpp"
#include "ui/character/skills/ui_skill_requirement.hpp"
#include "ui/character/ui_component_extensions.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/hud/crafter_type.hpp"
#include "ui/items/crafting/ui_item_craft.hpp"
#include "world/vehicles/vehicle_entity.hpp"

#include <cmath>

namespace Fenwyr {

namespace {

constexpr int kOfferedMaxLevel = 17;
// One day, in seconds, counted from the stored time of reading.
constexpr std::int64_t kBookWaitSeconds = 86400;

// A null character is allowed: the cast then gives null and the playing character decides.
bool IsPlayerPresent(ICharacterData* character) {
    return dynamic_cast<IPlayerCharacterData*>(character) || GameInstance::PlayingCharacter();
}

} // namespace

void UICharacterSkill::Describe(Engine::Fields& fields) {
    UIDataForCharacter::Describe(fields);
    UIGameDataElements::Describe(fields);
    FENWYR_FIELDS(fields, formatKeyAvailableWeapons, formatKeyAvailableArmors, formatKeyAvailableVehicles,
                  formatKeyConsumeHp, formatKeyConsumeMp, formatKeyCoolDownDuration, formatKeyCoolDownRemainsDuration,
                  formatKeySummon, formatKeyMount, formatKeyWeaponDamageMultiplicator, formatKeySkillType);
    FENWYR_FIELDS(fields, uiTextLevel, uiTextSkillType, uiTextAvailableWeapons, uiTextAvailableArmors,
                  uiTextAvailableVehicles, uiTextConsumeHp, uiTextConsumeMp, uiTextSummon, uiTextMount,
                  uiWeaponDamageMultiplicator);
    FENWYR_FIELDS(fields, uiTextCoolDownDuration, uiTextCoolDownRemainsDuration, imageCoolDownGage, countDownObjects,
                  noCountDownObjects, uiTextLeftTime, uiTextLeftBook, uiTextNextLevelPercent, uiNextLevelPercent);
    FENWYR_FIELDS(fields, uiRequirement, uiCraftItem, uiDamageAmount, uiDamageInflictions, uiAdditionalDamageAmounts,
                  uiAttackStatusEffects, uiSkillBuff, uiSkillDebuff, uiNextLevelSkill);
    FENWYR_FIELDS(fields, onSetLevelZeroData, onSetNonLevelZeroData, onAbleToLevelUp, onUnableToLevelUp, onAbleToUse,
                  onUnableToUse);
    fields.Action("OnClickAdd", this, &UICharacterSkill::OnClickAdd);
    fields.Action("OnClickUse", this, &UICharacterSkill::OnClickUse);
    fields.Action("UpdateCoolDownRemainsDuration", this, &UICharacterSkill::UpdateCoolDownRemainsDuration);
}

void UICharacterSkill::OnDisable() {
    UIDataForCharacter::OnDisable();
    // UpdateCoolDownRemainsDuration leaves a running countdown alone, so a stale remainder would
    // keep it from reading the character's record once the view is enabled again.
    _coolDownRemainsDuration = 0.0f;
}

void UICharacterSkill::Update() {
    UIDataForCharacter::Update();
    if (_coolDownRemainsDuration > 0.0f) {
        _coolDownRemainsDuration -= Engine::Time::DeltaTime();
    }
    // The last step can pass zero: 0.010 left less a frame of 0.016 gives -0.006, which becomes 0.
    _coolDownRemainsDuration = std::max(_coolDownRemainsDuration, 0.0f);

    const bool isActive = _skill && _skill->IsActive();
    const float coolDownDuration = _skill ? _skill->GetCoolDownDuration(Level()) : 0.0f;
    UI::SetFormatIf(isActive && coolDownDuration > 0.0f, uiTextCoolDownDuration, formatKeyCoolDownDuration,
                    Shown::N0(coolDownDuration));
    UI::SetFormatIf(isActive && _coolDownRemainsDuration > 0.0f, uiTextCoolDownRemainsDuration,
                    formatKeyCoolDownRemainsDuration, Shown::CountDown(_coolDownRemainsDuration));
    if (imageCoolDownGage) {
        // With 3 of 12 seconds left the gauge is filled to 0.25. A skill without a cooldown gives
        // 0 here instead of a division by zero.
        const float fill = coolDownDuration > 0.0f ? _coolDownRemainsDuration / coolDownDuration : 0.0f;
        UI::SetFill(imageCoolDownGage, fill);
        UI::SetActive(imageCoolDownGage.Get(), fill > 0.0f);
    }

    const bool isCountDown = _coolDownRemainsDuration > 0.0f;
    // The nodes are switched when the countdown starts or ends, not on each frame.
    if (isCountDown != _dirtyIsCountDown) {
        _dirtyIsCountDown = isCountDown;
        UI::Switch(isCountDown, countDownObjects, noCountDownObjects);
    }
}

void UICharacterSkill::UpdateCoolDownRemainsDuration(float diffToChangeRemainsDuration) {
    ICharacterData* character = Character();
    if (_coolDownRemainsDuration > 0.0f || !character || !_skill) {
        return;
    }
    const int index = IndexOfSkillUsage(*character, SkillUsageType::Skill, _skill->DataId());
    if (index >= 0) {
        const float remains = character->SkillUsages()[index].coolDownRemainsDuration;
        if (std::abs(remains - _coolDownRemainsDuration) > diffToChangeRemainsDuration) {
            _coolDownRemainsDuration = remains;
            return;
        }
    }
    _coolDownRemainsDuration = 0.0f;
}

// `isPossible` must imply that `_skill` is set, because maxLevel is read through it; when it is
// false, the short circuit keeps a null skill from being touched. The match with kOfferedMaxLevel
// is exact, so a skill with another maximum raises onUnableToLevelUp.
void UICharacterSkill::AnnounceLevelUp(bool isPossible) const {
    if (isPossible && _skill->maxLevel == kOfferedMaxLevel) {
        onAbleToLevelUp.Raise();
    } else {
        onUnableToLevelUp.Raise();
    }
}

void UICharacterSkill::UpdateUI() {
    UpdateCoolDownRemainsDuration(0.0f);
    const bool isPlayerPresent = IsPlayerPresent(Character());

    const bool ableToLevelUp = isPlayerPresent && _skill;
    // Raised on a change alone, so listeners are not called again at each refresh with the same
    // answer.
    if (ableToLevelUp != _dirtyAbleToLevelUp) {
        _dirtyAbleToLevelUp = ableToLevelUp;
        AnnounceLevelUp(ableToLevelUp);
    }

    // The level shown counts what the class grants, which the learnt record leaves out; a granted skill is usable.
    const bool ableToUse = isPlayerPresent && _skill && _skill->IsActive() && Level() > 0;
    if (ableToUse != _dirtyAbleToUse) {
        _dirtyAbleToUse = ableToUse;
        (ableToUse ? onAbleToUse : onUnableToUse).Raise();
    }
}

void UICharacterSkill::UpdateData() {
    BaseSkill* skill = _data.characterSkill.GetSkill();
    // A pooled view that is given another skill must not go on counting down the former one's cooldown.
    if (skill != _skill) {
        _coolDownRemainsDuration = 0.0f;
    }
    _skill = skill;
    // Each refresh takes a new number. ShowSummonAndMount compares its own with the latest after a
    // wait, and so notices that the view has moved on.
    const int refresh = ++_refreshCount;

    UpdateCoolDownRemainsDuration(1.0f);
    (Level() < 1 ? onSetLevelZeroData : onSetNonLevelZeroData).Raise();

    UI::SetFormat(uiTextTitle, formatKeyTitle, UI::TitleOf(_skill));
    UI::SetFormat(uiTextDescription, formatKeyDescription, UI::DescriptionOf(_skill));
    // The prefix names the grade of a level reached; a skill not yet learnt has reached none.
    const bool isGraded = _skill && Level() > 0;
    UI::SetText(uiTextLevel, (isGraded ? _skill->skillPrefix : std::string()) + std::to_string(Level()));
    SetImageGameDataIcon(imageIcon, _skill);
    ShowBookWait();
    ShowNextLevelProgress();
    UI::SetFormat(uiTextSkillType, formatKeySkillType,
                  _skill ? _skill->TypeTitle() : LanguageManager::GetUnknowTitle());
    ShowConditions();
    ShowRequirement();
    ShowSummonAndMount(refresh);
    ShowCraft();
    ShowAttack();
    ShowBuffs();
    ShowNextLevel();

    // Announced at each data change, past the flag in UpdateUI. That flag knows just whether there
    // is a player and a skill, so it would miss a change from one skill to another with a
    // different maximum level.
    AnnounceLevelUp(GameInstance::PlayingCharacter() && _skill);
    if (!_skill) {
        onUnableToUse.Raise();
    }
}

void UICharacterSkill::ShowConditions() const {
    const auto showList = [](TextWrapper* label, const UILocaleKeySetting& formatKey, const std::string& list) {
        UI::SetFormatIf(!list.empty(), label, formatKey, list);
    };
    showList(uiTextAvailableWeapons, formatKeyAvailableWeapons, _skill ? _skill->AvailableWeaponsText() : "");
    showList(uiTextAvailableArmors, formatKeyAvailableArmors, _skill ? _skill->AvailableArmorsText() : "");
    showList(uiTextAvailableVehicles, formatKeyAvailableVehicles, _skill ? _skill->AvailableVehiclesText() : "");

    ICharacterData* character = Character();
    // Below level 1, or without a character, both costs stay 0, which hides their labels.
    const bool hasCost = _skill && character && Level() >= 1;
    const int consumeHp = hasCost ? _skill->GetTotalConsumeHp(Level(), *character) : 0;
    const int consumeMp = hasCost ? _skill->GetTotalConsumeMp(Level(), *character) : 0;
    UI::SetFormatIf(consumeHp != 0, uiTextConsumeHp, formatKeyConsumeHp, Shown::N0(consumeHp));
    UI::SetFormatIf(consumeMp != 0, uiTextConsumeMp, formatKeyConsumeMp, Shown::N0(consumeMp));
}

void UICharacterSkill::ShowBookWait() const {
    const auto* player = dynamic_cast<const IPlayerCharacterData*>(Character());
    if (!uiTextLeftTime || !uiTextLeftBook || !_skill || !player) {
        return;
    }
    const float readTime = GetPrivateFloat32(*player, _skill->DataId());
    // Two private values belong to a skill: the time of reading under its data id and the number
    // of books under the negated id, so 42 and -42. The negation is done unsigned because negating
    // the lowest int would overflow.
    const int books = GetPrivateInt32(*player, static_cast<int>(0U - static_cast<unsigned>(_skill->DataId())));
    if (readTime <= 0.0f) {
        return;
    }
    // Divided by 1000 to get the seconds that the time of reading and the wait are counted in.
    const std::int64_t now = GameAccess::ServerTimestampOrNow() / 1000;
    const float elapsed = static_cast<float>(now) - readTime;
    // After 80000 seconds 6400 are left: 6400 / 3600 gives 1 hour, and the 2800 seconds over give
    // 46 minutes, shown as 1:46. Minutes are not padded, so five of them read 1:5. Once the day is
    // over the remainder turns negative, and both parts are held at 0.
    const std::int64_t remaining = kBookWaitSeconds - Math::ToInt64(elapsed);
    const std::int64_t hours = std::max<std::int64_t>(remaining / 3600, 0);
    // The minutes left within the hour follow the hours.
    const std::int64_t minutes = std::max<std::int64_t>(remaining % 3600 / 60, 0);
    uiTextLeftTime->SetText(std::to_string(hours) + ":" + std::to_string(minutes));
    uiTextLeftBook->SetText(std::to_string(books));
}

void UICharacterSkill::ShowNextLevelProgress() const {
    if (!uiTextNextLevelPercent || !uiNextLevelPercent) {
        return;
    }
    float progress = 0.0f;
    const auto* character = dynamic_cast<const IPlayerCharacterData*>(Character());
    if (_skill && character) {
        // The loop stops at the first requirement that names a currency, so the bar stands for
        // that one even if the skill needs several. A currency the character does not hold counts
        // as 0.
        for (const auto& [currency, required] : _skill->GetRequireCurrencyAmounts(Level())) {
            if (!currency) {
                continue;
            }
            int held = 0;
            for (const CharacterCurrency& record : character->Currencies()) {
                if (record.dataId == currency->DataId()) {
                    held = record.amount;
                    break;
                }
            }
            // A requirement of nothing shows no progress rather than a division by zero.
            progress = required != 0 ? static_cast<float>(held) * 100.0f / static_cast<float>(required) * 0.01f : 0.0f;
            break;
        }
    }
    UI::SetFill(uiNextLevelPercent, progress);
    uiTextNextLevelPercent->SetText(Shown::Percent(progress * 100.0f));
}

// Counts the levels that come from elsewhere than learning: the total from the stats less the
// learnt level. A total of 5 with 3 learnt gives 2, and the result never drops below 0.
int UICharacterSkill::GrantedLevels() const {
    ICharacterData* character = Character();
    if (!_skill || !character || !GetDatabase(*character)) {
        return 0;
    }
    int held = 0;
    // `held` is captured by reference and read right below, so this relies on the callback running
    // before GetAllStats returns.
    GetAllStats(*character, true, false, true,
                {.onGetSkills = [this, &held](const SkillLevelMap& levels) { held = levels.Get(_skill); }});
    return std::max(held - LearntSkillLevel(*character, _skill->DataId()), 0);
}

void UICharacterSkill::ShowRequirement() const {
    if (!uiRequirement) {
        return;
    }
    // A raise goes from the learnt level, which leaves out what the class and the equipment grant, and its needs are
    // read there: the level shown is reached by raising the learnt one to this.
    const int raisedTo = Level() - GrantedLevels();
    bool isShown = false;
    if (_skill && raisedTo >= 1) {
        const int index = raisedTo - 1;
        isShown = _skill->IsDisallowToLevelUp(index) || _skill->GetRequireCharacterLevel(index) > 0 ||
                  _skill->GetRequireCharacterSkillPoint(index) > 0.0f || _skill->GetRequireCharacterGold(index) > 0 ||
                  _skill->GetRequireCharacterExp(index) > 0 || !_skill->GetRequireSkillLevels(index).empty() ||
                  !_skill->GetRequireCurrencyAmounts(index).empty() || !_skill->GetRequireItemAmounts(index).empty();
    }
    UI::SetVisible(uiRequirement.Get(), isShown);
    if (isShown) {
        // The level passed on is the learnt one to be reached, not the one shown, so that the
        // needs listed fit the checks above.
        uiRequirement->SetData(UICharacterSkillData(_data.characterSkill, raisedTo));
    }
}

// Runs as a coroutine because the monster or vehicle may still have to be loaded. `refresh` is the
// number of the UpdateData call that started it; if that was 4 and new data has since made the
// count 5, the result is dropped rather than written over the new skill's text.
Engine::Task<> UICharacterSkill::ShowSummonAndMount(int refresh) {
    // Both labels are hidden before any wait, so they stay hidden if an asset does not load or the
    // result comes too late.
    UI::SetActive(uiTextSummon.Get(), false);
    UI::SetActive(uiTextMount.Get(), false);
    if (!_skill) {
        co_return;
    }
    // Skill and level are copied because the members may belong to another skill after a wait.
    const BaseSkill* skill = _skill;
    const int level = Level();
    if (const SkillSummon* summon = skill->TryGetSummon(); summon && uiTextSummon) {
        const BaseMonsterCharacterEntity* monster = co_await AddressableAssetsManager::GetOrLoadAssetAsyncOrUsePrefab(
            summon->addressableMonsterCharacterEntity, summon->monsterCharacterEntity);
        if (monster && refresh == _refreshCount) {
            UI::SetActive(uiTextSummon.Get(), true);
            UI::SetFormat(uiTextSummon, formatKeySummon, monster->Title(), summon->level.GetAmount(level),
                          summon->amountEachTime.GetAmount(level), summon->maxStack.GetAmount(level),
                          summon->duration.GetAmount(level));
        }
    }
    // Checked again before the second load, so that no vehicle is fetched for a skill the view no
    // longer shows.
    if (refresh != _refreshCount) {
        co_return;
    }
    if (const SkillMount* mount = skill->TryGetMount(); mount && uiTextMount) {
        const VehicleEntity* vehicle = co_await AddressableAssetsManager::GetOrLoadAssetAsyncOrUsePrefab(
            mount->addressableMountEntity, mount->mountEntity);
        if (vehicle && refresh == _refreshCount) {
            UI::SetActive(uiTextMount.Get(), true);
            UI::SetFormat(uiTextMount, formatKeyMount, vehicle->Title());
        }
    }
}

void UICharacterSkill::ShowCraft() const {
    if (!uiCraftItem) {
        return;
    }
    const ItemCraft* craft = _skill ? _skill->TryGetItemCraft() : nullptr;
    // A craft that names no item to make counts as no craft.
    const bool isShown = craft && craft->craftingItem;
    if (isShown) {
        uiCraftItem->Setup(CrafterType::Character, nullptr, craft, {});
    }
    UI::SetVisible(uiCraftItem.Get(), isShown);
}

// Each part is asked from the skill as an optional or a pointer. One that comes back empty hides
// its view, so a skill without an attack shows none of them. The damage parts also need a
// character, since they are worked out for it.
void UICharacterSkill::ShowAttack() const {
    ICharacterData* character = Character();
    const bool canAttack = _skill && character;

    // Fetched ahead of the views because it is used twice: to scale the base damage and for its
    // own label.
    std::optional<float> multiplicator;
    if (canAttack) {
        multiplicator = _skill->TryGetAttackWeaponDamageMultiplicator(*character, Level());
    }
    if (uiDamageAmount) {
        std::optional<DamagePair> damage;
        if (canAttack) {
            damage = _skill->TryGetBaseAttackDamageAmount(*character, Level(), false);
        }
        UI::SetVisible(uiDamageAmount.Get(), damage.has_value());
        if (damage) {
            MinMaxFloat amount = damage->second;
            // A base of 10 to 20 with a multiplier of 1.5 is shown as 15 to 30. Where the
            // multiplier is missing, zero or negative, the base damage is shown as it is.
            if (multiplicator && *multiplicator > 0.0f) {
                amount.min *= *multiplicator;
                amount.max *= *multiplicator;
            }
            uiDamageAmount->SetData({damage->first, amount});
        }
    }
    if (uiDamageInflictions) {
        std::optional<ElementMap> inflictions;
        if (canAttack) {
            inflictions = _skill->TryGetAttackWeaponDamageInflictions(*character, Level());
        }
        UI::SetVisible(uiDamageInflictions.Get(), inflictions.has_value());
        if (inflictions) {
            uiDamageInflictions->SetData(std::move(*inflictions));
        }
    }
    UI::SetFormatIf(multiplicator.has_value(), uiWeaponDamageMultiplicator, formatKeyWeaponDamageMultiplicator,
                    Shown::N2(multiplicator.value_or(0.0f)));
    if (uiAdditionalDamageAmounts) {
        std::optional<DamageMap> additional;
        if (canAttack) {
            additional = _skill->TryGetAttackAdditionalDamageAmounts(*character, Level());
        }
        uiAdditionalDamageAmounts->isBonus = false;
        UI::SetVisible(uiAdditionalDamageAmounts.Get(), additional.has_value());
        if (additional) {
            uiAdditionalDamageAmounts->SetData(std::move(*additional));
        }
    }
    if (uiAttackStatusEffects) {
        // The effects are read from the skill alone, so they can be shown without a character. An
        // empty list hides the view just as a missing one does.
        const std::vector<StatusEffectApplying>* applyings =
            _skill ? _skill->TryGetAttackStatusEffectApplyings() : nullptr;
        const bool isShown = applyings && !applyings->empty();
        if (isShown) {
            uiAttackStatusEffects->UpdateData(*applyings, Level(), UIStatusEffectApplyingTarget::Enemy);
        }
        UI::SetVisible(uiAttackStatusEffects.Get(), isShown);
    }
}

void UICharacterSkill::ShowBuffs() const {
    // The buff goes on with the level shown, granted levels included, and a missing buff hides its
    // view.
    const auto showBuff = [this](const Engine::Ref<UIBuff>& view, const Buff* buff) {
        if (!view) {
            return;
        }
        UI::SetVisible(view.Get(), buff != nullptr);
        if (buff) {
            view->SetData({buff, Level()});
        }
    };
    showBuff(uiSkillBuff, _skill ? _skill->TryGetBuff() : nullptr);
    showBuff(uiSkillDebuff, _skill ? _skill->TryGetDebuff() : nullptr);
}

void UICharacterSkill::ShowNextLevel() const {
    if (!uiNextLevelSkill) {
        return;
    }
    // At level 9 of 10 the view gets the same record with level 10; at 10 of 10 it is hidden.
    const bool hasNextLevel = _skill && Level() + 1 <= _skill->maxLevel;
    if (hasNextLevel) {
        uiNextLevelSkill->Setup(UICharacterSkillData(_data.characterSkill, Level() + 1), Character(), IndexOfData);
    }
    UI::SetVisible(uiNextLevelSkill.Get(), hasNextLevel);
}

void UICharacterSkill::OnClickAdd() {
    // `_clicks` tells whether this click may raise now. Once it has said yes, RaiseLevel has to
    // end in a sent request or in Drop, or later clicks would wait for an answer that never comes.
    if (_clicks.Click(_skill ? _skill->DataId() : 0)) {
        RaiseLevel();
    }
}

void UICharacterSkill::RaiseLevel() {
    IPlayerCharacterData* player = GameInstance::PlayingCharacter();
    bool canLevelUp = false;
    UITextKeys gameMessage = UITextKeys::NONE;
    if (player && _skill) {
        // Checked against the learnt level, as granted levels do not count towards a raise. The
        // check also fills `gameMessage` with the reason for a refusal.
        canLevelUp = _skill->CanLevelUp(player, _data.characterSkill.level, gameMessage, true, true);
    }
    // A passive skill is sent whatever the check here says, which leaves the decision to the
    // server. Any other skill must pass the check and must not be one that is raised by book
    // alone.
    const bool isAsked = _skill && ((canLevelUp && !_skill->onlyLevelUpByBook) || _skill->IsPassive());
    // A skill that only its book raises has nothing to say against the points or the gold.
    if (!isAsked && player && _skill && !_skill->onlyLevelUpByBook) {
        TellWhyNotRaised(*player, gameMessage);
    }
    // Nothing is sent on this path, so the click is dropped here and the listeners are told.
    if (!isAsked || !GameInstance::ClientCharacterHandlers) {
        _clicks.Drop();
        onUnableToLevelUp.Raise();
        return;
    }
    // The callback holds a ref and tests it, because the answer may arrive when the view is
    // already gone.
    const bool isSent = GameInstance::ClientCharacterHandlers->RequestIncreaseSkillLevel(
        {.dataId = _skill->DataId()},
        [self = Engine::Ref(this)](const ResponseContext& context, AckResponseCode responseCode,
                                   const ResponseIncreaseSkillLevelMessage& response) {
            if (self) {
                self->ResponseIncreaseSkillLevel(context, responseCode, response);
            }
        });
    // A request that never left gets no answer, which would leave the button dead.
    if (!isSent) {
        _clicks.Drop();
    }
}

// Needs `_skill` to be set, which RaiseLevel has made sure of. Requirements are indexed by the
// level a raise starts from, so a learnt level of 3 reads the needs of the raise to 4.
void UICharacterSkill::TellWhyNotRaised(const IPlayerCharacterData& player, UITextKeys refusal) const {
    const int level = _data.characterSkill.level;
    switch (refusal) {
    case UITextKeys::UI_ERROR_NOT_ENOUGH_LEVEL:
        ClientGenericActions::TellLevelNeeded(_skill->Title(), _skill->GetRequireCharacterLevel(level), player.Level());
        break;
    case UITextKeys::UI_ERROR_NOT_ENOUGH_SKILL_POINT:
        // Points are whole in play; what is held is never shown as more than it is.
        ClientGenericActions::ClientReceiveGameMessage(UIFormatKeys::UI_FORMAT_NEEDS_SKILL_POINTS,
                                                       {Engine::Text::N0(_skill->GetRequireCharacterSkillPoint(level)),
                                                        Engine::Text::N0(std::floor(player.SkillPoint()))});
        break;
    default:
        ClientGenericActions::ClientReceiveGameMessage(refusal);
        break;
    }
}

void UICharacterSkill::TellNotLearnt() const {
    IPlayerCharacterData* player = GameInstance::PlayingCharacter();
    if (!player || !_skill) {
        return;
    }
    // One notice says what stands in the way of learning it too. Raise's own words would read as the answer to a
    // click on the skill's row, which asks for nothing.
    const std::string title = _skill->Title();
    const int level = _data.characterSkill.level;
    UITextKeys refusal = UITextKeys::NONE;
    // The order matters: CanLevelUp fills `refusal`, which the last test then reads. The plain
    // notice covers a skill raised by book alone, one that could be learnt right now, and a
    // refusal that gives no reason.
    if (_skill->onlyLevelUpByBook || _skill->CanLevelUp(player, level, refusal, true, true) ||
        refusal == UITextKeys::NONE) {
        ClientGenericActions::ClientReceiveGameMessage(UIFormatKeys::UI_FORMAT_SKILL_NOT_LEARNT_FOR_HOTBAR, {title});
        return;
    }
    switch (refusal) {
    case UITextKeys::UI_ERROR_NOT_ENOUGH_LEVEL:
        ClientGenericActions::ClientReceiveGameMessage(UIFormatKeys::UI_FORMAT_SKILL_NOT_LEARNT_FOR_HOTBAR_NEEDS_LEVEL,
                                                       {title,
                                                        Engine::Text::ToString(_skill->GetRequireCharacterLevel(level)),
                                                        Engine::Text::ToString(player->Level())});
        break;
    case UITextKeys::UI_ERROR_NOT_ENOUGH_SKILL_POINT:
        // The points held are rounded down, so 2.9 reads as 2 and does not look like enough for a
        // need of 3.
        ClientGenericActions::ClientReceiveGameMessage(UIFormatKeys::UI_FORMAT_SKILL_NOT_LEARNT_FOR_HOTBAR_NEEDS_POINTS,
                                                       {title,
                                                        Engine::Text::N0(_skill->GetRequireCharacterSkillPoint(level)),
                                                        Engine::Text::N0(std::floor(player->SkillPoint()))});
        break;
    default:
        // Other refusals have no numbers to show, so their own text is set into the notice.
        ClientGenericActions::ClientReceiveGameMessage(UIFormatKeys::UI_FORMAT_SKILL_NOT_LEARNT_FOR_HOTBAR_BECAUSE,
                                                       {title, LanguageManager::GetText(refusal)});
        break;
    }
}

void UICharacterSkill::ResponseIncreaseSkillLevel(const ResponseContext&, AckResponseCode responseCode,
                                                  const ResponseIncreaseSkillLevelMessage&) {
    // The id is that of the skill shown now, which may differ from the one clicked if the view got
    // new data in the meantime. When Answered returns true, a further raise starts at once; it
    // goes through all the checks again, since the last one may have used up the points or gold.
    if (_clicks.Answered(responseCode == AckResponseCode::Success && _skill, _skill ? _skill->DataId() : 0)) {
        RaiseLevel();
    }
}

void UICharacterSkill::OnClickUse() {
    // Skills are used by the owning character alone, so a click in a view of someone else's skills
    // does nothing.
    if (!IsOwningCharacter() || !_skill) {
        return;
    }
    if (selectionManager) {
        // The selection is cleared before aiming starts.
        selectionManager->DeselectSelectedUI();
    }
    UICharacterHotkeys::SetupHotkeyForAimming(HotkeyType::Skill, _skill->Id());
}

} // namespace Fenwyr
