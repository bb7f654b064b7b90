/*
 * Defines the friend responses and Clean from one shared request list.
 */
#include "net/client/hubs/client_friend_actions.hpp"

namespace Fenwyr::ClientFriendActions {

FENWYR_FRIEND_REQUESTS(FENWYR_DEFINE_RESPONSE)

void Clean() {
    FENWYR_FRIEND_REQUESTS(FENWYR_CLEAN_RESPONSE)
}

} // namespace Fenwyr::ClientFriendActions
