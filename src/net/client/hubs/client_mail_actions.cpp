/*
 * Builds the mail answer callbacks and their clean-up from one request table.
 */
#include "net/client/hubs/client_mail_actions.hpp"

namespace Fenwyr::ClientMailActions {

FENWYR_MAIL_REQUESTS(FENWYR_DEFINE_RESPONSE)

void Clean() {
    FENWYR_MAIL_REQUESTS(FENWYR_CLEAN_RESPONSE)
}

} // namespace Fenwyr::ClientMailActions
