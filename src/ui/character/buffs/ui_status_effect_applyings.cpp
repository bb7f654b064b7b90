/*
 * Words who gets a status effect and when, and fills the entries and lists that show it. The entry
 * and the list both inherit the formats and Line, so a single entry and the joined text are worded
 * by the same rule. ShowApplyings decides between hiding and showing, then passes the level and
 * target down through the list to each entry. The entry works out the level of the effect's buff
 * and hands that buff to its detail view.
 */
#include "ui/character/buffs/ui_status_effect_applyings.hpp"

#include "core/text/shown.hpp"
#include "engine/base/text/text.hpp"
#include "gamedata/buffs/status_effect.hpp"
#include "ui/character/buffs/ui_buff.hpp"
#include "ui/character/ui_game_data_elements.hpp"
#include "ui/framework/view_helpers.hpp"

#include <vector>

namespace Fenwyr {

void ApplyingTargetFormats::DescribeFormats(Engine::Fields& fields) {
    FENWYR_FIELDS(fields, formatApplyingTargetSelf, formatApplyingTargetEnemy, formatApplyingTargetSelfWhenAttacking,
                  formatApplyingTargetEnemyWhenAttacking, formatApplyingTargetSelfWhenAttacked,
                  formatApplyingTargetEnemyWhenAttacked);
}

std::string ApplyingTargetFormats::Line(const UIStatusEffectApplyingData& data) const {
    // The order must follow the numbers of UIStatusEffectApplyingTarget, since the target is used
    // as the index: SelfWhenAttacked is 4 and picks the fifth format. A swap on either side still
    // compiles but gives the wrong wording.
    const UILocaleKeySetting* formats[] = {&formatApplyingTargetSelf,
                                           &formatApplyingTargetEnemy,
                                           &formatApplyingTargetSelfWhenAttacking,
                                           &formatApplyingTargetEnemyWhenAttacking,
                                           &formatApplyingTargetSelfWhenAttacked,
                                           &formatApplyingTargetEnemyWhenAttacked};
    const int target = Engine::ToNumber(data.applyingTarget);
    // A target added to the enum without a format here gives an empty line instead of a read past
    // the end of the array.
    if (target < 0 || target >= static_cast<int>(std::size(formats))) {
        return {};
    }
    // The level shown is that of the skill, item or buff that applies the effect, not the level of
    // the buff it gives.
    return UI::Format(*formats[target], UI::TitleOf(data.statusEffectApplying.statusEffect),
                      Shown::N0(data.targetLevel));
}

void UIStatusEffectApplying::Describe(Engine::Fields& fields) {
    UISelectionEntry::Describe(fields);
    DescribeFormats(fields);
    FENWYR_FIELDS(fields, textApplyingTarget, uiBuff);
}

void UIStatusEffectApplying::UpdateData() {
    // With an unknown target the text keeps what it had.
    if (std::string line = Line(_data); !line.empty()) {
        UI::SetText(textApplyingTarget, line);
    }
    const StatusEffect* effect = _data.statusEffectApplying.statusEffect;
    UI::SetVisible(uiBuff, effect != nullptr);
    if (uiBuff && effect) {
        // The buff is a part of the effect, so the pointer holds only as long as the effect does.
        // Its level is derived from the applier's level through buffLevel.
        uiBuff->SetData({&effect->buff, _data.statusEffectApplying.buffLevel.GetAmount(_data.targetLevel)});
    }
}

void UIStatusEffectApplyings::Describe(Engine::Fields& fields) {
    UIListView::Describe(fields);
    DescribeFormats(fields);
    FENWYR_FIELDS(fields, uiTextAllEntries);
}

void UIStatusEffectApplyings::UpdateData(std::span<const StatusEffectApplying> statusEffectApplyings, int level,
                                         UIStatusEffectApplyingTarget target) {
    if (uiPrefab && uiContainer) {
        Rebuild(statusEffectApplyings,
                [&](int index, const StatusEffectApplying& applying, UIStatusEffectApplying& entry) {
                    // The entry data holds the applying by value, so it does not depend on the
                    // caller's span after this call.
                    entry.SetData({applying, level, target});
                    return index == 0;
                });
    }
    std::vector<std::string> lines;
    for (const StatusEffectApplying& applying : statusEffectApplyings) {
        // An applying without an effect adds no line, though it still gets an entry above, whose
        // detail view is hidden.
        if (!applying.statusEffect) {
            continue;
        }
        if (std::string line = Line({applying, level, target}); !line.empty()) {
            lines.push_back(std::move(line));
        }
    }
    UI::SetTextIf(!lines.empty(), uiTextAllEntries, Engine::Text::Join(lines, "\n"));
}

namespace UI {

void ShowApplyings(UIStatusEffectApplyings* view, std::span<const StatusEffectApplying> applyings, int level,
                   UIStatusEffectApplyingTarget target) {
    if (!view) {
        return;
    }
    // UpdateData does not hide the view for an empty span, so callers that want it gone must come
    // through here.
    if (applyings.empty()) {
        view->Hide();
        return;
    }
    // Shown first, so that the detail view is tied to the list before the first entry is selected.
    view->Show();
    view->UpdateData(applyings, level, target);
}

} // namespace UI

} // namespace Fenwyr
