#pragma once

#include "core/text/language.hpp"
#include "core/text/text_keys.hpp"
#include "engine/base/tasks/task.hpp"
#include "records/storage/storage_id.hpp"
#include "ui/character/ui_data_for_character.hpp"
#include "ui/hud/ui_gage_value.hpp"
#include "ui/items/view/ui_character_item_data.hpp"

#include <functional>
#include <optional>

namespace Fenwyr {

class UIArmorAmount;
class UIArmorAmounts;
class UIAttributeAmounts;
class UIBonusList;
class UIBuff;
class UICharacterAttribute;
class UICharacterItemDragHandler;
class UICharacterSkill;
class UICharacterStats;
class UIDamageElementAmount;
class UIDamageElementAmounts;
class UIDismantleItem;
class UIEquipmentSet;
class UIEquipmentSockets;
class UIGuide;
class UIItemRequirement;
class UIRefineItem;
class UIRepairItem;
class UIResistanceAmounts;
class UISkillLevels;
class UIStatusEffectApplyings;
class UIStatusEffectResistances;

/// Shows one item record, as a cell or in detail, and offers what a player can do with it. Every part is optional.
class UICharacterItem : public UIDataForCharacter<UICharacterItemData> {
public:
    UILocaleKeySetting formatKeyTitle = UIFormatKeys::UI_FORMAT_SIMPLE;
    UILocaleKeySetting formatKeyDescription = UIFormatKeys::UI_FORMAT_SIMPLE;
    UILocaleKeySetting formatKeyRarityTitle = UIFormatKeys::UI_FORMAT_ITEM_RARITY;
    UILocaleKeySetting formatKeyLevel = UIFormatKeys::UI_FORMAT_LEVEL;
    UILocaleKeySetting formatKeyRefineLevel = UIFormatKeys::UI_FORMAT_ITEM_REFINE_LEVEL;
    UILocaleKeySetting formatKeyTitleWithRefineLevel = UIFormatKeys::UI_FORMAT_ITEM_TITLE_WITH_REFINE_LEVEL;
    UILocaleKeySetting formatKeySellPrice = UIFormatKeys::UI_FORMAT_SELL_PRICE;
    UILocaleKeySetting formatKeyStack = UIFormatKeys::UI_FORMAT_ITEM_STACK;
    UILocaleKeySetting formatKeyDurability = UIFormatKeys::UI_FORMAT_ITEM_DURABILITY;
    UILocaleKeySetting formatKeyWeight = UIFormatKeys::UI_FORMAT_WEIGHT;
    UILocaleKeySetting formatKeyExp = UIFormatKeys::UI_FORMAT_CURRENT_EXP;
    UILocaleKeySetting formatKeyLockRemainsDuration = UIFormatKeys::UI_FORMAT_SIMPLE;
    UILocaleKeySetting formatKeyBuilding = UIFormatKeys::UI_FORMAT_ITEM_BUILDING;
    UILocaleKeySetting formatKeyPet = UIFormatKeys::UI_FORMAT_ITEM_PET;
    UILocaleKeySetting formatKeyMount = UIFormatKeys::UI_FORMAT_ITEM_MOUNT;
    UILocaleKeySetting formatKeySkill = UIFormatKeys::UI_FORMAT_ITEM_SKILL;
    UILocaleKeySetting formatKeyAttribute = UIFormatKeys::UI_FORMAT_ITEM_ATTRIBUTE;
    UILocaleKeySetting formatKeyCoolDownDuration = UIFormatKeys::UI_FORMAT_SKILL_COOLDOWN_DURATION;
    UILocaleKeySetting formatKeyCoolDownRemainsDuration = UIFormatKeys::UI_FORMAT_SIMPLE;
    UILocaleKeySetting formatKeyItemType = UIFormatKeys::UI_FORMAT_ITEM_TYPE;
    UILocaleKeySetting formatKeyExpireDuration = UIFormatKeys::UI_FORMAT_ITEM_EXPIRE_DURATION;
    UILocaleKeySetting formatKeyExpireTime = UIFormatKeys::UI_FORMAT_ITEM_EXPIRE_TIME;

    // What every item shows.
    TextRef uiTextTitle;
    TextRef uiTextDescription;
    TextRef uiTextRarity;
    TextRef uiTextLevel;
    ImageRef imageIcon;
    ImageRef imageRarity;
    TextRef uiTextItemType;
    TextRef uiTextSellPrice;
    TextRef uiTextStack;
    TextRef uiTextDurability;
    /// Always hidden.
    TextRef uiTextWeight;
    TextRef uiTextExpireDuration;
    NodeList emptyObjects;
    NodeList notEmptyObjects;

