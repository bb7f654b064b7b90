/*
 * Splits a number of seconds into hours, minutes, seconds and hundredths and writes them to
 * separate labels and to one formatted label. It keeps no time of its own: the labels change when
 * UpdateTime is called.
 */
#include "ui/framework/behaviours/ui_timer.hpp"

#include "ui/framework/view_helpers.hpp"

#include <algorithm>
#include <cmath>

namespace Fenwyr {

namespace {

constexpr float kSixty = 60.0f;

std::string TwoDigits(float number) {
    return Engine::Text::ToString(number, "00");
}

} // namespace

void UITimer::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, textHours, textMinutes, textSeconds, textMilliseconds, textAll, allFormat);
    fields.Action("UpdateTime", this, &UITimer::UpdateTime);
}

// For 3725.5 seconds, totalMinutes is 62 and rest is 5.5, which gives 01 hours, 05 seconds and 50
// hundredths. The minutes read 02 beside hours and 62 without them.
void UITimer::UpdateTime(float seconds) {
    const float totalMinutes = std::floor(seconds / kSixty);
    const float rest = std::fmod(seconds, kSixty);
    const std::string hours = TwoDigits(std::floor(totalMinutes / kSixty));
    const std::string wholeSeconds = TwoDigits(std::floor(rest));
    // The cap keeps this part at two digits: a rest of 5.997 gives about 99.7, which could
    // otherwise round up to 100.
    const std::string hundredths = TwoDigits(std::min((rest - std::floor(rest)) * 100.0f, 99.0f));
    const auto minutes = [&](bool showsHours) {
        return TwoDigits(showsHours ? std::fmod(totalMinutes, kSixty) : totalMinutes);
    };
    UI::SetText(textHours, hours);
    UI::SetText(textMinutes, minutes(textHours != nullptr));
    UI::SetText(textSeconds, wholeSeconds);
    UI::SetText(textMilliseconds, hundredths);
    // The separate labels and the combined one decide on their own whether hours are shown, so
    // their minutes may differ. Looking for "{0" without the closing brace also finds a
    // placeholder with a format, such as "{0:00}".
    const bool hasHours = Engine::Text::Contains(allFormat, "{0");
    UI::SetText(textAll, Engine::Text::Format(allFormat, hours, minutes(hasHours), wholeSeconds, hundredths));
}

void UITimer::SwitchLabels(bool isActive) const {
    for (const TextRef& label : {textHours, textMinutes, textSeconds, textMilliseconds, textAll}) {
        // A label on the timer's own node follows it anyway, and switching that node off would be for good.
        if (label && &label->GetNode() != &GetNode()) {
            UI::SetActive(label, isActive);
        }
    }
}

} // namespace Fenwyr
