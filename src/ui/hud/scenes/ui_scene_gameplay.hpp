#pragma once

#include "engine/base/objects/event.hpp"
#include "engine/input/key_code.hpp"
#include "ui/hud/scenes/base_ui_scene_gameplay.hpp"

#include <array>

namespace Fenwyr {

class BaseNpcDialog;
class HarvestableEntity;
class ItemDropEntity;
class VehicleEntity;
struct GuildInvitationData;
struct PartyInvitationData;
class Quest;
class UIBase;
class UIBaseGameEntity;
class UIBaseOwningCharacterItem;
class UIBulkDismantleItems;
class UICampfireItems;
class UICharacterEntity;
class UIConstructBuilding;
class UICraftingQueueItems;
class UICurrentBuilding;
class UIDamageableEntity;
class UIDealing;
class UIDealingRequest;
class UIDismantleItem;
class UIDueling;
class UIDuelingRequest;
class UIEnhanceSocketItem;
class UIGuildInvitation;
class UIItemCraft;
class UIItemCrafts;
class UIItemsContainer;
class UINpcDialog;
class UIPartyInvitation;
class UIPlayerActivateMenu;
class UIQuestRewardItemSelection;
class UIRefineItem;
class UIRepairItem;
class UIStorageItems;

/// The gameplay screen: it opens the views that the world asks for, shows the target and toggles panels by key.
///
/// The building menus and the trade and duel windows are looked for among the screen's children when left empty; the
/// other windows and the target plates are named in the screen's data.
class UISceneGameplay final : public BaseUISceneGameplay {
public:
    struct UIToggleUI {
        Engine::Ref<UIBase> ui;
        Engine::KeyCode keyCode{};
        std::string buttonName;

        void Describe(Engine::Fields& fields);
    };

    Engine::Ref<UICharacterEntity> uiTargetCharacter;
    Engine::Ref<UIBaseGameEntity> uiTargetNpc;
    Engine::Ref<UIBaseGameEntity> uiTargetItemDrop;
    Engine::Ref<UIBaseGameEntity> uiTargetItemsContainer;
    Engine::Ref<UIDamageableEntity> uiTargetBuilding;
    Engine::Ref<UIDamageableEntity> uiTargetHarvestable;
    Engine::Ref<UIBaseGameEntity> uiTargetVehicle;

    Engine::Ref<UINpcDialog> uiNpcDialog;
    Engine::Ref<UIQuestRewardItemSelection> uiQuestRewardItemSelection;
    Engine::Ref<UIRefineItem> uiRefineItem;
    Engine::Ref<UIDismantleItem> uiDismantleItem;
    Engine::Ref<UIBulkDismantleItems> uiBulkDismantleItems;
    Engine::Ref<UIRepairItem> uiRepairItem;
    Engine::Ref<UIEnhanceSocketItem> uiBonus;
    Engine::Ref<UIEnhanceSocketItem> uiEnhanceSocketItem;
    Engine::Ref<UIConstructBuilding> uiConstructBuilding;
    Engine::Ref<UICurrentBuilding> uiCurrentBuilding;
    /// These four are `uiCurrentBuilding` when left empty.
    Engine::Ref<UICurrentBuilding> uiCurrentDoor;
    Engine::Ref<UICurrentBuilding> uiCurrentStorage;
    Engine::Ref<UICurrentBuilding> uiCurrentWorkbench;
    Engine::Ref<UICurrentBuilding> uiCurrentQueuedWorkbench;
    Engine::Ref<UIPlayerActivateMenu> uiPlayerActivateMenu;
    Engine::Ref<UIDealingRequest> uiDealingRequest;
    Engine::Ref<UIDealing> uiDealing;
    Engine::Ref<UIDuelingRequest> uiDuelingRequest;
    Engine::Ref<UIDueling> uiDueling;
    Engine::Ref<UIPartyInvitation> uiPartyInvitation;
    Engine::Ref<UIGuildInvitation> uiGuildInvitation;
    Engine::Ref<UIStorageItems> uiPlayerStorageItems;
    /// These two are `uiPlayerStorageItems` when left empty.
    Engine::Ref<UIStorageItems> uiGuildStorageItems;
    Engine::Ref<UIStorageItems> uiBuildingStorageItems;
    Engine::Ref<UICampfireItems> uiBuildingCampfireItems;
    Engine::Ref<UIItemCrafts> uiBuildingCraftItems;
    Engine::Ref<UICraftingQueueItems> uiCraftingQueueItems;
    Engine::Ref<UIItemsContainer> uiItemsContainer;
    Engine::Ref<UIBase> uiIsWarping;
    Engine::Ref<UIItemCraft> uiItemCraft;

    std::vector<UIToggleUI> toggleUis;
    /// An element with one of these tags under the pointer lets it through to the world, whatever lies behind.
    std::vector<std::string> ignorePointerOverUITags;
    NodeList ignorePointerOverUIObjects;
    /// Panels that keep input from the character while they are open.
    std::vector<Engine::Ref<UIBase>> blockControllerUis;

    Engine::Event<> onCharacterDead;
    Engine::Event<> onCharacterRespawn;
    Engine::Event<BuildingEntity&> onShowConstructBuildingDialog;
    Engine::Event<BuildingEntity&> onShowCurrentBuildingDialog;
    Engine::Event<> onHideConstructBuildingDialog;
    Engine::Event<> onHideCurrentBuildingDialog;

