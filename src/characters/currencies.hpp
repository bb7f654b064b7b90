#pragma once

#include "core/amount_map.hpp"
#include "core/text/ui_text_keys.hpp"
#include "gamedata/shortfall.hpp"
#include "records/character/i_player_character_data.hpp"

#include <span>
#include <vector>

namespace Fenwyr {

struct CurrencyAmount;

inline namespace PlayerCharacterDataExtensions {

// Whether the balance stays within the gold limit after a credit.
bool VerifyGold(const IPlayerCharacterData& character, std::int64_t addValue);
bool VerifyUserGold(const IPlayerCharacterData& character, std::int64_t addValue);
bool VerifyCash(const IPlayerCharacterData& character, std::int64_t addValue);

/// The total of each registered currency.
CurrencyMap GetCurrencies(const IPlayerCharacterData& character);
int IndexOfCurrency(const IPlayerCharacterData& character, int dataId);
/// A currency that the character has never held fails even when none of it is required.
bool HasEnoughCurrencyAmounts(const IPlayerCharacterData& character, const CurrencyMap& requiredCurrencyAmounts,
                              UITextKeys& gameMessage, CurrencyMap* currentCurrencyAmounts = nullptr,
                              float multiplier = 1.0f);
/// Each currency of the amounts, times the multiplier, that `HasEnoughCurrencyAmounts` finds too little of, with what
/// is held of it.
std::vector<Shortfall> FindCurrencyShortfalls(const IPlayerCharacterData& character,
                                              const CurrencyMap& requiredCurrencyAmounts, float multiplier = 1.0f);

// These neither refuse nor clamp, so a balance may go below zero. A missing currency is skipped.
void IncreaseCurrency(IPlayerCharacterData& character, const Currency* currency, int amount);
void DecreaseCurrency(IPlayerCharacterData& character, const Currency* currency, int amount);

// Each amount is multiplied and rounded up.
void IncreaseCurrencies(IPlayerCharacterData& character, const CurrencyMap& amounts, float multiplier = 1.0f);
void IncreaseCurrencies(IPlayerCharacterData& character, std::span<const CurrencyAmount> amounts,
                        float multiplier = 1.0f);
void IncreaseCurrencies(IPlayerCharacterData& character, std::span<const CharacterCurrency> amounts,
                        float multiplier = 1.0f);
void DecreaseCurrencies(IPlayerCharacterData& character, const CurrencyMap& amounts, float multiplier = 1.0f);
void DecreaseCurrencies(IPlayerCharacterData& character, std::span<const CurrencyAmount> amounts,
                        float multiplier = 1.0f);
void DecreaseCurrencies(IPlayerCharacterData& character, std::span<const CharacterCurrency> amounts,
                        float multiplier = 1.0f);

} // namespace PlayerCharacterDataExtensions

} // namespace Fenwyr
