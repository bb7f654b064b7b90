#pragma once

#include "engine/base/ordered_map.hpp"

#include <string>

namespace Fenwyr {

/// Texts by key.
using TextTable = Engine::OrderedMap<std::string, std::string>;

namespace DefaultLocale {

/// The built-in English texts that every lookup falls back to, by the names of the key enumerations.
const TextTable& Texts();

} // namespace DefaultLocale
} // namespace Fenwyr
