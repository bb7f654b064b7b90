/*
 * Keeps the two indexes, by id and by name, through which the client finds the player characters
 * it sees. Subscribing first removes what is held for the character and then files it under its
 * present id and name. The two maps are changed together, so that both lookups know the same
 * characters.
 */
#include "net/client/request_senders.hpp"

namespace Fenwyr {
namespace {

/// Goes by the character, not by its keys: it may have been renamed, and a namesake may have taken its place.
void Forget(Engine::OrderedMap<std::string, PlayerCharacterHandle>& characters, const IPlayerCharacterData& character) {
    // The whole map is searched, since the key may be out of date. `erase` gives the entry after
    // the removed one, so the loop must not step on again.
    for (auto entry = characters.begin(); entry != characters.end();) {
        entry = entry->second.Holds(character) ? characters.erase(entry) : std::next(entry);
    }
}

} // namespace

void DefaultClientCharacterHandlers::SubscribePlayerCharacter(IPlayerCharacterData& character) {
    // A character renamed from "Ana" to "Bea" would otherwise still be found as "Ana".
    UnsubscribePlayerCharacter(character);
    _subscribedPlayerCharactersById[character.Id()] = PlayerCharacterHandle(character);
    _subscribedPlayerCharactersByName[character.CharacterName()] = PlayerCharacterHandle(character);
}

void DefaultClientCharacterHandlers::UnsubscribePlayerCharacter(IPlayerCharacterData& character) {
    Forget(_subscribedPlayerCharactersById, character);
    Forget(_subscribedPlayerCharactersByName, character);
}

IPlayerCharacterData*
DefaultClientCharacterHandlers::TryGetSubscribedPlayerCharacterById(std::string_view characterId) const {
    return _subscribedPlayerCharactersById.ValueOr(characterId).Get();
}

IPlayerCharacterData*
DefaultClientCharacterHandlers::TryGetSubscribedPlayerCharacterByName(std::string_view characterName) const {
    return _subscribedPlayerCharactersByName.ValueOr(characterName).Get();
}

void DefaultClientCharacterHandlers::ClearSubscribedPlayerCharacters() {
    _subscribedPlayerCharactersById.clear();
    _subscribedPlayerCharactersByName.clear();
}

} // namespace Fenwyr
