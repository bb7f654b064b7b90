#pragma once

#include "core/text/language.hpp"
#include "ui/framework/wrappers.hpp"

#include <optional>

namespace Fenwyr {

class UIBase;

/// How long an invitation's window leaves its player to answer. The host keeps an invitation open for a fixed time
/// from its sending; the notice took half a round trip to come and an answer takes the other half to get there, so
/// the window closes one round trip sooner than the host forgets the invitation.
class InvitationCountdown {
public:
    /// The text of the seconds left, its one argument.
    static UILocaleKeySetting TimeLeftFormat();

    /// From now, for an invitation that the host keeps open for so many milliseconds of game time.
    void Start(int openMilliseconds);
    /// Shows the whole seconds left, rounded up, and hides the view once none are left. A countdown that was never
    /// started shows nothing and hides nothing. Call it every frame.
    void Update(UIBase& view, TextWrapper* label, const UILocaleKeySetting& format);

private:
    std::optional<double> _endsAt;
};

} // namespace Fenwyr
