/*
 * Lists both limits of a storage by name, without checking or clamping them.
 */
#include "game/definitions/storage.hpp"

#include "engine/base/objects/fields.hpp"

namespace Fenwyr {

void Storage::Describe(Engine::Fields& fields) {
    fields.Add("weightLimit", weightLimit);
    fields.Add("slotLimit", slotLimit);
}

} // namespace Fenwyr
