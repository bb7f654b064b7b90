#pragma once

#include "engine/scene/component.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>

namespace Fenwyr {

/// The party or guild invitations that this host has sent and that wait for their answer. One that lapses unanswered
/// is told to both sides: the invitee's window has closed by then, and the inviter would otherwise never hear of it.
class UnansweredInvitations {
public:
    /// As an invitation to the group is sent. After so many seconds, `isStillOpen` says whether the host holds it yet;
    /// if it holds it no more and nobody answered, it has lapsed.
    void Sent(Engine::Component& owner, float seconds, int groupId, const std::string& inviterId,
              const std::string& inviteeId, std::function<bool()> isStillOpen);
    /// As the invitee answers, either way.
    void Answered(int groupId, const std::string& inviteeId) { _latest.erase({groupId, inviteeId}); }

private:
    /// By group and invitee: the number of the latest sending, as a later one replaces an earlier.
    std::map<std::pair<int, std::string>, std::uint64_t> _latest;
    std::uint64_t _sendings = 0;
};

} // namespace Fenwyr
