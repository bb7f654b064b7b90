#pragma once

#include "entities/base/entity_component.hpp"

namespace Fenwyr {

class BaseNpcDialog;
class BasePlayerCharacterEntity;
class NpcDialog;
class NpcEntity;
class Quest;

/// The player's side of a conversation. The server keeps which dialog the player is at; the dialogs carry out the
/// choices.
class PlayerCharacterNpcActionComponent : public BaseNetworkedGameEntityComponent<BasePlayerCharacterEntity> {
public:
    /// Server: the quest that waits for the player to choose a reward.
    Quest* CompletingQuest = nullptr;

    // Raised on the owning client.
    /// Null closes the view.
    Engine::Event<BaseNpcDialog*> onShowNpcDialog;
    /// Null for a quest that this client does not know.
    Engine::Event<Quest*> onShowQuestRewardItemSelection;
    Engine::Event<> onShowNpcRefineItem;
    Engine::Event<> onShowNpcDismantleItem;
    Engine::Event<> onShowNpcRepairItem;

    /// Owner: the dialog that the server last named.
    BaseNpcDialog* CurrentDialog() const { return _shownDialog; }

    // Server
    NpcEntity* CurrentNpcEntity() const { return _current.npc; }
    BaseNpcDialog* CurrentNpcDialog() const { return _current.dialog; }
    /// Counts every change of the player's place in the talk, so a step that waits can tell whether it still holds.
    std::uint64_t PlaceChanges() const { return _placeChanges; }
    /// Runs the dialog's enter actions. When they refuse, the player is at no dialog. When the talk ends or moves on
    /// while they wait, that stands.
    Engine::Task<> SetServerCurrentDialog(Engine::Ref<NpcEntity> npc, BaseNpcDialog* dialog);
    /// Makes a dialog current again without entering it.
    void RestoreServerCurrentDialog(Engine::Ref<NpcEntity> npc, BaseNpcDialog* dialog);
    void SetServerDialogAfterSelectRewardItem(Engine::Ref<NpcEntity> npc, BaseNpcDialog* dialog);
    void ClearNpcDialogData();
    /// The shop that the living player is at and may use, or null.
    NpcDialog* AccessingNpcShopDialog() const;

    // The server's calls to a living owner. Each answers whether it was sent.
    bool CallOwnerShowNpcDialog(int npcDialogDataId);
    bool CallOwnerShowQuestRewardItemSelection(int questDataId);
    bool CallOwnerShowNpcRefineItem();
    bool CallOwnerShowNpcDismantleItem();
    bool CallOwnerShowNpcRepairItem();

    // The owner's requests. Each answers whether it was sent.
    bool CallCmdNpcActivate(Engine::ObjectId objectId);
    bool CallCmdSelectNpcDialogMenu(std::uint8_t menuIndex);
    /// `amount` counts purchases of the shop's entry.
    bool CallCmdBuyNpcItem(int index, int amount);
    bool CallCmdSelectQuestRewardItem(std::uint8_t index);
    Engine::Command<> CallCmdHideNpcDialog{*this, &PlayerCharacterNpcActionComponent::CmdHideNpcDialog};

protected:
    void OnSetup() override { ClearNpcDialogData(); }

private:
    using Self = PlayerCharacterNpcActionComponent;

    /// A place in a conversation. Without a dialog it has no NPC either.
    struct Place {
        Engine::Ref<NpcEntity> npc;
        BaseNpcDialog* dialog = nullptr;
    };

    bool IsAlive() const;
    /// `SetServerCurrentDialog`; false when the talk ended or moved on during the wait.
    Engine::Task<bool> EnterServerDialog(Engine::Ref<NpcEntity> npc, BaseNpcDialog* dialog);
    void ShowCurrentDialog();
    /// Whether the player is within reach of the NPC, once the player's steps on the way have arrived.
    Engine::Task<bool> ComesWithinReach(Engine::Ref<NpcEntity> npc);
    /// Does the first open task that sends the player to this NPC.
    Engine::Task<> DoTalkTask(Engine::Ref<NpcEntity> npc);
    void CompleteByTalking(Quest& quest, const Place& talk);

    Engine::Task<> CmdNpcActivate(Engine::ObjectId objectId);
    Engine::Task<> CmdSelectNpcDialogMenu(std::uint8_t menuIndex);
    void CmdHideNpcDialog();
    void CmdBuyNpcItem(int index, int amount);
    Engine::Task<> CmdSelectQuestRewardItem(std::uint8_t index);

    Engine::Task<> TargetRpcShowNpcDialog(int npcDialogDataId);
    void TargetRpcShowQuestRewardItemSelection(int questDataId);
    void TargetRpcShowNpcRefineItem() { SwitchView(onShowNpcRefineItem); }
    void TargetRpcShowNpcDismantleItem() { SwitchView(onShowNpcDismantleItem); }
    void TargetRpcShowNpcRepairItem() { SwitchView(onShowNpcRepairItem); }
    void SwitchView(const Engine::Event<>& show);
    /// Hides the dialog view for another window of the talk.
    void CloseDialogView();

    Engine::Command<Engine::ObjectId> _sendActivate{*this, &Self::CmdNpcActivate};
    Engine::Command<std::uint8_t> _sendSelectMenu{*this, &Self::CmdSelectNpcDialogMenu};
    Engine::Command<int, int> _sendBuy{*this, &Self::CmdBuyNpcItem};
    Engine::Command<std::uint8_t> _sendSelectReward{*this, &Self::CmdSelectQuestRewardItem};
    Engine::CallToOwner<int> _pushDialog{*this, &Self::TargetRpcShowNpcDialog};
    Engine::CallToOwner<int> _pushRewardSelection{*this, &Self::TargetRpcShowQuestRewardItemSelection};
    Engine::CallToOwner<> _pushRefine{*this, &Self::TargetRpcShowNpcRefineItem};
    Engine::CallToOwner<> _pushDismantle{*this, &Self::TargetRpcShowNpcDismantleItem};
    Engine::CallToOwner<> _pushRepair{*this, &Self::TargetRpcShowNpcRepairItem};

    Place _current;
    Place _afterSelectRewardItem;
    /// Counts the changes of the server's place in the talk, so that an entry that waits knows it was overtaken.
    std::uint64_t _placeChanges = 0;
    BaseNpcDialog* _shownDialog = nullptr;
    /// Counts what the server asked of the dialog view, so that a dialog still being entered knows it was overtaken.
    std::uint64_t _dialogViewChanges = 0;
};

} // namespace Fenwyr
