#pragma once

#include "engine/base/log.hpp"

#include <cstddef>
#include <string_view>
#include <vector>

namespace Fenwyr {

/// Raises each amount below 1 to 1, with a warning that names the entry; true when there was any.
template <class Entry, class Owner = Entry>
bool RaiseAmountsToOne(std::vector<Entry>& entries, std::string_view tag, std::string_view listName,
                       int Owner::* amount = &Entry::amount, std::string_view amountName = "amount") {
    bool changed = false;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        int& value = entries[index].*amount;
        if (value < 1) {
            Engine::Log::Warning(tag, "[{}] {} [{}], {} is {} will be changed to 1 (Minimum Value)", tag, listName,
                                 index, amountName, value);
            value = 1;
            changed = true;
        }
    }
    return changed;
}

} // namespace Fenwyr
