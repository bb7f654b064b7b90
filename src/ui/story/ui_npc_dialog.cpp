#include "ui/story/ui_npc_dialog.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/base/log.hpp"
#include "engine/base/text/text.hpp"
#include "engine/render/sprite.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/controls/scroll_view.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "entities/player/components/player_character_npc_action_component.hpp"
#include "game/definitions/message_manager.hpp"
#include "game/game_instance.hpp"
#include "gamedata/dialogs/base_npc_dialog.hpp"
#include "gamedata/dialogs/npc_dialog.hpp"
#include "gamedata/game_data_helpers.hpp"
#include "gamedata/items/base_item.hpp"
#include "net/client/client_generic_actions.hpp"
#include "records/character/character_item.hpp"
#include "records/character/character_quest.hpp"
#include "ui/character/amounts/ui_required_amounts.hpp"
#include "ui/character/ui_component_extensions.hpp"
#include "ui/framework/ui_list.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/hud/scenes/base_ui_scene_gameplay.hpp"
#include "ui/items/crafting/ui_item_craft.hpp"
#include "ui/items/lists/ui_item_amounts.hpp"
#include "ui/story/ui_character_quest.hpp"

#include <algorithm>
#include <functional>
#include <vector>

namespace Fenwyr {

namespace {

/// The authored names of each fixed choice, by `NpcDialogCaption`, with its default text.
struct CaptionNames {
    std::string_view text;
    std::string_view titles;
    std::string_view icon;
    std::string_view defaultText;
};

constexpr std::array<CaptionNames, kNpcDialogCaptionCount> kCaptionNames{{
    {"messageQuestAccept", "messageQuestAcceptTitles", "questAcceptIcon", "Accept"},
    {"messageQuestDecline", "messageQuestDeclineTitles", "questDeclineIcon", "Decline"},
    {"messageQuestAbandon", "messageQuestAbandonTitles", "questAbandonIcon", "Abandon"},
    {"messageQuestComplete", "messageQuestCompleteTitles", "questCompleteIcon", "Complete"},
    {"messageQuestDelivery", "messageQuestDeliveryTitles", "questDeliveryIcon", "Delivery"},
    {"messageCraftItemConfirm", "messageCraftItemConfirmTitles", "craftConfirmIcon", "Craft"},
    {"messageCraftItemCancel", "messageCraftItemCancelTitles", "craftCancelIcon", "Cancel"},
    {"messageSaveRespawnPointConfirm", "messageSaveRespawnPointConfirmTitles", "saveRespawnPointConfirmIcon",
     "Confirm"},
    {"messageSaveRespawnPointCancel", "messageSaveRespawnPointCancelTitles", "saveRespawnPointCancelIcon", "Cancel"},
    {"messageWarpConfirm", "messageWarpConfirmTitles", "warpConfirmIcon", "Confirm"},
    {"messageWarpCancel", "messageWarpCancelTitles", "warpCancelIcon", "Cancel"},
    {"messageRefineItemConfirm", "messageRefineItemConfirmTitles", "refineItemConfirmIcon", "Refine Item"},
    {"messageRefineItemCancel", "messageRefineItemCancelTitles", "refineItemCancelIcon", "Cancel"},
    {"messageDismantleItemConfirm", "messageDismantleItemConfirmTitles", "dismantleItemConfirmIcon", "Dismantle Item"},
    {"messageDismantleItemCancel", "messageDismantleItemCancelTitles", "dismantleItemCancelIcon", "Cancel"},
    {"messagePlayerStorageConfirm", "messagePlayerStorageConfirmTitles", "playerStorageConfirmIcon", "Open Storage"},
    {"messagePlayerStorageCancel", "messagePlayerStorageCancelTitles", "playerStorageCancelIcon", "Cancel"},
    {"messageGuildStorageConfirm", "messageGuildStorageConfirmTitles", "guildStorageConfirmIcon", "Open Storage"},
    {"messageGuildStorageCancel", "messageGuildStorageCancelTitles", "guildStorageCancelIcon", "Cancel"},
    {"messageRepairItemConfirm", "messageRepairItemConfirmTitles", "repairItemConfirmIcon", "Repair Item"},
    {"messageRepairItemCancel", "messageRepairItemCancelTitles", "repairItemCancelIcon", "Cancel"},
}};

/// The text with the playing character's placeholders, such as "@characterName", filled in.
std::string WithPlayerKeys(const std::string& text) {
    const GameInstance* instance = GameInstance::Singleton();
    return instance && instance->messageManager ? instance->messageManager->ReplaceKeysToMessages(text) : text;
}

/// A page's standing entries, each in the row where the entry that does the same stands on the NPC's greeting, so that
/// a finger that remembers the greeting meets on the page what it met there, and nothing else: blank rows keep the
/// places of the greeting's entries that the page lacks, each as tall as the entry it stands for. An entry that the
/// greeting lacks, or one that would have to stand above the entry before it, takes the row after that one. Entries
/// keep their order.
std::vector<UINpcDialogMenuAction> InTheGreetingsRows(std::vector<UINpcDialogMenuAction> entries, const NpcDialog& page,
                                                      const NpcDialog& greeting,
                                                      const IPlayerCharacterData& character) {
    std::vector<const NpcDialogMenu*> rows;
    for (const NpcDialogMenu& menu : greeting.menus) {
        if (menu.StandsFor(character)) {
            rows.push_back(&menu);
        }
    }
    std::vector<UINpcDialogMenuAction> placed;
    for (UINpcDialogMenuAction& entry : entries) {
        if (entry.menuIndex >= 0 && entry.menuIndex < std::ssize(page.menus) && placed.size() < rows.size()) {
            const NpcDialogMenu& menu = page.menus[entry.menuIndex];
            const auto like = std::find_if(rows.begin() + std::ssize(placed), rows.end(),
                                           [&](const NpcDialogMenu* row) { return row->LeadsLike(menu); });
            const std::size_t row = like == rows.end() ? placed.size() : like - rows.begin();
            // A blank row holds, unseen, the words and icon of the entry whose place it keeps, so that it is as tall
            // as that entry, however its words wrap.
            while (placed.size() < row) {
                const NpcDialogMenu& kept = *rows[placed.size()];
                placed.push_back({kept.Title(), kept.icon, UINpcDialogMenu::kBlankRow});
            }
        }
        placed.push_back(std::move(entry));
    }
    return placed;
}

/// The plain pages of the talk that the greeting opens, the page shown among them.
std::vector<const NpcDialog*> PlainPagesOfTheTalk(const BaseNpcDialog& greeting, const NpcDialog& page) {
    std::vector<const BaseNpcDialog*> starts{&greeting};
    if (&page != &greeting) {
        starts.push_back(&page);
    }
    std::vector<const NpcDialog*> pages = PagesOfTheTalk(std::move(starts));
    std::erase_if(pages, [](const NpcDialog* stock) { return stock->type != NpcDialogType::Normal; });
    return pages;
}

} // namespace

// The menu entry

void UINpcDialogMenu::Describe(Engine::Fields& fields) {
    UISelectionEntry::Describe(fields);
    FENWYR_FIELDS(fields, uiTextTitle, uiNpcDialog, imageIcon);
    fields.Action("OnClickMenu", this, &UINpcDialogMenu::OnClickMenu);
}

void UINpcDialogMenu::UpdateData() {
    UI::SetText(uiTextTitle, Data().title);
    UI::SetIcon(imageIcon, Data().icon);
    const bool isBlank = Data().menuIndex == kBlankRow;
    auto* group = GetNode().FindComponent<Engine::CanvasGroup>();
    if (isBlank && !group) {
        group = &GetNode().AddComponent<Engine::CanvasGroup>();
    }
    if (group) {
        group->SetAlpha(isBlank ? 0.0f : 1.0f);
        group->SetInteractable(!isBlank);
        group->SetTakesPointer(!isBlank);
    }
}

void UINpcDialogMenu::OnClickMenu() {
    BasePlayerCharacterEntity* player = GameInstance::PlayingCharacterEntity();
    if (!player || Data().menuIndex < 0 || Data().menuIndex > 255) {
        return;
    }
    const auto menuIndex = static_cast<std::uint8_t>(Data().menuIndex);
    if (uiNpcDialog) {
        uiNpcDialog->SendChoice(*player, menuIndex);
    } else {
        player->NpcAction().CallCmdSelectNpcDialogMenu(menuIndex);
    }
}

// The cost of a confirmation

void UINpcDialogConfirmRequirement::Describe(Engine::Fields& fields) {
    UISelectionEntry::Describe(fields);
    FENWYR_FIELDS(fields, formatKeyRequireGold, formatKeyRequireGoldNotEnough, uiTextRequireGold,
                  uiRequireCurrencyAmounts, uiRequireItemAmounts);
}

void UINpcDialogConfirmRequirement::UpdateData() {
    const int requiredGold = Data().gold;
    const IPlayerCharacterData* player = GameInstance::PlayingCharacter();
    const int gold = player ? player->Gold() : 0;
    UI::ShowGoldCost(uiTextRequireGold, formatKeyRequireGold, formatKeyRequireGoldNotEnough, gold, requiredGold);

    if (uiRequireCurrencyAmounts) {
        uiRequireCurrencyAmounts->isBonus = false;
        uiRequireCurrencyAmounts->displayType = UICurrencyAmounts::DisplayType::Requirement;
        uiRequireCurrencyAmounts->Show();
        uiRequireCurrencyAmounts->SetData(GameDataHelpers::CombineCurrencies(Data().currencyAmounts));
    }
    if (uiRequireItemAmounts) {
        uiRequireItemAmounts->isBonus = false;
        uiRequireItemAmounts->displayType = UIItemAmounts::DisplayType::Requirement;
        uiRequireItemAmounts->Show();
        uiRequireItemAmounts->SetData(GameDataHelpers::CombineItems(Data().itemAmounts));
    }
}

// The dialog

void UINpcDialog::KeyValuePair::Describe(Engine::Fields& fields) {
    FENWYR_FIELDS(fields, key, value);
}

UINpcDialog::UINpcDialog() {
    for (std::size_t index = 0; index < captions.size(); ++index) {
        captions[index].text = std::string(kCaptionNames[index].defaultText);
    }
}

void UINpcDialog::Describe(Engine::Fields& fields) {
    UISelectionEntry::Describe(fields);
    FENWYR_FIELDS(fields, formatKeyTitle, formatKeyDescription, uiTextTitle, uiTextDescription, imageIcon, voiceSource,
                  keyValuePairs, uiMenuPrefab, uiMenuContainer, uiMenuRoot, uiChangingMenuContainer, uiChangingMenuRoot,
                  uiAbandonChoice, uiAbandonRoot, uiNotReadyToHandIn, uiPassage, questPassageHeight, uiSellItemDialog,
                  uiSellItemPrefab, uiSellItemContainer, uiSellItemRoot, uiCharacterQuest, uiCraftItem,
                  uiConfirmRequirement, uiTextRefusal);
    for (std::size_t index = 0; index < captions.size(); ++index) {
        fields.Add(kCaptionNames[index].text, captions[index].text);
        fields.Add(kCaptionNames[index].titles, captions[index].titles);
        fields.Add(kCaptionNames[index].icon, captions[index].icon);
    }
    FENWYR_FIELDS(fields, onSwitchToNormalDialog, onSwitchToQuestDialog, onSwitchToSellItemDialog,
                  onSwitchToCraftItemDialog, onSwitchToSaveRespawnPointDialog, onSwitchToWarpDialog,
                  onSwitchToRefineItemDialog, onSwitchToDismantleItemDialog, onSwitchToPlayerStorageDialog,
                  onSwitchToGuildStorageDialog, onSwitchToRepairItemDialog);
    fields.Action("ReRenderUI", this, &UINpcDialog::ReRenderUI);
    fields.Action("BuyChosenGood", this, &UINpcDialog::BuyChosenGood);
}

UIList& UINpcDialog::CacheMenuList() const {
    return UIList::Of(_cacheMenuList, *this, uiMenuPrefab, uiMenuContainer);
}

UIList& UINpcDialog::CacheChangingMenuList() const {
    return UIList::Of(_cacheChangingMenuList, *this, uiMenuPrefab, uiChangingMenuContainer);
}

UIList& UINpcDialog::CacheSellItemList() const {
    return UIList::Of(_cacheSellItemList, *this, uiSellItemPrefab, uiSellItemContainer);
}

UINpcSellItemSelectionManager& UINpcDialog::CacheSellItemSelectionManager() const {
    UINpcSellItemSelectionManager& manager = UINpcSellItemSelectionManager::Of(_cacheSellItemSelectionManager, *this);
    manager.selectionMode = UISelectionMode::SelectSingle;
    return manager;
}

std::string UINpcDialog::Caption(NpcDialogCaption caption) const {
    const UINpcDialogCaptionSetting& setting = captions[Engine::ToNumber(caption)];
    return Language::GetText(setting.titles, setting.text);
}

void UINpcDialog::SendChoice(BasePlayerCharacterEntity& player, std::uint8_t menuIndex) {
    // The server answers every choice with the dialog that follows, or with none. A click before that answer would
    // choose from the following dialog, unseen.
    if (_isChoiceUnanswered) {
        return;
    }
    // Set first: a host answers within the call.
    _isChoiceUnanswered = true;
    if (!player.NpcAction().CallCmdSelectNpcDialogMenu(menuIndex)) {
        _isChoiceUnanswered = false;
    }
}

void UINpcDialog::UpdateData() {
    _isChoiceUnanswered = false;
    if (_lastData) {
        _lastData->UnrenderUI(*this);
    }
    BaseNpcDialog* dialog = Data();
    UI::SetText(uiTextTitle, WithPlayerKeys(UI::Format(formatKeyTitle,
                                                       dialog ? dialog->Title() : LanguageManager::GetUnknowTitle())));
    UI::SetText(uiTextDescription, WordsOf(dialog));
    SetImageNpcDialogIcon(imageIcon, dialog);
    PlayNpcDialogVoice(voiceSource, *this, dialog);
    _lastData = dialog;
    if (const auto* page = dynamic_cast<const NpcDialog*>(dialog);
        page && page->type == NpcDialogType::Normal && page->Greeting() == page) {
        _greetingMet = page;
    }
    // A page shown anew is read from its start, however far the page before it was scrolled.
    if (uiPassage) {
        uiPassage->SetNormalizedPosition({0.0f, 1.0f});
    }
    Render(dialog);
}

std::string UINpcDialog::WordsOf(const BaseNpcDialog* dialog) const {
    return WithPlayerKeys(
        UI::Format(formatKeyDescription, dialog ? dialog->Description() : LanguageManager::GetUnknowDescription()));
}

const NpcDialog* UINpcDialog::GreetingToKeep() const {
    const auto* page = _shownType == NpcDialogType::Normal ? dynamic_cast<const NpcDialog*>(_lastData) : nullptr;
    const auto* greeting = !page          ? nullptr
                           : _greetingMet ? _greetingMet
                                          : dynamic_cast<const NpcDialog*>(page->Greeting());
    const bool keeps =
        greeting && greeting != page && greeting->type == NpcDialogType::Normal && GameInstance::PlayingCharacter();
    return keeps ? greeting : nullptr;
}

void UINpcDialog::ReRenderUI() {
    Render(_lastData);
}

void UINpcDialog::Render(BaseNpcDialog* dialog) {
    if (!dialog) {
        return;
    }
    try {
        // The render may wait for menu conditions; the last render to finish decides the menu.
        (void)dialog->RenderUI(*this);
    } catch (const std::exception& error) {
        Engine::Log::Error("NpcDialog", "The dialog {} could not be shown: {}", dialog->Id(), error.what());
    }
}

bool UINpcDialog::Shows(const BaseNpcDialog& dialog) const {
    return _lastData == &dialog;
}

void UINpcDialog::RaiseSwitchEvent(NpcDialogType type) {
    _shownType = type;
    FitPassageToThePage();
    const std::array<const Engine::Event<>*, 11> events{
        &onSwitchToNormalDialog,           &onSwitchToQuestDialog,
        &onSwitchToSellItemDialog,         &onSwitchToCraftItemDialog,
        &onSwitchToSaveRespawnPointDialog, &onSwitchToWarpDialog,
        &onSwitchToRefineItemDialog,       &onSwitchToPlayerStorageDialog,
        &onSwitchToGuildStorageDialog,     &onSwitchToDismantleItemDialog,
        &onSwitchToRepairItemDialog};
    if (const std::size_t index = Engine::ToNumber(type); index < events.size()) {
        events[index]->Raise();
    }
}

void UINpcDialog::FitPassageToThePage() {
    if (!uiPassage) {
        return;
    }
    // On a quest's page the passage takes its set height, scrolling what is taller and padding what is shorter, so the
    // choices below it stand in one place from quest to quest; it is shorter only where the room below the window's
    // title is. A plain page is as tall as the tallest plain page of its talk, so that whichever page the NPC shows
    // and however much it says, each entry stands where it stood on the visit before. Other pages fit their content.
    const float height = _shownType == NpcDialogType::Quest ? questPassageHeight : 0.0f;
    Engine::RectTransform& view = Engine::RectTransform::Of(uiPassage->GetNode());
    view.SetMaxSize({view.MaxSize().x, height});
    Engine::RectTransform& content = uiPassage->Content();
    content.SetMinSize({content.MinSize().x, height});
    const auto* page = _shownType == NpcDialogType::Normal ? dynamic_cast<const NpcDialog*>(_lastData) : nullptr;
    // Words are measured only in a talk that is shown and laid out; one hidden is fitted again as it shows.
    const float width = content.Size().x;
    if (!page || !uiTextDescription || !GetNode().IsActive() || width <= 0.0f) {
        return;
    }
    const BaseNpcDialog* greeting = _greetingMet ? _greetingMet : page->Greeting();
    std::vector<std::string> words;
    for (const NpcDialog* other : PlainPagesOfTheTalk(greeting ? *greeting : *page, *page)) {
        words.push_back(WordsOf(other));
    }
    // Measured by setting each page's words into the passage, once for each talk, width and wording.
    if (width != _talkMeasured.width || words != _talkMeasured.words) {
        const std::string own = WordsOf(_lastData);
        float tallest = 0.0f;
        for (const std::string& said : words) {
            UI::SetText(uiTextDescription, said);
            tallest = std::max(tallest, content.PreferredHeight(width));
        }
        UI::SetText(uiTextDescription, own);
        _talkMeasured = {width, std::move(words), tallest};
    }
    content.SetMinSize({content.MinSize().x, _talkMeasured.height});
}

UINpcDialogMenuAction UINpcDialog::MakeMenuAction(NpcDialogCaption caption, int menuIndex) const {
    return {Caption(caption), captions[Engine::ToNumber(caption)].icon, menuIndex};
}

void UINpcDialog::ShowMenu(const std::vector<UINpcDialogMenuAction>& actions) {
    std::vector<UINpcDialogMenuAction> choices = actions;
    const auto abandon = std::ranges::find_if(choices, [this](const UINpcDialogMenuAction& action) {
        return _shownType == NpcDialogType::Quest && action.menuIndex == NpcDialog::QUEST_ABANDON_MENU_INDEX;
    });
    const bool offersAbandon = abandon != choices.end() && uiAbandonChoice;
    if (offersAbandon) {
        uiAbandonChoice->uiNpcDialog = this;
        uiAbandonChoice->SetData(*abandon);
        choices.erase(abandon);
    }
    // The hand-in leaves Abandon's place empty below it, so that where the page stands at the screen's foot, Abandon
    // never comes where the hand-in stood.
    const bool offersHandIn =
        _shownType == NpcDialogType::Quest && std::ranges::any_of(choices, [](const UINpcDialogMenuAction& action) {
            return action.menuIndex == NpcDialog::QUEST_COMPLETE_MENU_INDEX;
        });
    UI::SetActive(uiAbandonRoot, offersAbandon || offersHandIn);
    UI::SetActive(uiAbandonChoice, offersAbandon);
    // Abandon is offered exactly while the quest is under way and cannot be handed in yet.
    UI::SetActive(uiNotReadyToHandIn, offersAbandon);
    // Where a page has entries that come and go with the player's progress, they stand in a column of their own beside
    // those that stand on every visit, which keep their rows and their width whatever comes and goes, so a finger that
    // remembers where a standing entry was meets it there again. Without that column they follow the standing ones.
    // The other pages of the talk, such as the one after a hand-in, keep the greeting's columns and rows.
    const auto* node = _shownType == NpcDialogType::Normal ? dynamic_cast<const NpcDialog*>(_lastData) : nullptr;
    const NpcDialog* greeting = GreetingToKeep();
    const bool setsApart = uiChangingMenuContainer && node &&
                           (std::ranges::any_of(node->menus, &NpcDialogMenu::ComesAndGoes) ||
                            (greeting && std::ranges::any_of(greeting->menus, &NpcDialogMenu::ComesAndGoes)));
    const auto following =
        std::ranges::stable_partition(choices, std::logical_not{}, &UINpcDialogMenuAction::comesAndGoes);
    std::vector<UINpcDialogMenuAction> changing;
    if (setsApart) {
        changing.assign(following.begin(), following.end());
        choices.erase(following.begin(), following.end());
    }
    if (greeting) {
        choices = InTheGreetingsRows(std::move(choices), *node, *greeting, *GameInstance::PlayingCharacter());
    }
    const auto fill = [this](int, const UINpcDialogMenuAction& action, UINpcDialogMenu& ui) {
        ui.uiNpcDialog = this;
        ui.SetData(action);
    };
    UI::SetActive(uiMenuRoot, !choices.empty() || !changing.empty());
    CacheMenuList().GenerateViews<UINpcDialogMenu>(choices, fill);
    UI::SetActive(uiChangingMenuRoot, setsApart);
    if (uiChangingMenuContainer) {
        CacheChangingMenuList().GenerateViews<UINpcDialogMenu>(changing, fill);
    }
}

void UINpcDialog::HideMenu() {
    UI::SetActive(uiMenuRoot, false);
    UI::SetActive(uiChangingMenuRoot, false);
    UI::SetActive(uiAbandonRoot, false);
    UI::SetActive(uiNotReadyToHandIn, false);
}

void UINpcDialog::ShowSellItems(const std::vector<NpcSellItem>& sellItems) {
    UI::SetActive(uiSellItemRoot, true);
    std::vector<UIList::GridItem> goods;
    for (int index = 0; index < std::ssize(sellItems); ++index) {
        if (const BaseItem* item = sellItems[index].item) {
            goods.emplace_back(index, CharacterItem::Create(*item, 1, 1));
        }
    }
    UINpcSellItemSelectionManager& manager = CacheSellItemSelectionManager();
    const UINpcSellItem* selected = manager.SelectedUI();
    const int selectedIndex = selected ? selected->IndexOfData() : -1;
    // A re-render lists the goods anew, so an entry is never counted twice.
    manager.Clear();
    UINpcSellItem* reselected = nullptr;
    CacheSellItemList().GenerateNpcSellMarket(goods, 6, 6, [&](int, const UIList::GridItem& good, Engine::Node& entry) {
        UINpcSellItem* ui = entry.FindComponent<UINpcSellItem>();
        if (!ui) {
            return;
        }
        if (good.first < 0 || good.first >= std::ssize(sellItems)) {
            ui->Hide();
            return;
        }
        ui->Setup(sellItems[good.first], good.first);
        ui->Show();
        manager.Add(ui);
        if (good.first == selectedIndex) {
            reselected = ui;
        }
    });
    if (reselected && !reselected->IsSelected()) {
        manager.Select(reselected);
    }
}

void UINpcDialog::HideSellItems() {
    UI::SetActive(uiSellItemRoot, false);
    HideSellItemDialogQuietly();
}

bool UINpcDialog::HasQuestView() const {
    return uiCharacterQuest;
}

void UINpcDialog::ShowQuest(const CharacterQuest* quest, int indexOfQuest) {
    if (!uiCharacterQuest) {
        return;
    }
    if (quest) {
        uiCharacterQuest->Setup(*quest, GameInstance::PlayingCharacter(), indexOfQuest);
    }
    uiCharacterQuest->Show();
}

void UINpcDialog::HideQuest() {
    UI::SetVisible(uiCharacterQuest, false);
}

bool UINpcDialog::HasCraftView() const {
    return uiCraftItem;
}

void UINpcDialog::ShowCraft(ItemCraft* itemCraft) {
    if (!uiCraftItem) {
        return;
    }
    if (itemCraft) {
        uiCraftItem->Setup(CrafterType::Npc, nullptr, itemCraft, {});
    }
    uiCraftItem->Show();
}

void UINpcDialog::HideCraft() {
    UI::SetVisible(uiCraftItem, false);
}

void UINpcDialog::ShowConfirmRequirement(const NpcDialogConfirmRequirement& requirement) {
    if (uiConfirmRequirement) {
        uiConfirmRequirement->SetData(requirement);
        uiConfirmRequirement->Show();
    }
}

void UINpcDialog::HideConfirmRequirement() {
    UI::SetVisible(uiConfirmRequirement, false);
}

void UINpcDialog::ShowRefusal(const std::string& refusal) {
    UI::SetTextIf(!refusal.empty(), uiTextRefusal, refusal);
}

void UINpcDialog::BuyChosenGood() {
    if (!uiSellItemDialog || !CacheSellItemSelectionManager().SelectedUI()) {
        ClientGenericActions::ClientReceiveGameMessage(UITextKeys::UI_ERROR_CHOOSE_GOOD_FIRST);
        return;
    }
    uiSellItemDialog->OnClickBuy();
}

void UINpcDialog::OnSelectSellItem(UINpcSellItem& ui) {
    if (!uiSellItemDialog) {
        return;
    }
    uiSellItemDialog->selectionManager = &CacheSellItemSelectionManager();
    uiSellItemDialog->Setup(ui.Data(), ui.IndexOfData());
    uiSellItemDialog->Show();
}

void UINpcDialog::OnDeselectSellItem(UINpcSellItem&) {
    HideSellItemDialogQuietly();
}

void UINpcDialog::OnSellItemDialogHide() {
    CacheSellItemSelectionManager().DeselectSelectedUI();
}

void UINpcDialog::HideSellItemDialogQuietly() {
    if (!uiSellItemDialog) {
        return;
    }
    uiSellItemDialog->onHide.Remove(this, &UINpcDialog::OnSellItemDialogHide);
    uiSellItemDialog->Hide();
    if (IsVisible()) {
        uiSellItemDialog->onHide.Add(this, &UINpcDialog::OnSellItemDialogHide);
    }
}

void UINpcDialog::OnShow() {
    // The page was rendered before the talk was shown, when its words could not be measured.
    Engine::Canvas::ForceLayout();
    FitPassageToThePage();
    UINpcSellItemSelectionManager& manager = CacheSellItemSelectionManager();
    manager.eventOnSelect.Add(this, &UINpcDialog::OnSelectSellItem);
    manager.eventOnDeselect.Add(this, &UINpcDialog::OnDeselectSellItem);
    if (uiSellItemDialog) {
        uiSellItemDialog->onHide.Add(this, &UINpcDialog::OnSellItemDialogHide);
    }
}

void UINpcDialog::OnHide() {
    _greetingMet = nullptr;
    if (uiSellItemDialog) {
        uiSellItemDialog->onHide.Remove(this, &UINpcDialog::OnSellItemDialogHide);
    }
    CacheSellItemSelectionManager().DeselectSelectedUI();
    if (_isHiddenByServer) {
        return;
    }
    // The player closed the talk: close the windows it opened and end it on the server, so that the next talk or
    // purchase does not act on it.
    _isHiddenByServer = true;
    if (BaseUISceneGameplay* screen = BaseUISceneGameplay::Singleton()) {
        screen->HideNpcDialog();
    } else if (BasePlayerCharacterEntity* player = GameInstance::PlayingCharacterEntity()) {
        player->NpcAction().CallCmdHideNpcDialog();
    }
    _isHiddenByServer = false;
}

void UINpcDialog::HideAsServerAsks() {
    _isHiddenByServer = true;
    Hide();
    _isHiddenByServer = false;
}

void UINpcDialog::UpdateKeyedObjects() const {
    const std::string title = _lastData ? _lastData->Title() : std::string();
    for (const KeyValuePair& pair : keyValuePairs) {
        UI::SetActive(pair.value, _lastData && title == pair.key);
    }
}

void UINpcDialog::OnEnable() {
    UISelectionEntry::OnEnable();
    if (voiceSource && voiceSource->clip) {
        voiceSource->Play();
    }
    GameInstance::OnSetPlayingCharacterEvent.Add(this, &UINpcDialog::OnSetPlayingCharacter);
    Follow(GameInstance::PlayingCharacterEntity());
    UpdateKeyedObjects();
}

void UINpcDialog::OnDisable() {
    UISelectionEntry::OnDisable();
    if (voiceSource) {
        voiceSource->Stop();
        voiceSource->clip = nullptr;
    }
    GameInstance::OnSetPlayingCharacterEvent.Remove(this, &UINpcDialog::OnSetPlayingCharacter);
    Follow(nullptr);
}

void UINpcDialog::OnDestroy() {
    Follow(nullptr);
    _lastData = nullptr;
    keyValuePairs.clear();
}

void UINpcDialog::OnSetPlayingCharacter(IPlayerCharacterData* character) {
    Follow(dynamic_cast<BasePlayerCharacterEntity*>(character));
}

void UINpcDialog::Follow(BasePlayerCharacterEntity* entity) {
    if (_follower.Follow(entity)) {
        _follower.Listen(&BasePlayerCharacterEntity::onRecached, this, &UINpcDialog::ReRenderUI);
        _follower.Listen(&BasePlayerCharacterEntity::onQuestsOperation, this, &UINpcDialog::ReRenderUI);
        ReRenderUI();
    }
}

} // namespace Fenwyr
