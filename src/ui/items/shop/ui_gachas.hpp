#pragma once

#include "engine/replication/messaging/request.hpp"
#include "gamedata/items/shop/gacha.hpp"
#include "net/protocol/gacha_messages.hpp"
#include "ui/items/shop/ui_shop_panel.hpp"

namespace Fenwyr {

class UIGachas;

/// One gacha box, its two prices and whether the player may open it now.
class UIGacha final : public UISelectionEntry<Gacha*> {
public:
    UILocaleKeySetting formatKeyTitle = UIFormatKeys::UI_FORMAT_SIMPLE;
    UILocaleKeySetting formatKeyDescription = UIFormatKeys::UI_FORMAT_SIMPLE;
    /// For the gold price.
    UILocaleKeySetting formatKeyOpenPriceCash = UIFormatKeys::UI_FORMAT_SELL_PRICE;
    Engine::Ref<UIGachas> uiGachas;
    TextRef uiTextTitle;
    TextRef uiTextDescription;
    TextRef uiTextSingleModeOpenPrice;
    TextRef uiTextMultipleModeOpenPrice;
    ImageRef imageIcon;
    ImageRef rawImageExternalIcon;
    /// Shown while the box is locked for the player.
    NodeRef claimed;
    bool busy = false;

    /// Lists the actions `OnClickOpenSingle`, `OnClickOpenMultiple` and `IsLocked`.
    void Describe(Engine::Fields& fields) override;

    /// Opens for cash.
    void OnClickOpenSingle();
    /// Opens for gold.
    void OnClickOpenMultiple();
    /// Shows or hides `claimed` by whether the player may open the box now.
    void IsLocked() const;

protected:
    void UpdateData() override;

private:
    Engine::Task<> LoadExternalIcon(std::string url);

    /// The picture asked for last; an answer for any other comes too late to be shown.
    std::string _externalIconUrl;
};

/// Opens the server's gacha boxes; after an opening, by chance, the next floor takes over.
class UIGachas final : public UIShopPanel<Gacha, UIGacha> {
public:
    /// Holds a cell for every prize of the listed boxes.
    NodeRef content;
    /// A prize cell: an image on the first child of its first child, a label on its second child.
    NodeRef contentItem;
    Engine::Ref<UIGachas> nextFloor;

    /// A list that is not empty always has one box chosen.
    UIGachas() { SetSelectionMode(UISelectionMode::Toggle); }

    /// Lists the action `Refresh`.
    void Describe(Engine::Fields& fields) override;

    void Refresh();
    /// One opening at a time.
    void Buy(int dataId, GachaOpenMode openMode);
    void GenerateList();
    void ResponseInfo(const ResponseContext& context, AckResponseCode responseCode,
                      const ResponseGachaInfoMessage& response);
    void ResponseOpenGacha(const ResponseContext& context, AckResponseCode responseCode,
                           const ResponseOpenGachaMessage& response);

protected:
    void OnEnable() override;
    void FillDialog(UIGacha& dialog, UIGacha& entry) override;

private:
    void AddPrizeCells(const Gacha& box) const;
};

using UIGachaSelectionManager = UISelectionManager<Gacha*, UIGacha>;

namespace UIGachasUtils {

/// The boxes of the listed categories, compared trimmed and without case; the filter is rewritten so.
std::vector<Gacha*> GetFilteredList(const std::vector<Gacha*>& list, std::vector<std::string>& filterCategories);

} // namespace UIGachasUtils

} // namespace Fenwyr
