/*
 * Owns the program's single window and its OpenGL ES context, and keeps the wanted size and mode
 * apart from them. `SetResolution` records the wish and `ApplyMode` carries it out; without a
 * window on a display the wish is just stored, and `Open` applies it later. Offscreen, the wanted
 * size serves as the screen's size. `PresentWindow` ends a frame and needs an open window.
 */
#include "engine/render/screen.hpp"

#include "engine/base/log.hpp"
#include "engine/render/gpu/gl_object.hpp"
#include "engine/render/gpu/window.hpp"
#include "engine/render/quality.hpp"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <tuple>

namespace Fenwyr::Engine {
namespace {

constexpr int kLargestSide = 16384;
constexpr float kUsualDpi = 96.0f;
// Reported by `CurrentResolution` when there is no display to ask.
constexpr Resolution kUnknownDisplay{1920, 1080, {}};

SDL_Window* s_window = nullptr;
SDL_GLContext s_context = nullptr;
bool s_isOffscreen = false;
// The interval last given to SDL; empty until the present context has had one.
std::optional<int> s_swapInterval;
// In pixels. It is the size asked for, so a player dragging the window's edge does not change it.
Resolution s_wanted{1280, 720, {}};
FullScreenMode s_mode = FullScreenMode::Windowed;

bool IsOnDisplay() {
    return s_window && !s_isOffscreen;
}

int DisplayIndex() {
    // SDL answers with a negative number on failure; the first display then stands in.
    return std::max(SDL_GetWindowDisplayIndex(s_window), 0);
}

Vector2Int PixelSize() {
    Vector2Int size(s_wanted.width, s_wanted.height);
    if (IsOnDisplay()) {
        SDL_GL_GetDrawableSize(s_window, &size.x, &size.y);
    }
    // Keeps both sides at 1 or more, so that callers can divide by them.
    return glm::max(size, 1);
}

Resolution ToResolution(const SDL_DisplayMode& mode) {
    return {mode.w, mode.h,
            mode.refresh_rate > 0 ? RefreshRate{static_cast<std::uint32_t>(mode.refresh_rate), 1} : RefreshRate{}};
}

bool EnterExclusiveFullScreen() {
    const SDL_DisplayMode wanted{0, s_wanted.width, s_wanted.height, Math::RoundToInt(s_wanted.refreshRate.Value()),
                                 nullptr};
    SDL_DisplayMode closest{};
    // The order matters: the display mode has to be set before the window enters full screen to
    // use it. Any step that fails returns false, and `ApplyMode` falls back to a borderless window
    // over the desktop.
    return SDL_GetClosestDisplayMode(DisplayIndex(), &wanted, &closest) &&
           SDL_SetWindowDisplayMode(s_window, &closest) == 0 &&
           SDL_SetWindowFullscreen(s_window, SDL_WINDOW_FULLSCREEN) == 0;
}

// A window larger than the display would hide its edges, and the buttons there, from the player.
void SetWindowSizeOnDisplay(int width, int height) {
    SDL_Rect usable{};
    const bool isKnown = SDL_GetDisplayUsableBounds(DisplayIndex(), &usable) == 0 && usable.w > 0 && usable.h > 0;
    if (!isKnown || (width <= usable.w && height <= usable.h)) {
        SDL_SetWindowSize(s_window, width, height);
        return;
    }
    // Each side is cut by itself: 2560 x 1000 on a usable area of 1920 x 1040 becomes 1920 x 1000.
    // The smaller window is then centred.
    SDL_SetWindowSize(s_window, std::min(width, usable.w), std::min(height, usable.h));
    const int centred = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(DisplayIndex()));
    SDL_SetWindowPosition(s_window, centred, centred);
}

void ApplyMode() {
    if (!IsOnDisplay() || (s_mode == FullScreenMode::ExclusiveFullScreen && EnterExclusiveFullScreen())) {
        return;
    }
    const bool fillsDisplay =
        s_mode == FullScreenMode::ExclusiveFullScreen || s_mode == FullScreenMode::FullScreenWindow;
    // The 0 leaves full screen, which has to happen before the window is maximised or given a
    // size.
    if (SDL_SetWindowFullscreen(s_window, fillsDisplay ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning("Screen", "Cannot change the screen mode: {}", SDL_GetError());
    }
    if (s_mode == FullScreenMode::MaximizedWindow) {
        SDL_MaximizeWindow(s_window);
    } else if (s_mode == FullScreenMode::Windowed) {
        // SDL sizes windows in its own units, which can span several pixels: 2560 x 1440 wanted at
        // a density of 2 asks for 1280 x 720.
        const Vector2 size = Vector2(s_wanted.width, s_wanted.height) / Screen::PixelDensity();
        SDL_RestoreWindow(s_window);
        SetWindowSizeOnDisplay(Math::RoundToInt(size.x), Math::RoundToInt(size.y));
    }
}

bool CreateWindowAndContext(const std::string& title) {
    // SDL reads these attributes when it creates the window and the context, so they come first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // Cameras draw into targets of their own, so the window needs no depth.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    s_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, s_wanted.width,
                                s_wanted.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    s_context = s_window ? SDL_GL_CreateContext(s_window) : nullptr;
    return s_context != nullptr;
}

/// Without graphics hardware, multisampling makes a frame up to ten times slower.
void SpareSoftwareRenderer() {
    if (IsSoftwareRenderer()) {
        Quality::Settings().antiAliasing = 0;
    }
}

// Also clears up after an `Open` that failed halfway, since it accepts a missing window or
// context. The context goes before its window, and quitting the subsystem balances the start in
// `Open`.
void DestroyWindowAndContext() {
    if (s_context) {
        SDL_GL_DeleteContext(std::exchange(s_context, nullptr));
    }
    if (s_window) {
        SDL_DestroyWindow(std::exchange(s_window, nullptr));
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace

// Opening twice succeeds and leaves the first window as it is, whatever the new options say.
Result<> Screen::Open(const WindowOptions& options) {
    if (s_window) {
        return {};
    }
    if (options.offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    const char* askedDriver = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // Worked out before the hint is reset below. The hint can also come from the environment, so
    // an offscreen run asked for there is accepted too.
    const bool wantsOffscreen = askedDriver && std::string_view(askedDriver) == "offscreen";
    const bool isInitialised = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (options.offscreen) {
        // The driver is chosen by now; a later window must not be kept offscreen by this one's wish.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    if (!isInitialised) {
        return Failure{std::string("No usable display: ") + SDL_GetError()};
    }
    // With no display SDL falls back to drawing unseen, which would leave a player waiting for a window.
    s_isOffscreen = std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
    if (s_isOffscreen && !wantsOffscreen) {
        DestroyWindowAndContext();
        return Failure{"No usable display: there is no desktop to open a window on."};
    }
    if (!CreateWindowAndContext(options.title)) {
        // The message is built first, because the clean-up makes SDL calls that could replace the
        // error.
        const std::string reason = std::string("No usable display: OpenGL ES 3.0 is needed (") + SDL_GetError() + ").";
        DestroyWindowAndContext();
        return Failure{reason};
    }
    if (!s_isOffscreen) {
        SpareSoftwareRenderer();
    }
    // A new context knows nothing of the old interval, so the next `PresentWindow` must set it
    // again.
    s_swapInterval.reset();
    ApplyMode();
    return {};
}

void Screen::Close() {
    if (s_window) {
        DestroyWindowAndContext();
        // The GL objects went with their context, so the wrappers are told after it is gone.
        GlObject::LoseAll();
    }
}

bool Screen::IsOpen() {
    return s_window != nullptr;
}

bool Screen::IsMinimized() {
    return s_window && (SDL_GetWindowFlags(s_window) & SDL_WINDOW_MINIMIZED) != 0;
}

int Screen::Width() {
    return PixelSize().x;
}

int Screen::Height() {
    return PixelSize().y;
}

Vector2 Screen::Size() {
    return PixelSize();
}

float Screen::PixelDensity() {
    int width = 0;
    if (IsOnDisplay()) {
        SDL_GetWindowSize(s_window, &width, nullptr);
    }
    return width > 0 ? Size().x / static_cast<float>(width) : 1.0f;
}

float Screen::Dpi() {
    float dpi = 0.0f;
    const bool isKnown = IsOnDisplay() && SDL_GetDisplayDPI(DisplayIndex(), &dpi, nullptr, nullptr) == 0 && dpi > 0.0f;
    return isKnown ? dpi : kUsualDpi;
}

FullScreenMode Screen::Mode() {
    return s_mode;
}

void Screen::SetMode(FullScreenMode mode) {
    if (mode != s_mode) {
        SetResolution(s_wanted.width, s_wanted.height, mode);
    }
}

// A width or height of 0 or less keeps the old size and refresh rate, so such a call changes the
// mode alone. The mode is checked as a range and relies on the enum's order; a value outside it is
// ignored.
void Screen::SetResolution(int width, int height, FullScreenMode mode, std::optional<RefreshRate> refreshRate) {
    if (width > 0 && height > 0) {
        s_wanted = {std::min(width, kLargestSide), std::min(height, kLargestSide),
                    refreshRate.value_or(s_wanted.refreshRate)};
    }
    if (mode >= FullScreenMode::ExclusiveFullScreen && mode <= FullScreenMode::Windowed) {
        s_mode = mode;
    }
    ApplyMode();
}

Resolution Screen::CurrentResolution() {
    SDL_DisplayMode mode{};
    return IsOnDisplay() && SDL_GetCurrentDisplayMode(DisplayIndex(), &mode) == 0 ? ToResolution(mode)
                                                                                  : kUnknownDisplay;
}

std::vector<Resolution> Screen::Resolutions() {
    std::vector<Resolution> resolutions;
    const int count = IsOnDisplay() ? SDL_GetNumDisplayModes(DisplayIndex()) : 0;
    for (int index = 0; index < count; ++index) {
        if (SDL_DisplayMode mode{}; SDL_GetDisplayMode(DisplayIndex(), index, &mode) == 0) {
            resolutions.push_back(ToResolution(mode));
        }
    }
    if (resolutions.empty()) {
        return {CurrentResolution()};
    }
    // `unique` removes equal neighbours only, so sorting comes first. Display modes that differ
    // just in pixel format become equal in `ToResolution` and would otherwise be listed
    // repeatedly.
    std::ranges::sort(resolutions, {}, [](const Resolution& resolution) {
        return std::tuple(resolution.width, resolution.height, resolution.refreshRate.Value());
    });
    resolutions.erase(std::unique(resolutions.begin(), resolutions.end()), resolutions.end());
    return resolutions;
}

void PresentWindow() {
    const int interval = std::clamp(Quality::Settings().vSyncCount, 0, 4);
    // An empty optional differs from every number, so the first frame sets the interval; later
    // frames call SDL again only when the setting changes.
    if (s_swapInterval != interval) {
        s_swapInterval = interval;
        SDL_GL_SetSwapInterval(interval);
    }
    SDL_GL_SwapWindow(s_window);
}

} // namespace Fenwyr::Engine
