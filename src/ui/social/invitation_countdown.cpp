#include "ui/social/invitation_countdown.hpp"

#include "engine/base/tasks/clock.hpp"
#include "net/base_game_network_manager.hpp"
#include "ui/framework/ui_base.hpp"
#include "ui/framework/view_helpers.hpp"

#include <algorithm>
#include <cmath>

namespace Fenwyr {

namespace {

/// The host answers its own player at once.
int RoundTripMilliseconds() {
    const BaseGameNetworkManager* network = BaseGameNetworkManager::Singleton();
    return network && !network->IsServer() ? std::max(network->UsualRtt(), 0) : 0;
}

/// The host times a request on its real clock, which a slow frame does not hold back as it does game time.
double Now() {
    return Engine::Time::PreciseUnscaledTime();
}

} // namespace

UILocaleKeySetting InvitationCountdown::TimeLeftFormat() {
    UILocaleKeySetting format;
    format.customKey = "UI_FORMAT_INVITATION_TIME_LEFT";
    return format;
}

void InvitationCountdown::Start(int openMilliseconds) {
    const int answerMilliseconds = std::max(openMilliseconds - RoundTripMilliseconds(), 0);
    _endsAt = Now() + answerMilliseconds / 1000.0;
}

void InvitationCountdown::Update(UIBase& view, TextWrapper* label, const UILocaleKeySetting& format) {
    const double left = _endsAt ? *_endsAt - Now() : 0;
    UI::SetFormatIf(_endsAt.has_value(), label, format, static_cast<int>(std::ceil(left)));
    if (_endsAt && left <= 0) {
        _endsAt.reset();
        view.Hide();
    }
}

} // namespace Fenwyr
