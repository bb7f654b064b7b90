/*
 * Keeps an item view in step with its record: timers, expiry, icon size, comparison views, chest
 * contents and the events that tell other components which windows can take the item. Update runs
 * each frame and counts the lock and cooldown displays, while UpdateUI reloads the cooldown from
 * the character, refreshes the expiry and compares window visibility with the last known state.
 * Window events come from one rule table and a bit mask, so a listener hears of changes and not of
 * every refresh. GetItem is the common way to the item and gives null for an empty slot, which the
 * methods built on it must allow for.
 */
#include "ui/items/view/ui_character_item.hpp"

#include "core/dev_ext_utils.hpp"
#include "core/generic_utils.hpp"
#include "core/text/shown.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/base/text/text.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "game/front/gameplay_screen.hpp"
#include "game/game_instance.hpp"
#include "gamedata/items/drops/item_random_by_weight_table.hpp"
#include "gamedata/items/item_extensions.hpp"
#include "gamedata/items/item_interfaces.hpp"
#include "gamedata/items/workshop/item_craft.hpp"
#include "gamedata/skills/skill.hpp"
#include "records/character/i_character_data.hpp"
#include "records/extensions/character_relates_data_extensions.hpp"
#include "records/extensions/lookup_extensions.hpp"
#include "ui/character/amounts/ui_amount_entries.hpp"
#include "ui/character/amounts/ui_character_stats.hpp"
#include "ui/character/amounts/ui_element_amounts.hpp"
#include "ui/character/amounts/ui_required_amounts.hpp"
#include "ui/character/buffs/ui_buff.hpp"
#include "ui/character/buffs/ui_level_chances.hpp"
#include "ui/character/buffs/ui_status_effect_applyings.hpp"
#include "ui/character/panel/ui_character_attribute.hpp"
#include "ui/character/skills/ui_character_skill.hpp"
#include "ui/framework/selection/ui_selection_manager.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/guides/ui_guide.hpp"
#include "ui/guides/ui_info_lists.hpp"
#include "ui/items/drag/ui_character_item_drag_handler.hpp"
#include "ui/items/equipment/ui_equipment_bonus.hpp"
#include "ui/items/view/ui_item_requirement.hpp"

#include <algorithm>
#include <array>

