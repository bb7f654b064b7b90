/*
 * Goes from a name to a connection in two lookups, through the id of the character found.
 */
#include "net/server/server_lookups.hpp"

namespace Fenwyr {

inline namespace ServerUserHandlersExtensions {

std::optional<ConnectionId> TryGetConnectionIdByName(const IServerUserHandlers& users, std::string_view characterName) {
    const IPlayerCharacterData* character = users.TryGetPlayerCharacterByName(characterName);
    // Empty when the name is unknown or the id has no connection.
    return character ? users.TryGetConnectionId(character->Id()) : std::nullopt;
}

} // namespace ServerUserHandlersExtensions

} // namespace Fenwyr
