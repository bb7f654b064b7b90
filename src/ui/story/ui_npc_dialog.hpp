#pragma once

#include "core/text/language.hpp"
#include "core/text/text_keys.hpp"
#include "engine/base/objects/event.hpp"
#include "engine/base/objects/follower.hpp"
#include "gamedata/dialogs/npc_dialog_view.hpp"
#include "ui/framework/selection/ui_selection_manager.hpp"
#include "ui/items/shop/ui_npc_sell_item.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Fenwyr {

namespace Engine {
class AudioSource;
class ScrollView;
} // namespace Engine

class BaseNpcDialog;
class BasePlayerCharacterEntity;
class IPlayerCharacterData;
class NpcDialog;
class UICharacterQuest;
class UICurrencyAmounts;
class UIItemAmounts;
class UIItemCraft;
class UINpcDialog;

inline constexpr std::size_t kNpcDialogCaptionCount = 21;

/// One choice of the open dialog.
class UINpcDialogMenu final : public UISelectionEntry<UINpcDialogMenuAction> {
public:
    /// The menu index of a blank row, which keeps an entry's place on a page that lacks it: it holds that entry's words
    /// to be as tall, but shows nothing, takes no pointer and sends nothing.
    static constexpr int kBlankRow = -1;

    TextRef uiTextTitle;
    Engine::Ref<UINpcDialog> uiNpcDialog;
    ImageRef imageIcon;

    /// Lists the action `OnClickMenu`.
    void Describe(Engine::Fields& fields) override;

    /// Sends the choice, unless the character is dead.
    void OnClickMenu();

private:
    void UpdateData() override;
};

/// What confirming a warp or a new respawn point costs, against what the player has.
class UINpcDialogConfirmRequirement final : public UISelectionEntry<NpcDialogConfirmRequirement> {
public:
    UILocaleKeySetting formatKeyRequireGold = UIFormatKeys::UI_FORMAT_REQUIRE_GOLD;
    UILocaleKeySetting formatKeyRequireGoldNotEnough = UIFormatKeys::UI_FORMAT_REQUIRE_GOLD_NOT_ENOUGH;
    TextRef uiTextRequireGold;
    Engine::Ref<UICurrencyAmounts> uiRequireCurrencyAmounts;
    Engine::Ref<UIItemAmounts> uiRequireItemAmounts;

    void Describe(Engine::Fields& fields) override;

private:
    void UpdateData() override;
};

/// A fixed choice's text, its texts by language and its icon.
struct UINpcDialogCaptionSetting {
    std::string text;
    std::vector<LanguageData> titles;
    std::shared_ptr<Engine::Sprite> icon;
};

/// Shows one node of a conversation with an NPC; the node fills the menu and picks the sub-views.
class UINpcDialog final : public UISelectionEntry<BaseNpcDialog*>, public INpcDialogView {
public:
    /// An object shown only while the node's title reads as the key.
    struct KeyValuePair {
        std::string key;
        NodeRef value;

        void Describe(Engine::Fields& fields);
    };

    UILocaleKeySetting formatKeyTitle = UIFormatKeys::UI_FORMAT_SIMPLE;
    UILocaleKeySetting formatKeyDescription = UIFormatKeys::UI_FORMAT_SIMPLE;
    TextRef uiTextTitle;
    TextRef uiTextDescription;
    ImageRef imageIcon;
    Engine::Ref<Engine::AudioSource> voiceSource;
    std::vector<KeyValuePair> keyValuePairs;
    Engine::Ref<UINpcDialogMenu> uiMenuPrefab;
    NodeRef uiMenuContainer;
    NodeRef uiMenuRoot;
    /// On a page that has entries that come and go with the player's progress, such as quests' lines, these stand
    /// apart from those that stand on every visit, so that those keep their places. Without it they follow the
    /// standing entries in one list.
    NodeRef uiChangingMenuContainer;
    NodeRef uiChangingMenuRoot;
    /// A quest's Abandon, kept in a place of its own: never where the hand-in or an offer's Accept stands, which a
    /// finger that remembers them would tap.
    Engine::Ref<UINpcDialogMenu> uiAbandonChoice;
    NodeRef uiAbandonRoot;
    /// Stands where the hand-in would, while the quest is under way and not yet ready to hand in.
    NodeRef uiNotReadyToHandIn;
    /// The part of the page that scrolls. On a quest's page it is as tall as `questPassageHeight`, where the screen
    /// has the room, whatever the quest's passage, tasks and rewards hold, so that Accept, the hand-in and Abandon
    /// stand at the same places on every quest's page. A plain page's passage is as tall as the tallest plain page of
    /// the NPC's talk, so that its entries stand in one place whichever page shows. Each page shown anew starts at its
    /// top.
    Engine::Ref<Engine::ScrollView> uiPassage;
    float questPassageHeight = 0.0f;
    Engine::Ref<UINpcSellItem> uiSellItemDialog;
    Engine::Ref<UINpcSellItem> uiSellItemPrefab;
    NodeRef uiSellItemContainer;
    NodeRef uiSellItemRoot;
    Engine::Ref<UICharacterQuest> uiCharacterQuest;
    Engine::Ref<UIItemCraft> uiCraftItem;
    Engine::Ref<UINpcDialogConfirmRequirement> uiConfirmRequirement;
    /// Why the player cannot take up what the dialog offers.
    TextRef uiTextRefusal;
    /// By `NpcDialogCaption`; authored as `messageQuestAccept`, `messageQuestAcceptTitles` and `questAcceptIcon`.
    std::array<UINpcDialogCaptionSetting, kNpcDialogCaptionCount> captions;