    // Weapons that need ammunition.
    TextRef uiTextCurrentAmmo;
    TextRef uiTextReserveAmmo;
    TextRef uiTextSumAmmo;
    UIGageValue gageAmmo;
    NodeList requireAmmoSymbols;
    NodeList noRequireAmmoSymbols;

    // Equipment and socket stones.
    Engine::Ref<UIItemRequirement> uiRequirement;
    Engine::Ref<UICharacterStats> uiIncreaseStats;
    Engine::Ref<UICharacterStats> uiIncreaseStatsRate;
    Engine::Ref<UIAttributeAmounts> uiIncreaseAttributes;
    Engine::Ref<UIAttributeAmounts> uiIncreaseAttributesRate;
    Engine::Ref<UIResistanceAmounts> uiIncreaseResistances;
    Engine::Ref<UIArmorAmounts> uiIncreaseArmors;
    Engine::Ref<UIArmorAmounts> uiIncreaseArmorsRate;
    Engine::Ref<UIDamageElementAmounts> uiIncreaseDamages;
    Engine::Ref<UIDamageElementAmounts> uiIncreaseDamagesRate;
    Engine::Ref<UIStatusEffectResistances> uiStatusEffectResistances;
    Engine::Ref<UISkillLevels> uiIncreaseSkillLevels;
    Engine::Ref<UIEquipmentSet> uiEquipmentSet;
    Engine::Ref<UIEquipmentSockets> uiEquipmentBonus;
    Engine::Ref<UIEquipmentSockets> uiEquipmentSockets;
    Engine::Ref<UIRefineItem> uiRefineItem;
    Engine::Ref<UIDismantleItem> uiDismantleItem;
    Engine::Ref<UIRepairItem> uiRepairItem;
    Engine::Ref<UIArmorAmount> uiArmorAmount;
    Engine::Ref<UIDamageElementAmount> uiDamageAmount;
    Engine::Ref<UIDamageElementAmount> uiMagicalDamageAmount;
    Engine::Ref<UIStatusEffectApplyings> uiStatusEffectApplyingsSelfWhenAttacking;
    Engine::Ref<UIStatusEffectApplyings> uiStatusEffectApplyingsEnemyWhenAttacking;
    Engine::Ref<UIStatusEffectApplyings> uiStatusEffectApplyingsSelfWhenAttacked;
    Engine::Ref<UIStatusEffectApplyings> uiStatusEffectApplyingsEnemyWhenAttacked;
    Engine::Ref<UICharacterItem> uiNextLevelItem;
    /// They get the worn items that this one would replace.
    std::vector<Engine::Ref<UICharacterItem>> uiComparingEquipments;

    // Usable items.
    TextRef uiTextMonster;
    TextRef uiTextExp;
    UIGageValue uiGageExp;
    TextRef uiTextBuilding;
    TextRef uiTextVehicle;
    Engine::Ref<UIBuff> uiBuff;
    Engine::Ref<UICharacterSkill> uiSkill;
    TextRef uiTextSkill;
    Engine::Ref<UICharacterAttribute> uiAttribute;
    TextRef uiTextAttribute;

    // Timers.
    TextRef uiTextLockRemainsDuration;
    NodeList lockObjects;
    NodeList notLockObjects;
    TextRef uiTextCoolDownDuration;
    TextRef uiTextCoolDownRemainsDuration;
    ImageRef imageCoolDownGage;
    NodeList countDownObjects;
    NodeList noCountDownObjects;
    TextRef uiTextExpireTime;
    UIGageValue uiGageExpiretime;

    bool showAmountWhenMaxIsOne = false;
    /// The level itself, in place of the refine level, which is one less.
    bool showLevelAsDefault = false;
    bool dontAppendRefineLevelToTitle = false;
    bool dontShowComparingEquipments = false;
    /// A tall item stretches only its icon, and not the view.
    bool justResizeIcon = false;
    bool dontResizeIcon = false;
    bool npcItem = false;

    Engine::Ref<UICharacterItemDragHandler> uiDragging;
    /// Switched on when a "Soul Stone" item is used.
    NodeRef uiSoulStone;
    Engine::Ref<UIBonusList> bonusList;
    Engine::Ref<UIGuide> uiGuide;
    /// One entry of the drop list, whose first child has the image.
    NodeRef uiPrefab;
    /// Holds the drop list.
    NodeRef content;

    // Every refresh raises one of the first two, and then tells where the record lives.
    Engine::Event<> onSetLevelZeroData;
    Engine::Event<> onSetNonLevelZeroData;
    Engine::Event<> onSetEquippedData;
    Engine::Event<> onSetUnEquippedData;
    Engine::Event<> onSetUnEquippableData;
    Engine::Event<> onSetUsableData;
    Engine::Event<> onSetStorageItemData;
    Engine::Event<> onSetItemsContainerItemData;
    Engine::Event<> onSetUnknowSourceData;

