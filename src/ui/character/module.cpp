/*
 * Makes the character UI's classes known to the engine's type registry and connects `UICharacter`
 * to the online client. The hook for the selected channel id is assigned first, then the classes
 * are registered, first in groups by type alone and then singly with a name given as text. Nothing
 * is returned or kept here, so the effects lie in the registry and in that static hook.
 */
#include "ui/character/module.hpp"

#include "engine/base/objects/type_registry.hpp"
#include "online/mmo_client_instance.hpp"
#include "ui/character/amounts/ui_amount_entries.hpp"
#include "ui/character/amounts/ui_character_stats.hpp"
#include "ui/character/amounts/ui_element_amounts.hpp"
#include "ui/character/amounts/ui_required_amounts.hpp"
#include "ui/character/buffs/ui_buff.hpp"
#include "ui/character/buffs/ui_character_buffs.hpp"
#include "ui/character/buffs/ui_level_chances.hpp"
#include "ui/character/buffs/ui_status_effect_applyings.hpp"
#include "ui/character/gauges/exp_bubble.hpp"
#include "ui/character/heads_up/heads_up_parts.hpp"
#include "ui/character/heads_up/state_activators.hpp"
#include "ui/character/panel/ui_character.hpp"
#include "ui/character/panel/ui_character_attribute.hpp"
#include "ui/character/panel/ui_character_class.hpp"
#include "ui/character/panel/ui_character_currencies.hpp"

namespace Fenwyr {

void InstallUiCharacter() {
    // The client is looked up at each call instead of being captured, so the hook follows one that
    // appears or goes away after installation. Without a client the result is `nullopt`; with one,
    // even an empty id counts as a value.
    UICharacter::SelectedChannelId = []() -> std::optional<std::string> {
        const MMOClientInstance* client = MMOClientInstance::Singleton();
        return client ? std::optional(client->SelectedChannelId) : std::nullopt;
    };
    using Engine::RegisterType;
    using Engine::RegisterTypes;
    // Registration is by explicit listing, so a new component has to be added to one of these
    // calls, and its header included above, before this function registers it.
    RegisterTypes<UICharacterStats, UIArmorAmount, UIResistanceAmount, UIDamageElementAmount,
                  UIDamageElementInfliction>();
    RegisterTypes<UIArmorAmounts, UIResistanceAmounts, UIDamageElementAmounts, UIDamageElementInflictions,
                  UIAttributeAmounts, UICurrencyAmounts, UISkillLevels>();
    RegisterTypes<UICharacterAttribute, UICharacterCurrency, UICharacterCurrencies, UIUserCurrencies>();
    RegisterTypes<UIBuff, UIStatusEffectApplying, UIStatusEffectApplyings, UIStatusEffectResistances, UIBuffRemovals>();
    RegisterTypes<UICharacterBuff, UICharacterBuffs, ExpBubble>();
    RegisterTypes<UICharacter, UICharacterClass, UIUpdateCurrentCharacter>();
    RegisterTypes<ActivateButtonActivator, HoldActivateButtonActivator, PickUpButtonActivator, CraftItemUIActivator,
                  RefineItemUIActivator, ExitVehicleActivator, ReloadButtonActivator, IsInSafeAreaActivator>();
    RegisterTypes<ZoomButtonActivator, ViewModeButtonActivator>();
    RegisterTypes<ShopUIActivator, StorageUIActivator, RepairItemUIActivator, DismantleItemUIActivator,
                  EnhanceSocketItemUIActivator, BuffCategoryUIActivator>();
    RegisterTypes<ImageBasedOnEquippedWeaponType, ImageBasedOnPlayingCharacterClass,
                  SetCrosshairColorWhileHitDamageable, TextChangingLoop, DeleteUIComponentsFromChildren,
                  DoActionWhileAliveOnly, MinimapCreator, PlayingCharacterEntityFollowTargetMover>();

    // The text is independent of the C++ type, so renaming a class or alias does not change it and
    // the two must be kept in step by hand. An alias is not a type of its own in C++, so a name
    // derived from the type would be that of what it stands for, not the alias.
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
