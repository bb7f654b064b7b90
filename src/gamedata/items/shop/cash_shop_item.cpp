/*
 * Describes and validates the offers of the cash shop, and builds an offer from an item.
 * GenerateByItem fills the object it is called on, taking texts, category and icon from the item,
 * and prices and amount from the generating data. BaseItem::GenerateCashShopItems creates the
 * offers and calls it for each entry of the item's list.
 */
#include "gamedata/items/shop/cash_shop_item.hpp"

#include "core/text/language.hpp"
#include "core/text/language_manager.hpp"
#include "core/text/ui_format_keys.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/base/text/text.hpp"
#include "gamedata/base_game_data.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/minimum_amounts.hpp"

namespace Fenwyr {

void CashShopItem::Describe(Engine::Fields& fields) {
    BaseGameData::Describe(fields);
    fields.Add("requirement", requirement);
    fields.Add("externalIconUrl", externalIconUrl);
    fields.Add("sellPriceCash", sellPriceCash);
    fields.Add("sellPriceGold", sellPriceGold);
    fields.Add("receiveGold", receiveGold);
    fields.Add("receiveCurrencies", receiveCurrencies);
    fields.Add("receiveItems", receiveItems);
    fields.Add("model", model);
    fields.Add("events", events);
}

bool CashShopItem::Validate() {
    bool changed = RaiseAmountsToOne(receiveCurrencies, "CashShopItem", "Receive Currencies");
    // The |= runs this call even when a currency was already raised; a short-circuiting || would
    // skip the items.
    changed |= RaiseAmountsToOne(receiveItems, "CashShopItem", "Receive Items");
    return changed || ValidateHashAssetID();
}

// The offer keeps the address of the item, so the item must outlive it. Returning this lets the
// caller store the offer in the same expression.
CashShopItem* CashShopItem::GenerateByItem(BaseItem& item, const CashShopItemGeneratingData& generatingData) {
    const std::string titleKey = LanguageManager::KeyOf(UIFormatKeys::UI_FORMAT_GENERATE_CAST_SHOP_ITEM_TITLE);
    const std::string descriptionKey =
        LanguageManager::KeyOf(UIFormatKeys::UI_FORMAT_GENERATE_CAST_SHOP_ITEM_DESCRIPTION);
    const int amount = generatingData.amount;
    // An item titled Potion with an amount of 5 gives the title format the arguments Potion and 5;
    // the description format also gets the item's description as a third.
    defaultTitle = Engine::Text::Format(LanguageManager::GetText(titleKey), item.defaultTitle, amount);
    defaultDescription = Engine::Text::Format(LanguageManager::GetText(descriptionKey), item.defaultTitle, amount,
                                              item.defaultDescription);

    // Clearing first makes a second call replace the texts instead of adding each language twice.
    languageSpecificTitles.clear();
    languageSpecificDescriptions.clear();
    // Where the item has no text for a language, its default text is used, but still inside that
    // language's own format.
    for (const auto& [language, texts] : LanguageManager::Languages()) {
        const std::string title =
            Language::GetTextByLanguageKey(item.languageSpecificTitles, language, item.defaultTitle);
        const std::string description =
            Language::GetTextByLanguageKey(item.languageSpecificDescriptions, language, item.defaultDescription);
        const std::string titleFormat = LanguageManager::GetTextByLanguage(language, titleKey);
        const std::string descriptionFormat = LanguageManager::GetTextByLanguage(language, descriptionKey);
        languageSpecificTitles.push_back({language, Engine::Text::Format(titleFormat, title, amount)});
        languageSpecificDescriptions.push_back(
            {language, Engine::Text::Format(descriptionFormat, title, amount, description)});
    }

    category = item.category;
    icon = item.icon;
    sellPriceCash = generatingData.sellPriceCash;
    sellPriceGold = generatingData.sellPriceGold;
    receiveItems = {{&item, 0, amount}};
    return this;
}

void CashShopDatabase::Describe(Engine::Fields& fields) {
    Asset::Describe(fields);
    fields.Add("cashShopItems", cashShopItems);
}

} // namespace Fenwyr
