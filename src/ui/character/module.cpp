#include "ui/character/module.hpp"

#include "engine/base/type_registry.hpp"
#include "ui/character/amounts/ui_amount_entries.hpp"
#include "ui/character/amounts/ui_character_stats.hpp"
#include "ui/character/amounts/ui_element_amounts.hpp"
#include "ui/character/amounts/ui_required_amounts.hpp"
#include "ui/character/buffs/ui_buff.hpp"
#include "ui/character/buffs/ui_level_chances.hpp"
#include "ui/character/buffs/ui_status_effect_applyings.hpp"
#include "ui/character/gauges/exp_bubble.hpp"
#include "ui/character/gauges/ui_combat_text.hpp"
#include "ui/character/panel/ui_character_attribute.hpp"
#include "ui/character/panel/ui_character_currencies.hpp"

namespace Fenwyr {

void InstallUiCharacter() {
    using Engine::RegisterType;
    using Engine::RegisterTypes;
    RegisterTypes<UICharacterStats, UIArmorAmount, UIResistanceAmount, UIDamageElementAmount,
                  UIDamageElementInfliction>();
    RegisterTypes<UIArmorAmounts, UIResistanceAmounts, UIDamageElementAmounts, UIDamageElementInflictions,
                  UIAttributeAmounts, UICurrencyAmounts, UISkillLevels>();
    RegisterTypes<UICharacterAttribute, UICharacterCurrency, UICharacterCurrencies, UIUserCurrencies>();
    RegisterTypes<UIBuff, UIStatusEffectApplying, UIStatusEffectApplyings, UIStatusEffectResistances, UIBuffRemovals>();
    RegisterTypes<UICombatText, ExpBubble>();

    RegisterType<UIStatusEffectResistance>("UIStatusEffectResistance");
    RegisterType<UIBuffRemoval>("UIBuffRemoval");
    RegisterType<UICharacterCurrencySelectionManager>("UICharacterCurrencySelectionManager");
    RegisterType<UIStatusEffectApplyingSelectionManager>("UIStatusEffectApplyingSelectionManager");
    RegisterType<UIStatusEffectResistanceSelectionManager>("UIStatusEffectResistanceSelectionManager");
    RegisterType<UIBuffRemovalSelectionManager>("UIBuffRemovalSelectionManager");
}

} // namespace Fenwyr
