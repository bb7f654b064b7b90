#pragma once

#include "engine/assets/picture.hpp"
#include "engine/base/math/math.hpp"
#include "engine/base/objects/event.hpp"
#include "engine/base/result.hpp"

#include <string>

namespace Fenwyr::Engine {

class DrawList;

/// Where a flat list stands in the world.
struct WorldPlacement {
    /// From the list's plane (Z is 0) to the world.
    Matrix4 transform{1.0f};
    /// Only cameras that see this layer show it.
    int layer = 0;
    /// Among transparent things, a higher order covers a lower one; equal orders go by distance.
    int sortingOrder = 0;
    /// Off, it shows through walls.
    bool depthTest = true;
};

/// What the last drawn frame cost.
struct DrawStatistics {
    /// All of them: shadows, cameras and screen lists.
    int drawCalls = 0;
    int shadowDrawCalls = 0;
    int screenDrawCalls = 0;
    int triangles = 0;
    /// Main-thread time for collecting, posing, culling and batching.
    double prepareMilliseconds = 0.0;
    /// Main-thread time for the whole frame, the driver's included.
    double totalMilliseconds = 0.0;
};

/// The drawing of frames: every camera in order of depth, then the screen lists, then the overlay.
namespace Drawing {

/// Raised at the start of each frame that is really drawn. Listeners call `ShowOnScreen` and `ShowInWorld`.
Event<>& OnCollect();
/// Shows a list, in screen pixels, in the frame being drawn. A higher order covers a lower one, and equal orders go
/// by call. The list is not copied.
void ShowOnScreen(const DrawList& list, int order = 0);
/// Shows a list in the world in the frame being drawn. The list is not copied.
void ShowInWorld(const DrawList& list, const WorldPlacement& placement);
/// What `Component::OnOverlay` draws into, in screen pixels. It covers everything and is emptied every frame.
DrawList& Overlay();

/// On by default. When off, frames are drawn only by `Capture`, so that tests pay only for those they look at.
void SetDrawsEveryFrame(bool drawsEveryFrame);
/// Draws the scene as it stands and reads the picture back. Without a window it opens an offscreen one, which
/// draws for captures only.
Result<Picture> Capture();
/// Captures and writes a PNG file.
Result<> SavePng(const std::string& path);

const DrawStatistics& Statistics();

} // namespace Drawing
} // namespace Fenwyr::Engine
