#pragma once

#include "core/generic_utils.hpp"
#include "engine/base/text/text.hpp"

namespace Fenwyr {

/// A copy that keeps the record's id, unless a new one is wanted or the id is blank.
template <typename Record>
Record CopyWithId(Record record, bool generateNewId) {
    if (generateNewId || Engine::Text::IsBlank(record.id)) {
        record.id = GenericUtils::GetUniqueId();
    }
    return record;
}

} // namespace Fenwyr