    using BaseUISceneGameplay::OnControllerSetup;
    using BaseUISceneGameplay::ShowConstructBuildingDialog;

    /// Lists the actions `OnClickRespawnAtTown`, `OnClickRespawnHere`, `OnClickExit`, `Teleport`, `HideNpcDialog`,
    /// `HideQuestRewardItemSelection`, `HideConstructBuildingDialog`, `HideCurrentBuildingDialog`, `HideStorageDialog`
    /// and `HideItemsContainerDialog`.
    void Describe(Engine::Fields& fields) override;

    bool IsPointerOverUIObject() const override;
    void OnControllerSetup(BasePlayerCharacterEntity* playerCharacter) override;
    void OnControllerDesetup(BasePlayerCharacterEntity* playerCharacter) override;

    NpcEntity* GetTargetNpc() const override { return _targetNpc; }
    BaseCharacterEntity* GetTargetEntity() const override { return _targetCharacter; }
    void SetTargetEntity(BaseGameEntity* entity) override;
    void SetActivePlayerCharacter(BasePlayerCharacterEntity& character) override;

    /// Null hides the view.
    void ShowQuestRewardItemSelection(Quest* quest);
    void HideQuestRewardItemSelection() override;
    /// Null hides the view.
    void ShowNpcDialog(BaseNpcDialog* npcDialog);
    void HideNpcDialog() override;

    void ShowConstructBuildingDialog(BuildingEntity* buildingEntity) override;
    void HideConstructBuildingDialog() override;
    void ShowCurrentBuildingDialog(BuildingEntity& building) override;
    void HideCurrentBuildingDialog() override;

    bool IsShopDialogVisible() const override;
    bool IsRefineItemDialogVisible() const override;
    bool IsDismantleItemDialogVisible() const override;
    bool IsRepairItemDialogVisible() const override;
    bool IsEnhanceSocketItemDialogVisible() const override;
    bool IsStorageDialogVisible() const override;
    bool IsItemsContainerDialogVisible() const override;
    bool IsDealingDialogVisibleWithDealingState() const override;

    void ShowRefineItemDialog(InventoryType inventoryType, int indexOfData, int enhancerId) override;
    void ShowDismantleItemDialog(InventoryType inventoryType, int indexOfData) override;
    void ShowRepairItemDialog(InventoryType inventoryType, int indexOfData) override;
    void ShowEnhanceSocketItemDialog(InventoryType inventoryType, int indexOfData) override;
    void ShowBonusDialog(InventoryType inventoryType, int indexOfData) override;
    void ShowStorageDialog(StorageType storageType, const std::string& storageOwnerId, std::uint32_t objectId,
                           int weightLimit, int slotLimit) override;
    void HideStorageDialog() override;
    void ShowItemsContainerDialog(ItemsContainerEntity& container) override;
    void HideItemsContainerDialog() override;
    ItemsContainerEntity* GetItemsContainerEntity() const override;
    void ShowItemCraftDialog(CrafterType crafterType, BaseGameEntity* entity, ItemCraft* data,
                             const std::string& id) override;
    void ShowWorkbenchDialog(WorkbenchEntity& workbench) override;
    void ShowCraftingQueueItemsDialog(ICraftingQueueSource& source) override;

    void OnClickRespawnAtTown();
    void OnClickRespawnHere();
    /// Leaves the game.
    void OnClickExit();
    /// Warps to the current map's arrival point.
    void Teleport();

private:
    bool IsIgnoredByTag(const Engine::Node& node) const;
    bool IsIgnoredObject(const Engine::Node& node) const;
    /// Whether the press that lasts, or that ends in this frame, went down on the screen.
    bool IsPressTakenByScreen() const;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void Update() override;

    void SetUIComponentsFromChildrenIfEmpty();
    /// Null where a window is missing; a window may be listed more than once.
    std::array<UIStorageItems*, 4> StorageWindows() const;
    void SetTargetCharacter(BaseCharacterEntity* entity);
    void SetTargetNpc(NpcEntity* entity);
    void SetTargetItemDrop(ItemDropEntity* entity);
    void SetTargetItemsContainer(ItemsContainerEntity* entity);
    void SetTargetBuilding(BuildingEntity* entity);
    void SetTargetHarvestable(HarvestableEntity* entity);
    void SetTargetVehicle(VehicleEntity* entity);

    void OnShowNpcRefineItem();
    void OnShowNpcDismantleItem();
    void OnShowNpcRepairItem();
    void OnShowDealingRequest(BasePlayerCharacterEntity& requester);
    void OnShowDealing(BasePlayerCharacterEntity& partner);
    void OnShowDuelingRequest(BasePlayerCharacterEntity& requester);
    void OnShowDueling(BasePlayerCharacterEntity& opponent, float countDown, float duration);
    void OnIsWarpingChange(bool isWarping);
    void OnCharacterDead();
    void OnCharacterRespawn();
    void OnNotifyPartyInvitation(const PartyInvitationData& invitation);
    void OnNotifyGuildInvitation(const GuildInvitationData& invitation);
    void Respawn(int option);
    void ShowOwningItemDialog(UIBaseOwningCharacterItem* dialog, InventoryType inventoryType, int indexOfData);
    /// Remembers a window of the current conversation.
    void AddNpcDialog(UIBase& window);

    Engine::Ref<BaseCharacterEntity> _targetCharacter;
    Engine::Ref<NpcEntity> _targetNpc;
    std::vector<Engine::Ref<UIBase>> _openedNpcDialogs;
};

} // namespace Fenwyr
