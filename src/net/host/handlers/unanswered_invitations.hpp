#pragma once

#include "core/text/ui_text_keys.hpp"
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
    /// Whether `inviterId` sent the invitee an invitation to the group that has not yet run its time, and that still
    /// waits for its answer: an answer naming anyone else is not told to them.
    bool WasSentBy(int groupId, const std::string& inviteeId, const std::string& inviterId) const;
    /// As the invitee answers, either way.
    void Answered(int groupId, const std::string& inviteeId) { _waiting.erase({groupId, inviteeId}); }

    /// The rule's check of an answer from the invitee that names `inviterId`, refused with `notSent` where the
    /// invitation the rule finds was not sent by them (as a modified guest may claim). Such an answer leaves the
    /// invitation waiting; any other is its answer, either way.
    template <typename Check>
    Check Answer(Check check, int groupId, const std::string& inviteeId, const std::string& inviterId,
                 UITextKeys notSent) {
        if (check.IsSuccess && !WasSentBy(groupId, inviteeId, inviterId)) {
            return Check{false, notSent};
        }
        Answered(groupId, inviteeId);
        return check;
    }

private:
    struct Waiting {
        /// The number of the latest sending, as a later one replaces an earlier.
        std::uint64_t latest = 0;
        /// Who sent it, each with the real time at which their latest sending runs out.
        std::map<std::string, double> inviters;
    };

    /// By group and invitee.
    std::map<std::pair<int, std::string>, Waiting> _waiting;
    std::uint64_t _sendings = 0;
};

} // namespace Fenwyr
