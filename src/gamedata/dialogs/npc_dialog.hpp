#pragma once

#include "core/text/ui_text_keys.hpp"
#include "engine/base/math/math.hpp"
#include "engine/base/objects/object.hpp"
#include "engine/base/tasks/task.hpp"
#include "gamedata/dialogs/base_npc_dialog.hpp"
#include "gamedata/dialogs/npc_dialog_menu.hpp"
#include "gamedata/dialogs/npc_dialog_view.hpp"
#include "gamedata/items/workshop/item_craft.hpp"
#include "gamedata/maps/map_enums.hpp"

#include <cstdint>
#include <vector>

namespace Fenwyr {
namespace Engine {
class Fields;
} // namespace Engine

class BaseMapInfo;
class BasePlayerCharacterEntity;
class IPlayerCharacterData;
class NpcEntity;
class Quest;

/// A dialog of one of the stock kinds; `type` says which of the fields count.
class NpcDialog : public BaseNpcDialog {
public:
    static constexpr int QUEST_ACCEPT_MENU_INDEX = 0;
    static constexpr int QUEST_DECLINE_MENU_INDEX = 1;
    static constexpr int QUEST_ABANDON_MENU_INDEX = 2;
    static constexpr int QUEST_COMPLETE_MENU_INDEX = 3;
    static constexpr int QUEST_DELIVERY_MENU_INDEX = 4;
    static constexpr int CONFIRM_MENU_INDEX = 0;
    static constexpr int CANCEL_MENU_INDEX = 1;

    /// Authored as "dialogType".
    NpcDialogType type = NpcDialogType::Normal;
    std::vector<NpcDialogMenu> menus;
    NpcDialogConfirmRequirement confirmRequirement;
    Quest* quest = nullptr;
    BaseNpcDialog* questAcceptedDialog = nullptr;
    BaseNpcDialog* questDeclinedDialog = nullptr;
    BaseNpcDialog* questAbandonedDialog = nullptr;
    BaseNpcDialog* questCompletedDialog = nullptr;
    BaseNpcDialog* questDeliveredDialog = nullptr;
    std::vector<NpcSellItem> sellItems;
    ItemCraft itemCraft;
    BaseNpcDialog* craftDoneDialog = nullptr;
    BaseNpcDialog* craftItemWillOverwhelmingDialog = nullptr;
    BaseNpcDialog* craftNotMeetRequirementsDialog = nullptr;
    BaseNpcDialog* craftCancelDialog = nullptr;
    BaseMapInfo* saveRespawnMap = nullptr;
    Vector3 saveRespawnPosition;
    BaseNpcDialog* saveRespawnConfirmDialog = nullptr;
    BaseNpcDialog* saveRespawnCancelDialog = nullptr;
    WarpPortalType warpPortalType = WarpPortalType::Default;
    BaseMapInfo* warpMap = nullptr;
    Vector3 warpPosition;
    bool warpOverrideRotation = false;
    Vector3 warpRotation;
    BaseNpcDialog* warpCancelDialog = nullptr;
    BaseNpcDialog* refineItemCancelDialog = nullptr;
    BaseNpcDialog* dismantleItemCancelDialog = nullptr;
    BaseNpcDialog* storageCancelDialog = nullptr;
    BaseNpcDialog* repairItemCancelDialog = nullptr;

    void Describe(Engine::Fields& fields) override;
    void PrepareRelatesData() override;
    Engine::Task<bool> IsPassMenuCondition(IPlayerCharacterData& character) const override;
    Engine::Task<> RenderUI(INpcDialogView& view) override;
    void UnrenderUI(INpcDialogView& view) override;
    bool ValidateDialog(BasePlayerCharacterEntity& characterEntity) const override;
    Engine::Task<> GoToNextDialog(BasePlayerCharacterEntity& characterEntity, std::uint8_t menuIndex) override;
    void SetDialogByPort(const NpcDialogPort& from, const NpcDialogPort* to) override;
    /// Every dialog that one of its entries or one of its outcomes leads to, in the order of its fields.
    std::vector<BaseNpcDialog*> LeadsTo() const;
    bool IsShop() const override { return type == NpcDialogType::Shop; }

    /// Charges `confirmRequirement`, all of it or nothing.
    bool PassConfirmConditions(IPlayerCharacterData& character, UITextKeys& gameMessage) const;

private:
    using MenuActions = std::vector<UINpcDialogMenuAction>;

    Engine::Task<MenuActions> RenderNormalUI(Engine::Ref<BasePlayerCharacterEntity> player) const;
    MenuActions RenderQuestUI(INpcDialogView& view, BasePlayerCharacterEntity& player) const;
    MenuActions RenderCraftUI(INpcDialogView& view);
    MenuActions RenderServiceUI(INpcDialogView& view) const;
    /// What keeps the playing character from this warp, as its own side can tell; `NONE` when nothing does.
    UITextKeys WarpRefusal() const;

    /// Each carries out the choice and gives the dialog that follows, or null.
    BaseNpcDialog* ChooseQuestEntry(BasePlayerCharacterEntity& player, NpcEntity* npc, int menuIndex) const;
    BaseNpcDialog* Confirm(BasePlayerCharacterEntity& player, NpcEntity* npc) const;
    BaseNpcDialog* CancelDialog() const;
};

/// Every stock page of the talks that these dialogs open: those of the talks that hold them, and of every talk that one
/// of their pages leads into, as a herald away from his post leads on to the pages of his post's talk. In the order
/// reached.
std::vector<const NpcDialog*> PagesOfTheTalk(std::vector<const BaseNpcDialog*> reached);

} // namespace Fenwyr
