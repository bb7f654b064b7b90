#pragma once

#include "engine/base/result.hpp"
#include "records/character/character_item.hpp"
#include "records/character/small_records.hpp"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Fenwyr {
inline namespace CharacterDataExtensions {

/// "1001:3:2:12.50:0:0.00:0:7:0|5|;" holds data id, amount, level, durability, experience, lock, expiry, seed and
/// sockets. Empty slots are left out.
std::string WriteItems(std::span<const CharacterItem> items);
/// Gives each record a new id. An entry without a data id is skipped; any other damaged field takes its default.
std::vector<CharacterItem> ReadItems(std::string_view itemsString);

/// Each data id is followed by the separator.
std::string WriteCharacterItemSockets(std::span<const int> sockets, char separator = ';');
/// A piece that is no number is logged and skipped.
std::vector<int> ReadCharacterItemSockets(std::string_view socketsString, char separator = ';');

/// "3:100;7:5;"
std::string WriteCurrencies(std::span<const CharacterCurrency> currencies);
/// Entries of another shape are skipped; a pair that is not two numbers fails the whole text.
Engine::Result<std::vector<CharacterCurrency>> ReadCurrencies(std::string_view currenciesString);

} // namespace CharacterDataExtensions
} // namespace Fenwyr
