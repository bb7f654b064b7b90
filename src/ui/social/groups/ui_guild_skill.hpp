#pragma once

#include "ui/framework/selection/ui_selection_manager.hpp"

namespace Fenwyr {

class GuildSkill;
class UIBuff;

/// A guild skill at one level.
struct UIGuildSkillData {
    GuildSkill* guildSkill = nullptr;
    int targetLevel = 0;
};

/// One guild skill at a level: what it does, its cooldown as it runs, and, for the leader, raising and using it.
class UIGuildSkill final : public UISelectionEntry<UIGuildSkillData> {
public:
    UILocaleKeySetting formatKeyTitle = UIFormatKeys::UI_FORMAT_SIMPLE;
    UILocaleKeySetting formatKeyDescription = UIFormatKeys::UI_FORMAT_SIMPLE;
    UILocaleKeySetting formatKeyLevel = UIFormatKeys::UI_FORMAT_LEVEL;
    UILocaleKeySetting formatKeyCoolDownDuration = UIFormatKeys::UI_FORMAT_SKILL_COOLDOWN_DURATION;
    UILocaleKeySetting formatKeyCoolDownRemainsDuration = UIFormatKeys::UI_FORMAT_SIMPLE;
    UILocaleKeySetting formatKeySkillType = UIFormatKeys::UI_FORMAT_SKILL_TYPE;
    TextRef uiTextTitle;
    TextRef uiTextDescription;
    TextRef uiTextLevel;
    ImageRef imageIcon;
    TextRef uiTextSkillType;
    TextRef uiTextCoolDownDuration;
    TextRef uiTextCoolDownRemainsDuration;
    ImageRef imageCoolDownGage;
    NodeList countDownObjects;
    NodeList noCountDownObjects;
    TextRef uiTextIncreaseMaxMember;
    Engine::Ref<UIBuff> uiSkillBuff;
    Engine::Ref<UIGuildSkill> uiNextLevelSkill;

    Engine::Event<> onSetLevelZeroData;
    Engine::Event<> onSetNonLevelZeroData;
    Engine::Event<> onAbleToLevelUp;
    Engine::Event<> onUnableToLevelUp;
    Engine::Event<> onAbleToUse;
    Engine::Event<> onUnableToUse;

    /// Lists the actions `OnClickAdd` and `OnClickUse`.
    void Describe(Engine::Fields& fields) override;

    GuildSkill* Skill() const { return _data.guildSkill; }
    int Level() const { return _data.targetLevel; }
    float CoolDownRemainsDuration() const { return _coolDownRemainsDuration; }

    /// Takes the cooldown from the playing character unless a countdown runs, and ignores a change within `diff`.
    void UpdateCoolDownRemainsDuration(float diff);
    void OnClickAdd();
    void OnClickUse();

private:
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void UpdateData() override;
    void UpdateUI() override;

    float _coolDownRemainsDuration = 0.0f;
    bool _dirtyIsCountDown = false;
    /// The skill whose countdown runs.
    const GuildSkill* _countedSkill = nullptr;
};

using UIGuildSkillSelectionManager = UISelectionManager<UIGuildSkillData, UIGuildSkill>;

} // namespace Fenwyr
