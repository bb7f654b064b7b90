/*
 * Tracks invitations by group and invitee, and tells both sides when one lapses. Each sending
 * starts its own timer and takes a new number; when a timer fires, it acts only if its sending is
 * still the latest for that key, so an answer or a newer invitation silences the older timers.
 */
#include "net/host/handlers/unanswered_invitations.hpp"

#include "engine/base/tasks/clock.hpp"
#include "net/server/social/group_messages.hpp"

namespace Fenwyr {

void UnansweredInvitations::Sent(Engine::Component& owner, float seconds, int groupId, const std::string& inviterId,
                                 const std::string& inviteeId, std::function<bool()> isStillOpen) {
    const std::pair<int, std::string> key{groupId, inviteeId};
    // One counter serves all keys and never repeats, so a timer left over from an answered
    // invitation cannot match a new one to the same invitee.
    const std::uint64_t sending = ++_sendings;
    const double now = Engine::Time::PreciseUnscaledTime();
    Waiting& waiting = _waiting[key];
    waiting.latest = sending;
    std::erase_if(waiting.inviters, [now](const auto& inviter) { return inviter.second < now; });
    // A repeated invitation from the same inviter overwrites the time and so extends it.
    waiting.inviters[inviterId] = now + seconds;
    // A little after the host lets it go, so that an answer on its way at the last moment has come in.
    owner.After(seconds + 0.1f, [this, key, sending, inviterId, isStillOpen = std::move(isStillOpen)] {
        // If A invites at 0 s and B at 4 s, each for 10 s, A's timer at 10.1 s finds the later
        // number and does nothing; B's at 14.1 s removes the entry and tells B and the invitee.
        const auto found = _waiting.find(key);
        if (found == _waiting.end() || found->second.latest != sending || isStillOpen()) {
            return;
        }
        _waiting.erase(found);
        SendGameMessageByCharacterId(inviterId, UITextKeys::UI_LABEL_INVITATION_UNANSWERED);
        SendGameMessageByCharacterId(key.second, UITextKeys::UI_LABEL_INVITATION_RAN_OUT);
    });
}

bool UnansweredInvitations::WasSentBy(int groupId, const std::string& inviteeId, const std::string& inviterId) const {
    const auto found = _waiting.find({groupId, inviteeId});
    if (found == _waiting.end()) {
        return false;
    }
    const auto inviter = found->second.inviters.find(inviterId);
    return inviter != found->second.inviters.end() && Engine::Time::PreciseUnscaledTime() <= inviter->second;
}

} // namespace Fenwyr
