/*
 * Times a frame of a panel with two hundred buttons, either left alone or with one label changing.
 * The panel is written as JSON and shown as a screen, and the mouse is placed over a cell before
 * the loop. Each iteration steps one frame and then calls Canvas::ShowAll itself.
 */
#include "engine/render/drawing.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/graphics/label.hpp"
#include "support/frames.hpp"
#include "support/widget_screen.hpp"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

namespace Fenwyr::Engine {
namespace {

constexpr int kCellCount = 200;

Node& ShowPanel() {
    std::string cells;
    for (int index = 0; index < kCellCount; ++index) {
        // Doubled braces are literal ones to the formatter; the two single pairs take the comma
        // and the number. The comma goes in front of every cell but the first, since JSON allows
        // none at the end.
        cells += fmt::format(R"({}{{"components": {{"Button": {{}}}}, "children": [
            {{"components": {{"RectTransform": {{"margin": 6}}, "Image": {{"style": "Slider.Handle"}}}}}},
            {{"name": "Amount", "components": {{"Label": {{"text": "{}", "alignment": "BottomRight"}}}}}}]}})",
                             index == 0 ? "" : ",", index);
    }
    return Testing::ShowScreen(R"({"components": {"RectTransform": {"anchor": "Center"}, "Image": {"style": "Panel"},
        "GridLayout": {"cellSize": 56, "spacing": 4, "columns": 20, "padding": 8}}, "children": [)" +
                               cells + "]}");
}

/// All that widgets do in a frame, with the mouse over a cell: events, layout and handing their triangles over.
void RunPanel(benchmark::State& state, bool changes) {
    Node& screen = ShowPanel();
    // Every cell calls its label by this name, so the lookup settles on one of the two hundred.
    Label& amount = Testing::WidgetAs<Label>("Amount");
    Testing::MoveMouse("Amount");
    if (const Result<Picture> picture = Drawing::Capture(); !picture) {
        // An error set before the loop keeps it from running, so the screen is still destroyed
        // below.
        state.SkipWithError(picture.Reason().c_str());
    }
    state.counters["drawCalls"] = Drawing::Statistics().screenDrawCalls;
    int frame = 0;
    for (auto _ : state) {
        if (changes) {
            // The count differs from frame to frame, so the text does too, and it stays within
            // three digits.
            amount.SetText(std::to_string(++frame % 1000));
        }
        Testing::StepFrames(1);
        Canvas::ShowAll();
    }
    DestroyNow(screen);
}

BENCHMARK_CAPTURE(RunPanel, idle, false)->Name("Widgets/Panel")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RunPanel, changing, true)->Name("Widgets/ChangingPanel")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Fenwyr::Engine
