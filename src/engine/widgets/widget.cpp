/*
 * Links a widget to the rectangle of its node. It enters itself in the rectangle's list when
 * created and leaves it when destroyed, and asks for a new layout whenever it is switched on or
 * off.
 */
#include "engine/widgets/widget.hpp"

#include <limits>

namespace Fenwyr::Engine {

Rect BoundsOf(const Rect& rect, const Matrix4& transform) {
    const Vector2 centre = Math::XY(Math::TransformPoint(transform, Math::FromXY(rect.Center())));
    // Adds up how far each transformed side reaches along X and Y. A 40 by 10 rectangle turned by
    // 90 degrees gives (0, 1) * 40 + (1, 0) * 10 = (10, 40).
    const Vector2 size = glm::abs(Vector2(transform[0])) * rect.width + glm::abs(Vector2(transform[1])) * rect.height;
    return Rect::FromMinMax(centre - 0.5f * size, centre + 0.5f * size);
}

int Widget::ExecutionOrder() const {
    return std::numeric_limits<int>::min() + 1;
}

RectTransform& Widget::Rectangle() const {
    if (!_rectangle) {
        _rectangle = RectTransform::Of(GetNode());
    }
    return *_rectangle;
}

void Widget::OnCreate() {
    std::vector<Widget*>& widgets = Rectangle()._widgets;
    // The order of this list matters: RectTransform::ActiveLayout takes the first enabled layout
    // in it.
    widgets.insert(IsBackground() ? widgets.begin() : widgets.end(), this);
}

void Widget::OnEnable() {
    InvalidateLayout();
}

void Widget::OnDisable() {
    InvalidateLayout();
}

void Widget::OnDestroy() {
    // Uses the field, because Rectangle() could add a new rectangle to a node that is being torn
    // down.
    if (_rectangle) {
        std::erase(_rectangle->_widgets, this);
    }
    InvalidateLayout();
}

void Widget::InvalidateLayout() const {
    if (_rectangle && IsCreated()) {
        _rectangle->InvalidateLayout();
    }
}

void Widget::InvalidatePicture() const {
    if (_rectangle && IsCreated()) {
        _rectangle->InvalidatePicture();
    }
}

} // namespace Fenwyr::Engine
