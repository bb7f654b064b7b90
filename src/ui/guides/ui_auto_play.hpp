#pragma once

#include "entities/player/auto_use_potion.hpp"
#include "ui/framework/wrappers.hpp"

namespace Fenwyr {

class UICharacterHotkey;

/// Switches the playing character's automation, which lives on its entity and so is neither synced nor saved.
class UIAutoPlay final : public Engine::Component {
public:
    /// The shares of hit points and mana below which something is drunk.
    SliderRef hpSlider;
    SliderRef mpSlider;
    /// The chance of a skill at each tick of the skill timer.
    SliderRef skillUsageSlider;
    TextRef hp;
    TextRef mp;
    TextRef skillUsageText;
    Engine::Ref<AutoUsePotion> autoUsePotionMoonElixir;
    Engine::Ref<AutoUsePotion> autoUsePotionSunElixir;
    Engine::Ref<AutoUsePotion> autoUsePotionMP_Potion;
    Engine::Ref<AutoUsePotion> autoUsePotionHP_Potion;
    /// In the order of priority. Left empty, it is every hotkey on the same screen.
    std::vector<Engine::Ref<UICharacterHotkey>> uiCharacterHotkeyButtons;

    /// Lists the switches as actions, for toggles, and each button's own action.
    void Describe(Engine::Fields& fields) override;

    void SetAutoAttack(bool isOn);
    void SetAutoSkill(bool isOn);
    void SetAutoRespawnHere(bool isOn);
    void SetAutoPickUp(bool isOn);
    /// Otherwise elixirs.
    void SetUsesPotions(bool isOn);
    void SetGainsExp(bool isOn);

    void StartAutoAttack() { SetAutoAttack(true); }
    void StopAutoAttack() { SetAutoAttack(false); }
    void StartAutoSkill() { SetAutoSkill(true); }
    void StopAutoSkill() { SetAutoSkill(false); }
    void StartAutoRespawnHere() { SetAutoRespawnHere(true); }
    void StopAutoRespawnHere() { SetAutoRespawnHere(false); }
    void EnableAutoPickUp() { SetAutoPickUp(true); }
    void DisableAutoPickUp() { SetAutoPickUp(false); }
    void ActiveElixir() { SetUsesPotions(false); }
    void ActivePotion() { SetUsesPotions(true); }
    void EnableEXP() { SetGainsExp(true); }
    void DisableEXP() { SetGainsExp(false); }

    /// By chance, uses the first hotkey whose skill is ready.
    void UseAutoSkill();

private:
    void OnStart() override;
    void Update() override { UpdateSlider(); }
    void UpdateSlider() const;
};

} // namespace Fenwyr
