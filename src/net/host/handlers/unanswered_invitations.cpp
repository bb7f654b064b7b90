#include "net/host/handlers/unanswered_invitations.hpp"

#include "net/server/social/group_messages.hpp"

namespace Fenwyr {

void UnansweredInvitations::Sent(Engine::Component& owner, float seconds, int groupId, const std::string& inviterId,
                                 const std::string& inviteeId, std::function<bool()> isStillOpen) {
    const std::pair<int, std::string> key{groupId, inviteeId};
    const std::uint64_t sending = ++_sendings;
    _latest[key] = sending;
    // A little after the host lets it go, so that an answer on its way at the last moment has come in.
    owner.After(seconds + 0.1f, [this, key, sending, inviterId, isStillOpen = std::move(isStillOpen)] {
        const auto latest = _latest.find(key);
        if (latest == _latest.end() || latest->second != sending || isStillOpen()) {
            return;
        }
        _latest.erase(latest);
        SendGameMessageByCharacterId(inviterId, UITextKeys::UI_LABEL_INVITATION_UNANSWERED);
        SendGameMessageByCharacterId(key.second, UITextKeys::UI_LABEL_INVITATION_RAN_OUT);
    });
}

} // namespace Fenwyr
