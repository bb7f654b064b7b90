/*
 * Puts typed lookups on top of the user and building handlers. Each template asks the interface
 * for its general pointer and narrows it with a dynamic_cast, so callers need one null check for
 * both a missing object and one of the wrong type.
 */
#pragma once

#include "engine/base/objects/object.hpp"
#include "game/handlers/building_handlers.hpp"
#include "game/handlers/user_handlers.hpp"
#include "records/buildings/building_save_data.hpp"
#include "records/character/i_player_character_data.hpp"

namespace Fenwyr {

// Being inline, it lets code in Fenwyr call these functions without naming the namespace.
inline namespace ServerUserHandlersExtensions {

// Empty when no such character is found; test the result before using it.
std::optional<ConnectionId> TryGetConnectionIdByName(const IServerUserHandlers& users, std::string_view characterName);

// A character of another type counts as not found.

template <typename T>
T* TryGetPlayerCharacter(const IServerUserHandlers& users, ConnectionId connectionId) {
    // A null from the handler stays null through the cast.
    return dynamic_cast<T*>(users.TryGetPlayerCharacter(connectionId));
}

template <typename T>
T* TryGetPlayerCharacterById(const IServerUserHandlers& users, std::string_view characterId) {
    return dynamic_cast<T*>(users.TryGetPlayerCharacterById(characterId));
}

template <typename T>
T* TryGetPlayerCharacterByName(const IServerUserHandlers& users, std::string_view characterName) {
    return dynamic_cast<T*>(users.TryGetPlayerCharacterByName(characterName));
}

} // namespace ServerUserHandlersExtensions

inline namespace ServerBuildingHandlersExtensions {

/// A building of another type counts as not found.
template <typename T>
T* TryGetBuilding(const IServerBuildingHandlers& buildings, std::string_view id) {
    return dynamic_cast<T*>(buildings.TryGetBuilding(id));
}

} // namespace ServerBuildingHandlersExtensions

} // namespace Fenwyr