    Engine::Event<> onSwitchToNormalDialog;
    Engine::Event<> onSwitchToQuestDialog;
    Engine::Event<> onSwitchToSellItemDialog;
    Engine::Event<> onSwitchToCraftItemDialog;
    Engine::Event<> onSwitchToSaveRespawnPointDialog;
    Engine::Event<> onSwitchToWarpDialog;
    Engine::Event<> onSwitchToRefineItemDialog;
    Engine::Event<> onSwitchToDismantleItemDialog;
    Engine::Event<> onSwitchToPlayerStorageDialog;
    Engine::Event<> onSwitchToGuildStorageDialog;
    Engine::Event<> onSwitchToRepairItemDialog;

    UINpcDialog();

    /// Lists the actions `ReRenderUI` and `BuyChosenGood`.
    void Describe(Engine::Fields& fields) override;

    UIList& CacheMenuList() const;
    UIList& CacheChangingMenuList() const;
    UIList& CacheSellItemList() const;
    UINpcSellItemSelectionManager& CacheSellItemSelectionManager() const;
    /// The text of a fixed choice in the current language.
    std::string Caption(NpcDialogCaption caption) const;

    /// Renders the last node again, over what it shows.
    void ReRenderUI();
    /// Sends a chosen menu entry, unless an earlier choice is still unanswered.
    void SendChoice(BasePlayerCharacterEntity& player, std::uint8_t menuIndex);

    /// The shop's Buy, which stays in its place whether or not a good is chosen: asks how many of the chosen good to
    /// buy, or tells the player to choose one first.
    void BuyChosenGood();
    void OnSelectSellItem(UINpcSellItem& ui);
    void OnDeselectSellItem(UINpcSellItem& ui);
    void OnSellItemDialogHide();

    // What the node asks of the view.
    bool Shows(const BaseNpcDialog& dialog) const override;
    void RaiseSwitchEvent(NpcDialogType type) override;
    UINpcDialogMenuAction MakeMenuAction(NpcDialogCaption caption, int menuIndex) const override;
    void ShowMenu(const std::vector<UINpcDialogMenuAction>& actions) override;
    void HideMenu() override;
    void ShowSellItems(const std::vector<NpcSellItem>& sellItems) override;
    void HideSellItems() override;
    bool HasQuestView() const override;
    void ShowQuest(const CharacterQuest* quest, int indexOfQuest) override;
    void HideQuest() override;
    bool HasCraftView() const override;
    void ShowCraft(ItemCraft* itemCraft) override;
    void HideCraft() override;
    void ShowConfirmRequirement(const NpcDialogConfirmRequirement& requirement) override;
    void HideConfirmRequirement() override;
    void ShowRefusal(const std::string& refusal) override;

    /// Hides the view and leaves the conversation to the server, which has closed it or moved it to another window.
    /// Any other hiding, such as the close button or the close key, ends the conversation.
    void HideAsServerAsks();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnShow() override;
    void OnHide() override;

private:
    void UpdateData() override;
    void Render(BaseNpcDialog* dialog);
    void UpdateKeyedObjects() const;
    void FitPassageToThePage();
    /// The dialog's words as the view shows them, with the playing character's placeholders filled in.
    std::string WordsOf(const BaseNpcDialog* dialog) const;
    /// The greeting whose columns and rows the page shown keeps, on another plain page of the talk: the one the player
    /// met in this talk, or else the first page of the page's own talk.
    const NpcDialog* GreetingToKeep() const;
    void OnSetPlayingCharacter(IPlayerCharacterData* character);
    void Follow(BasePlayerCharacterEntity* entity);
    void HideSellItemDialogQuietly();

    BaseNpcDialog* _lastData = nullptr;
    NpcDialogType _shownType = NpcDialogType::Normal;
    bool _isChoiceUnanswered = false;
    /// The height of the tallest plain page of the talk shown, for the passage's width and the pages' words.
    struct TalkMeasured {
        float width = 0.0f;
        std::vector<std::string> words;
        float height = 0.0f;
    } _talkMeasured;
    /// The greeting with which the NPC met the player in the talk open, until the talk closes. An NPC may greet from
    /// a talk of its own and lead on to the pages of another's, as a herald away from his post does.
    const NpcDialog* _greetingMet = nullptr;
    Engine::Follower<BasePlayerCharacterEntity> _follower;
    bool _isHiddenByServer = false;
    mutable Engine::Ref<UIList> _cacheMenuList;
    mutable Engine::Ref<UIList> _cacheChangingMenuList;
    mutable Engine::Ref<UIList> _cacheSellItemList;
    mutable Engine::Ref<UINpcSellItemSelectionManager> _cacheSellItemSelectionManager;
};

} // namespace Fenwyr
