/*
 * Checks and changes the currencies a character holds. Checks first add the held entries up into
 * totals by currency, then compare them with the required amounts after the multiplier. Changes go
 * the other way: each amount is multiplied, its currency looked up, and one held entry updated or
 * added. Both sides use the same rounding, so a price that passes the check is the price that is
 * taken. The changes do not check anything themselves, so a caller that must not overdraw has to
 * check first.
 */
#include "characters/currencies.hpp"

#include "core/generic_utils.hpp"
#include "game/rules/base_gameplay_rule.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/stats/currency.hpp"
#include "records/extensions/character_relates_data_extensions.hpp"

namespace Fenwyr {
namespace {

using Change = void (*)(IPlayerCharacterData&, const Currency*, int);

// Subtracts the balance from the limit in 64 bits instead of adding the credit to it, so a huge
// credit cannot overflow. With a limit of 1000 and a balance of 900, 100 passes and 101 does not.
bool StaysWithinLimit(int balance, std::int64_t addValue) {
    return addValue <= std::int64_t{GameAccess::Rule().maximumYangLimit} - balance;
}

/// Rounded up. A whole multiplier is a count of things, whose product a float could not hold exactly.
double Multiplied(int amount, float multiplier) {
    // An amount of 3 times 1.5 is 4.5 and becomes 5. With a multiplier of 1, 16777217 stays exact
    // as a double, where a float would make it 16777216. Rounding goes towards positive infinity,
    // so -3 times 1.5 gives -4.
    if (multiplier == std::trunc(multiplier)) {
        return static_cast<double>(amount) * multiplier;
    }
    return std::ceil(static_cast<float>(amount) * multiplier);
}

/// A currency that the character has never held is not enough even of none.
bool IsEnough(const CurrencyMap& totals, const CurrencyMap::value_type& required, float multiplier) {
    return totals.contains(required.first) && totals.Get(required.first) >= Multiplied(required.second, multiplier);
}

// The two overloads let ChangeEach take amounts keyed by a currency or by its id.
const Currency* CurrencyOf(const Currency* currency) {
    return currency;
}

// An id that leads to no currency ends as null, which UpdateBalance skips.
const Currency* CurrencyOf(int dataId) {
    return CharacterCurrency::Create(dataId).GetCurrency();
}

template <typename Amounts>
void ChangeEach(IPlayerCharacterData& character, const Amounts& amounts, float multiplier, Change change) {
    // Each entry is rounded by itself: two entries of 1 at 1.5 change the balance by 2 and 2, not
    // by 3.
    for (const auto& [currency, amount] : amounts) {
        change(character, CurrencyOf(currency), Math::ToInt(Multiplied(amount, multiplier)));
    }
}

// Applies the update to the held amount, or to 0 when the character has no entry yet. Taking 5 of
// a currency that was never held thus adds an entry of -5.
template <typename Update>
void UpdateBalance(IPlayerCharacterData& character, const Currency* currency, Update update) {
    if (!currency) {
        return;
    }
    IList<CharacterCurrency>& held = character.Currencies();
    if (const int index = IndexOf(held, currency->DataId()); index >= 0) {
        held.Set(index, {currency->DataId(), update(held[index].amount)});
    } else {
        held.Add({currency->DataId(), update(0)});
    }
}

} // namespace

inline namespace PlayerCharacterDataExtensions {

bool VerifyGold(const IPlayerCharacterData& character, std::int64_t addValue) {
    return StaysWithinLimit(character.Gold(), addValue);
}

bool VerifyUserGold(const IPlayerCharacterData& character, std::int64_t addValue) {
    return StaysWithinLimit(character.UserGold(), addValue);
}

bool VerifyCash(const IPlayerCharacterData& character, std::int64_t addValue) {
    return StaysWithinLimit(character.UserCash(), addValue);
}

// Entries of the same currency are added up, so 5 and 7 count as 12. An entry whose id leads to no
// currency is left out, and so cannot meet a requirement.
CurrencyMap GetCurrencies(const IPlayerCharacterData& character) {
    CurrencyMap totals;
    for (const CharacterCurrency& held : character.Currencies()) {
        if (Currency* currency = held.GetCurrency()) {
            totals[currency] = GenericUtils::Increase(totals.Get(currency), held.amount);
        }
    }
    return totals;
}

int IndexOfCurrency(const IPlayerCharacterData& character, int dataId) {
    return IndexOf(character.Currencies(), dataId);
}

// The message is written on success too, which replaces whatever the caller had in it. An empty
// requirement passes. The totals are handed out before the check, so the caller gets them on
// failure as well.
bool HasEnoughCurrencyAmounts(const IPlayerCharacterData& character, const CurrencyMap& requiredCurrencyAmounts,
                              UITextKeys& gameMessage, CurrencyMap* currentCurrencyAmounts, float multiplier) {
    const CurrencyMap totals = GetCurrencies(character);
    if (currentCurrencyAmounts) {
        *currentCurrencyAmounts = totals;
    }
    const bool hasEnough = std::ranges::all_of(requiredCurrencyAmounts, [&](const CurrencyMap::value_type& required) {
        return IsEnough(totals, required, multiplier);
    });
    gameMessage = hasEnough ? UITextKeys::NONE : UITextKeys::UI_ERROR_NOT_ENOUGH_CURRENCY_AMOUNTS;
    return hasEnough;
}

// Uses the same test as HasEnoughCurrencyAmounts, so the list is empty exactly when that succeeds.
// The needed amount is the one after multiplying and rounding: 3 at 1.5 is reported as 5.
std::vector<Shortfall> FindCurrencyShortfalls(const IPlayerCharacterData& character,
                                              const CurrencyMap& requiredCurrencyAmounts, float multiplier) {
    const CurrencyMap totals = GetCurrencies(character);
    std::vector<Shortfall> shortfalls;
    for (const CurrencyMap::value_type& required : requiredCurrencyAmounts) {
        if (!IsEnough(totals, required, multiplier)) {
            shortfalls.push_back({.currency = required.first,
                                  .needed = static_cast<std::int64_t>(Multiplied(required.second, multiplier)),
                                  .held = totals.Get(required.first)});
        }
    }
    return shortfalls;
}

void IncreaseCurrency(IPlayerCharacterData& character, const Currency* currency, int amount) {
    UpdateBalance(character, currency, [amount](int held) { return GenericUtils::Increase(held, amount); });
}

// The difference is taken in 64 bits: -2000000000 less 1000000000 is -3000000000, which an int
// cannot hold, before it is brought back to int.
void DecreaseCurrency(IPlayerCharacterData& character, const Currency* currency, int amount) {
    UpdateBalance(character, currency, [amount](int held) { return Math::SaturateToInt(std::int64_t{held} - amount); });
}

void IncreaseCurrencies(IPlayerCharacterData& character, const CurrencyMap& amounts, float multiplier) {
    ChangeEach(character, amounts, multiplier, IncreaseCurrency);
}

void IncreaseCurrencies(IPlayerCharacterData& character, std::span<const CurrencyAmount> amounts, float multiplier) {
    ChangeEach(character, amounts, multiplier, IncreaseCurrency);
}

// These entries carry an id, so ChangeEach looks up the currency of each one first.
void IncreaseCurrencies(IPlayerCharacterData& character, std::span<const CharacterCurrency> amounts, float multiplier) {
    ChangeEach(character, amounts, multiplier, IncreaseCurrency);
}

// Rounds up as the increases do, so taking 3 at 1.5 costs 5, and giving back the same amounts at
// the same multiplier returns 5.
void DecreaseCurrencies(IPlayerCharacterData& character, const CurrencyMap& amounts, float multiplier) {
    ChangeEach(character, amounts, multiplier, DecreaseCurrency);
}

void DecreaseCurrencies(IPlayerCharacterData& character, std::span<const CurrencyAmount> amounts, float multiplier) {
    ChangeEach(character, amounts, multiplier, DecreaseCurrency);
}

void DecreaseCurrencies(IPlayerCharacterData& character, std::span<const CharacterCurrency> amounts, float multiplier) {
    ChangeEach(character, amounts, multiplier, DecreaseCurrency);
}

} // namespace PlayerCharacterDataExtensions

} // namespace Fenwyr
