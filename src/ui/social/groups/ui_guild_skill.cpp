/*
 * Shows one guild skill at one level and turns clicks on it into requests. UpdateData writes what
 * follows from the skill and level, UpdateUI raises the events that tell whether it can be raised
 * or used, and Update runs the countdown from frame to frame. They share _coolDownRemainsDuration:
 * the first two load it from the playing character's skill usages while it stands at zero, and
 * Update brings it back down to zero. A value above zero blocks a new load, so code that needs a
 * fresh reading must zero it first.
 */
#include "ui/social/groups/ui_guild_skill.hpp"

#include "core/text/language_manager.hpp"
#include "core/text/shown.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/base/text/text.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/guild_handlers.hpp"
#include "gamedata/skills/guild_skill.hpp"
#include "net/client/hubs/client_guild_actions.hpp"
#include "records/character/character_skill_usage.hpp"
#include "records/extensions/lookup_extensions.hpp"
#include "ui/character/buffs/ui_buff.hpp"
#include "ui/character/ui_game_data_elements.hpp"
#include "ui/framework/view_helpers.hpp"

#include <cmath>

namespace Fenwyr {

namespace {

std::string Whole(float value) {
    return Shown::N0(value);
}

// Without a playing character or a joined guild the answer is false; the tests run in this order
// so that neither is followed while empty.
bool PlayingCharacterLeadsGuild() {
    const IPlayerCharacterData* character = GameInstance::PlayingCharacter();
    return character && GameInstance::JoinedGuild && GameInstance::JoinedGuild->IsLeader(character->Id());
}

} // namespace

void UIGuildSkill::Describe(Engine::Fields& fields) {
    UISelectionEntryBase::Describe(fields);
    FENWYR_FIELDS(fields, formatKeyTitle, formatKeyDescription, formatKeyLevel, formatKeyCoolDownDuration,
                  formatKeyCoolDownRemainsDuration, formatKeySkillType, uiTextTitle, uiTextDescription, uiTextLevel,
                  imageIcon, uiTextSkillType, uiTextCoolDownDuration, uiTextCoolDownRemainsDuration, imageCoolDownGage,
                  countDownObjects, noCountDownObjects, uiTextIncreaseMaxMember, uiSkillBuff, uiNextLevelSkill,
                  onSetLevelZeroData, onSetNonLevelZeroData, onAbleToLevelUp, onUnableToLevelUp, onAbleToUse,
                  onUnableToUse);
    fields.Action("OnClickAdd", this, &UIGuildSkill::OnClickAdd);
    fields.Action("OnClickUse", this, &UIGuildSkill::OnClickUse);
}

void UIGuildSkill::UpdateCoolDownRemainsDuration(float diff) {
    // Past this test the held value is zero, so the comparison at the end weighs the usage's
    // remaining time itself against diff. With 0.8 seconds left, a diff of 1 gives 0 and a diff of
    // 0 gives 0.8; with 12 seconds left both give 12.
    if (_coolDownRemainsDuration > 0.0f) {
        return;
    }
    const IPlayerCharacterData* character = GameInstance::PlayingCharacter();
    const GuildSkill* skill = Skill();
    if (!character || !skill) {
        return;
    }
    const int index = IndexOfSkillUsage(*character, SkillUsageType::GuildSkill, skill->DataId());
    if (index < 0) {
        _coolDownRemainsDuration = 0.0f;
        return;
    }
    const float remains = character->SkillUsages()[index].coolDownRemainsDuration;
    _coolDownRemainsDuration = std::abs(remains - _coolDownRemainsDuration) > diff ? remains : 0.0f;
}

void UIGuildSkill::UpdateData() {
    // A pooled view that is given another skill must not go on counting down the former one's cooldown.
    if (_data.guildSkill != _countedSkill) {
        _coolDownRemainsDuration = 0.0f;
    }
    // The comparison is by skill alone, so the same skill at a new level keeps its countdown. The
    // reset has to come before the next call, which returns at once while time is left.
    _countedSkill = _data.guildSkill;
    UpdateCoolDownRemainsDuration(1.0f);
    (Level() < 1 ? onSetLevelZeroData : onSetNonLevelZeroData).Raise();

    const GuildSkill* skill = Skill();
    UI::SetFormat(uiTextTitle, formatKeyTitle, UI::TitleOf(skill));
    UI::SetFormat(uiTextDescription, formatKeyDescription, UI::DescriptionOf(skill));
    UI::SetFormat(uiTextLevel, formatKeyLevel, Shown::N0(Level()));
    if (imageIcon) {
        UI::SetIcon(imageIcon.Get(), skill);
    }
    if (skill) {
        UI::SetFormat(uiTextSkillType, formatKeySkillType,
                      LanguageManager::GetText(skill->IsActive() ? UISkillTypeKeys::UI_SKILL_TYPE_ACTIVE
                                                                 : UISkillTypeKeys::UI_SKILL_TYPE_PASSIVE));
    }
    const int increaseMaxMember = skill ? skill->GetIncreaseMaxMember(Level()) : 0;
    UI::SetFormatIf(increaseMaxMember != 0, uiTextIncreaseMaxMember,
                    UILocaleKeySetting(UIFormatKeys::UI_FORMAT_INCREASE_MAX_MEMBER), Shown::N0(increaseMaxMember));
    if (UIBuff* buff = uiSkillBuff.Get()) {
        buff->Show();
        buff->SetData({skill ? &skill->buff : nullptr, Level()});
    }
    // With a maxLevel of 5, a level 4 skill shows level 5 here and a level 5 skill hides the view.
    // The next view is of this same class, so one that has a next view of its own can carry the
    // chain further, up to maxLevel.
    if (UIGuildSkill* next = uiNextLevelSkill.Get()) {
        if (!skill || Level() + 1 > skill->maxLevel) {
            next->Hide();
        } else {
            next->SetData({_data.guildSkill, Level() + 1});
            next->Show();
        }
    }
}

void UIGuildSkill::UpdateUI() {
    // Unlike the 1 second passed by UpdateData, 0 lets even the last fraction of a cooldown start
    // the countdown.
    UpdateCoolDownRemainsDuration(0.0f);
    // Stands first in both conditions below, so that Skill() is not followed when null. With a
    // maxLevel of 5, the leader can raise levels 0 to 4; using needs an active skill of level 1 or
    // more.
    const bool hasBoth = GameInstance::PlayingCharacter() && Skill();
    (hasBoth && Level() < Skill()->maxLevel && PlayingCharacterLeadsGuild() ? onAbleToLevelUp : onUnableToLevelUp)
        .Raise();
    (hasBoth && Level() > 0 && Skill()->IsActive() ? onAbleToUse : onUnableToUse).Raise();
}

void UIGuildSkill::Update() {
    UISelectionEntryBase::Update();
    if (_coolDownRemainsDuration > 0.0f) {
        _coolDownRemainsDuration -= Engine::Time::DeltaTime();
        if (_coolDownRemainsDuration <= 0.0f) {
            _coolDownRemainsDuration = 0.0f;
        }
    }
    const GuildSkill* skill = Skill();
    const bool isActive = skill && skill->IsActive();
    const float duration = skill ? skill->GetCoolDownDuration(Level()) : 0.0f;
    UI::SetFormatIf(duration > 0.0f && isActive, uiTextCoolDownDuration, formatKeyCoolDownDuration, Whole(duration));
    UI::SetFormatIf(isActive && _coolDownRemainsDuration > 0.0f, uiTextCoolDownRemainsDuration,
                    formatKeyCoolDownRemainsDuration, Shown::CountDown(_coolDownRemainsDuration));
    // The fill is the share still to wait: 15 seconds left of 60 give 0.25, and the gauge
    // disappears at 0.
    if (imageCoolDownGage) {
        // No cooldown of its own means nothing to fill.
        const float fill = duration > 0.0f ? _coolDownRemainsDuration / duration : 0.0f;
        UI::SetFill(imageCoolDownGage.Get(), fill);
        UI::SetActive(imageCoolDownGage.Get(), fill > 0.0f);
    }
    const bool isCountDown = _coolDownRemainsDuration > 0.0f;
    // The node lists are switched when the state flips, not on each frame.
    if (isCountDown != _dirtyIsCountDown) {
        _dirtyIsCountDown = isCountDown;
        UI::SetActive(countDownObjects, isCountDown);
        UI::SetActive(noCountDownObjects, !isCountDown);
    }
}

void UIGuildSkill::OnClickAdd() {
    IClientGuildHandlers* guilds = GameInstance::ClientGuildHandlers.Get();
    if (!GameInstance::JoinedGuild || !guilds || !Skill()) {
        return;
    }
    guilds->RequestIncreaseGuildSkillLevel({Skill()->DataId()}, &ClientGuildActions::ResponseIncreaseGuildSkillLevel);
}

void UIGuildSkill::OnClickUse() {
    if (!PlayingCharacterLeadsGuild() || !Skill()) {
        return;
    }
    // Use goes through the player's entity, not the guild handlers, so nothing is sent while there
    // is no entity.
    if (BasePlayerCharacterEntity* player = GameInstance::PlayingCharacterEntity()) {
        player->CallCmdUseGuildSkill(Skill()->DataId());
    }
}

void UIGuildSkill::OnDisable() {
    UISelectionEntryBase::OnDisable();
    // A value left above zero would keep the next update from reading the character's cooldown
    // anew, and the countdown would resume from where it stood.
    _coolDownRemainsDuration = 0.0f;
}

void UIGuildSkill::OnDestroy() {
    UISelectionEntryBase::OnDestroy();
    uiTextTitle = nullptr;
    uiTextDescription = nullptr;
    uiTextLevel = nullptr;
    imageIcon = nullptr;
    uiTextSkillType = nullptr;
    uiTextCoolDownDuration = nullptr;
    uiTextCoolDownRemainsDuration = nullptr;
    imageCoolDownGage = nullptr;
    std::ranges::fill(countDownObjects, nullptr);
    std::ranges::fill(noCountDownObjects, nullptr);
    uiTextIncreaseMaxMember = nullptr;
    uiSkillBuff = nullptr;
    for (Engine::Event<>* event : {&onSetLevelZeroData, &onSetNonLevelZeroData, &onAbleToLevelUp, &onUnableToLevelUp,
                                   &onAbleToUse, &onUnableToUse}) {
        event->Clear();
    }
    uiNextLevelSkill = nullptr;
}

} // namespace Fenwyr
