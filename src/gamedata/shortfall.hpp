#pragma once

#include <cstdint>

namespace Fenwyr {

class BaseItem;
class Currency;

/// Something that a price asks for and the character holds too little of; gold has neither a currency nor an item.
struct Shortfall {
    const Currency* currency = nullptr;
    const BaseItem* item = nullptr;
    std::int64_t needed = 0;
    std::int64_t held = 0;
};

} // namespace Fenwyr
