#include "control/area_skill_aim_controllers.hpp"
#include "control/base_player_character_controller.hpp"
#include "engine/base/text/text.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/caches/character_data_cache.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/inventory_handlers.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/item_extensions.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "net/client/client_generic_actions.hpp"
#include "net/client/equip_requests.hpp"
#include "net/client/hubs/client_inventory_actions.hpp"
#include "net/client/item_answer_wait.hpp"
#include "records/extensions/lookup_extensions.hpp"
#include "ui/items/equipment/ui_equip_items.hpp"

#include <algorithm>

namespace Fenwyr {

void BasePlayerCharacterController::SetQueueUsingSkill(const AimPosition& aimPosition, BaseSkill* skill, int level,
                                                       int amount) {
    SetQueueUsingSkill(aimPosition, skill, level, -1, amount);
}

void BasePlayerCharacterController::SetQueueUsingSkill(const AimPosition& aimPosition, BaseSkill* skill, int level,
                                                       int itemIndex, int amount) {
    _queueUsingSkill = {aimPosition, skill, level, itemIndex, amount};
    _queueUsingSkillItemId.clear();
    if (itemIndex >= 0 && HasCharacter() && Character().NonEquipItems().HasIndex(itemIndex)) {
        _queueUsingSkillItemId = Character().NonEquipItems()[itemIndex].id;
    }
}

void BasePlayerCharacterController::ClearQueueUsingSkill() {
    _queueUsingSkill = {};
    _queueUsingSkillItemId.clear();
}

bool BasePlayerCharacterController::QueuedSkillLandsOnCharacter() const {
    BaseGameEntity* chosen = SelectedGameEntity();
    return _queueUsingSkill.skill && chosen &&
           _queueUsingSkill.skill->LandsOnUserInsteadOf(Character(), dynamic_cast<BaseCharacterEntity*>(chosen));
}

bool BasePlayerCharacterController::SendQueuedSkill(bool isLeftHand) const {
    const UsingSkillData use = _queueUsingSkill;
    const Engine::ObjectId targetId = QueuedSkillLandsOnCharacter() ? 0 : SelectedGameEntityObjectId();
    if (use.itemIndex < 0) {
        return Character().UseSkill(use.skill->DataId(), isLeftHand, targetId, use.aimPosition, use.amount);
    }
    // The bag may have been sorted or rearranged while the skill waited; until an item request is answered it may
    // still show the item where it no longer lies, and the item is let go.
    if (ItemAnswerWait::IsWaiting()) {
        return false;
    }
    const int itemIndex = FindBagItemAgain(Character(), _queueUsingSkillItemId);
    return itemIndex >= 0 && Character().UseSkillItem(itemIndex, use.amount, isLeftHand, targetId, use.aimPosition);
}

int BasePlayerCharacterController::FindBagItemAgain(const IPlayerCharacterData& character, const std::string& itemId) {
    const int index = itemId.empty() ? -1 : IndexOfNonEquipItem(character, itemId);
    if (index < 0) {
        ClientGenericActions::ClientReceiveGameMessage(UITextKeys::UI_ERROR_ITEM_NOT_FOUND);
    }
    return index;
}

AimPosition BasePlayerCharacterController::UpdateAreaSkillAim(const Vector2& aimAxes, BaseAreaSkill& skill,
                                                              int skillLevel) {
    return AreaSkillAimController->UpdateAimControls(aimAxes, skill, skillLevel);
}

void BasePlayerCharacterController::FinishAreaSkillAim(bool isCancel) {
    AreaSkillAimController->FinishAimControls(isCancel);
}

void BasePlayerCharacterController::UseHotkey(HotkeyType type, const std::string& relateId,
                                              const AimPosition& aimPosition, int amount) {
    // An item that is drunk, eaten or read, or one that cannot be used, leaves a queued skill to be cast: a click on a
    // flask just after one on a chum bucket, while the bucket's skill waits out the moment after the last action, uses
    // both. Every other use takes the place of the queued skill.
    if (type != HotkeyType::Item) {
        ClearQueueUsingSkill();
    }
    if (!HasCharacter()) {
        return;
    }
    switch (type) {
    case HotkeyType::Skill:
        onBeforeUseSkillHotkey.Raise(relateId, aimPosition);
        UseSkill(relateId, aimPosition, amount);
        onAfterUseSkillHotkey.Raise(relateId, aimPosition);
        break;
    case HotkeyType::Item:
        HotkeyEquipWeaponSet = Character().EquipWeaponSet();
        onBeforeUseItemHotkey.Raise(relateId, aimPosition);
        UseItem(relateId, aimPosition, amount);
        onAfterUseItemHotkey.Raise(relateId, aimPosition);
        break;
    case HotkeyType::GuildSkill:
        UseGuildSkill(relateId);
        break;
    case HotkeyType::None:
        break;
    }
}

void BasePlayerCharacterController::UseSkill(const std::string& id, const AimPosition& aimPosition, int amount) {
    BaseSkill* skill = GameInstance::Skills.ValueOr(BaseGameData::MakeDataId(id));
    if (!skill) {
        return;
    }
    // A skill given back by salts, or granted by gear since taken off, stays on the bar with no level to cast it at.
    const SkillLevelMap& levels = Character().CachedData().Skills;
    if (levels.Get(skill) < 1) {
        ClientGenericActions::ClientReceiveGameMessage(UIFormatKeys::UI_FORMAT_SKILL_NOT_HAD, {skill->Title()});
        return;
    }
    SetQueueUsingSkill(HotkeySkillAim(*skill, aimPosition), skill, levels.Get(skill), amount);
}

void BasePlayerCharacterController::UseItem(const std::string& id, const AimPosition& aimPosition, int amount) {
    // Until an item request is answered the bag may still show stacks where they no longer lie, and the slot found
    // here would name whatever has taken the item's place.
    if (ItemAnswerWait::TellsToWait()) {
        return;
    }
    if (const int dataId = BaseGameData::MakeDataId(id); GameInstance::Items.contains(dataId)) {
        const int itemIndex = IndexOfNonEquipItem(Character(), dataId);
        if (itemIndex < 0) {
            ClientGenericActions::TellItemNeeded(std::max(amount, 1), dataId);
            return;
        }
        UseBagItem(itemIndex, aimPosition, amount);
        return;
    }
    // An item of its own that the character no longer has, such as a weapon sold since it was put on the bar.
    const std::optional<FoundItem> found = FindItemById(Character(), id);
    if (!found) {
        ClientGenericActions::ClientReceiveGameMessage(UITextKeys::UI_ERROR_ITEM_NOT_FOUND);
        return;
    }
    if (found->inventoryType == InventoryType::NonEquipItems) {
        UseBagItem(found->itemIndex, aimPosition, amount);
    } else {
        ClearQueueUsingSkill();
        // An unequip from the bar moves items as a click on the item does, so later item actions wait for its answer.
        const ItemAnswerWait::Request request;
        request.Sent(RequestUnEquipItem(*GameInstance::ClientInventoryHandlers, found->inventoryType, found->itemIndex,
                                        found->equipWeaponSet, -1,
                                        request.Answered(ClientInventoryActions::ResponseUnEquipArmor),
                                        request.Answered(ClientInventoryActions::ResponseUnEquipWeapon)));
    }
}

void BasePlayerCharacterController::UseBagItem(int itemIndex, const AimPosition& aimPosition, int amount) {
    BaseItem* item = itemIndex < 0 ? nullptr : Character().NonEquipItems()[itemIndex].GetItem();
    if (IsEquipment(item)) {
        ClearQueueUsingSkill();
        // An equip from the bar moves items as a click on the item does, so later item actions wait for its answer.
        const ItemAnswerWait::Request request;
        request.Sent(RequestEquipItem(*GameInstance::ClientInventoryHandlers, Character(), itemIndex,
                                      HotkeyEquipWeaponSet,
                                      request.Answered(ClientInventoryActions::ResponseEquipArmor),
                                      request.Answered(ClientInventoryActions::ResponseEquipWeapon)));
    } else if (const ISkillItem* skillItem = AsSkill(item)) {
        SetQueueUsingSkill(aimPosition, skillItem->SkillData(), skillItem->GetSkillLevel(), itemIndex, amount);
    } else if (IsBuilding(item)) {
        ClearQueueUsingSkill();
        _buildingItemIndex = itemIndex;
        _buildingItemId = Character().NonEquipItems()[itemIndex].id;
        OnUseBuildingItem();
    } else if (IsUsable(item)) {
        UseItemWhenReady(itemIndex, amount);
    } else if (item) {
        // Junk, a quest's token or a crafting material may stand on the bar, where a press does nothing with it.
        ClientGenericActions::ClientReceiveGameMessage(UIFormatKeys::UI_FORMAT_ITEM_OF_NO_USE,
                                                       {Engine::Text::ToString(item->DataId())});
    }
}

void BasePlayerCharacterController::UseItemWhenReady(int itemIndex, int amount) {
    if (!HasCharacter() || !Character().NonEquipItems().HasIndex(itemIndex)) {
        return;
    }
    if (_heldItemUses.empty() && Character().HasItemUseDelayPassed()) {
        Character().CallCmdUseItem(itemIndex, amount);
        return;
    }
    const CharacterItem& stack = Character().NonEquipItems()[itemIndex];
    if (std::ranges::none_of(_heldItemUses, [&](const HeldItemUse& held) { return held.dataId == stack.dataId; })) {
        _heldItemUses.push_back({.itemId = stack.id, .dataId = stack.dataId, .amount = amount});
    }
}

void BasePlayerCharacterController::UpdateHeldItemUse() {
    if (_heldItemUses.empty()) {
        return;
    }
    if (!HasCharacter() || Character().IsDead()) {
        _heldItemUses.clear();
        return;
    }
    // As for an item's queued skill, the use waits while an item request is unanswered.
    if (!Character().HasItemUseDelayPassed() || ItemAnswerWait::IsWaiting()) {
        return;
    }
    const HeldItemUse use = _heldItemUses.front();
    _heldItemUses.erase(_heldItemUses.begin());
    int itemIndex = IndexOfNonEquipItem(Character(), use.itemId);
    if (itemIndex < 0) {
        itemIndex = IndexOfNonEquipItem(Character(), use.dataId);
    }
    if (itemIndex < 0) {
        ClientGenericActions::TellItemNeeded(std::max(use.amount, 1), use.dataId);
        return;
    }
    Character().CallCmdUseItem(itemIndex, use.amount);
}

void BasePlayerCharacterController::UseGuildSkill(const std::string& id) const {
    if (!GameInstance::JoinedGuild) {
        ClientGenericActions::ClientReceiveGameMessage(UITextKeys::UI_ERROR_NOT_JOINED_GUILD);
        return;
    }
    Character().CallCmdUseGuildSkill(BaseGameData::MakeDataId(id));
}

void BasePlayerCharacterController::SwitchToNextWeaponSet() const {
    RequestSwitchEquipWeaponSet(static_cast<std::uint8_t>(Character().EquipWeaponSet() + 1));
}

bool BasePlayerCharacterController::HasEmptyMagazine() const {
    const EquipWeapons& weapons = Character().GetEquipWeapons();
    return weapons.rightHand.IsAmmoEmpty() || weapons.leftHand.IsAmmoEmpty();
}

} // namespace Fenwyr
