#pragma once

#include "core/text/language.hpp"
#include "gamedata/stats/amounts.hpp"
#include "ui/framework/selection/ui_list_view.hpp"

#include <span>

namespace Fenwyr {

class UIBuff;

FENWYR_ENUM(UIStatusEffectApplyingTarget, int, Self = 0, Enemy = 1, SelfWhenAttacking = 2, EnemyWhenAttacking = 3,
            SelfWhenAttacked = 4, EnemyWhenAttacked = 5);

struct UIStatusEffectApplyingData {
    StatusEffectApplying statusEffectApplying;
    /// Of the skill, item or buff that applies the effect.
    int targetLevel = 0;
    UIStatusEffectApplyingTarget applyingTarget = UIStatusEffectApplyingTarget::Self;
};

/// Says who gets a status effect, and when.
struct ApplyingTargetFormats {
    UILocaleKeySetting formatApplyingTargetSelf = UIFormatKeys::UI_FORMAT_STATUS_EFFECT_APPLYING_TARGET_SELF;
    UILocaleKeySetting formatApplyingTargetEnemy = UIFormatKeys::UI_FORMAT_STATUS_EFFECT_APPLYING_TARGET_ENEMY;
    UILocaleKeySetting formatApplyingTargetSelfWhenAttacking =
        UIFormatKeys::UI_FORMAT_STATUS_EFFECT_APPLYING_TARGET_SELF_WHEN_ATTACKING;
    UILocaleKeySetting formatApplyingTargetEnemyWhenAttacking =
        UIFormatKeys::UI_FORMAT_STATUS_EFFECT_APPLYING_TARGET_ENEMY_WHEN_ATTACKING;
    UILocaleKeySetting formatApplyingTargetSelfWhenAttacked =
        UIFormatKeys::UI_FORMAT_STATUS_EFFECT_APPLYING_TARGET_SELF_WHEN_ATTACKED;
    UILocaleKeySetting formatApplyingTargetEnemyWhenAttacked =
        UIFormatKeys::UI_FORMAT_STATUS_EFFECT_APPLYING_TARGET_ENEMY_WHEN_ATTACKED;

    void DescribeFormats(Engine::Fields& fields);
    /// Empty for an unknown target.
    std::string Line(const UIStatusEffectApplyingData& data) const;
};

/// One status effect that something passes on, with the buff that it gives.
class UIStatusEffectApplying final : public UISelectionEntry<UIStatusEffectApplyingData>, public ApplyingTargetFormats {
public:
    TextRef textApplyingTarget;
    Engine::Ref<UIBuff> uiBuff;

    void Describe(Engine::Fields& fields) override;

private:
    void UpdateData() override;
};

using UIStatusEffectApplyingSelectionManager = UISelectionManager<UIStatusEffectApplyingData, UIStatusEffectApplying>;

/// The status effects that something passes on to one target: as one text, and as a list whose first entry is selected.
class UIStatusEffectApplyings final : public UIListView<UIStatusEffectApplyingData, UIStatusEffectApplying>,
                                      public ApplyingTargetFormats {
public:
    TextRef uiTextAllEntries;

    void Describe(Engine::Fields& fields) override;
    void UpdateData(std::span<const StatusEffectApplying> statusEffectApplyings, int level,
                    UIStatusEffectApplyingTarget target);
};

namespace UI {

/// Shows the view with these effects, or hides it when there are none. The view may be null.
void ShowApplyings(UIStatusEffectApplyings* view, std::span<const StatusEffectApplying> applyings, int level,
                   UIStatusEffectApplyingTarget target);

} // namespace UI

} // namespace Fenwyr
