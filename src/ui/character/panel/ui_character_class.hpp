/*
 * Declares a selectable entry for one character class that is also a game data view, with four
 * child views which UpdateData fills.
 */
#pragma once

#include "ui/character/ui_game_data_elements.hpp"
#include "ui/framework/selection/ui_selection_manager.hpp"

namespace Fenwyr {

// Forward declarations are enough for the pointers and refs here; code that reaches into these
// views needs their own headers.
class BaseCharacter;
class UIAttributeAmounts;
class UICharacterStats;
class UIResistanceAmounts;
class UISkillLevels;

/// A character class, as it is at level 1.
class UICharacterClass final : public UISelectionEntry<BaseCharacter*>, public UIGameDataElements {
public:
    Engine::Ref<UICharacterStats> uiStats;
    Engine::Ref<UIAttributeAmounts> uiAttributes;
    Engine::Ref<UIResistanceAmounts> uiResistances;
    Engine::Ref<UISkillLevels> uiSkills;

    void Describe(Engine::Fields& fields) override;

private:
    void UpdateData() override;
};

using UICharacterClassSelectionManager = UISelectionManager<BaseCharacter*, UICharacterClass>;

} // namespace Fenwyr
