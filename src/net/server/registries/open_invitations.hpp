#pragma once

#include <map>
#include <string>
#include <utility>

namespace Fenwyr {

/// The invitations to parties, or to guilds, that wait for an answer.
class OpenInvitations {
public:
    /// Each stays open for so many milliseconds of real time from its latest sending: the invited player's window
    /// counts it down so, whatever frames either side draws.
    explicit OpenInvitations(int durationMilliseconds) : _durationMilliseconds(durationMilliseconds) {}

    bool Has(int groupId, const std::string& characterId) const;
    void Open(int groupId, const std::string& characterId);
    void Close(int groupId, const std::string& characterId) { _endTimes.erase({groupId, characterId}); }
    void Clear() { _endTimes.clear(); }

private:
    int _durationMilliseconds;
    std::map<std::pair<int, std::string>, double> _endTimes;
};

} // namespace Fenwyr
