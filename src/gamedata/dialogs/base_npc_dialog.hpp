#pragma once

#include "core/assets/asset_references.hpp"
#include "core/text/language.hpp"
#include "engine/assets/asset.hpp"
#include "engine/base/tasks/task.hpp"
#include "gamedata/base_game_data.hpp"
#include "gamedata/items/item_requirement.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Fenwyr {
namespace Engine {
class Fields;
struct AudioClip;
struct Sprite;
} // namespace Engine

class BaseNpcDialog;
class BaseNpcDialogAction;
class BasePlayerCharacterEntity;
class INpcDialogView;
class NpcDialogGraph;
class IPlayerCharacterData;

/// One end of a link between dialogs: a node and the name of its field, such as "menus 2" or "warpCancelDialog".
struct NpcDialogPort {
    BaseNpcDialog* node = nullptr;
    std::string fieldName;
};

/// One node of a conversation with an NPC.
class BaseNpcDialog : public Engine::Asset, public IGameData {
public:
    /// While an NPC that starts with this dialog is within reach, the screen offers refining or crafting.
    bool showRefineDialog = false;
    bool showCraftItemDialog = false;
    bool guildBlacksmith = false;
    /// Wins over `guildBlacksmith`.
    bool towerBlacksmith = false;
    /// A player who fails it is offered nothing, and can choose nothing.
    ItemRequirement showRequirement;
    std::string title;
    std::vector<LanguageData> titles;
    std::string description;
    std::vector<LanguageData> descriptions;
    std::shared_ptr<Engine::Sprite> icon;
    AssetReferenceSprite addressableIcon;
    std::shared_ptr<Engine::AudioClip> voice;
    AssetReferenceAudioClip addressableVoice;
    std::vector<BaseNpcDialogAction*> enterDialogActionsOnClient;
    std::vector<BaseNpcDialogAction*> enterDialogActionsOnServer;
    /// Older fields; `Validate` moves them into the lists.
    BaseNpcDialogAction* enterDialogActionOnClient = nullptr;
    BaseNpcDialogAction* enterDialogActionOnServer = nullptr;

    /// The dialog, unless it is null or lacks what its kind needs.
    static BaseNpcDialog* GetValidatedDialogOrNull(BaseNpcDialog* dialog, BasePlayerCharacterEntity& characterEntity);

    void Describe(Engine::Fields& fields) override;
    /// The name that its graph gave it; the asset's own until then.
    const std::string& Id() const override;
    int DataId() const override;
    bool Validate() override;
    void PrepareRelatesData() override {}
    std::string Title() const;
    std::string Description() const;
    /// The first page of the talk that this page belongs to, with which its NPC greets; null outside a talk's graph.
    BaseNpcDialog* Greeting() const;
    /// The talk that this page belongs to; null outside a talk's graph.
    const NpcDialogGraph* Graph() const { return _graph; }
    /// Whether an NPC that starts with this dialog refines as the guild blacksmith, who works only for a guild.
    bool RefinesOnlyForAGuild() const { return guildBlacksmith && !towerBlacksmith; }
    Engine::Task<std::shared_ptr<Engine::Sprite>> GetIcon() const;
    Engine::Task<std::shared_ptr<Engine::AudioClip>> GetVoice() const;

    /// Every action is asked, even after one has refused.
    Engine::Task<bool> IsPassEnterDialogActionConditionsOnClient(IPlayerCharacterData& player) const;
    Engine::Task<bool> IsPassEnterDialogActionConditionsOnServer(IPlayerCharacterData& player) const;
    Engine::Task<> DoEnterDialogActionsOnClient(IPlayerCharacterData& player) const;
    Engine::Task<> DoEnterDialogActionsOnServer(IPlayerCharacterData& player) const;

    /// Whether a menu entry that leads here may be shown.
    virtual Engine::Task<bool> IsPassMenuCondition(IPlayerCharacterData& character) const;
    /// Fills the view for the playing character.
    virtual Engine::Task<> RenderUI(INpcDialogView& view) = 0;
    virtual void UnrenderUI(INpcDialogView& view) = 0;
    virtual bool ValidateDialog(BasePlayerCharacterEntity& characterEntity) const = 0;
    /// The server's step for a chosen menu entry. Unless it sets a next dialog, the conversation ends.
    virtual Engine::Task<> GoToNextDialog(BasePlayerCharacterEntity& characterEntity, std::uint8_t menuIndex) = 0;
    virtual bool IsShop() const = 0;

    void OnCreateConnection(const NpcDialogPort& from, const NpcDialogPort& to, bool swapping = false);
    void OnRemoveConnection(const NpcDialogPort& port, bool swapping = false);
    /// Points the field that `from` names at the node of `to`, or at none.
    virtual void SetDialogByPort(const NpcDialogPort& from, const NpcDialogPort* to) = 0;

private:
    friend class NpcDialogGraph;

    std::string _nameInGraph;
    const NpcDialogGraph* _graph = nullptr;
};

/// All the dialogs of one conversation.
class NpcDialogGraph : public Engine::Asset {
public:
    std::vector<BaseNpcDialog*> nodes;

    void Describe(Engine::Fields& fields) override;
    /// Names each node "<graph> <index>", which fixes its data id, and returns them.
    const std::vector<BaseNpcDialog*>& GetDialogs();

protected:
    void OnLoad() override;
};

} // namespace Fenwyr
