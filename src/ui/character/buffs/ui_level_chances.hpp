#pragma once

#include "core/amount_map.hpp"
#include "ui/character/ui_game_data_elements.hpp"
#include "ui/framework/selection/ui_list_view.hpp"

#include <string>

namespace Fenwyr {

/// A total chance against a status effect or a kind of buff, which is shared out over the levels of that.
template <typename Source>
struct UILevelChanceData {
    Source* source = nullptr;
    float amount = 0.0f;
};

/// One such chance, level by level.
template <typename Source>
class UILevelChance final : public UISelectionEntry<UILevelChanceData<Source>> {
public:
    UILocaleKeySetting formatKeyEntry;
    UILocaleKeySetting formatKeyEntriesOnly = UIFormatKeys::UI_FORMAT_SIMPLE;
    UILocaleKeySetting formatKeyTitleWithEntries;
    std::string entriesSeparator = ", ";
    UIGameDataElements uiGameDataElements;
    TextRef uiTextEntriesOnly;
    TextRef uiTextTitleWithEntries;

    UILevelChance();
    void Describe(Engine::Fields& fields) override;

private:
    void UpdateData() override;
};

/// Several such chances: as one text, and as a list whose first entry is selected.
template <typename Source>
class UILevelChances : public UIListView<UILevelChanceData<Source>, UILevelChance<Source>> {
public:
    UILocaleKeySetting formatKeyEntry;
    UILocaleKeySetting formatKeyEntries;
    std::string entriesSeparator = ", ";
    TextRef uiTextAllEntries;
    /// Every line then starts with "+".
    bool isBonus = false;

    UILevelChances();
    void Describe(Engine::Fields& fields) override;

    void UpdateData(const AmountMap<Source, float>& amounts);
    /// Shows the view with these amounts, or hides it when there are none.
    void ShowIfAny(const AmountMap<Source, float>& amounts);
};

extern template class UILevelChance<StatusEffect>;
extern template class UILevelChance<const BuffRemoval>;
extern template class UILevelChances<StatusEffect>;
extern template class UILevelChances<const BuffRemoval>;

using UIStatusEffectResistanceData = UILevelChanceData<StatusEffect>;
using UIStatusEffectResistance = UILevelChance<StatusEffect>;
using UIStatusEffectResistanceSelectionManager =
    UISelectionManager<UIStatusEffectResistanceData, UIStatusEffectResistance>;

using UIBuffRemovalData = UILevelChanceData<const BuffRemoval>;
using UIBuffRemoval = UILevelChance<const BuffRemoval>;
using UIBuffRemovalSelectionManager = UISelectionManager<UIBuffRemovalData, UIBuffRemoval>;

/// The chances of resisting status effects.
class UIStatusEffectResistances final : public UILevelChances<StatusEffect> {};

/// The chances of removing other buffs.
class UIBuffRemovals final : public UILevelChances<const BuffRemoval> {};

} // namespace Fenwyr
