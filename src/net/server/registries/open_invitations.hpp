#pragma once

#include <map>
#include <string>
#include <utility>

namespace Fenwyr {

/// The invitations to parties, or to guilds, that wait for an answer.
class OpenInvitations {
public:
    /// Milliseconds of game time, from an invitation's latest sending.
    static constexpr int kDuration = 10000;

    bool Has(int groupId, const std::string& characterId) const;
    void Open(int groupId, const std::string& characterId);
    void Close(int groupId, const std::string& characterId) { _endTimes.erase({groupId, characterId}); }
    void Clear() { _endTimes.clear(); }

private:
    std::map<std::pair<int, std::string>, double> _endTimes;
};

} // namespace Fenwyr