namespace Fenwyr {
namespace {

/// Layout units of one bag cell, and of the gaps that a tall item does not need.
constexpr float kCell = 64.0f;
// Taken off kCell before it is multiplied by the item's height, so the reduction grows with each
// cell the item covers.
constexpr float kIconInset = 10.0f;
constexpr float kViewInset = 15.0f;

/// One window that may take the item, and the events that tell of it.
struct DialogRule {
    // Asks the visibility manager whether the window is open; fits then decides whether this item
    // may go into it.
    bool (IItemUIVisibilityManager::*isVisible)() const;
    bool (*fits)(const UICharacterItem& view);
    // Pointers to the view's own event members, so a single table serves every view and each
    // raises its own events.
    Engine::Event<> UICharacterItem::* appear;
    Engine::Event<> UICharacterItem::* disappear;
};

bool InBag(const UICharacterItem& view) {
    return view.GetInventoryType() == InventoryType::NonEquipItems;
}

// Worn and carried equipment both pass; only equipment lying in storage is turned away.
bool OutOfStorageEquipment(const UICharacterItem& view) {
    return view.GetCharacterItem().GetEquipmentItem() && view.GetInventoryType() != InventoryType::StorageItems;
}

bool DismantlableInBag(const UICharacterItem& view) {
    const GameInstance* game = GameInstance::Singleton();
    // The filter belongs to the game instance, so without one nothing can be dismantled.
    return game && game->dismantleFilter.Filter(view.GetCharacterItem()) && InBag(view);
}

// In the order in which a refresh tells them.
constexpr std::array<DialogRule, 7> kDialogRules{{
    {&IItemUIVisibilityManager::IsShopDialogVisible, InBag, &UICharacterItem::onNpcSellItemDialogAppear,
     &UICharacterItem::onNpcSellItemDialogDisappear},
    {&IItemUIVisibilityManager::IsRefineItemDialogVisible, OutOfStorageEquipment,
     &UICharacterItem::onRefineItemDialogAppear, &UICharacterItem::onRefineItemDialogDisappear},
    {&IItemUIVisibilityManager::IsDismantleItemDialogVisible, DismantlableInBag,
     &UICharacterItem::onDismantleItemDialogAppear, &UICharacterItem::onDismantleItemDialogDisappear},
    {&IItemUIVisibilityManager::IsRepairItemDialogVisible, OutOfStorageEquipment,
     &UICharacterItem::onRepairItemDialogAppear, &UICharacterItem::onRepairItemDialogDisappear},
    {&IItemUIVisibilityManager::IsEnhanceSocketItemDialogVisible, OutOfStorageEquipment,
     &UICharacterItem::onEnhanceSocketItemDialogAppear, &UICharacterItem::onEnhanceSocketItemDialogDisappear},
    {&IItemUIVisibilityManager::IsStorageDialogVisible, InBag, &UICharacterItem::onStorageDialogAppear,
     &UICharacterItem::onStorageDialogDisappear},
    {&IItemUIVisibilityManager::IsDealingDialogVisibleWithDealingState, InBag, &UICharacterItem::onEnterDealingState,
     &UICharacterItem::onExitDealingState},
}};

} // namespace

std::int64_t UICharacterItem::ExpireDurationSeconds(const BaseItem& item) {
    // Indexed by the numeric value of expireDurationUnit, so the order here must match the order
    // of that enum. A duration of 2 with unit value 2 gives 2 * 3600 = 7200 seconds.
    constexpr std::array<std::int64_t, 4> kSecondsInUnit{1, 60, 3600, 86400};
    const auto unit = static_cast<std::size_t>(item.expireDurationUnit);
    // Zero stands for no set life: it is returned for a duration of zero or less and for a unit
    // beyond the table.
    return item.expireDuration > 0 && unit < kSecondsInUnit.size() ? item.expireDuration * kSecondsInUnit[unit] : 0;
}

void UICharacterItem::Describe(Engine::Fields& fields) {
    UISelectionEntryBase::Describe(fields);
    FENWYR_FIELDS(fields, formatKeyTitle, formatKeyDescription, formatKeyRarityTitle, formatKeyLevel,
                  formatKeyRefineLevel, formatKeyTitleWithRefineLevel, formatKeySellPrice, formatKeyStack,
                  formatKeyDurability);
    fields.Add("formatKeyWeight", formatKeyWeight, Engine::Effect::None);
    FENWYR_FIELDS(fields, formatKeyExp, formatKeyLockRemainsDuration, formatKeyBuilding, formatKeyPet, formatKeyMount,
                  formatKeySkill, formatKeyAttribute, formatKeyCoolDownDuration, formatKeyCoolDownRemainsDuration,
                  formatKeyItemType, formatKeyExpireDuration, formatKeyExpireTime);
    DescribeParts(fields);
    DescribeWorkshopPanels(fields);
    FENWYR_FIELDS(fields, showAmountWhenMaxIsOne, showLevelAsDefault, dontAppendRefineLevelToTitle,
                  dontShowComparingEquipments, justResizeIcon, dontResizeIcon, npcItem);
    fields.Add("uiDragging", uiDragging, Engine::Effect::None);
    FENWYR_FIELDS(fields, uiSoulStone, bonusList, uiGuide, uiPrefab, content);
    FENWYR_FIELDS(fields, onSetLevelZeroData, onSetNonLevelZeroData, onSetEquippedData, onSetUnEquippedData,
                  onSetUnEquippableData, onSetUsableData, onSetStorageItemData, onSetItemsContainerItemData,
                  onSetUnknowSourceData, onNpcSellItemDialogAppear, onNpcSellItemDialogDisappear,
                  onRefineItemDialogAppear, onRefineItemDialogDisappear, onDismantleItemDialogAppear,
                  onDismantleItemDialogDisappear, onRepairItemDialogAppear, onRepairItemDialogDisappear,
                  onEnhanceSocketItemDialogAppear, onEnhanceSocketItemDialogDisappear, onStorageDialogAppear,
                  onStorageDialogDisappear, onEnterDealingState, onExitDealingState);
    DescribeActions(fields);
}

void UICharacterItem::DescribeParts(Engine::Fields& fields) {
    FENWYR_FIELDS(fields, uiTextTitle, uiTextDescription, uiTextRarity, uiTextLevel, imageIcon, imageRarity,
                  uiTextItemType, uiTextSellPrice, uiTextStack, uiTextDurability, uiTextWeight, uiTextExpireDuration,
                  emptyObjects, notEmptyObjects);
    FENWYR_FIELDS(fields, uiTextCurrentAmmo, uiTextReserveAmmo, uiTextSumAmmo, gageAmmo, requireAmmoSymbols,
                  noRequireAmmoSymbols);
    FENWYR_FIELDS(fields, uiRequirement, uiIncreaseStats, uiIncreaseStatsRate, uiIncreaseAttributes,
                  uiIncreaseAttributesRate, uiIncreaseResistances, uiIncreaseArmors, uiIncreaseArmorsRate,
                  uiIncreaseDamages, uiIncreaseDamagesRate, uiStatusEffectResistances, uiIncreaseSkillLevels,
                  uiEquipmentSet, uiEquipmentBonus, uiEquipmentSockets, uiArmorAmount, uiDamageAmount,
                  uiMagicalDamageAmount, uiStatusEffectApplyingsSelfWhenAttacking,
                  uiStatusEffectApplyingsEnemyWhenAttacking, uiStatusEffectApplyingsSelfWhenAttacked,
                  uiStatusEffectApplyingsEnemyWhenAttacked, uiNextLevelItem, uiComparingEquipments);
    FENWYR_FIELDS(fields, uiTextMonster, uiTextExp, uiGageExp, uiTextBuilding, uiTextVehicle, uiBuff, uiSkill,
                  uiTextSkill, uiAttribute, uiTextAttribute);
    FENWYR_FIELDS(fields, uiTextLockRemainsDuration, lockObjects, notLockObjects, uiTextCoolDownDuration,
                  uiTextCoolDownRemainsDuration, imageCoolDownGage, countDownObjects, noCountDownObjects,
                  uiTextExpireTime, uiGageExpiretime);
}

void UICharacterItem::DescribeActions(Engine::Fields& fields) {
    using View = UICharacterItem;
    fields.Action("OnClickEquip", this, &View::OnClickEquip);
    fields.Action("OnClickUnEquip", this, &View::OnClickUnEquip);
    fields.Action("OnClickUse", this, &View::OnClickUse);
    fields.Action("OnClickDrop", this, &View::OnClickDrop);
    fields.Action("OnClickSell", this, &View::OnClickSell);
    fields.Action("OnClickSetDealingItem", this, &View::OnClickSetDealingItem);
    // The cast picks the overload without parameters, since the bare name would be ambiguous here
    // and in the next call.
    fields.Action("OnClickMoveToStorage", this, static_cast<void (View::*)()>(&View::OnClickMoveToStorage));
    fields.Action("OnClickMoveFromStorage", this, static_cast<void (View::*)()>(&View::OnClickMoveFromStorage));
    fields.Action("OnClickPickUpFromContainer", this, &View::OnClickPickUpFromContainer);
    fields.Action("OnClickSetRefineItem", this, &View::OnClickSetRefineItem);
    fields.Action("OnClickRefineItem", this, &View::OnClickRefineItem);
    fields.Action("OnClickSetDismantleItem", this, &View::OnClickSetDismantleItem);
    fields.Action("OnClickDismantleItem", this, &View::OnClickDismantleItem);
    fields.Action("OnClickSetRepairItem", this, &View::OnClickSetRepairItem);
    fields.Action("OnClickRepairItem", this, &View::OnClickRepairItem);
    fields.Action("OnClickSetEnhanceSocketItem", this, &View::OnClickSetEnhanceSocketItem);
    fields.Action("OnClickSetBonus", this, &View::OnClickSetBonus);
    fields.Action("OnClickShowBonusList", this, &View::OnClickShowBonusList);
    fields.Action("OnClickShowGuide", this, &View::OnClickShowGuide);
    fields.Action("ExtentDuration", this, &View::ExtentDuration);
    fields.Action("ShowDropList", this, &View::ShowDropList);
    fields.Action("ResizeIcon", this, &View::ResizeIcon);
    fields.Action("UpdateExpireTime", this, &View::UpdateExpireTime);
}

BaseItem* UICharacterItem::GetItem() const {
    const CharacterItem& record = GetCharacterItem();
    // The empty test comes first, so an empty slot never reaches the item lookup.
    return IsEmptySlot(record) ? nullptr : record.GetItem();
}

void UICharacterItem::SetupAsEquipSlot(std::string equipPosition, std::uint8_t equipSlotIndex) {
    // The flag marks the position and index as meaningful; they are set together here.
    _isSetupAsEquipSlot = true;
    _equipPosition = std::move(equipPosition);
    _equipSlotIndex = equipSlotIndex;
}

void UICharacterItem::SetupAndShowUIComparingEquipment(int index, const CharacterItem& record,
                                                       InventoryType inventoryType, int indexOfData) const {
    // An index beyond the authored comparison views is ignored, so more worn items than views
    // leaves the extra ones out.
    if (index < 0 || index >= static_cast<int>(uiComparingEquipments.size())) {
        return;
    }
    if (UICharacterItem* comparing = uiComparingEquipments[index]) {
        // The compared record is shown as belonging to the playing character, whichever character
        // this view itself is set up with.
        comparing->Setup(UICharacterItemData(record, inventoryType), GameInstance::PlayingCharacter(), indexOfData);
        comparing->Show();
    }
}

void UICharacterItem::HideComparisons() const {
    for (UICharacterItem* comparing : uiComparingEquipments) {
        UI::SetVisible(comparing, false);
    }
}

void UICharacterItem::OnDisable() {
    UISelectionEntryBase::OnDisable();
    // The comparison views are hidden along with this one, since nothing else here would close
    // them once it is disabled.
    HideComparisons();
}

void UICharacterItem::Update() {
    UISelectionEntryBase::Update();
    const float deltaTime = Engine::Time::DeltaTime();
    UpdateLockRemainsDuration(deltaTime);
    if (_usableItem) {
        UpdateCoolDown(deltaTime);
    } else {
        // Hidden on every frame without a usable item, because UpdateCoolDown is skipped then and
        // could leave the former item's widgets showing.
        UI::SetActive(uiTextCoolDownDuration, false);
        UI::SetActive(uiTextCoolDownRemainsDuration, false);
        UI::SetActive(imageCoolDownGage, false);
    }
}

void UICharacterItem::UpdateUI() {
    // A tolerance of zero accepts any difference, so a refresh picks up even a very short
    // cooldown.
    UpdateCoolDownRemainsDuration(0.0f);
    UpdateExpireTime();
    // Only a visible view of the player's own character reports window changes from here.
    if (IsOwningCharacter() && IsVisible()) {
        UpdateDialogVisibilities(false);
    }
}

void UICharacterItem::UpdateLockRemainsDuration(float deltaTime) {
    // Starts from the record on each call and takes off one frame's time, without keeping a count
    // of its own or writing to the record. With 0.5 recorded and a frame of 0.02 it works with
    // 0.48.
    const float recorded = GetCharacterItem().lockRemainsDuration;
    const float remains = recorded > 0.0f && recorded - deltaTime > 0.0f ? recorded - deltaTime : 0.0f;
    UI::SetFormatIf(remains > 0.0f, uiTextLockRemainsDuration, formatKeyLockRemainsDuration, Shown::N0(remains));
    const bool isLocked = remains > 0.0f;
    // The object lists are switched only when the state flips, not on every frame.
    if (isLocked != _isLocked) {
        _isLocked = isLocked;
        UI::Switch(isLocked, lockObjects, notLockObjects);
    }
}

void UICharacterItem::UpdateCoolDownRemainsDuration(float tolerance) {
    // A pooled view that is given another item must not go on counting the former one down.
    const int dataId = GetCharacterItem().dataId;
    if (dataId != _coolDownDataId) {
        _coolDownDataId = dataId;
        _coolDownRemainsDuration = 0.0f;
    }
    ICharacterData* character = Character();
    // A count that is still running is left alone, so refreshes in the middle of a cooldown do not
    // make the display jump. Without a character or a usable item there is nothing to load.
    if (_coolDownRemainsDuration > 0.0f || !character || !_usableItem) {
        return;
    }
    // A negative index means that the character has no recorded use of this item, and the count is
    // then zero.
    const int index = IndexOfSkillUsage(*character, SkillUsageType::UsableItem, dataId);
    const float used = index >= 0 ? character->SkillUsages()[index].coolDownRemainsDuration : 0.0f;
    // The count is no longer above zero at this point, so the difference is in effect the recorded
    // time itself. A record of 4.2 with tolerance 0 starts the count at 4.2.
    _coolDownRemainsDuration = index >= 0 && std::abs(used - _coolDownRemainsDuration) > tolerance ? used : 0.0f;
}

void UICharacterItem::UpdateCoolDown(float deltaTime) {
    const float coolDownDuration = _usableItem ? _usableItem->UseItemCooldown() : 0.0f;
    const float before = _coolDownRemainsDuration;
    // Stops at zero instead of going negative, which also lets UpdateCoolDownRemainsDuration load
    // a new cooldown.
    _coolDownRemainsDuration = before > 0.0f && before - deltaTime > 0.0f ? before - deltaTime : 0.0f;
    const float remains = _coolDownRemainsDuration;
    UI::SetFormatIf(coolDownDuration > 0.0f, uiTextCoolDownDuration, formatKeyCoolDownDuration,
                    Shown::N0(coolDownDuration));
    UI::SetFormatIf(remains > 0.0f, uiTextCoolDownRemainsDuration, formatKeyCoolDownRemainsDuration,
                    Shown::CountDown(remains));
    if (imageCoolDownGage) {
        // The test for zero avoids a division by zero for items without a cooldown. With a
        // cooldown of 10 and 3.5 left, the image is filled to 0.35.
        const float fill = coolDownDuration <= 0.0f ? 0.0f : remains / coolDownDuration;
        UI::SetFill(imageCoolDownGage, fill);
        UI::SetActive(imageCoolDownGage, fill > 0.0f);
    }
    const bool isCountingDown = remains > 0.0f;
    // Compared with the stored state so that the two lists are switched just at the start and the
    // end of a countdown.
    if (isCountingDown != _isCountingDown) {
        _isCountingDown = isCountingDown;
        UI::Switch(isCountingDown, countDownObjects, noCountDownObjects);
    }
}

void UICharacterItem::UpdateExpireTime() {
    if (!uiTextExpireTime) {
        return;
    }
    const BaseItem* item = GetItem();
    const std::int64_t expireTime = GetCharacterItem().expireTime;
    // An expiry of zero or less means that the item does not expire, so text and gauge are both
    // hidden.
    if (!item || expireTime <= 0) {
        UI::SetActive(uiTextExpireTime, false);
        uiGageExpiretime.SetVisible(false);
        return;
    }
    // Turns negative once the time has passed; the gauge below clamps it, while the text is given
    // the value as it is.
    const std::int64_t secondsLeft = expireTime - Engine::Clock::UnixSeconds();
    UI::SetFormatIf(true, uiTextExpireTime, formatKeyExpireTime,
                    GenericUtils::GetPrettyDate(std::chrono::seconds(secondsLeft), true));
    // The gauge shows what is left of the item's whole life, and an item without a set life has none.
    const std::int64_t wholeLife = ExpireDurationSeconds(*item);
    uiGageExpiretime.SetVisible(wholeLife > 0);
    if (wholeLife > 0) {
        // An item with a whole life of 7200 seconds and 1800 left shows a quarter. An expiry
        // further away than the whole life shows a full gauge.
        uiGageExpiretime.Update(static_cast<float>(std::clamp<std::int64_t>(secondsLeft, 0, wholeLife)),
                                static_cast<float>(wholeLife));
    }
}

// With isInit set, every rule raises its appear or disappear event even if nothing changed, which
// brings new or reused listeners to the right state. Otherwise only the rules whose result differs
// from the last call do.
void UICharacterItem::UpdateDialogVisibilities(bool isInit) {
    const IItemUIVisibilityManager* manager = GameInstance::ItemUIVisibilityManager;
    const bool isOwning = IsOwningCharacter();
    for (std::size_t rule = 0; rule < kDialogRules.size(); ++rule) {
        const DialogRule& dialog = kDialogRules[rule];
        // Evaluated from left to right, so the manager is tested before it is used and fits runs
        // only for a window that is open.
        const bool isShown = isOwning && manager && (manager->*dialog.isVisible)() && dialog.fits(*this);
        // Each rule owns the bit of its place in the table; repair, at index 3, has the value 8.
        // The mask is eight bits wide and the seven rules fit, but a table of more than eight
        // would need a wider type here and in _appearedDialogs.
        const auto bit = static_cast<std::uint8_t>(1U << rule);
        const bool wasShown = (_appearedDialogs & bit) != 0;
        if (!isInit && isShown == wasShown) {
            continue;
        }
        // The mask is updated before the event is raised, so a handler that causes another refresh
        // finds the new state and does not set off the same event again.
        _appearedDialogs = isShown ? (_appearedDialogs | bit) : (_appearedDialogs & ~bit);
        (this->*(isShown ? dialog.appear : dialog.disappear)).Raise();
    }
}

// Works in one of three ways: justResizeIcon changes the icon alone, npcItem sizes this view and
// shifts its icon, and the default sizes this view's height and moves it unless it lies in a worn
// list.
void UICharacterItem::ResizeIcon() const {
    const BaseItem* item = GetItem();
    if (!item || !imageIcon || dontResizeIcon) {
        return;
    }
    const int height = item->slotHeight;
    // Height of an item that covers several cells, with the inset taken from each cell. Three
    // cells with an inset of 10 give 54 * 3 = 162.
    const auto tall = [height](float inset) { return (kCell - inset) * static_cast<float>(height); };
    auto* icon = imageIcon->FindComponent<Engine::RectTransform>();
    auto* own = FindComponent<Engine::RectTransform>();
    if (justResizeIcon) {
        if (icon) {
            const Vector2 size = height == 1 ? Vector2(kCell - kIconInset) : Vector2(icon->Size().x, tall(kIconInset));
            // Whatever the cell's size, the icon keeps within it; its picture keeps its own shape inside.
            const Vector2 room = own ? own->Size() - Vector2(kIconInset) : size;
            // The wanted size is the upper bound and the room in this view may lower it. A view 50
            // wide leaves room for 40, so an icon that wants 54 becomes 40 wide; a view smaller
            // than the inset gives 0 and not a negative size.
            icon->SetSize({std::clamp(room.x, 0.0f, size.x), std::clamp(room.y, 0.0f, size.y)});
        }
        return;
    }
    if (npcItem) {
        if (!own) {
            return;
        }
        // One cell becomes a square of 54, while a taller item keeps its width and only grows in
        // height.
        own->SetSize(height == 1 ? Vector2(kCell - kIconInset) : Vector2(own->Size().x, tall(kIconInset)));
        if (icon) {
            // Moves the icon by half the inset per cell, which is -15 for a height of 3; its
            // horizontal place is kept.
            icon->SetAnchoredPosition({icon->AnchoredPosition().x, -kIconInset * 0.5f * static_cast<float>(height)});
        }
        return;
    }
    // A height below one would give an empty or negative view, so the present size is left as it
    // is.
    if (!own || height < 1) {
        return;
    }
    own->SetHeight(height == 1 ? kCell : tall(kViewInset));
    // Views in a worn list keep their authored place. Elsewhere an item of three cells gets a
    // height of 49 * 3 = 147 and a vertical position of -22.5, and an item of one cell goes back
    // to 0, which matters when a view is used again.
    if (!IsWornList(GetInventoryType())) {
        const float y = height == 1 ? 0.0f : -kViewInset * 0.5f * static_cast<float>(height);
        own->SetAnchoredPosition({own->AnchoredPosition().x, y});
    }
}

void UICharacterItem::ShowDropList() {
    // The old entries go before the new item is examined, so an item that is no chest leaves the
    // list empty instead of showing the former contents.
    if (content) {
        for (Engine::Node* child : content->Children()) {
            Engine::Destroy(child);
        }
    }
    const ISkillItem* skillItem = GetItem() ? AsSkill(GetItem()) : nullptr;
    // The chain ends in null for an empty slot, for an item that is not a skill and for skill data
    // of another type; the check below handles all of these together.
    const auto* skill = skillItem ? dynamic_cast<const Skill*>(skillItem->SkillData()) : nullptr;
    const ItemRandomByWeightTable* table = skill ? skill->itemCraft.craftingItem : nullptr;
    if (!table || !content || !uiPrefab) {
        return;
    }
    for (const ItemRandomByWeight& entry : table->CacheRandomItems()) {
        // Entries of the table without an item get no copy, so the list can be shorter than the
        // table.
        if (!entry.item) {
            continue;
        }
        Engine::Node& copy = Engine::Instantiate(*uiPrefab, {.parent = content});
        // The icon is looked for on the first child of the copy, not on its root, so a prefab has
        // to place its image there. A copy without children passes a null image on.
        Engine::Node* first = copy.ChildCount() > 0 ? &copy.Child(0) : nullptr;
        UI::SetIcon(first ? first->FindComponent<Engine::Image>() : nullptr, entry.item);
    }
}

} // namespace Fenwyr
