/*
 * Lists the server's gacha boxes with their prizes and opens them for one of two prices. The
 * answer to a refresh loads the boxes and rebuilds both the entries and a shared area of prize
 * cells. An entry fills in its own texts and icons and passes a click on to the panel, which
 * allows no second opening until the first is answered. A successful opening shows the reward,
 * refreshes, and may then replace this panel with the next floor.
 */
#include "ui/items/shop/ui_gachas.hpp"

#include "core/scene_utils.hpp"
#include "core/text/shown.hpp"
#include "engine/base/math/random.hpp"
#include "engine/http/http.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/widgets/graphics/image.hpp"
#include "engine/widgets/graphics/label.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/gacha_handlers.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/drops/item_drop.hpp"
#include "net/client/hubs/client_gacha_actions.hpp"
#include "net/client/response_dialogs.hpp"
#include "ui/character/ui_component_extensions.hpp"
#include "ui/framework/view_helpers.hpp"

namespace Fenwyr {

namespace {

/// The chance that an opening leads on to the next floor.
constexpr float kNextFloorChance = 0.1f;

} // namespace

void UIGacha::Describe(Engine::Fields& fields) {
    UISelectionEntry::Describe(fields);
    FENWYR_FIELDS(fields, formatKeyTitle, formatKeyDescription, formatKeyOpenPriceCash, uiGachas, uiTextTitle,
                  uiTextDescription, uiTextSingleModeOpenPrice, uiTextMultipleModeOpenPrice, imageIcon,
                  rawImageExternalIcon, claimed);
    fields.Add("busy", busy, Engine::Effect::None);
    fields.Action("OnClickOpenSingle", this, &UIGacha::OnClickOpenSingle);
    fields.Action("OnClickOpenMultiple", this, &UIGacha::OnClickOpenMultiple);
    fields.Action("IsLocked", this, &UIGacha::IsLocked);
}

// The marker is hidden when there is no box or no playing character. As an action of its own it
// can be updated without rewriting the rest of the entry.
void UIGacha::IsLocked() const {
    IPlayerCharacterData* character = GameInstance::PlayingCharacter();
    UI::SetActive(claimed, _data && character && _data->IsLockedItem(*character));
}

void UIGacha::UpdateData() {
    IsLocked();
    const std::string title = _data ? _data->Title() : std::string();
    const std::string description = _data ? _data->Description() : std::string();
    UI::SetFormat(uiTextTitle, formatKeyTitle, title.empty() ? LanguageManager::GetUnknowTitle() : title);
    UI::SetFormat(uiTextDescription, formatKeyDescription,
                  description.empty() ? LanguageManager::GetUnknowDescription() : description);
    // A box with exactly one prize shows that prize's icon. With two prizes, or when the single
    // entry has no item, the box's own icon is used.
    const bool hasSinglePrize = _data && _data->randomItems.size() == 1;
    const BaseGameData* icon = _data;
    if (hasSinglePrize && _data->randomItems.front().item) {
        icon = _data->randomItems.front().item;
    }
    SetImageGameDataIcon(imageIcon, icon);
    if (rawImageExternalIcon) {
        // Stored even when empty, so that a picture still loading for the previous box no longer
        // matches when it arrives.
        _externalIconUrl = _data ? _data->externalIconUrl : std::string();
        UI::SetActive(rawImageExternalIcon, !_externalIconUrl.empty());
        if (!_externalIconUrl.empty()) {
            LoadExternalIcon(_externalIconUrl);
        }
    }
    UI::SetText(uiTextSingleModeOpenPrice, Shown::N0(_data ? _data->openCashPrice : 0));
    if (_data) {
        UI::SetFormat(uiTextMultipleModeOpenPrice, formatKeyOpenPriceCash, Shown::N0(_data->openYangPrice));
    } else {
        UI::SetFormat(uiTextMultipleModeOpenPrice, formatKeyOpenPriceCash, LanguageManager::GetUnknowTitle());
    }
}

// The address is taken by value because the coroutine outlives the call, and the member it was
// copied from may change while the download runs. If the entry moves from box A to box B
// meanwhile, the late picture of A fails the comparison and is dropped.
Engine::Task<> UIGacha::LoadExternalIcon(std::string url) {
    Engine::Result<Engine::Picture> picture = co_await Engine::Http::GetPicture(url);
    // On an error the image keeps what it had.
    if (picture && rawImageExternalIcon && url == _externalIconUrl) {
        rawImageExternalIcon->SetTexture(std::make_shared<Engine::Texture>(std::move(*picture)));
    }
}

void UIGacha::OnClickOpenSingle() {
    if (uiGachas && _data) {
        uiGachas->Buy(_data->DataId(), GachaOpenMode::EP);
    }
}

// Differs from the single opening only in the mode it sends; no count goes with the request.
void UIGacha::OnClickOpenMultiple() {
    if (uiGachas && _data) {
        uiGachas->Buy(_data->DataId(), GachaOpenMode::Yang);
    }
}

void UIGachas::Describe(Engine::Fields& fields) {
    UIShopPanel::Describe(fields);
    FENWYR_FIELDS(fields, content, contentItem, nextFloor);
    fields.Action("Refresh", this, &UIGachas::Refresh);
    fields.Action("GenerateList", this, &UIGachas::GenerateList);
}

void UIGachas::OnEnable() {
    UIShopPanel::OnEnable();
    Refresh();
}

void UIGachas::Refresh() {
    if (!GameInstance::ClientGachaHandlers) {
        return;
    }
    GameInstance::ClientGachaHandlers->RequestGachaInfo(
        AnswerToView(this, &UIGachas::ResponseInfo, &ClientGachaActions::ResponseGachaInfo));
}

void UIGachas::ResponseInfo(const ResponseContext& context, AckResponseCode responseCode,
                            const ResponseGachaInfoMessage& response) {
    // Runs for failed answers too. The check below then leaves the shown cash and boxes untouched.
    ClientGachaActions::ResponseGachaInfo(context, responseCode, response);
    if (ShowUnhandledResponseMessageDialog(responseCode, response.message)) {
        return;
    }
    ShowCash(response.cash);
    Load(GameInstance::Gachas, response.gachaIds);
    GenerateList();
}

void UIGachas::GenerateList() {
    if (!GetFilteredList(LoadedList(), filterCategories).empty()) {
        // Done once before the entries are generated, because each box appends its cells to the
        // same node. Clearing inside the callback would leave only the last box's prizes.
        GenericUtils::RemoveChildren(content);
    }
    Generate([this](UIGacha& entry, Gacha* box) {
        entry.uiGachas = this;
        entry.SetData(box);
        AddPrizeCells(*box);
    });
}

// Adds one cell per prize entry that has an item, without merging: boxes of 3 and 5 such prizes
// give 8 cells, even if an item occurs in both.
void UIGachas::AddPrizeCells(const Gacha& box) const {
    if (!contentItem || !content) {
        return;
    }
    for (const ItemRandomByWeight& prize : box.randomItems) {
        if (!prize.item) {
            continue;
        }
        Engine::Node& cell = Instantiate(*contentItem, {.parent = content, .active = true});
        // The child counts are tested before each access, so a cell built differently still
        // appears, only without its image or its label.
        if (cell.ChildCount() >= 1 && cell.Child(0).ChildCount() >= 1) {
            SetImageGameDataIcon(cell.Child(0).Child(0).FindComponent<Engine::Image>(), prize.item);
        }
        if (cell.ChildCount() >= 2) {
            UI::SetText(cell.Child(1).FindComponent<Engine::Label>(), prize.item->Title());
        }
    }
}

std::vector<Gacha*> UIGachasUtils::GetFilteredList(const std::vector<Gacha*>& list,
                                                   std::vector<std::string>& filterCategories) {
    return UIGachas::GetFilteredList(list, filterCategories);
}

void UIGachas::FillDialog(UIGacha& dialog, UIGacha& entry) {
    // The dialog needs the link as the entries do, since its open actions do nothing without it.
    dialog.uiGachas = this;
    dialog.SetData(entry.Data());
}

void UIGachas::Buy(int dataId, GachaOpenMode openMode) {
    if (_busy || !GameInstance::ClientGachaHandlers) {
        return;
    }
    // Stays false if the request reports false, so the player can try again.
    _busy = GameInstance::ClientGachaHandlers->RequestOpenGacha(
        {.dataId = dataId, .openMode = openMode},
        AnswerToView(this, &UIGachas::ResponseOpenGacha, &ClientGachaActions::ResponseOpenGacha));
}

void UIGachas::ResponseOpenGacha(const ResponseContext& context, AckResponseCode responseCode,
                                 const ResponseOpenGachaMessage& response) {
    // Comes before the error check, so a refused opening also allows the next one.
    _busy = false;
    ClientGachaActions::ResponseOpenGacha(context, responseCode, response);
    if (ShowUnhandledResponseMessageDialog(responseCode, response.message)) {
        return;
    }
    // The first argument is the gold of the reward; an opening passes on items only.
    ShowReward(0, response.rewardItems, UITextKeys::UI_GACHA_OPENED);
    Refresh();
    // Reached only after a successful opening. A draw of 0.07 is below 0.1 and leads on, one of
    // 0.4 does not. A panel without a next floor stays open whatever is drawn.
    if (Engine::Random::Value() < kNextFloorChance && nextFloor) {
        nextFloor->Show();
        Hide();
    }
}

} // namespace Fenwyr
