/*
 * Keeps one end time for each pair of group and character; an entry whose time has run out counts
 * as closed at once, but leaves the map only when another invitation opens.
 */
#include "net/server/registries/open_invitations.hpp"

#include "engine/base/tasks/clock.hpp"

namespace Fenwyr {

bool OpenInvitations::Has(int groupId, const std::string& characterId) const {
    const auto found = _endTimes.find({groupId, characterId});
    return found != _endTimes.end() && Engine::Time::PreciseUnscaledTime() <= found->second;
}

void OpenInvitations::Open(int groupId, const std::string& characterId) {
    const double now = Engine::Time::PreciseUnscaledTime();
    std::erase_if(_endTimes, [now](const auto& invitation) { return invitation.second < now; });
    // Sending again overwrites the end time. With 1500 milliseconds, an invitation sent at 10.0
    // seconds ends at 11.5.
    _endTimes[{groupId, characterId}] = now + _durationMilliseconds / 1000.0;
}

} // namespace Fenwyr
