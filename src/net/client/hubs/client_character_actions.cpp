/*
 * Defines the character progress responses and Clean from one shared request list.
 */
#include "net/client/hubs/client_character_actions.hpp"

namespace Fenwyr::ClientCharacterActions {

FENWYR_PROGRESS_REQUESTS(FENWYR_DEFINE_RESPONSE)

void Clean() {
    FENWYR_PROGRESS_REQUESTS(FENWYR_CLEAN_RESPONSE)
}

} // namespace Fenwyr::ClientCharacterActions
