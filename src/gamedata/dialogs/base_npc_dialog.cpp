/*
 * Carries what all dialog nodes share: names and data ids, enter actions, and the links between
 * nodes. A graph names its nodes and points them back at itself, and Id, DataId and Greeting rest
 * on that, so an id read before GetDialogs can differ from one read after it. Validate folds the
 * single enter actions into the lists, which are the only source for the checks and runs on either
 * side. Link changes end in SetDialogByPort, which each kind of dialog implements.
 */
#include "gamedata/dialogs/base_npc_dialog.hpp"

#include "core/assets/addressable_assets_manager.hpp"
#include "core/text/language.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/base/tasks/task.hpp"
#include "engine/render/sprite.hpp"
#include "gamedata/base_game_data.hpp"
#include "gamedata/dialogs/npc_dialog_actions.hpp"
#include "gamedata/dialogs/npc_dialog_menu.hpp"
#include "records/character/i_player_character_data.hpp"

#include <cstddef>
#include <utility>

namespace Fenwyr {
namespace {

// Gathers the checks of all actions before combining them, so one refusal does not keep later
// actions from being asked. Null entries are skipped and so cannot block the dialog.
Engine::Task<bool> AllActionsPass(const std::vector<BaseNpcDialogAction*>& actions, IPlayerCharacterData& player) {
    std::vector<Engine::Task<bool>> checks;
    for (BaseNpcDialogAction* action : actions) {
        if (action) {
            checks.push_back(action->IsPass(player));
        }
    }
    return AllPass(std::move(checks));
}

Engine::Task<> DoAllActions(const std::vector<BaseNpcDialogAction*>& actions, IPlayerCharacterData& player) {
    std::vector<Engine::Task<>> runs;
    for (BaseNpcDialogAction* action : actions) {
        if (action) {
            runs.push_back(action->DoAction(player));
        }
    }
    return Engine::WhenAll(std::move(runs));
}

bool MoveIntoList(BaseNpcDialogAction*& single, std::vector<BaseNpcDialogAction*>& list) {
    if (!single) {
        return false;
    }
    // Clearing the single field as it is moved keeps a second Validate from adding the same action
    // twice.
    list.push_back(std::exchange(single, nullptr));
    return true;
}

} // namespace

BaseNpcDialog* BaseNpcDialog::GetValidatedDialogOrNull(BaseNpcDialog* dialog,
                                                       BasePlayerCharacterEntity& characterEntity) {
    return dialog && dialog->ValidateDialog(characterEntity) ? dialog : nullptr;
}

void BaseNpcDialog::Describe(Engine::Fields& fields) {
    Asset::Describe(fields);
    fields.Add("showRefineDialog", showRefineDialog);
    fields.Add("showCraftItemDialog", showCraftItemDialog);
    fields.Add("guildBlacksmith", guildBlacksmith);
    fields.Add("towerBlacksmith", towerBlacksmith);
    fields.Add("showRequirement", showRequirement);
    fields.Add("title", title);
    fields.Add("titles", titles);
    fields.Add("description", description);
    fields.Add("descriptions", descriptions);
    fields.Add("icon", icon);
    fields.Add("addressableIcon", addressableIcon);
    fields.Add("voice", voice);
    fields.Add("addressableVoice", addressableVoice);
    // Both single fields stay listed so that data which still fills them reaches Validate.
    fields.Add("enterDialogActionOnClient", enterDialogActionOnClient);
    fields.Add("enterDialogActionsOnClient", enterDialogActionsOnClient);
    fields.Add("enterDialogActionOnServer", enterDialogActionOnServer);
    fields.Add("enterDialogActionsOnServer", enterDialogActionsOnServer);
}

const std::string& BaseNpcDialog::Id() const {
    return _nameInGraph.empty() ? name : _nameInGraph;
}

int BaseNpcDialog::DataId() const {
    return BaseGameData::MakeDataId(Id());
}

bool BaseNpcDialog::Validate() {
    const bool movedClientAction = MoveIntoList(enterDialogActionOnClient, enterDialogActionsOnClient);
    // The client move runs in its own statement and the server move stands left of the ||, so both
    // happen. With the operands swapped, a moved client action would skip the server move.
    return MoveIntoList(enterDialogActionOnServer, enterDialogActionsOnServer) || movedClientAction;
}

BaseNpcDialog* BaseNpcDialog::Greeting() const {
    // The first entry may itself be null, in which case there is no greeting either.
    return _graph && !_graph->nodes.empty() ? _graph->nodes.front() : nullptr;
}

std::string BaseNpcDialog::Title() const {
    return Language::GetText(titles, title);
}

std::string BaseNpcDialog::Description() const {
    return Language::GetText(descriptions, description);
}

Engine::Task<std::shared_ptr<Engine::Sprite>> BaseNpcDialog::GetIcon() const {
    return AddressableAssetsManager::GetOrLoadObjectAsyncOrUseAsset(addressableIcon, icon);
}

Engine::Task<std::shared_ptr<Engine::AudioClip>> BaseNpcDialog::GetVoice() const {
    return AddressableAssetsManager::GetOrLoadObjectAsyncOrUseAsset(addressableVoice, voice);
}

Engine::Task<bool> BaseNpcDialog::IsPassEnterDialogActionConditionsOnClient(IPlayerCharacterData& player) const {
    return AllActionsPass(enterDialogActionsOnClient, player);
}

Engine::Task<bool> BaseNpcDialog::IsPassEnterDialogActionConditionsOnServer(IPlayerCharacterData& player) const {
    return AllActionsPass(enterDialogActionsOnServer, player);
}

Engine::Task<> BaseNpcDialog::DoEnterDialogActionsOnClient(IPlayerCharacterData& player) const {
    return DoAllActions(enterDialogActionsOnClient, player);
}

Engine::Task<> BaseNpcDialog::DoEnterDialogActionsOnServer(IPlayerCharacterData& player) const {
    return DoAllActions(enterDialogActionsOnServer, player);
}

Engine::Task<bool> BaseNpcDialog::IsPassMenuCondition(IPlayerCharacterData&) const {
    co_return true;
}

void BaseNpcDialog::OnCreateConnection(const NpcDialogPort& from, const NpcDialogPort& to, bool swapping) {
    // With swapping set, neither this nor OnRemoveConnection changes the field, which keeps its
    // current target.
    if (!swapping) {
        SetDialogByPort(from, &to);
    }
}

void BaseNpcDialog::OnRemoveConnection(const NpcDialogPort& port, bool swapping) {
    if (!swapping) {
        SetDialogByPort(port, nullptr);
    }
}

void NpcDialogGraph::Describe(Engine::Fields& fields) {
    Asset::Describe(fields);
    fields.Add("nodes", nodes);
}

void NpcDialogGraph::OnLoad() {
    // A quest or a placement may register one of the nodes before anybody asks the graph for them.
    GetDialogs();
}

const std::vector<BaseNpcDialog*>& NpcDialogGraph::GetDialogs() {
    for (std::size_t index = 0; index < nodes.size(); ++index) {
        if (nodes[index]) {
            // Null entries still use up an index: in a graph named Smith whose second of three
            // nodes is null, the last becomes "Smith 2". Since the data id comes from this name,
            // inserting or reordering nodes changes the ids of those that shift. Repeated calls
            // give the same names while the graph is unchanged.
            nodes[index]->_nameInGraph = name + " " + std::to_string(index);
            nodes[index]->_graph = this;
        }
    }
    return nodes;
}

} // namespace Fenwyr
