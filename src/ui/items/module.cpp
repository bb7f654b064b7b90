#include "ui/items/module.hpp"

#include "engine/base/type_registry.hpp"
#include "ui/items/equipment/ui_equipment_bonus.hpp"
#include "ui/items/lists/ui_character_items.hpp"
#include "ui/items/view/buttons_activator_for_ui_character_item.hpp"
#include "ui/items/view/ui_character_item.hpp"
#include "ui/items/view/ui_item_requirement.hpp"

namespace Fenwyr {

void InstallUiItems() {
    using Engine::RegisterType;
    using Engine::RegisterTypes;
    RegisterTypes<UICharacterItem, UIItemRequirement, UIEquipmentSet, UIEquipmentSockets, UICharacterItems,
                  UINonEquipItems>();
    RegisterTypes<ButtonsActivatorForUICharacterItem, EquipPlaceHolderActivatorForUICharacterItem,
                  UICharacterItemTitleSetter>();
    RegisterType<UICharacterItemSelectionManager>("UICharacterItemSelectionManager");
}

} // namespace Fenwyr
