#pragma once

#include "engine/base/objects/follower.hpp"
#include "records/character/small_records.hpp"
#include "ui/character/ui_character_list_view.hpp"
#include "ui/character/ui_game_data_elements.hpp"

#include <span>

namespace Fenwyr {

class BasePlayerCharacterEntity;
class IPlayerCharacterData;
struct CurrencyAmount;

/// A currency record, and the amount to show for it.
struct UICharacterCurrencyData {
    CharacterCurrency characterCurrency;
    int targetAmount = 0;

    UICharacterCurrencyData() = default;
    UICharacterCurrencyData(CharacterCurrency record, int amount) : characterCurrency(record), targetAmount(amount) {}
    explicit UICharacterCurrencyData(CharacterCurrency record) : UICharacterCurrencyData(record, record.amount) {}
    UICharacterCurrencyData(const Currency& currency, int amount)
        : UICharacterCurrencyData(CharacterCurrency::Create(currency, amount)) {}
};

/// The amount of one currency.
class UICharacterCurrency final : public UIDataForCharacter<UICharacterCurrencyData>, public UIGameDataElements {
public:
    UILocaleKeySetting formatKeyAmount = UIFormatKeys::UI_FORMAT_SIMPLE;
    TextRef uiTextAmount;

    void Describe(Engine::Fields& fields) override;

private:
    void UpdateData() override;
};

using UICharacterCurrencySelectionManager = UISelectionManager<UICharacterCurrencyData, UICharacterCurrency>;

/// A list of currencies, which follows those of the playing character unless it is told not to.
class UICharacterCurrencies final : public UICharacterListView<UICharacterCurrencyData, UICharacterCurrency> {
public:
    void Describe(Engine::Fields& fields) override;

    bool NotForOwningCharacter() const { return _notForOwningCharacter; }
    void SetNotForOwningCharacter(bool value);

    /// Without a character the list shows nothing.
    void UpdateData(IPlayerCharacterData* character);
    void UpdateData(IPlayerCharacterData* character, std::span<const CurrencyAmount> currencyAmounts);
    void UpdateData(IPlayerCharacterData* character, std::span<const CharacterCurrency> characterCurrencies);

private:
    void OnEnable() override;
    void OnDisable() override;
    void UpdateOwningCharacterData();
    void Follow(BasePlayerCharacterEntity* entity);

    bool _notForOwningCharacter = false;
    Engine::Follower<BasePlayerCharacterEntity> _follower;
};

/// The gold and cash of the playing character's account.
class UIUserCurrencies final : public UIBase {
public:
    UILocaleKeySetting formatKeyUserGold = UIFormatKeys::UI_FORMAT_GOLD;
    UILocaleKeySetting formatKeyTotalGold = UIFormatKeys::UI_FORMAT_GOLD;
    UILocaleKeySetting formatKeyUserCash = UIFormatKeys::UI_FORMAT_CASH;
    TextRef uiTextUserGold;
    /// With the character's own gold.
    TextRef uiTextTotalGold;
    TextRef uiTextUserCash;

    void Describe(Engine::Fields& fields) override;

private:
    void Update() override;
};

} // namespace Fenwyr
