/*
 * Opens, fills and closes the windows of the gameplay screen in answer to the character's events,
 * calls from other game code, and keys or buttons. OnCreate fills in views that were left
 * unassigned; OnControllerSetup subscribes to the character's events, and OnControllerDesetup has
 * to undo that. Windows that belong to a talk with an NPC are collected in _openedNpcDialogs as
 * they open, so that HideNpcDialog can close them together and tell the server. A missing view
 * just leaves out its window, while the building events are raised even without one. The pointer
 * queries at the end decide whether a press belongs to the screen or to the world.
 */
#include "ui/hud/scenes/ui_scene_gameplay.hpp"

#include "control/input/input_manager.hpp"
#include "core/dev_ext_utils.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/application.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/events/pointer.hpp"
#include "engine/widgets/events/selection.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "entities/player/components/player_character_dealing_component.hpp"
#include "entities/player/components/player_character_dueling_component.hpp"
#include "entities/player/components/player_character_npc_action_component.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/character_handlers.hpp"
#include "game/rules/base_gameplay_rule.hpp"
#include "gamedata/dialogs/base_npc_dialog.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "net/base_game_network_manager.hpp"
#include "net/client/client_generic_actions.hpp"
#include "net/client/hubs/client_character_actions.hpp"
#include "net/client/hubs/client_guild_actions.hpp"
#include "net/client/hubs/client_party_actions.hpp"
#include "records/social/social_lists.hpp"
#include "ui/framework/behaviours/ui_drag_handler.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/hud/pairing/ui_dealing.hpp"
#include "ui/hud/pairing/ui_dueling.hpp"
#include "ui/hud/scenes/ui_block_controller.hpp"
#include "ui/hud/ui_building_views.hpp"
#include "ui/hud/ui_entity_plates.hpp"
#include "ui/items/crafting/ui_crafting_queue_items.hpp"
#include "ui/items/crafting/ui_item_craft.hpp"
#include "ui/items/lists/ui_loot_lists.hpp"
#include "ui/items/lists/ui_storage_items.hpp"
#include "ui/items/workshop/ui_dismantle_item.hpp"
#include "ui/items/workshop/ui_enhance_socket_item.hpp"
#include "ui/items/workshop/ui_refine_item.hpp"
#include "ui/items/workshop/ui_repair_item.hpp"
#include "ui/social/groups/ui_party.hpp"
#include "ui/social/guild/ui_guild_list.hpp"
#include "ui/social/ui_player_activate_menu.hpp"
#include "ui/story/ui_npc_dialog.hpp"
#include "ui/story/ui_quest_reward_item_selection.hpp"
#include "world/buildings/camp_fire_entity.hpp"
#include "world/buildings/door_entity.hpp"
#include "world/buildings/storage_entity.hpp"
#include "world/buildings/workbench_entities.hpp"
#include "world/drops/item_drop_entity.hpp"
#include "world/drops/items_container_entity.hpp"
#include "world/harvestable_entity.hpp"
#include "world/vehicles/vehicle_entity.hpp"

#include <algorithm>
#include <any>

