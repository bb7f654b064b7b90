#pragma once

#include "core/text/language.hpp"
#include "ui/framework/selection/ui_selection_entry.hpp"
#include "ui/framework/wrappers.hpp"

#include <optional>
#include <string>

namespace Fenwyr {

class UIBase;

/// How long an invitation's window leaves its player to answer. The host keeps an invitation open for a fixed time
/// from its sending; the notice took half a round trip to come and an answer takes the other half to get there, so
/// the window closes one round trip sooner than the host forgets the invitation.
class InvitationCountdown {
public:
    /// The text of the seconds left, its one argument.
    static UILocaleKeySetting TimeLeftFormat();

    /// From now, for an invitation that the host keeps open for so many milliseconds of real time.
    void Start(int openMilliseconds);
    /// Shows the whole seconds left, rounded up, and hides the view once none are left. A countdown that was never
    /// started shows nothing and hides nothing. Call it every frame.
    void Update(UIBase& view, TextWrapper* label, const UILocaleKeySetting& format);

private:
    std::optional<double> _endsAt;
};

/// A window that shows one invitation as it comes, with the seconds left to answer it, and closes once none are left.
/// `OpenMilliseconds` says how long the host keeps such an invitation open.
template <typename Invitation>
class UIInvitationEntry : public UISelectionEntry<Invitation> {
public:
    UILocaleKeySetting formatKeyTimeLeft = InvitationCountdown::TimeLeftFormat();
    TextRef uiTextTimeLeft;

    /// Shows an invitation that has just come, until the time to answer it runs out.
    void Open(const Invitation& invitation) {
        this->SetData(invitation);
        _countdown.Start(OpenMilliseconds());
        this->Show();
    }

protected:
    virtual int OpenMilliseconds() const = 0;

    void Update() override {
        UISelectionEntry<Invitation>::Update();
        _countdown.Update(*this, uiTextTimeLeft, formatKeyTimeLeft);
    }

private:
    InvitationCountdown _countdown;
};

/// What to do with an invitation's window once its answer has been taken: hide it while it still shows that
/// invitation, for another may have come in while the answer was on its way. `groupId` names the field that holds the
/// inviting group.
template <typename Invitation>
auto HideIfStillShowing(const Invitation& invitation, int Invitation::* groupId) {
    return [groupId, group = invitation.*groupId,
            inviterId = std::string(invitation.InviterId)](UISelectionEntry<Invitation>& view, const auto& /*answer*/) {
        if (view.Data().*groupId == group && view.Data().InviterId == inviterId) {
            view.Hide();
        }
    };
}

} // namespace Fenwyr
