#include "ui/character/module.hpp"

#include "engine/base/type_registry.hpp"
#include "ui/character/amounts/ui_amount_entries.hpp"
#include "ui/character/amounts/ui_character_stats.hpp"
#include "ui/character/amounts/ui_element_amounts.hpp"
#include "ui/character/amounts/ui_required_amounts.hpp"
#include "ui/character/buffs/ui_buff.hpp"
#include "ui/character/buffs/ui_character_buffs.hpp"
#include "ui/character/buffs/ui_level_chances.hpp"
#include "ui/character/buffs/ui_status_effect_applyings.hpp"
#include "ui/character/gauges/exp_bubble.hpp"
#include "ui/character/panel/ui_character.hpp"
#include "ui/character/panel/ui_character_attribute.hpp"
#include "ui/character/panel/ui_character_class.hpp"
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
    RegisterTypes<UICharacterBuff, UICharacterBuffs, ExpBubble>();
    RegisterTypes<UICharacter, UICharacterClass, UIUpdateCurrentCharacter>();

    RegisterType<UIStatusEffectResistance>("UIStatusEffectResistance");
    RegisterType<UIBuffRemoval>("UIBuffRemoval");
    RegisterType<UICharacterCurrencySelectionManager>("UICharacterCurrencySelectionManager");
    RegisterType<UIStatusEffectApplyingSelectionManager>("UIStatusEffectApplyingSelectionManager");
    RegisterType<UIStatusEffectResistanceSelectionManager>("UIStatusEffectResistanceSelectionManager");
    RegisterType<UIBuffRemovalSelectionManager>("UIBuffRemovalSelectionManager");
    RegisterType<UICharacterBuffSelectionManager>("UICharacterBuffSelectionManager");
    RegisterType<UICharacterSelectionManager>("UICharacterSelectionManager");
    RegisterType<UICharacterClassSelectionManager>("UICharacterClassSelectionManager");
}

} // namespace Fenwyr
