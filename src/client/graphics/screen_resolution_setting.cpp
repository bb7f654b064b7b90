/*
 * Offers the display's resolutions in a dropdown or through previous and next buttons, and stores
 * the chosen size and refresh rate. UpdateOptions builds the list and finds the entry that matches
 * the screen, OnValueChanged moves the selection, and Apply saves it and hands it to the engine.
 * The list, the selected index and the mark for an extra last entry are shared state that has to
 * change together. Load works without a component and reads the preferences directly.
 */
#include "client/graphics/screen_resolution_setting.hpp"

#include "core/text/language_manager.hpp"
#include "core/text/shown.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/widgets/controls/dropdown.hpp"
#include "ui/framework/view_helpers.hpp"

namespace Fenwyr {
namespace {

// The rate is kept as a fraction in two preferences, and one without the other counts as no rate
// at all.
std::optional<Engine::RefreshRate> StoredRefreshRate() {
    constexpr std::string_view kNumerator = ScreenResolutionSetting::SAVE_KEY_REFRESH_RATE_RATIO_NUMERATOR;
    constexpr std::string_view kDenominator = ScreenResolutionSetting::SAVE_KEY_REFRESH_RATE_RATIO_DENOMINATOR;
    if (!Engine::Preferences::HasKey(kNumerator) || !Engine::Preferences::HasKey(kDenominator)) {
        return std::nullopt;
    }
    return Engine::RefreshRate{static_cast<std::uint32_t>(Engine::Preferences::GetInt(kNumerator)),
                               static_cast<std::uint32_t>(Engine::Preferences::GetInt(kDenominator))};
}

// Compares the fractions by cross-multiplying, so that different spellings of one rate match: 60/1
// and 60000/1000 both give 60000. The products are taken in 64 bits because two 32-bit factors can
// overflow 32 bits.
bool IsSameRate(Engine::RefreshRate left, Engine::RefreshRate right) {
    // A zero denominator has no value to compare, so such a rate equals only another with a zero
    // denominator.
    if (left.denominator == 0 || right.denominator == 0) {
        return left.denominator == right.denominator;
    }
    return std::uint64_t{left.numerator} * right.denominator == std::uint64_t{right.numerator} * left.denominator;
}

} // namespace

void ScreenResolutionSetting::Load() {
    const std::optional<Engine::RefreshRate> rate = StoredRefreshRate();
    if (rate && Engine::Preferences::HasKey(SAVE_KEY_SCREEN_WIDTH) &&
        Engine::Preferences::HasKey(SAVE_KEY_SCREEN_HEIGHT)) {
        Engine::Screen::SetResolution(Engine::Preferences::GetInt(SAVE_KEY_SCREEN_WIDTH),
                                      Engine::Preferences::GetInt(SAVE_KEY_SCREEN_HEIGHT), Engine::Screen::Mode(),
                                      rate);
    }
}

void ScreenResolutionSetting::Describe(Engine::Fields& fields) {
    IGraphicSetting::Describe(fields);
    FENWYR_FIELDS(fields, dropdown, text, format, customFormat);
    fields.Action("OnClickPrevious", this, &ScreenResolutionSetting::OnClickPrevious);
    fields.Action("OnClickNext", this, &ScreenResolutionSetting::OnClickNext);
    fields.Action("OnValueChanged", this, &ScreenResolutionSetting::OnValueChanged);
    fields.Action("UpdateOptions", this, &ScreenResolutionSetting::UpdateOptions);
}

void ScreenResolutionSetting::OnStart() {
    if (dropdown) {
        dropdown->onValueChanged.Add(this, &ScreenResolutionSetting::OnValueChanged);
    }
    UpdateOptions();
    // The list is written in the language's words and marks, so a change of language writes it again.
    LanguageManager::OnLanguageChangedEvent.Add(this, &ScreenResolutionSetting::ShowOptions);
}

void ScreenResolutionSetting::Update() {
    // The mode can change outside this control, so it is compared on each update. UpdateOptions
    // records the new mode first, which keeps the list from being rebuilt every time.
    if (Engine::Screen::Mode() != _dirtyFullScreenMode) {
        UpdateOptions();
    }
}

void ScreenResolutionSetting::UpdateOptions() {
    _dirtyFullScreenMode = Engine::Screen::Mode();
    _resolutions = Engine::Screen::Resolutions();
    _currentSetting = -1;
    const std::optional<Engine::RefreshRate> storedRate = StoredRefreshRate();
    for (int index = 0; index < std::ssize(_resolutions); ++index) {
        const auto& [width, height, rate] = _resolutions[index];
        // Without a stored rate the size alone decides. The loop runs on after a match, so among
        // several entries that fit, the last one is selected.
        if (width == Engine::Screen::Width() && height == Engine::Screen::Height() &&
            (!storedRate || IsSameRate(rate, *storedRate))) {
            _currentSetting = index;
        }
    }
    // No match means that the present resolution is added at the end and selected. With five
    // listed entries, the index becomes 5 before the push makes that a valid position.
    _hasCustomResolution = _currentSetting < 0;
    if (_hasCustomResolution) {
        _currentSetting = static_cast<int>(_resolutions.size());
        _resolutions.push_back(Engine::Screen::CurrentResolution());
    }
    ShowOptions();
}

std::string ScreenResolutionSetting::TextAt(int index) const {
    const auto& [width, height, rate] = _resolutions[index];
    const bool isCustom = _hasCustomResolution && index + 1 == std::ssize(_resolutions);
    const std::string& pattern = isCustom ? customFormat : format;
    // The pattern serves as both the language key and the fallback, so a plain format string works
    // without an entry in the language files.
    return Engine::Text::Format(LanguageManager::GetText(pattern, pattern), width, height, Shown::N2(rate.Value()));
}

void ScreenResolutionSetting::ShowOptions() const {
    if (dropdown) {
        dropdown->ClearOptions();
        for (int index = 0; index < std::ssize(_resolutions); ++index) {
            dropdown->AddOption(TextAt(index));
        }
        // Setting the value silently keeps a refill of the list from coming back through
        // OnValueChanged as if the player had chosen something.
        dropdown->SetValueSilently(_currentSetting);
    }
    UI::SetText(text, TextAt(_currentSetting));
}

void ScreenResolutionSetting::OnValueChanged(int index) {
    if (!_resolutions.empty()) {
        // The buttons pass the index plus or minus one unchecked. At the first entry, previous
        // gives -1 and is held at 0; next is held at the last entry in the same way.
        _currentSetting = std::clamp(index, 0, static_cast<int>(_resolutions.size()) - 1);
        UI::SetText(text, TextAt(_currentSetting));
        ApplyIfImmediate();
    }
}

void ScreenResolutionSetting::Apply() {
    if (_resolutions.empty()) {
        return;
    }
    // Once a listed resolution is applied, the extra entry goes. It is the last one, so removing
    // it leaves the selected index pointing at the same resolution.
    if (_hasCustomResolution && _currentSetting + 1 < std::ssize(_resolutions)) {
        _resolutions.pop_back();
        _hasCustomResolution = false;
        ShowOptions();
    }
    const auto& [width, height, rate] = _resolutions[_currentSetting];
    Engine::Preferences::SetInt(SAVE_KEY_SCREEN_WIDTH, width);
    Engine::Preferences::SetInt(SAVE_KEY_SCREEN_HEIGHT, height);
    Engine::Preferences::SetInt(SAVE_KEY_REFRESH_RATE_RATIO_NUMERATOR, static_cast<int>(rate.numerator));
    Engine::Preferences::SetInt(SAVE_KEY_REFRESH_RATE_RATIO_DENOMINATOR, static_cast<int>(rate.denominator));
    Engine::Screen::SetResolution(width, height, Engine::Screen::Mode(), rate);
    Engine::Preferences::Save();
}

} // namespace Fenwyr
