/*
 * Carries the auto-play panel's choices to the playing character and uses skills for the player.
 * The switches write flags on the character entity, UpdateSlider copies slider values to the
 * labels, the skill rate and the potion thresholds, and a repeating timer started in OnStart calls
 * UseAutoSkill, which reads those flags and that rate back. The character is looked up anew at
 * each call, and without one the settings are dropped, not kept for later.
 */
#include "ui/guides/ui_auto_play.hpp"

#include "core/text/shown.hpp"
#include "engine/base/math/random.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/controls/slider.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "ui/character/hotkeys/ui_character_hotkey.hpp"
#include "ui/framework/view_helpers.hpp"

namespace Fenwyr {
namespace {

using Player = BasePlayerCharacterEntity;

constexpr float kFirstSkillDelay = 1.0f;
constexpr float kSkillPeriod = 5.0f;

// The pointer to member picks which flag to write, so one null check on the character serves all
// the plain switches.
void Switch(bool Player::* setting, bool isOn) {
    if (Player* player = GameInstance::PlayingCharacterEntity()) {
        player->*setting = isOn;
    }
}

// Takes the slider to run from 0 to 1: a value of 0.35 is shown as 35.
void ShowPercent(TextWrapper* label, const Engine::Slider* slider) {
    if (slider) {
        UI::SetText(label, Shown::Number(slider->Value() * 100));
    }
}

void SetThreshold(AutoUsePotion* drinker, const Engine::Slider* slider) {
    if (drinker && slider) {
        drinker->useWhenRateLessThan = slider->Value();
    }
}

} // namespace

void UIAutoPlay::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, hpSlider, mpSlider, skillUsageSlider, hp, mp, skillUsageText, autoUsePotionMoonElixir,
                  autoUsePotionSunElixir, autoUsePotionMP_Potion, autoUsePotionHP_Potion, uiCharacterHotkeyButtons);
    fields.Action("SetAutoAttack", this, &UIAutoPlay::SetAutoAttack);
    fields.Action("SetAutoSkill", this, &UIAutoPlay::SetAutoSkill);
    fields.Action("SetAutoRespawnHere", this, &UIAutoPlay::SetAutoRespawnHere);
    fields.Action("SetAutoPickUp", this, &UIAutoPlay::SetAutoPickUp);
    fields.Action("SetUsesPotions", this, &UIAutoPlay::SetUsesPotions);
    fields.Action("SetGainsExp", this, &UIAutoPlay::SetGainsExp);
    fields.Action("StartAutoAttack", this, &UIAutoPlay::StartAutoAttack);
    fields.Action("StopAutoAttack", this, &UIAutoPlay::StopAutoAttack);
    fields.Action("StartAutoSkill", this, &UIAutoPlay::StartAutoSkill);
    fields.Action("StopAutoSkill", this, &UIAutoPlay::StopAutoSkill);
    fields.Action("StartAutoRespawnHere", this, &UIAutoPlay::StartAutoRespawnHere);
    fields.Action("StopAutoRespawnHere", this, &UIAutoPlay::StopAutoRespawnHere);
    fields.Action("EnableAutoPickUp", this, &UIAutoPlay::EnableAutoPickUp);
    fields.Action("DisableAutoPickUp", this, &UIAutoPlay::DisableAutoPickUp);
    fields.Action("ActiveElixir", this, &UIAutoPlay::ActiveElixir);
    fields.Action("ActivePotion", this, &UIAutoPlay::ActivePotion);
    fields.Action("EnableEXP", this, &UIAutoPlay::EnableEXP);
    fields.Action("DisableEXP", this, &UIAutoPlay::DisableEXP);
    fields.Action("UseAutoSkill", this, &UIAutoPlay::UseAutoSkill);
}

void UIAutoPlay::SetAutoAttack(bool isOn) {
    Switch(&Player::autoAttack, isOn);
}

void UIAutoPlay::SetAutoSkill(bool isOn) {
    Switch(&Player::autoSkill, isOn);
}

void UIAutoPlay::SetAutoRespawnHere(bool isOn) {
    Switch(&Player::autoRespawnHere, isOn);
}

void UIAutoPlay::SetAutoPickUp(bool isOn) {
    Switch(&Player::autoPickUp, isOn);
}

void UIAutoPlay::SetUsesPotions(bool isOn) {
    // Elixirs and potions exclude each other: turning one on here turns the other off, and
    // UpdateSlider relies on these flags to choose the drinkers it sets.
    Switch(&Player::useAutoElixir, !isOn);
    Switch(&Player::useAutoPotion, isOn);
}

void UIAutoPlay::SetGainsExp(bool isOn) {
    if (Player* player = GameInstance::PlayingCharacterEntity()) {
        // The command takes the opposite sense, disabling, hence the negation. Unlike the other
        // switches, this one goes through a call on the entity and sets no flag here.
        player->CallCmdDisableExp(!isOn);
    }
}

void UIAutoPlay::OnStart() {
    // The first try comes after 1 second and the next ones at 6, 11 and so on.
    Every(kFirstSkillDelay, kSkillPeriod, [this] { UseAutoSkill(); });
}

void UIAutoPlay::UpdateSlider() const {
    // The labels come before the character check, so they follow the sliders even while nobody is
    // playing.
    ShowPercent(hp, hpSlider);
    ShowPercent(mp, mpSlider);
    ShowPercent(skillUsageText, skillUsageSlider);
    Player* player = GameInstance::PlayingCharacterEntity();
    if (!player) {
        return;
    }
    if (skillUsageSlider) {
        player->skillUsageRate = skillUsageSlider->Value();
    }
    // Only the kind in use takes the new thresholds; the other keeps its last ones. With potions
    // on and the sliders at 0.4 and 0.2, the HP drinker gets 0.4 and the MP drinker 0.2.
    if (player->useAutoElixir) {
        SetThreshold(autoUsePotionSunElixir, hpSlider);
        SetThreshold(autoUsePotionMoonElixir, mpSlider);
    }
    if (player->useAutoPotion) {
        SetThreshold(autoUsePotionHP_Potion, hpSlider);
        SetThreshold(autoUsePotionMP_Potion, mpSlider);
    }
}

void UIAutoPlay::UseAutoSkill() {
    const Player* player = GameInstance::PlayingCharacterEntity();
    // Skills need automatic attacking and a target as well as their own switch. The roll then
    // thins out the tries: at a rate of 0.3 a roll of 0.25 goes on, while 0.7 gives up until the
    // next call.
    if (!player || !player->autoSkill || !player->autoAttack || !player->GetTargetEntity() ||
        Engine::Random::Value() > player->skillUsageRate) {
        return;
    }
    std::vector<UICharacterHotkey*> hotkeys(uiCharacterHotkeyButtons.begin(), uiCharacterHotkeyButtons.end());
    // The search under the canvas is only for a panel with no hotkeys assigned. A list that holds
    // nothing but empty links is not empty and so prevents it.
    if (const auto* screen = FindInParents<Engine::Canvas>(); screen && hotkeys.empty()) {
        hotkeys = screen->FindAllInChildren<UICharacterHotkey>();
    }
    for (UICharacterHotkey* hotkey : hotkeys) {
        // The first hotkey that reports success ends the call, so at most one skill is used each
        // time and the order of the list sets the priority.
        if (hotkey && hotkey->CheckAndUseSkill()) {
            return;
        }
    }
}

} // namespace Fenwyr