    // Whether a window that would take this item is open: told by every refresh, and afterwards when it changes.
    Engine::Event<> onNpcSellItemDialogAppear;
    Engine::Event<> onNpcSellItemDialogDisappear;
    Engine::Event<> onRefineItemDialogAppear;
    Engine::Event<> onRefineItemDialogDisappear;
    Engine::Event<> onDismantleItemDialogAppear;
    Engine::Event<> onDismantleItemDialogDisappear;
    Engine::Event<> onRepairItemDialogAppear;
    Engine::Event<> onRepairItemDialogDisappear;
    Engine::Event<> onEnhanceSocketItemDialogAppear;
    Engine::Event<> onEnhanceSocketItemDialogDisappear;
    Engine::Event<> onStorageDialogAppear;
    Engine::Event<> onStorageDialogDisappear;
    Engine::Event<> onEnterDealingState;
    Engine::Event<> onExitDealingState;

    /// A view stands in no list until it is set up, so a blank cell of a grid takes drops at index -1.
    UICharacterItem() { IndexOfData = -1; }

    /// Lists every `OnClick...` without parameters as an action, and `ExtentDuration` and `ShowDropList`.
    void Describe(Engine::Fields& fields) override;

    /// Its kinds come from the record, as in `GetCharacterItem().GetWeaponItem()`.
    const CharacterItem& GetCharacterItem() const { return _data.characterItem; }
    int Level() const { return _data.targetLevel; }
    InventoryType GetInventoryType() const { return _data.inventoryType; }
    /// Null for an empty slot.
    BaseItem* GetItem() const;

    /// Shows, where the view stood for a stack, that none of the kind is left: its icon dimmed and a count of 0, so
    /// that the place does not read as empty. Setting the data shows a record again.
    void ShowNoneLeft(const BaseItem& item);

    /// Makes it a fixed slot of the equipment panel. For a hand, the index is the weapon set.
    void SetupAsEquipSlot(std::string equipPosition, std::uint8_t equipSlotIndex);
    bool IsSetupAsEquipSlot() const { return _isSetupAsEquipSlot; }
    const std::string& EquipPosition() const { return _equipPosition; }
    std::uint8_t EquipSlotIndex() const { return _equipSlotIndex; }

    /// Shows a worn item beside this one, in the comparing view of that number, if there is one.
    void SetupAndShowUIComparingEquipment(int index, const CharacterItem& record, InventoryType inventoryType,
                                          int indexOfData) const;

    /// A request of this view awaits its answer, and no other is sent meanwhile.
    bool IsBusy() const { return _isBusy; }

    // The actions do nothing where they do not apply. Those that take part of a stack ask for the amount. Those that
    // name a slot are let go while an item request or drop awaits its answer, for the slot may no longer hold what
    // the view shows.
    void OnClickEquip();
    void OnClickUnEquip();
    void OnClickUse();
    /// Uses the bag's first stack of the item, whichever stack the view shows.
    void UseWithAmount(int amount);
    void OnClickDrop();
    void OnClickSell();
    void OnClickSetDealingItem();
    /// Into any slot of the first opened storage.
    void OnClickMoveToStorage();
    /// -1 for any slot.
    void MoveToStorage(const StorageId& storageId, int storageSlot);
    /// Into any slot of the bag.
    void OnClickMoveFromStorage();
    void MoveFromStorage(InventoryType inventoryType, std::uint8_t equipSlotIndex, int bagSlot);
    void OnClickPickUpFromContainer();
    /// Opens the refine window on this item, without an enhancer.
    void OnClickSetRefineItem() { SetRefineItem(-1, -1); }
    /// -1 for the view's own index, and for no enhancer.
    void SetRefineItem(int index, int enhancerId);
    void OnClickRefineItem();
    void OnClickSetDismantleItem();
    void OnClickDismantleItem();
    void OnClickSetRepairItem();
    void OnClickRepairItem();
    void OnClickSetEnhanceSocketItem();
    void OnClickSetBonus();
    /// Asks whether to extend the item's life.
    void ExtentDuration();
    void OnClickShowBonusList();
    void OnClickShowGuide();
    /// Lists what a chest can give.
    void ShowDropList();
    /// Fits the icon to its frame, as `justResizeIcon`, `dontResizeIcon` and `npcItem` ask.
    void ResizeIcon() const;
    /// Shows the time until the item expires.
    void UpdateExpireTime();
    /// Asks how many of a crate, of which the bag holds `most`, to open at once, wherever it is used from.
    static void AskHowManyToOpen(int most, std::function<void(int amount)> onConfirm);

protected:
    void OnDisable() override;
    void Update() override;
    void UpdateData() override;
    void UpdateUI() override;

private:
    /// Where a record lies when the answer to a question about it comes.
    struct RecordPlace {
        int index = -1;
        /// The opened storage that holds a stored record.
        StorageId storage;
        std::uint8_t equipSlotIndex = 0;
    };
    /// The record that a question was about, as it was at the click, and its place by the answer.
    struct AskedRecord {
        /// Null once the view that asked has gone.
        UICharacterItem* view = nullptr;
        CharacterItem record;
        InventoryType type = InventoryType::NonEquipItems;
        RecordPlace place;
    };
    using StackAction = std::function<void(const AskedRecord& asked, int amount)>;

