/*
 * Stores parties and their open invitations in memory, both keyed by party id. Callers get
 * pointers into the map and change a party in place; telling its members is left to them.
 */
#include "net/server/registries/default_server_party_handlers.hpp"

namespace Fenwyr {

int DefaultServerPartyHandlers::PartiesCount() const {
    return static_cast<int>(_parties.size());
}

// Lists parties by ascending id. Adding other parties leaves these pointers valid, but removing a
// party ends the pointer to it.
std::vector<PartyData*> DefaultServerPartyHandlers::GetParties() {
    std::vector<PartyData*> all;
    all.reserve(_parties.size());
    for (auto& [id, party] : _parties) {
        all.push_back(&party);
    }
    return all;
}

PartyData* DefaultServerPartyHandlers::TryGetParty(int partyId) {
    const auto found = _parties.find(partyId);
    return found == _parties.end() ? nullptr : &found->second;
}

bool DefaultServerPartyHandlers::ContainsParty(int partyId) const {
    return _parties.contains(partyId);
}

// Overwrites an existing party with the same id.
void DefaultServerPartyHandlers::SetParty(int partyId, PartyData party) {
    _parties[partyId] = std::move(party);
}

void DefaultServerPartyHandlers::RemoveParty(int partyId) {
    _parties.erase(partyId);
}

bool DefaultServerPartyHandlers::HasPartyInvitation(int partyId, const std::string& characterId) const {
    return _partyInvitations.Has(partyId, characterId);
}

void DefaultServerPartyHandlers::AppendPartyInvitation(int partyId, const std::string& characterId) {
    _partyInvitations.Open(partyId, characterId);
}

void DefaultServerPartyHandlers::RemovePartyInvitation(int partyId, const std::string& characterId) {
    _partyInvitations.Close(partyId, characterId);
}

// Invitations go too, so none outlives its party and applies to a later one that reuses the id.
void DefaultServerPartyHandlers::ClearParty() {
    _parties.clear();
    _partyInvitations.Clear();
}

} // namespace Fenwyr
