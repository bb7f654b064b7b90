#pragma once

#include "engine/base/tasks/task.hpp"
#include "engine/replication/messaging/request.hpp"
#include "ui/character/skills/ui_character_skill_data.hpp"
#include "ui/character/ui_data_for_character.hpp"
#include "ui/character/ui_game_data_elements.hpp"
#include "ui/framework/queued_clicks.hpp"

namespace Fenwyr {

class UIBuff;
class UIDamageElementAmount;
class UIDamageElementAmounts;
class UIDamageElementInflictions;
class UIItemCraft;
class UISkillRequirement;
class UIStatusEffectApplyings;
struct ResponseIncreaseSkillLevelMessage;

/// Shows a skill at one level, as an icon, a row or in detail, and lets the player raise and use it.
class UICharacterSkill final : public UIDataForCharacter<UICharacterSkillData>, public UIGameDataElements {
public:
    UILocaleKeySetting formatKeyAvailableWeapons = UIFormatKeys::UI_FORMAT_AVAILABLE_WEAPONS;
    UILocaleKeySetting formatKeyAvailableArmors = UIFormatKeys::UI_FORMAT_AVAILABLE_ARMORS;
    UILocaleKeySetting formatKeyAvailableVehicles = UIFormatKeys::UI_FORMAT_AVAILABLE_VEHICLES;
    UILocaleKeySetting formatKeyConsumeHp = UIFormatKeys::UI_FORMAT_CONSUME_HP;
    UILocaleKeySetting formatKeyConsumeMp = UIFormatKeys::UI_FORMAT_CONSUME_MP;
    UILocaleKeySetting formatKeyCoolDownDuration = UIFormatKeys::UI_FORMAT_SKILL_COOLDOWN_DURATION;
    UILocaleKeySetting formatKeyCoolDownRemainsDuration = UIFormatKeys::UI_FORMAT_SIMPLE;
    UILocaleKeySetting formatKeySummon = UIFormatKeys::UI_FORMAT_SKILL_SUMMON;
    UILocaleKeySetting formatKeyMount = UIFormatKeys::UI_FORMAT_SKILL_MOUNT;
    UILocaleKeySetting formatKeyWeaponDamageMultiplicator =
        UIFormatKeys::UI_FORMAT_SKILL_ATTACK_WEAPON_DAMAGE_MULTIPLICATOR;
    UILocaleKeySetting formatKeySkillType = UIFormatKeys::UI_FORMAT_SKILL_TYPE;

    /// The skill's prefix, and then the level.
    TextRef uiTextLevel;
    TextRef uiTextSkillType;
    TextRef uiTextAvailableWeapons;
    TextRef uiTextAvailableArmors;
    TextRef uiTextAvailableVehicles;
    TextRef uiTextConsumeHp;
    TextRef uiTextConsumeMp;
    TextRef uiTextSummon;
    TextRef uiTextMount;
    TextRef uiWeaponDamageMultiplicator;

    TextRef uiTextCoolDownDuration;
    TextRef uiTextCoolDownRemainsDuration;
    ImageRef imageCoolDownGage;
    NodeList countDownObjects;
    NodeList noCountDownObjects;

    /// The wait until the next book can be read, and the count of books. Both are needed.
    TextRef uiTextLeftTime;
    TextRef uiTextLeftBook;
    /// How much the character holds of the first currency that the next level costs. Both are needed.
    TextRef uiTextNextLevelPercent;
    ImageRef uiNextLevelPercent;

    Engine::Ref<UISkillRequirement> uiRequirement;
    Engine::Ref<UIItemCraft> uiCraftItem;
    Engine::Ref<UIDamageElementAmount> uiDamageAmount;
    Engine::Ref<UIDamageElementInflictions> uiDamageInflictions;
    Engine::Ref<UIDamageElementAmounts> uiAdditionalDamageAmounts;
    Engine::Ref<UIStatusEffectApplyings> uiAttackStatusEffects;
    Engine::Ref<UIBuff> uiSkillBuff;
    Engine::Ref<UIBuff> uiSkillDebuff;
    Engine::Ref<UICharacterSkill> uiNextLevelSkill;

    Engine::Event<> onSetLevelZeroData;
    Engine::Event<> onSetNonLevelZeroData;
    /// Only skills of 17 levels are offered for raising; whether the character can pay is not asked.
    Engine::Event<> onAbleToLevelUp;
    Engine::Event<> onUnableToLevelUp;
    /// Raised only when that changes.
    Engine::Event<> onAbleToUse;
    Engine::Event<> onUnableToUse;

    /// Lists the actions `OnClickAdd`, `OnClickUse` and `UpdateCoolDownRemainsDuration`.
    void Describe(Engine::Fields& fields) override;

    const CharacterSkill& GetCharacterSkill() const { return _data.characterSkill; }
    /// The level that is shown, which need not be the learnt one.
    int Level() const { return _data.targetLevel; }
    /// Null when the game does not know it.
    BaseSkill* GetSkill() const { return _skill; }

    /// One request at a time: a click made while the last is unanswered is sent once the answer has come.
    void OnClickAdd();
    /// Sends the next click that waits, unless the level was refused. The new level comes with the character's skills.
    void ResponseIncreaseSkillLevel(const ResponseContext& context, AckResponseCode responseCode,
                                    const ResponseIncreaseSkillLevelMessage& response);
    void OnClickUse();
    /// Says in one notice that the skill must be learnt before it goes on the hotbar, and what learning it still takes.
    void TellNotLearnt() const;
    /// Takes the cooldown left from the character when it differs from the count-down by more than the tolerance; a
    /// count-down that is running is left alone.
    void UpdateCoolDownRemainsDuration(float diffToChangeRemainsDuration);

private:
    void OnDisable() override;
    void Update() override;
    void UpdateUI() override;
    void UpdateData() override;

    void AnnounceLevelUp(bool isPossible) const;
    /// Asks for the next level when the skill may go up, and otherwise says that it cannot.
    void RaiseLevel();
    /// Says why the next level was not asked for, with the level or the points that it takes.
    void TellWhyNotRaised(const IPlayerCharacterData& player, UITextKeys refusal) const;
    void ShowConditions() const;
    void ShowBookWait() const;
    void ShowNextLevelProgress() const;
    /// The levels of the skill that the character holds without having raised them: its class's and its
    /// equipment's.
    int GrantedLevels() const;
    void ShowRequirement() const;
    /// Waits for their templates, and gives up when a newer refresh has begun.
    Engine::Task<> ShowSummonAndMount(int refresh);
    void ShowCraft() const;
    void ShowAttack() const;
    void ShowBuffs() const;
    void ShowNextLevel() const;

    BaseSkill* _skill = nullptr;
    int _refreshCount = 0;
    float _coolDownRemainsDuration = 0.0f;
    bool _dirtyIsCountDown = false;
    bool _dirtyAbleToLevelUp = false;
    bool _dirtyAbleToUse = false;
    QueuedClicks _clicks;
};

} // namespace Fenwyr
