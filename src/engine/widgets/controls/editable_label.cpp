/*
 * Draws a label's text over its selection, with a blinking caret on top, shifted by a scroll that
 * keeps the caret in view. Callers use places, which index the laid-out characters, while the
 * layout uses byte offsets; PointOf and PlaceOf translate between them. ShowCaret and HideCaret
 * set the state, BuildMesh adjusts the scroll from it, and Update asks for a new mesh only when
 * the blink flips.
 */
#include "engine/widgets/controls/editable_label.hpp"

#include "engine/base/tasks/clock.hpp"

#include <algorithm>

namespace Fenwyr::Engine {

namespace {

constexpr float kBlinkPeriod = 1.0f;
constexpr float kCaretWidth = 1.5f;

bool IsLit(float blinkSeconds) {
    return blinkSeconds < 0.5f * kBlinkPeriod;
}

} // namespace

void EditableLabel::ShowCaret(int caret, int anchor) {
    _caret = caret;
    _anchor = anchor;
    // The blink starts over, so the caret is lit right after it moves.
    _blinkSeconds = 0.0f;
    InvalidateMesh();
}

void EditableLabel::HideCaret() {
    if (std::exchange(_caret, std::nullopt)) {
        _scroll = {};
        InvalidateMesh();
    }
}

int EditableLabel::PlaceAt(Vector2 screenPoint) const {
    const Rect rect = Rectangle().LocalRect();
    const Vector2 inBox = Rectangle().ScreenToLocal(screenPoint).value_or(Vector2()) - rect.Min();
    // Takes off the text origin and the scroll that BuildMesh adds when it draws.
    return PlaceOf(inBox - TextOrigin(Rect::FromMinMax({}, rect.Size())) - _scroll);
}

int EditableLabel::PlaceBelow(int place, int lines) const {
    // PointOf gives the caret's top and y grows upwards, so the extra half line aims at the middle
    // of a line: 1 goes down by 1.5 line heights, -1 goes up by 0.5.
    return PlaceOf(PointOf(place) - Vector2(0.0f, (lines + 0.5f) * Layout().LineHeight()));
}

void EditableLabel::BuildMesh(DrawList& mesh, const Rect& box, const Color& color) {
    const Rect inner = Padding().Shrink(box);
    const Vector2 restingOrigin = TextOrigin(box);
    if (_caret) {
        ScrollToCaret(inner, restingOrigin);
    }
    const Vector2 origin = restingOrigin + _scroll;
    // A single line keeps its accents and tails even when the padding is tight.
    mesh.SetClip(Wraps() ? inner : Rect{inner.x, box.y, inner.width, box.height});
    if (_caret) {
        AddSelection(mesh, origin);
    }
    DrawText(mesh, Layout(), origin, color);
    if (_caret && IsLit(_blinkSeconds)) {
        const Vector2 top = origin + PointOf(*_caret);
        mesh.AddRect({top.x, top.y - Layout().LineHeight(), kCaretWidth, Layout().LineHeight()}, color);
    }
}

void EditableLabel::Update() {
    if (_caret) {
        const bool wasLit = IsLit(_blinkSeconds);
        _blinkSeconds = Math::Repeat(_blinkSeconds + Time::UnscaledDeltaTime(), kBlinkPeriod);
        if (IsLit(_blinkSeconds) != wasLit) {
            InvalidateMesh();
        }
    }
}

Vector2 EditableLabel::PointOf(int place) const {
    const std::span<const TextLayout::Character> characters = Layout().Characters();
    // The place behind the last character has no entry of its own and takes the text's byte
    // length.
    const bool isAtEnd = place >= std::ssize(characters);
    return Layout().CaretPosition(isAtEnd ? static_cast<int>(GetText().size()) : characters[place].byteOffset);
}

int EditableLabel::PlaceOf(Vector2 point) const {
    const std::span<const TextLayout::Character> characters = Layout().Characters();
    // With characters at bytes 0, 1 and 3, offset 3 gives place 2, and an offset past them gives
    // 3, the end.
    const auto next =
        std::ranges::lower_bound(characters, Layout().CaretAt(point), {}, &TextLayout::Character::byteOffset);
    return static_cast<int>(next - characters.begin());
}

void EditableLabel::ScrollToCaret(const Rect& window, Vector2 origin) {
    // A text that has become shorter slides back, rather than leave the window empty.
    const Vector2 overflow = glm::max(Layout().Size() + Vector2(kCaretWidth, 0.0f) - window.Size(), 0.0f);
    // A text 150 wide in a window of 100 overflows by 51.5 with the caret, and may be shifted that
    // far either way.
    _scroll = glm::clamp(_scroll, -overflow, overflow);
    const Vector2 top = origin + _scroll + PointOf(*_caret);
    const Vector2 low(top.x, top.y - Layout().LineHeight());
    const Vector2 high(top.x + kCaretWidth, top.y);
    // A caret inside the window adds nothing; one that sticks out by 8 on the right adds -8.
    _scroll += glm::max(window.Min() - low, 0.0f) + glm::min(window.Max() - high, 0.0f);
    _scroll.y = Wraps() ? _scroll.y : 0.0f;
    // Rounds to whole pixels: at 2 pixels per unit, 3.3 becomes 3.5.
    _scroll = glm::round(_scroll * PixelsPerUnit()) / PixelsPerUnit();
}

void EditableLabel::AddSelection(DrawList& mesh, Vector2 origin) const {
    const std::span<const TextLayout::Character> characters = Layout().Characters();
    // Places lie between characters, so 2 and 5 mark characters 2, 3 and 4.
    const int end = std::min(std::max(*_caret, _anchor), static_cast<int>(characters.size()));
    const float height = Layout().LineHeight();
    for (int place = std::min(*_caret, _anchor); place < end; ++place) {
        const Vector2 top = origin + PointOf(place);
        mesh.AddRect({top.x, top.y - height, characters[place].advance, height}, selectionColor);
    }
}

} // namespace Fenwyr::Engine
