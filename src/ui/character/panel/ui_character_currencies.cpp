/*
 * Shows a character's currencies as a list, one currency as a row of it, and the gold and cash of
 * the account. Enabling the list fills it from the playing character and then follows that
 * character's entity, whose onCurrenciesOperation event fills it again. The first two UpdateData
 * overloads turn their input into CharacterCurrency records and end in the third, which rebuilds
 * the rows. The account view listens to nothing and reads its values anew in Update.
 */
#include "ui/character/panel/ui_character_currencies.hpp"

#include "core/text/shown.hpp"
#include "engine/base/text/text.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "gamedata/stats/amounts.hpp"
#include "gamedata/stats/currency.hpp"
#include "records/character/i_player_character_data.hpp"
#include "ui/character/ui_component_extensions.hpp"
#include "ui/framework/view_helpers.hpp"

#include <cstdint>
#include <vector>

namespace Fenwyr {

void UICharacterCurrency::Describe(Engine::Fields& fields) {
    UIDataForCharacter::Describe(fields);
    UIGameDataElements::Describe(fields);
    FENWYR_FIELDS(fields, formatKeyAmount, uiTextAmount);
}

// The record names the currency, but the number shown is targetAmount, which can differ from the
// amount in the record.
void UICharacterCurrency::UpdateData() {
    ShowGameData(_data.characterCurrency.GetCurrency());
    UI::SetFormat(uiTextAmount, formatKeyAmount, Shown::N0(_data.targetAmount));
}

void UICharacterCurrencies::Describe(Engine::Fields& fields) {
    UICharacterListView::Describe(fields);
    fields.Add("notForOwningCharacter", _notForOwningCharacter);
}

void UICharacterCurrencies::SetNotForOwningCharacter(bool value) {
    _notForOwningCharacter = value;
    Follow(GameInstance::PlayingCharacterEntity());
}

void UICharacterCurrencies::OnEnable() {
    UICharacterListView::OnEnable();
    UpdateOwningCharacterData();
    Follow(GameInstance::PlayingCharacterEntity());
}

void UICharacterCurrencies::OnDisable() {
    UICharacterListView::OnDisable();
    _follower.Stop();
}

// With the flag set, null is followed, so that a change in the playing character's currencies does
// not replace rows that were passed in for someone else.
void UICharacterCurrencies::Follow(BasePlayerCharacterEntity* entity) {
    _follower.Follow(_notForOwningCharacter ? nullptr : entity);
    _follower.Listen(&BasePlayerCharacterEntity::onCurrenciesOperation, this,
                     &UICharacterCurrencies::UpdateOwningCharacterData);
}

void UICharacterCurrencies::UpdateOwningCharacterData() {
    // The flag is tested here too because OnEnable calls this directly, without going through the
    // follower.
    if (IPlayerCharacterData* playing = GameInstance::PlayingCharacter(); playing && !_notForOwningCharacter) {
        UpdateData(playing);
    }
}

void UICharacterCurrencies::UpdateData(IPlayerCharacterData* character) {
    if (!character) {
        // The element type of the empty span picks the overload for CharacterCurrency records.
        UpdateData(nullptr, std::span<const CharacterCurrency>());
        return;
    }
    // The copy gives the span contiguous records that live until the rebuild has returned.
    const std::vector<CharacterCurrency> records(character->Currencies().begin(), character->Currencies().end());
    UpdateData(character, records);
}

void UICharacterCurrencies::UpdateData(IPlayerCharacterData* character,
                                       std::span<const CurrencyAmount> currencyAmounts) {
    std::vector<CharacterCurrency> records;
    for (const CurrencyAmount& amount : currencyAmounts) {
        // Create takes a reference, so an amount without a currency is left out instead of
        // dereferencing null.
        if (amount.currency) {
            records.push_back(CharacterCurrency::Create(*amount.currency, amount.amount));
        }
    }
    UpdateData(character, records);
}

void UICharacterCurrencies::UpdateData(IPlayerCharacterData* character,
                                       std::span<const CharacterCurrency> characterCurrencies) {
    _character = character;
    const std::optional<UICharacterCurrencyData> selected = SelectedData();
    // The selection is read before the rebuild and carried over by data id. With id 7 selected and
    // records 3, 7 and 9, the callback returns true for the second alone; if 7 is gone, it returns
    // true for none.
    const int selectedDataId = selected ? selected->characterCurrency.dataId : 0;
    // Without a character the records passed in are ignored, and the empty list then hides the
    // dialog as well.
    const std::span<const CharacterCurrency> shown =
        character ? characterCurrencies : std::span<const CharacterCurrency>();
    Rebuild(shown, [&](int index, const CharacterCurrency& record, UICharacterCurrency& entry) {
        entry.Setup(UICharacterCurrencyData(record), Character(), index);
        return record.dataId == selectedDataId;
    });
    if (shown.empty()) {
        UI::SetVisible(uiDialog, false);
    }
}

void UIUserCurrencies::Describe(Engine::Fields& fields) {
    UIBase::Describe(fields);
    FENWYR_FIELDS(fields, formatKeyUserGold, formatKeyTotalGold, formatKeyUserCash, uiTextUserGold, uiTextTotalGold,
                  uiTextUserCash);
}

void UIUserCurrencies::Update() {
    const IPlayerCharacterData* player = GameInstance::PlayingCharacter();
    const GameInstance* instance = GameInstance::Singleton();
    const std::int64_t userGold = player ? player->UserGold() : 0;
    const std::int64_t gold = player ? player->Gold() : 0;
    const bool isUserGoldOnly = instance && instance->goldStoreMode == GoldStoreMode::UserGoldOnly;
    // Both may be near the top of their range, so they are added in 64 bits.
    UI::SetFormat(uiTextUserGold, formatKeyUserGold, Shown::N0(userGold));
    // With 500 on the account and 200 on the character the total is 700, or 500 where the store
    // mode counts account gold alone.
    UI::SetFormat(uiTextTotalGold, formatKeyTotalGold, Shown::N0(isUserGoldOnly ? userGold : userGold + gold));
    UI::SetFormat(uiTextUserCash, formatKeyUserCash, Shown::N0(player ? player->UserCash() : 0));
}

} // namespace Fenwyr