namespace Fenwyr {
namespace {

/// Fills an empty reference with the first view of its type below the screen, hidden ones included.
template <typename T>
void FindIfEmpty(const Engine::Node& root, Engine::Ref<T>& view) {
    if (!view) {
        view = root.FindInChildren<T>(Engine::Inactive::Include);
    }
}

// Lets several roles share one view: a role without its own view takes the fallback, which may
// itself be empty. A role that was assigned keeps its view.
template <typename T>
void UseIfEmpty(Engine::Ref<T>& view, const Engine::Ref<T>& fallback) {
    if (!view) {
        view = fallback;
    }
}

// Callers pass unassigned views too, and HideIfShown dereferences the view after a true answer, so
// the answer for null has to be false.
bool IsShown(const UIBase* view) {
    return UI::IsVisible(view);
}

// A view that is already hidden gets no second Hide. This lets callers walk over lists in which
// one view occurs several times.
void HideIfShown(UIBase* view) {
    if (IsShown(view)) {
        view->Hide();
    }
}

/// Gives a view its data and shows it; a view of another data type is only shown.
void ShowWithData(UIBase* view, const std::any& data) {
    if (!view) {
        return;
    }
    // Views of different data types have no common typed setter, so the data travels as std::any
    // through this interface. The type inside has to match exactly what the view expects: a
    // pointer to a derived class is another type than a pointer to its base. The data is set
    // before Show, so the view never appears with the previous content.
    if (auto* entry = dynamic_cast<IUISelectionEntry*>(view)) {
        entry->SetUntypedData(data);
    }
    view->Show();
}

void ShowView(UIBase* view) {
    if (view) {
        view->Show();
    }
}

/// Sets a plate's entity and shows it, or hides it for none.
template <typename Plate, typename Entity>
void ShowPlate(Plate* plate, Entity* entity) {
    if (!plate) {
        return;
    }
    if (!entity) {
        plate->Hide();
        return;
    }
    // DataType is built from the pointer type the caller passes, which is why the callers below
    // first cast to the base class that their plate works with.
    plate->SetData(typename Plate::DataType(entity));
    plate->Show();
}

// Null while no character is being played, so callers check it before use.
BasePlayerCharacterEntity* PlayingEntity() {
    return GameInstance::PlayingCharacterEntity();
}

} // namespace

void UISceneGameplay::UIToggleUI::Describe(Engine::Fields& fields) {
    FENWYR_FIELDS(fields, ui, keyCode, buttonName);
}

void UISceneGameplay::Describe(Engine::Fields& fields) {
    BaseUISceneGameplay::Describe(fields);
    FENWYR_FIELDS(fields, uiTargetCharacter, uiTargetNpc, uiTargetItemDrop, uiTargetItemsContainer, uiTargetBuilding,
                  uiTargetHarvestable, uiTargetVehicle, uiNpcDialog, uiQuestRewardItemSelection, uiRefineItem,
                  uiDismantleItem, uiBulkDismantleItems, uiRepairItem, uiBonus, uiEnhanceSocketItem,
                  uiConstructBuilding, uiCurrentBuilding, uiCurrentDoor, uiCurrentStorage, uiCurrentWorkbench,
                  uiCurrentQueuedWorkbench, uiPlayerActivateMenu, uiDealingRequest, uiDealing, uiDuelingRequest,
                  uiDueling, uiPartyInvitation, uiGuildInvitation, uiPlayerStorageItems, uiGuildStorageItems,
                  uiBuildingStorageItems, uiBuildingCampfireItems, uiBuildingCraftItems, uiCraftingQueueItems,
                  uiItemsContainer, uiIsWarping, uiItemCraft, toggleUis, ignorePointerOverUITags,
                  ignorePointerOverUIObjects, blockControllerUis, onCharacterDead, onCharacterRespawn,
                  onShowConstructBuildingDialog, onShowCurrentBuildingDialog, onHideConstructBuildingDialog,
                  onHideCurrentBuildingDialog);
    // Each action pairs a text name with a member function. The compiler checks the function but
    // not the text, so renaming a method leaves the registered name as it was.
    fields.Action("OnClickRespawnAtTown", this, &UISceneGameplay::OnClickRespawnAtTown);
    fields.Action("OnClickRespawnHere", this, &UISceneGameplay::OnClickRespawnHere);
    fields.Action("OnClickExit", this, &UISceneGameplay::OnClickExit);
    fields.Action("Teleport", this, &UISceneGameplay::Teleport);
    fields.Action("HideNpcDialog", this, &UISceneGameplay::HideNpcDialog);
    fields.Action("HideQuestRewardItemSelection", this, &UISceneGameplay::HideQuestRewardItemSelection);
    fields.Action("HideConstructBuildingDialog", this, &UISceneGameplay::HideConstructBuildingDialog);
    fields.Action("HideCurrentBuildingDialog", this, &UISceneGameplay::HideCurrentBuildingDialog);
    fields.Action("HideStorageDialog", this, &UISceneGameplay::HideStorageDialog);
    fields.Action("HideItemsContainerDialog", this, &UISceneGameplay::HideItemsContainerDialog);
}

// Creation, start and frames

void UISceneGameplay::OnCreate() {
    BaseUISceneGameplay::OnCreate();
    // Has to run before the loop below and before any window is opened, as later code takes the
    // views as they are and does not search again.
    SetUIComponentsFromChildrenIfEmpty();
    for (const Engine::Ref<UIBase>& panel : blockControllerUis) {
        // A panel that already carries the marker gets no second one. UIBlockController keeps its
        // set by node, so two markers on one node would share an entry, and switching off either
        // would remove it for both.
        if (panel && !panel->GetNode().FindComponent<UIBlockController>()) {
            panel->GetNode().AddComponent<UIBlockController>();
        }
    }
    // Keeps the game running while its window has no focus.
    Engine::Application::SetRunsInBackground(true);
}

// Only empty references are filled, so a view assigned beforehand wins over the search. The order
// matters: the fallbacks at the end copy views that the searches above them have to find first.
void UISceneGameplay::SetUIComponentsFromChildrenIfEmpty() {
    const Engine::Node& root = GetNode();
    FindIfEmpty(root, uiNpcDialog);
    FindIfEmpty(root, uiQuestRewardItemSelection);
    FindIfEmpty(root, uiRefineItem);
    FindIfEmpty(root, uiDismantleItem);
    FindIfEmpty(root, uiBulkDismantleItems);
    FindIfEmpty(root, uiRepairItem);
    FindIfEmpty(root, uiEnhanceSocketItem);
    if (!uiBonus) {
        uiBonus = root.FindInChildren<UIEnhanceSocketItem>(Engine::Inactive::Include);
    }
    FindIfEmpty(root, uiConstructBuilding);
    FindIfEmpty(root, uiCurrentBuilding);
    FindIfEmpty(root, uiDealingRequest);
    FindIfEmpty(root, uiDealing);
    FindIfEmpty(root, uiDuelingRequest);
    FindIfEmpty(root, uiDueling);
    FindIfEmpty(root, uiPlayerActivateMenu);
    FindIfEmpty(root, uiPartyInvitation);
    FindIfEmpty(root, uiGuildInvitation);
    FindIfEmpty(root, uiPlayerStorageItems);
    FindIfEmpty(root, uiBuildingCampfireItems);
    FindIfEmpty(root, uiBuildingCraftItems);
    FindIfEmpty(root, uiCraftingQueueItems);
    FindIfEmpty(root, uiItemsContainer);
    // These roles are not searched for, because a search by type would return the same first match
    // for each of them. They share the general building menu or the player's storage window unless
    // they were given their own. With only uiCurrentBuilding present, for example, a door, a
    // storage and both workbenches open that one menu.
    UseIfEmpty(uiCurrentDoor, uiCurrentBuilding);
    UseIfEmpty(uiCurrentStorage, uiCurrentBuilding);
    UseIfEmpty(uiCurrentWorkbench, uiCurrentBuilding);
    UseIfEmpty(uiCurrentQueuedWorkbench, uiCurrentBuilding);
    UseIfEmpty(uiGuildStorageItems, uiPlayerStorageItems);
    UseIfEmpty(uiBuildingStorageItems, uiPlayerStorageItems);
}

// Covers a character that is already dead when the screen starts, as its onDead may have been
// raised before this screen listened. Listeners of onCharacterDead then still get their call.
void UISceneGameplay::OnStart() {
    if (const BasePlayerCharacterEntity* player = PlayingEntity(); player && player->IsDead()) {
        onCharacterDead.Raise();
    }
}

void UISceneGameplay::Update() {
    BaseUISceneGameplay::Update();
    // While the player types into a field, letters must not open or close windows.
    if (Engine::Selection::HasInputFieldFocus()) {
        return;
    }
    for (const UIToggleUI& toggle : toggleUis) {
        // An entry may have a key, a button or both; the default key code and an empty button name
        // mean that there is none. Both pressed in the same frame count as one press, so the
        // window toggles once instead of opening and closing again.
        const bool pressed = (toggle.keyCode != Engine::KeyCode{} && InputManager::GetKeyDown(toggle.keyCode)) ||
                             (!toggle.buttonName.empty() && InputManager::GetButtonDown(toggle.buttonName));
        if (pressed && toggle.ui) {
            toggle.ui->Toggle();
        }
    }
}

// Drops the references and listeners this screen holds, after the base has done its own cleanup.
// The character's events are not removed here; that is the work of OnControllerDesetup, which has
// to come earlier.
void UISceneGameplay::OnDestroy() {
    BaseUISceneGameplay::OnDestroy();
    toggleUis.clear();
    ignorePointerOverUITags.clear();
    ignorePointerOverUIObjects.clear();
    blockControllerUis.clear();
    onCharacterDead.Clear();
    onCharacterRespawn.Clear();
    onShowConstructBuildingDialog.Clear();
    onShowCurrentBuildingDialog.Clear();
    onHideConstructBuildingDialog.Clear();
    onHideCurrentBuildingDialog.Clear();
    _openedNpcDialogs.clear();
    _targetCharacter = nullptr;
    // Runs last, so the extension methods find the lists and listeners above already cleared.
    DevExtUtils::InvokeInstanceDevExtMethods(*this, "OnDestroy");
}

// The character's events

void UISceneGameplay::OnControllerSetup(BasePlayerCharacterEntity* playerCharacter) {
    // Each subscription here has its counterpart in OnControllerDesetup; a new one has to be added
    // in both places, or the character keeps calling a screen that is gone.
    if (playerCharacter) {
        PlayerCharacterNpcActionComponent& npc = playerCharacter->NpcAction();
        npc.onShowQuestRewardItemSelection.Add(this, &UISceneGameplay::ShowQuestRewardItemSelection);
        npc.onShowNpcDialog.Add(this, &UISceneGameplay::ShowNpcDialog);
        npc.onShowNpcRefineItem.Add(this, &UISceneGameplay::OnShowNpcRefineItem);
        npc.onShowNpcDismantleItem.Add(this, &UISceneGameplay::OnShowNpcDismantleItem);
        npc.onShowNpcRepairItem.Add(this, &UISceneGameplay::OnShowNpcRepairItem);
        playerCharacter->Dealing().onRequestDealing.Add(this, &UISceneGameplay::OnShowDealingRequest);
        playerCharacter->Dealing().onStartDealing.Add(this, &UISceneGameplay::OnShowDealing);
        playerCharacter->Dueling().onRequestDueling.Add(this, &UISceneGameplay::OnShowDuelingRequest);
        playerCharacter->Dueling().onStartDueling.Add(this, &UISceneGameplay::OnShowDueling);
        playerCharacter->onIsWarpingChange.Add(this, &UISceneGameplay::OnIsWarpingChange);
        playerCharacter->onDead.Add(this, &UISceneGameplay::OnCharacterDead);
        playerCharacter->onRespawn.Add(this, &UISceneGameplay::OnCharacterRespawn);
    }
    // These events are static and belong to no character, so they are subscribed to, and later
    // removed, even when the character is null.
    ClientPartyActions::onNotifyPartyInvitation.Add(this, &UISceneGameplay::OnNotifyPartyInvitation);
    ClientGuildActions::onNotifyGuildInvitation.Add(this, &UISceneGameplay::OnNotifyGuildInvitation);
}

void UISceneGameplay::OnControllerDesetup(BasePlayerCharacterEntity* playerCharacter) {
    // Has to get the same character that was passed to OnControllerSetup, as the handlers sit on
    // that character's components. With null only the static events below are released.
    if (playerCharacter) {
        PlayerCharacterNpcActionComponent& npc = playerCharacter->NpcAction();
        npc.onShowQuestRewardItemSelection.RemoveAll(this);
        npc.onShowNpcDialog.RemoveAll(this);
        npc.onShowNpcRefineItem.RemoveAll(this);
        npc.onShowNpcDismantleItem.RemoveAll(this);
        npc.onShowNpcRepairItem.RemoveAll(this);
        playerCharacter->Dealing().onRequestDealing.RemoveAll(this);
        playerCharacter->Dealing().onStartDealing.RemoveAll(this);
        playerCharacter->Dueling().onRequestDueling.RemoveAll(this);
        playerCharacter->Dueling().onStartDueling.RemoveAll(this);
        playerCharacter->onIsWarpingChange.RemoveAll(this);
        playerCharacter->onDead.RemoveAll(this);
        playerCharacter->onRespawn.RemoveAll(this);
    }
    ClientPartyActions::onNotifyPartyInvitation.RemoveAll(this);
    ClientGuildActions::onNotifyGuildInvitation.RemoveAll(this);
}

// Opens the window without an item, since -1 is no valid index, and lists it as part of the
// conversation. The dismantle and repair handlers below work the same way. Windows opened through
// ShowRefineItemDialog and its siblings are not listed, so ending a conversation does not close
// them on that account.
void UISceneGameplay::OnShowNpcRefineItem() {
    if (uiRefineItem) {
        ShowOwningItemDialog(uiRefineItem, InventoryType::NonEquipItems, -1);
        AddNpcDialog(*uiRefineItem);
    }
}

void UISceneGameplay::OnShowNpcDismantleItem() {
    if (uiDismantleItem) {
        ShowOwningItemDialog(uiDismantleItem, InventoryType::NonEquipItems, -1);
        AddNpcDialog(*uiDismantleItem);
    }
}

void UISceneGameplay::OnShowNpcRepairItem() {
    if (uiRepairItem) {
        ShowOwningItemDialog(uiRepairItem, InventoryType::NonEquipItems, -1);
        AddNpcDialog(*uiRepairItem);
    }
}

void UISceneGameplay::OnShowDealingRequest(BasePlayerCharacterEntity& requester) {
    if (UIDealingRequest* view = uiDealingRequest) {
        view->Open(&requester);
    }
}

void UISceneGameplay::OnShowDealing(BasePlayerCharacterEntity& partner) {
    if (UIDealing* view = uiDealing) {
        view->SetData(&partner);
        view->Show();
    }
}

void UISceneGameplay::OnShowDuelingRequest(BasePlayerCharacterEntity& requester) {
    if (UIDuelingRequest* view = uiDuelingRequest) {
        view->Open(&requester);
    }
}

void UISceneGameplay::OnShowDueling(BasePlayerCharacterEntity& opponent, float countDown, float duration) {
    if (UIDueling* view = uiDueling) {
        view->SetData(&opponent);
        // Both times are set before Show, so the view starts with the values of this duel and not
        // with those of the last one.
        view->CountDown = countDown;
        view->DuelingTime = duration;
        view->Show();
    }
}

void UISceneGameplay::OnIsWarpingChange(bool isWarping) {
    UI::SetVisible(uiIsWarping, isWarping);
}

void UISceneGameplay::OnCharacterDead() {
    onCharacterDead.Raise();
}

void UISceneGameplay::OnCharacterRespawn() {
    onCharacterRespawn.Raise();
}

void UISceneGameplay::OnNotifyPartyInvitation(const PartyInvitationData& invitation) {
    if (uiPartyInvitation) {
        uiPartyInvitation->Open(invitation);
    }
}

void UISceneGameplay::OnNotifyGuildInvitation(const GuildInvitationData& invitation) {
    if (uiGuildInvitation) {
        uiGuildInvitation->Open(invitation);
    }
}

// Targets

void UISceneGameplay::SetTargetEntity(BaseGameEntity* entity) {
    // Null goes to every setter, because the kind of the former target is not known here.
    if (!entity) {
        SetTargetCharacter(nullptr);
        SetTargetNpc(nullptr);
        SetTargetItemDrop(nullptr);
        SetTargetItemsContainer(nullptr);
        SetTargetBuilding(nullptr);
        SetTargetHarvestable(nullptr);
        SetTargetVehicle(nullptr);
        return;
    }
    // The checks are not exclusive: an entity that passes two of the casts fills both plates.
    // Plates of other kinds stay as they are; only null hides them.
    if (auto* character = dynamic_cast<BaseCharacterEntity*>(entity)) {
        SetTargetCharacter(character);
    }
    if (auto* npc = dynamic_cast<NpcEntity*>(entity)) {
        SetTargetNpc(npc);
    }
    if (auto* drop = dynamic_cast<ItemDropEntity*>(entity)) {
        SetTargetItemDrop(drop);
    }
    if (auto* container = dynamic_cast<ItemsContainerEntity*>(entity)) {
        SetTargetItemsContainer(container);
    }
    if (auto* building = dynamic_cast<BuildingEntity*>(entity)) {
        SetTargetBuilding(building);
    }
    if (auto* harvestable = dynamic_cast<HarvestableEntity*>(entity)) {
        SetTargetHarvestable(harvestable);
    }
    if (auto* vehicle = dynamic_cast<VehicleEntity*>(entity)) {
        SetTargetVehicle(vehicle);
    }
}

void UISceneGameplay::SetTargetCharacter(BaseCharacterEntity* entity) {
    UICharacterEntity* plate = uiTargetCharacter;
    if (!plate) {
        return;
    }
    if (entity) {
        // Kept only for a real target, so that clearing the target hides the plate but leaves the
        // last character known.
        _targetCharacter = entity;
        // Keeps the plate up when the target dies, for example while its body is still selected.
        plate->hideWhileDead = false;
        // The controller calls this in every frame; the plate is set up again only for a new target.
        if (plate->Entity() == entity && plate->IsVisible()) {
            return;
        }
    }
    ShowPlate(plate, entity);
}

void UISceneGameplay::SetTargetNpc(NpcEntity* entity) {
    // Unlike in SetTargetCharacter, the NPC is remembered before the plate is looked at, so it is
    // known even when the screen has no NPC plate. Null leaves the last one in place.
    if (entity) {
        _targetNpc = entity;
    }
    UIBaseGameEntity* plate = uiTargetNpc;
    // An unchanged, visible target needs no new setup. A plate that was hidden meanwhile fails the
    // check and is shown again.
    if (plate && entity && plate->Entity() == entity && plate->IsVisible()) {
        return;
    }
    ShowPlate(plate, static_cast<BaseGameEntity*>(entity));
}

void UISceneGameplay::SetTargetItemDrop(ItemDropEntity* entity) {
    ShowPlate(uiTargetItemDrop.Get(), static_cast<BaseGameEntity*>(entity));
}

void UISceneGameplay::SetTargetItemsContainer(ItemsContainerEntity* entity) {
    ShowPlate(uiTargetItemsContainer.Get(), static_cast<BaseGameEntity*>(entity));
}

void UISceneGameplay::SetTargetBuilding(BuildingEntity* entity) {
    ShowPlate(uiTargetBuilding.Get(), static_cast<DamageableEntity*>(entity));
}

void UISceneGameplay::SetTargetHarvestable(HarvestableEntity* entity) {
    ShowPlate(uiTargetHarvestable.Get(), static_cast<DamageableEntity*>(entity));
}

void UISceneGameplay::SetTargetVehicle(VehicleEntity* entity) {
    ShowPlate(uiTargetVehicle.Get(), static_cast<BaseGameEntity*>(entity));
}

void UISceneGameplay::SetActivePlayerCharacter(BasePlayerCharacterEntity& character) {
    // The data is wrapped as a Ref and not passed as a raw pointer, and the menu has to read that
    // same type back out of the std::any.
    ShowWithData(uiPlayerActivateMenu, Engine::Ref<BasePlayerCharacterEntity>(&character));
}

// The conversation with an NPC

void UISceneGameplay::ShowQuestRewardItemSelection(Quest* quest) {
    UIBase* view = uiQuestRewardItemSelection;
    if (!view) {
        return;
    }
    // No quest means that the selection is over. The view may stay in _openedNpcDialogs, where
    // HideNpcDialog later skips it as hidden.
    if (!quest) {
        view->Hide();
        return;
    }
    ShowWithData(view, quest);
    AddNpcDialog(*view);
}

void UISceneGameplay::HideQuestRewardItemSelection() {
    HideIfShown(uiQuestRewardItemSelection);
}

void UISceneGameplay::ShowNpcDialog(BaseNpcDialog* npcDialog) {
    UIBase* view = uiNpcDialog;
    if (!view) {
        return;
    }
    // Null closes only the dialog itself, without asking the server to end the conversation. Other
    // windows of the conversation stay open and listed.
    if (!npcDialog) {
        uiNpcDialog->HideAsServerAsks();
        return;
    }
    // The std::any holds a BaseNpcDialog pointer, and IsShopDialogVisible asks for exactly this
    // type. Passing a derived pointer here would make shops go unnoticed.
    ShowWithData(view, npcDialog);
    AddNpcDialog(*view);
}

void UISceneGameplay::HideNpcDialog() {
    // The command below ends the conversation; the dialog must not ask for that again as it hides.
    if (uiNpcDialog) {
        uiNpcDialog->HideAsServerAsks();
    }
    // Goes backwards, so the window listed last closes first. After a dialog that led to a refine
    // window the list is dialog, refine: the refine window is hidden first, then the dialog is
    // passed over if it is hidden by now.
    for (auto window = _openedNpcDialogs.rbegin(); window != _openedNpcDialogs.rend(); ++window) {
        HideIfShown(*window);
    }
    _openedNpcDialogs.clear();
    // The command is sent even if no window was open, since the server keeps its own state of the
    // conversation.
    if (BasePlayerCharacterEntity* player = PlayingEntity()) {
        player->NpcAction().CallCmdHideNpcDialog();
    }
}

// Remembers a window for HideNpcDialog, once at most and at its first position. A dialog that
// shows three pages in a row comes here three times but takes one entry.
void UISceneGameplay::AddNpcDialog(UIBase& window) {
    const bool listed = std::ranges::any_of(_openedNpcDialogs,
                                            [&](const Engine::Ref<UIBase>& opened) { return opened.Get() == &window; });
    if (!listed) {
        _openedNpcDialogs.emplace_back(&window);
    }
}

// Buildings

void UISceneGameplay::ShowConstructBuildingDialog(BuildingEntity* buildingEntity) {
    // The hide event is therefore raised before each show event, even if nothing was open. Null
    // stops after the hiding, so a call with null does the same as HideConstructBuildingDialog.
    HideConstructBuildingDialog();
    if (!buildingEntity) {
        return;
    }
    if (UIConstructBuilding* view = uiConstructBuilding; view && !view->IsVisible()) {
        view->Show();
    }
    // Raised even when there is no construction view, so listeners can react without one.
    onShowConstructBuildingDialog.Raise(*buildingEntity);
}

void UISceneGameplay::HideConstructBuildingDialog() {
    HideIfShown(uiConstructBuilding);
    onHideConstructBuildingDialog.Raise();
}

void UISceneGameplay::ShowCurrentBuildingDialog(BuildingEntity& building) {
    // Closes the menu of the building used before, which may be another view than the one chosen
    // below. It also makes a shared menu take its new building, since the check further down shows
    // only a menu that is not visible.
    HideCurrentBuildingDialog();
    UICurrentBuilding* menu = uiCurrentBuilding;
    // The first match decides, and a building of none of these kinds keeps the general menu. A
    // storage, for example, fails the door check, passes the second and gets uiCurrentStorage.
    if (dynamic_cast<DoorEntity*>(&building)) {
        menu = uiCurrentDoor;
    } else if (dynamic_cast<StorageEntity*>(&building)) {
        menu = uiCurrentStorage;
    } else if (dynamic_cast<WorkbenchEntity*>(&building)) {
        menu = uiCurrentWorkbench;
    } else if (dynamic_cast<QueuedWorkbenchEntity*>(&building)) {
        menu = uiCurrentQueuedWorkbench;
    }
    if (menu && !menu->IsVisible()) {
        menu->Show(&building);
    }
    onShowCurrentBuildingDialog.Raise(building);
}

void UISceneGameplay::HideCurrentBuildingDialog() {
    // One view can stand here up to five times when the roles share the general menu; after its
    // first Hide the later passes find it hidden.
    for (UICurrentBuilding* menu : {uiCurrentDoor.Get(), uiCurrentStorage.Get(), uiCurrentWorkbench.Get(),
                                    uiCurrentQueuedWorkbench.Get(), uiCurrentBuilding.Get()}) {
        HideIfShown(menu);
    }
    onHideCurrentBuildingDialog.Raise();
}

// Which item windows are open

bool UISceneGameplay::IsShopDialogVisible() const {
    const UIBase* view = uiNpcDialog;
    const auto* entry = dynamic_cast<const IUISelectionEntry*>(view);
    if (!IsShown(view) || !entry) {
        return false;
    }
    const std::any data = entry->GetData();
    // The pointer form of any_cast gives null for another type instead of throwing, and the dialog
    // pointer inside may be null too, hence both checks below.
    const auto* dialog = std::any_cast<BaseNpcDialog*>(&data);
    return dialog && *dialog && (*dialog)->IsShop();
}

bool UISceneGameplay::IsRefineItemDialogVisible() const {
    return IsShown(uiRefineItem);
}

// Dismantling has two windows, one for a single item and one for many; either of them counts.
bool UISceneGameplay::IsDismantleItemDialogVisible() const {
    return IsShown(uiDismantleItem) || IsShown(uiBulkDismantleItems);
}

bool UISceneGameplay::IsRepairItemDialogVisible() const {
    return IsShown(uiRepairItem);
}

bool UISceneGameplay::IsEnhanceSocketItemDialogVisible() const {
    return IsShown(uiEnhanceSocketItem);
}

// The windows in which a storage can open. Entries may be null, and the player's window can occur
// up to three times when the guild and building roles fall back to it, so callers check for null
// and must bear repeats.
std::array<UIStorageItems*, 4> UISceneGameplay::StorageWindows() const {
    return {uiPlayerStorageItems.Get(), uiGuildStorageItems.Get(), uiBuildingStorageItems.Get(),
            static_cast<UIStorageItems*>(uiBuildingCampfireItems)};
}

bool UISceneGameplay::IsStorageDialogVisible() const {
    return std::ranges::any_of(StorageWindows(), [](const UIStorageItems* window) { return IsShown(window); });
}

bool UISceneGameplay::IsItemsContainerDialogVisible() const {
    return IsShown(uiItemsContainer);
}

// The window alone is not enough: while it is open in another state than Dealing, the answer is
// still false.
bool UISceneGameplay::IsDealingDialogVisibleWithDealingState() const {
    const UIDealing* view = uiDealing;
    return IsShown(view) && view->GetDealingState() == DealingState::Dealing;
}

// Opening item windows

void UISceneGameplay::ShowOwningItemDialog(UIBaseOwningCharacterItem* dialog, InventoryType inventoryType,
                                           int indexOfData) {
    // Also catches a failed cast, as the callers below pass the result of Engine::Cast straight
    // on. The item is set before the window shows.
    if (dialog) {
        dialog->SetData({inventoryType, indexOfData});
        ShowView(dialog);
    }
}

void UISceneGameplay::ShowRefineItemDialog(InventoryType inventoryType, int indexOfData, int enhancerId) {
    if (auto* refine = Engine::Cast<UIRefineItem>(uiRefineItem)) {
        refine->SetData({inventoryType, indexOfData});
        ShowView(refine);
        // The enhancer is added last, because it goes on top of the item that SetData has just
        // chosen; -1 means that none was given.
        if (enhancerId != -1) {
            refine->AddEnchancer(enhancerId);
        }
    }
}

void UISceneGameplay::ShowDismantleItemDialog(InventoryType inventoryType, int indexOfData) {
    ShowOwningItemDialog(Engine::Cast<UIBaseOwningCharacterItem>(uiDismantleItem), inventoryType, indexOfData);
}

void UISceneGameplay::ShowRepairItemDialog(InventoryType inventoryType, int indexOfData) {
    ShowOwningItemDialog(Engine::Cast<UIBaseOwningCharacterItem>(uiRepairItem), inventoryType, indexOfData);
}

void UISceneGameplay::ShowEnhanceSocketItemDialog(InventoryType inventoryType, int indexOfData) {
    ShowOwningItemDialog(Engine::Cast<UIBaseOwningCharacterItem>(uiEnhanceSocketItem), inventoryType, indexOfData);
}

void UISceneGameplay::ShowBonusDialog(InventoryType inventoryType, int indexOfData) {
    ShowOwningItemDialog(Engine::Cast<UIBaseOwningCharacterItem>(uiBonus), inventoryType, indexOfData);
}

// Hides the open storage windows, picks the one for the storage type and shows it as part of the
// conversation. The object id is used only for buildings; for the guild and the player the
// building passed on is null.
void UISceneGameplay::ShowStorageDialog(StorageType storageType, const std::string& storageOwnerId,
                                        std::uint32_t objectId, int weightLimit, int slotLimit) {
    // Switching windows must not close the storage on the server.
    for (UIStorageItems* window : StorageWindows()) {
        if (window) {
            window->Hide(true);
        }
    }
    UIStorageItems* window = nullptr;
    BaseGameEntity* building = nullptr;
    switch (storageType) {
    case StorageType::Building: {
        const BasePlayerCharacterEntity* player = PlayingEntity();
        // The building is looked up by its id among the spawned objects and may be gone by now.
        // Then no window is chosen, and the method ends with the former storage windows already
        // hidden.
        building = player ? player->FindSpawned<BuildingEntity>(objectId) : nullptr;
        // The camp fire is asked for first, so a building that passes both casts gets the camp
        // fire window and not the plain storage one.
        if (dynamic_cast<CampFireEntity*>(building)) {
            window = uiBuildingCampfireItems;
        } else if (dynamic_cast<StorageEntity*>(building)) {
            window = uiBuildingStorageItems;
        }
        break;
    }
    case StorageType::Guild:
        window = uiGuildStorageItems;
        break;
    case StorageType::Player:
        window = uiPlayerStorageItems;
        break;
    default:
        break;
    }
    if (!window) {
        return;
    }
    window->Show(storageType, storageOwnerId, building, weightLimit, slotLimit);
    // A storage opened outside a conversation is listed too, so the next HideNpcDialog closes it
    // as well.
    AddNpcDialog(*window);
}

// Passes no true to Hide, unlike the switch in ShowStorageDialog, so this is an ordinary closing
// that the server may hear of. A shared window gets the call more than once.
void UISceneGameplay::HideStorageDialog() {
    for (UIStorageItems* window : StorageWindows()) {
        if (window) {
            window->Hide();
        }
    }
}

void UISceneGameplay::ShowItemsContainerDialog(ItemsContainerEntity& container) {
    if (UIItemsContainer* view = uiItemsContainer) {
        view->Show(&container);
    }
}

void UISceneGameplay::HideItemsContainerDialog() {
    if (UIItemsContainer* view = uiItemsContainer) {
        view->Hide();
    }
}

// Null when the screen has no such view, otherwise whatever target the view holds. Whether the
// window is open is not checked; IsItemsContainerDialogVisible tells that.
ItemsContainerEntity* UISceneGameplay::GetItemsContainerEntity() const {
    const UIItemsContainer* view = uiItemsContainer;
    return view ? view->TargetEntity() : nullptr;
}

void UISceneGameplay::ShowItemCraftDialog(CrafterType crafterType, BaseGameEntity* entity, ItemCraft* data,
                                          const std::string& id) {
    if (auto* craft = Engine::Cast<UIItemCraft>(uiItemCraft)) {
        // Setup comes before Show, so the window appears with the crafter and the recipe of this
        // call.
        craft->Setup(crafterType, entity, data, id);
        craft->Show();
    }
}

void UISceneGameplay::ShowWorkbenchDialog(WorkbenchEntity& workbench) {
    if (auto* crafts = Engine::Cast<UIItemCrafts>(uiBuildingCraftItems)) {
        crafts->Show(CrafterType::Workbench, &workbench);
        AddNpcDialog(*crafts);
    }
}

void UISceneGameplay::ShowCraftingQueueItemsDialog(ICraftingQueueSource& source) {
    const BasePlayerCharacterEntity* player = PlayingEntity();
    const GameInstance* game = GameInstance::Singleton();
    const auto* entity = dynamic_cast<const BaseGameEntity*>(&source);
    // The distance is checked only if the player, the game rule and an entity behind the source
    // are all there. A source that is no game entity has no place to be too far from, so its queue
    // opens without the check. A refusal shows a message and leaves the windows as they are.
    if (player && entity && game && game->gameplayRule &&
        !game->gameplayRule->CanInteractEntity(*player, entity->GetObjectId())) {
        ClientGenericActions::ClientReceiveGameMessage(UITextKeys::UI_ERROR_CHARACTER_IS_TOO_FAR);
        return;
    }
    if (auto* queue = Engine::Cast<UICraftingQueueItems>(uiCraftingQueueItems)) {
        queue->Show(&source);
        AddNpcDialog(*queue);
    }
}

// Buttons

void UISceneGameplay::OnClickRespawnAtTown() {
    Respawn(0);
}

void UISceneGameplay::OnClickRespawnHere() {
    Respawn(1);
}

// Only sends the request, with 0 for the town and 1 for the place of death; the answer goes to
// ResponseRespawn. The screen itself changes when the character raises onRespawn.
void UISceneGameplay::Respawn(int option) {
    if (IClientCharacterHandlers* handlers = GameInstance::ClientCharacterHandlers) {
        handlers->RequestRespawn(RequestRespawnMessage{.option = option}, ClientCharacterActions::ResponseRespawn);
    }
}

void UISceneGameplay::OnClickExit() {
    if (BaseGameNetworkManager* network = BaseGameNetworkManager::Singleton()) {
        network->StopHost();
    }
}

void UISceneGameplay::Teleport() {
    BasePlayerCharacterEntity* player = PlayingEntity();
    const BaseMapInfo* map = BaseGameNetworkManager::CurrentMapInfo();
    if (player && map) {
        player->CallCmdWarp(map->Id());
    }
}

// The pointer

bool UISceneGameplay::IsPointerOverUIObject() const {
    // A press on a widget is the widget's, also while another finger works a stick.
    if (IsPressTakenByScreen()) {
        // This has to be asked before the drag check below, which would otherwise give the press
        // to the world.
        return true;
    }
    // A finger on the on-screen controls moves the character or the camera, so the widgets under
    // it must not keep that input from the world.
    if (InputManager::IsDraggingMobileInput()) {
        return false;
    }
    // A dragged item keeps the pointer for the screen even where no widget lies below it, so that
    // dropping it does not also act on the world.
    if (UIDragHandler::DraggingObject) {
        return true;
    }
    // The two kinds of exception differ: a tagged node ends the search in favour of the world,
    // while an ignored object is only passed over. With the hits ignored object, button the answer
    // is true; with tagged node, button it is false; with an ignored object alone the loop runs
    // out and it is false.
    for (const Engine::WidgetHit& hit : Engine::Canvas::Raycast(InputManager::MousePosition())) {
        if (!hit.node) {
            continue;
        }
        if (IsIgnoredByTag(*hit.node)) {
            return false;
        }
        if (!IsIgnoredObject(*hit.node)) {
            return true;
        }
    }
    return false;
}

bool UISceneGameplay::IsIgnoredByTag(const Engine::Node& node) const {
    return std::ranges::find(ignorePointerOverUITags, node.tag) != ignorePointerOverUITags.end();
}

bool UISceneGameplay::IsIgnoredObject(const Engine::Node& node) const {
    // Compares the node itself, so a child of an ignored object is not ignored unless it is listed
    // too.
    return std::ranges::any_of(ignorePointerOverUIObjects,
                               [&](const NodeRef& ignored) { return ignored.Get() == &node; });
}

// A click can close the panel that it went down on before the world reads it, and a press can slide off its
// widget: the world gets a press only when it went down on the world.
bool UISceneGameplay::IsPressTakenByScreen() const {
    // Looks at the mouse and at the touch that acts as the pointer; without such a touch the
    // second id is empty and is skipped.
    for (const std::optional<int> pointerId :
         {std::optional(Engine::kMousePointerId), Engine::Input::PointerTouchId()}) {
        // There are two levels of emptiness: no value means that this pointer holds no press on a
        // widget, while a value with a null reference means that the pressed widget has been
        // destroyed since. The second still counts as a press on the screen.
        const std::optional<Engine::Ref<Engine::Node>> widget =
            pointerId ? Engine::Pointer::PressedWidget(*pointerId) : std::nullopt;
        if (!widget) {
            continue;
        }
        // A widget that is gone since was no ignored one, as those stay on the screen.
        const Engine::Node* node = widget->Get();
        // The null check has to come first, since both lookups need a living node. A press on an
        // ignored widget does not end the loop, so the other pointer is still looked at.
        if (!node || (!IsIgnoredByTag(*node) && !IsIgnoredObject(*node))) {
            return true;
        }
    }
    return false;
}

} // namespace Fenwyr
