/*
 * Makes the widget types known to the engine and hooks the widgets' static entry points into it:
 * pointer events and layout run in their phases of the frame, and the canvases are shown when
 * drawing is collected.
 */
#include "engine/widgets/module.hpp"

#include "engine/render/drawing.hpp"
#include "engine/scene/frame.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/canvas_scaler.hpp"
#include "engine/widgets/controls/button.hpp"
#include "engine/widgets/controls/dropdown.hpp"
#include "engine/widgets/controls/input_field.hpp"
#include "engine/widgets/controls/scroll_view.hpp"
#include "engine/widgets/controls/scrollbar.hpp"
#include "engine/widgets/controls/slider.hpp"
#include "engine/widgets/controls/toggle.hpp"
#include "engine/widgets/events/pointer.hpp"
#include "engine/widgets/graphics/image.hpp"
#include "engine/widgets/graphics/label.hpp"
#include "engine/widgets/keep_apart_on_screen.hpp"
#include "engine/widgets/layout/grid_layout.hpp"
#include "engine/widgets/layout/line_layout.hpp"
#include "engine/widgets/theme/theme.hpp"

namespace Fenwyr::Engine {

void InstallWidgets() {
    RegisterTypes<Theme, Canvas, CanvasScaler, CanvasGroup, Mask, RectTransform, KeepApartOnScreen>();
    RegisterTypes<RowLayout, ColumnLayout, GridLayout, Image, Label>();
    RegisterTypes<Selectable, Button, Toggle, ToggleGroup, Slider, Scrollbar, ScrollView, Dropdown, InputField>();

    Frame::On(Phase::Pointer).Add(&Pointer::Dispatch);
    Frame::On(Phase::Layout).Add(&Canvas::ForceLayout);
    // Added after ForceLayout, because it reads the corners of canvas rectangles, whose sizes may
    // come from the layout pass. Run first, it would keep labels apart by outdated sizes.
    Frame::On(Phase::Layout).Add(&KeepApartOnScreen::ArrangeAll);
    Drawing::OnCollect().Add(&Canvas::ShowAll);
}

} // namespace Fenwyr::Engine
