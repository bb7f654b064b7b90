#pragma once

#include "engine/widgets/graphics/label.hpp"

namespace Fenwyr::Engine {

/// The text of an input field: a label with a caret and a selection, scrolled to keep the caret in its rectangle.
/// Places count whole characters.
class EditableLabel final : public Label {
public:
    Color selectionColor;

    void ShowCaret(int caret, int anchor);
    void HideCaret();

    /// The place nearest to a screen point.
    int PlaceAt(Vector2 screenPoint) const;
    /// The place that lies so many lines below another.
    int PlaceBelow(int place, int lines) const;

protected:
    void BuildMesh(DrawList& mesh, const Rect& box, const Color& color) override;

private:
    void Update() override;

    const TextLayout& Layout() const { return LayoutWithin(Rectangle().Size().x); }
    /// The top of the caret at a place, from the layout's origin.
    Vector2 PointOf(int place) const;
    int PlaceOf(Vector2 point) const;
    void ScrollToCaret(const Rect& window, Vector2 origin);
    void AddSelection(DrawList& mesh, Vector2 origin) const;

    std::optional<int> _caret;
    int _anchor = 0;
    Vector2 _scroll;
    float _blinkSeconds = 0.0f;
};

} // namespace Fenwyr::Engine
