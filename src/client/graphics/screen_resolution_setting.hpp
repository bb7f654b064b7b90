#pragma once

#include "client/graphics/graphic_controls.hpp"

#include <vector>

namespace Fenwyr {

/// Lists the display's resolutions, with one more for a present size that is none of them.
class ScreenResolutionSetting final : public IGraphicSetting {
public:
    static constexpr std::string_view SAVE_KEY_SCREEN_WIDTH = "GRAPHIC_SETTING_SCREEN_WIDTH";
    static constexpr std::string_view SAVE_KEY_SCREEN_HEIGHT = "GRAPHIC_SETTING_SCREEN_HEIGHT";
    static constexpr std::string_view SAVE_KEY_REFRESH_RATE_RATIO_NUMERATOR =
        "GRAPHIC_SETTING_REFRESH_RATE_RATIO_NUMERATOR";
    static constexpr std::string_view SAVE_KEY_REFRESH_RATE_RATIO_DENOMINATOR =
        "GRAPHIC_SETTING_REFRESH_RATE_RATIO_DENOMINATOR";

    DropdownRef dropdown;
    TextRef text;
    /// Both take the width, the height and the refresh rate.
    std::string format = "{0}x{1} @ {2}Hz";
    std::string customFormat = "{0}x{1} @ {2}Hz (Custom)";

    /// Restores the stored resolution when all four of its keys are there.
    static void Load();

    void Describe(Engine::Fields& fields) override;

    void OnValueChanged(int index);
    void OnClickPrevious() { OnValueChanged(_currentSetting - 1); }
    void OnClickNext() { OnValueChanged(_currentSetting + 1); }
    void UpdateOptions();
    void Apply() override;

private:
    void OnStart() override;
    void Update() override;
    std::string TextAt(int index) const;
    void ShowOptions() const;

    std::vector<Engine::Resolution> _resolutions;
    /// The last entry is then the extra one.
    bool _hasCustomResolution = false;
    int _currentSetting = -1;
    Engine::FullScreenMode _dirtyFullScreenMode = Engine::FullScreenMode::Windowed;
};

} // namespace Fenwyr
