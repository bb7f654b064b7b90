#pragma once

#include "engine/scene/component.hpp"
#include "game/handlers/party_handlers.hpp"
#include "net/server/registries/open_invitations.hpp"
#include "records/social/social_group_data.hpp"

#include <map>

namespace Fenwyr {

/// Holds the parties in memory, for as long as the server runs.
class DefaultServerPartyHandlers : public Engine::Component, public IServerPartyHandlers {
public:
    /// Milliseconds of game time that an invitation stays open, from its latest sending.
    static constexpr int PartyInvitationDuration = 10000;

    int PartiesCount() const override;
    std::vector<PartyData*> GetParties() override;
    PartyData* TryGetParty(int partyId) override;
    bool ContainsParty(int partyId) const override;
    void SetParty(int partyId, PartyData party) override;
    void RemoveParty(int partyId) override;
    bool HasPartyInvitation(int partyId, const std::string& characterId) const override;
    void AppendPartyInvitation(int partyId, const std::string& characterId) override;
    void RemovePartyInvitation(int partyId, const std::string& characterId) override;
    void ClearParty() override;

private:
    std::map<int, PartyData> _parties;
    OpenInvitations _partyInvitations{PartyInvitationDuration};
};

} // namespace Fenwyr
