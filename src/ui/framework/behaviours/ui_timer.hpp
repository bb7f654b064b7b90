#pragma once

#include "engine/scene/component.hpp"
#include "ui/framework/wrappers.hpp"

#include <string>

namespace Fenwyr {

/// Shows a duration. Its labels are switched on and off with it.
class UITimer final : public Engine::Component {
public:
    TextRef textHours;
    TextRef textMinutes;
    TextRef textSeconds;
    /// Shows hundredths.
    TextRef textMilliseconds;
    TextRef textAll;
    /// Gets hours, minutes, seconds and hundredths.
    std::string allFormat = "{0}:{1}:{2}.{3}";

    void Describe(Engine::Fields& fields) override;
    /// Minutes run past 59 only where no hours are shown beside them.
    void UpdateTime(float seconds);

private:
    void OnEnable() override { SwitchLabels(true); }
    void OnDisable() override { SwitchLabels(false); }
    void SwitchLabels(bool isActive) const;
};

} // namespace Fenwyr