    void DescribeParts(Engine::Fields& fields);
    void DescribeActions(Engine::Fields& fields);
    void DescribeWorkshopPanels(Engine::Fields& fields);

    void RaiseSourceEvents() const;
    void FillNames() const;
    void FillFigures() const;
    void FillAmmo();
    void FillRequirement() const;
    void FillIncreases() const;
    void ShowStatusEffectResistances(const StatusEffectMap& amounts) const;
    void FillSetAndSockets() const;
    void FillWorkshopPanels() const;
    void FillArmorAndDamage() const;
    /// Waits for the entities that the item stands for, and then finishes the refresh unless a newer one has begun.
    Engine::Task<> FillEntitiesAndRest(int refresh);
    void FillUseEffects() const;
    void FillStatusEffects() const;
    void FillNextLevel() const;
    void FillComparisons() const;
    void HideComparisons() const;

    void UpdateCoolDownRemainsDuration(float tolerance);
    void UpdateCoolDown(float deltaTime);
    void UpdateLockRemainsDuration(float deltaTime);
    /// Without `isInit` only changes are told.
    void UpdateDialogVisibilities(bool isInit);

    /// 0 for an item that does not expire.
    static std::int64_t ExpireDurationSeconds(const BaseItem& item);
    bool IsOwnBagItem() const;
    /// What a stack that may not go to a shop or a trade says, by where it lies; `NONE` says nothing.
    struct PartingWords {
        UITextKeys worn = UITextKeys::NONE;
        UITextKeys stored = UITextKeys::NONE;
        UITextKeys restricted = UITextKeys::NONE;
    };
    /// Whether a stack carried onto a shop or a trade may go there: one of the bag's, and not restricted so.
    bool MayPartWith(bool isRestricted, const PartingWords& words) const;
    bool IsOwnEquipment() const;
    // These take a view that may have gone, which then has nothing to deselect or to wait for.
    static void ClearSelection(const UICharacterItem* view);
    /// False while a request of the view, or any item request or drop, awaits its answer; otherwise the view is busy
    /// until `Answered` is called.
    static bool BeginRequest(UICharacterItem* view);
    /// Ends the wait begun for a request that did not go out after all.
    static void Unsent(UICharacterItem* view);
    /// Ends the wait of the view, if it is still there, and of that request.
    static void EndRequest(UICharacterItem* view, int request);
    /// A response handler that ends the wait, whatever the answer. It belongs to the request begun last.
    static auto Answered(UICharacterItem* view);
    /// Where the record lies now in the lists of its type; nothing once it has gone.
    static std::optional<RecordPlace> PlaceOf(InventoryType type, const CharacterItem& record, int index,
                                              std::uint8_t equipSlotIndex);
    /// Runs the action on the record shown at this call, wherever it lies by then, unless it has gone.
    std::function<void(int amount)> ForAskedRecord(StackAction action);
    /// A single item needs no question.
    void AskAmount(UITextKeys title, UITextKeys description, StackAction action);
    void ShowPathToTreasure() const;
    /// Uses the bag's first stack of that item, as far as the item allows.
    static void UseFirstStackOf(int dataId, int amount);

    bool _isSetupAsEquipSlot = false;
    std::string _equipPosition;
    std::uint8_t _equipSlotIndex = 0;
    bool _isBusy = false;
    int _refreshCount = 0;
    /// One bit for each window, as last told.
    std::uint8_t _appearedDialogs = 0;
    /// The record's item while it is usable.
    IUsableItem* _usableItem = nullptr;
    float _coolDownRemainsDuration = 0.0f;
    /// The item whose cooldown is counted down.
    int _coolDownDataId = 0;
    bool _isCountingDown = false;
    bool _isLocked = false;
};

} // namespace Fenwyr
