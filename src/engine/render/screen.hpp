#pragma once

#include "engine/base/math/math.hpp"
#include "engine/base/objects/enum.hpp"
#include "engine/base/result.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Fenwyr::Engine {

FENWYR_ENUM(FullScreenMode, int, ExclusiveFullScreen = 0, FullScreenWindow = 1, MaximizedWindow = 2, Windowed = 3);

/// Frames a second as a fraction.
struct RefreshRate {
    std::uint32_t numerator = 60;
    std::uint32_t denominator = 1;

    double Value() const { return denominator == 0 ? 0.0 : static_cast<double>(numerator) / denominator; }
    bool operator==(const RefreshRate&) const = default;
};

/// A mode of the display.
struct Resolution {
    int width = 0;
    int height = 0;
    RefreshRate refreshRate;

    bool operator==(const Resolution&) const = default;
};

/// How the window is opened; its size and mode are those that `Screen` has been given.
struct WindowOptions {
    std::string title = "Fenwyr";
    /// Draws without a display.
    bool offscreen = false;
};

/// The window and the display that it is on. Screen positions are pixels from the bottom left corner.
///
/// Without a window the screen still has a size (1280 by 720 until it is set), so cameras and widgets work unseen.
namespace Screen {

/// Opens the window with an OpenGL ES 3.0 context. A failure's reason is one line for the player.
/// On a display without graphics hardware it switches anti-aliasing off.
Result<> Open(const WindowOptions& options = {});
void Close();
bool IsOpen();
bool IsMinimized();

/// The size of what is drawn, in pixels.
int Width();
int Height();
Vector2 Size();
/// Pixels to one of the units in which the system reports pointer positions; above 1 on a high-density display.
float PixelDensity();
/// Dots to the inch; 96 when unknown.
float Dpi();

FullScreenMode Mode();
/// A value that is no mode is ignored.
void SetMode(FullScreenMode mode);
/// Sets the window's size, or in exclusive full screen the display's mode. A size below 1 is ignored.
void SetResolution(int width, int height, FullScreenMode mode, std::optional<RefreshRate> refreshRate = std::nullopt);
/// The display's mode, which is not the window's size.
Resolution CurrentResolution();
/// The display's modes, smallest first.
std::vector<Resolution> Resolutions();

} // namespace Screen
} // namespace Fenwyr::Engine
