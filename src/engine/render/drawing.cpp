/*
 * Draws frames with one shared `FrameDrawer`, either from `DrawAndPresent` or on request through
 * `Capture`. `Draw` empties the lists of the last frame, raises `onCollect` so that listeners
 * register new ones, paints the cameras, and ends with the screen lists and overlay. A list
 * registered before that event is therefore dropped unseen. Lists are held by address, so each
 * must stay alive and in place until the frame is drawn.
 */
#include "engine/render/drawing.hpp"

#include "engine/base/files.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/frame/frame_hooks.hpp"
#include "engine/render/gpu/painter.hpp"
#include "engine/render/gpu/window.hpp"
#include "engine/render/renderers/drawable.hpp"
#include "engine/render/renderers/lod_group.hpp"
#include "engine/render/screen.hpp"

#include <algorithm>
#include <chrono>

namespace Fenwyr::Engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

double MillisecondsSince(SteadyClock::time_point start) {
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

/// Draws whole frames, and keeps the buffers that each one fills again.
class FrameDrawer {
public:
    Event<> onCollect;
    std::vector<std::pair<int, const DrawList*>> screenLists;
    std::vector<std::pair<WorldPlacement, const DrawList*>> worldLists;
    DrawList overlay;
    DrawStatistics statistics;
    bool drawsEveryFrame = true;

    void Draw(Texture* capture) {
        const SteadyClock::time_point start = SteadyClock::now();
        statistics = {};
        screenLists.clear();
        worldLists.clear();
        onCollect.Raise();
        // Starts the sum with the time for collecting; `DrawCamera` adds each view's preparation,
        // without its painting.
        statistics.prepareMilliseconds = MillisecondsSince(start);

        // `FrameDrawer` can exist long before a frame is drawn, for instance once `Overlay` is
        // called, so the painter waits until here. One that is lost is replaced in the same way.
        if (!_painter || _painter->IsLost()) {
            _painter = std::make_unique<Painter>(statistics);
        }
        _painter->BeginFrame({Screen::Width(), Screen::Height()}, capture);
        // A copy is sorted because the shared list must keep its order of enabling, which decides
        // what `Camera::Main` finds. The stable sort leaves cameras of equal depth in that order.
        std::vector<Camera*> cameras = Camera::All();
        std::ranges::stable_sort(cameras, {}, &Camera::depth);
        for (const Camera* camera : cameras) {
            DrawCamera(*camera);
        }
        DrawScreenLists();
        statistics.totalMilliseconds = MillisecondsSince(start);
    }

    // `Draw` must come first, since it creates the painter that is read here. The target lives
    // until the picture has been read back.
    Picture Capture() {
        const std::shared_ptr<Texture> target = Texture::CreateCameraTarget(Screen::Width(), Screen::Height());
        Draw(target.get());
        return _painter->ReadScreen();
    }

private:
    void DrawCamera(const Camera& camera) {
        const SteadyClock::time_point start = SteadyClock::now();
        const View view = ViewOf(camera);
        if (view.pixelRect.IsEmpty()) {
            return;
        }
        // One queue serves all cameras in turn, so a view is begun, filled, finished and painted
        // before the next one begins. Levels of detail are chosen for this view before its
        // drawables are collected.
        _queue.Begin(view);
        LodGroup::ChooseLevels(view);
        Drawable::CollectAll(_queue);
        for (const auto& [placement, list] : worldLists) {
            _queue.AddList(*list, placement);
        }
        const RenderQueue::Output& batches = _queue.Finish();
        statistics.prepareMilliseconds += MillisecondsSince(start);
        _painter->PaintView(view, _queue.Shadows(), batches);
    }

    void DrawScreenLists() {
        // Only the order is compared; a sort that is not stable could swap lists of equal order
        // from one frame to the next.
        std::ranges::stable_sort(screenLists, {}, [](const auto& entry) { return entry.first; });
        _screenGeometry.Clear();
        for (const auto& [order, list] : screenLists) {
            _screenGeometry.AddList(*list, Matrix4(1.0f), false);
        }
        // Added after the sorted lists, so no order, however high, covers the overlay.
        _screenGeometry.AddList(overlay, Matrix4(1.0f), false);
        _painter->PaintOnScreen(_screenGeometry);
    }

    RenderQueue _queue;
    FlatGeometry _screenGeometry;
    std::unique_ptr<Painter> _painter;
};

FrameDrawer& Drawer() {
    static FrameDrawer s_drawer;
    return s_drawer;
}

} // namespace

// `Draw` leaves the overlay filled, so without this call the triangles of successive frames would
// pile up. It also means that a capture taken after a frame still shows that frame's overlay.
void BeginOverlay() {
    Drawer().overlay.Clear();
}

void DrawAndPresent() {
    if (Drawer().drawsEveryFrame && Screen::IsOpen() && !Screen::IsMinimized()) {
        Drawer().Draw(nullptr);
        PresentWindow();
    }
}

Event<>& Drawing::OnCollect() {
    return Drawer().onCollect;
}

void Drawing::ShowOnScreen(const DrawList& list, int order) {
    Drawer().screenLists.emplace_back(order, &list);
}

void Drawing::ShowInWorld(const DrawList& list, const WorldPlacement& placement) {
    Drawer().worldLists.emplace_back(placement, &list);
}

DrawList& Drawing::Overlay() {
    return Drawer().overlay;
}

void Drawing::SetDrawsEveryFrame(bool drawsEveryFrame) {
    Drawer().drawsEveryFrame = drawsEveryFrame;
}

Result<Picture> Drawing::Capture() {
    // Later captures find the screen open and skip this. Drawing every frame stays off afterwards,
    // until a caller turns it on again.
    if (!Screen::IsOpen()) {
        if (const Result<> opened = Screen::Open({.offscreen = true}); !opened) {
            return Failure{opened.Reason()};
        }
        SetDrawsEveryFrame(false);
    }
    return Drawer().Capture();
}

Result<> Drawing::SavePng(const std::string& path) {
    const Result<Picture> picture = Capture();
    if (!picture) {
        return Failure{picture.Reason()};
    }
    return Files::Write(path, picture->EncodePng());
}

// Refers to the live figures, which the next frame resets; copy them to compare frames.
const DrawStatistics& Drawing::Statistics() {
    return Drawer().statistics;
}

} // namespace Fenwyr::Engine
