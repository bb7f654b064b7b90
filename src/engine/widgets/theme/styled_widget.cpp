/*
 * Ties a widget to a style by name and looks the style up in the current theme when it is first
 * needed.
 */
#include "engine/widgets/theme/styled_widget.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/widgets/theme/theme.hpp"

namespace Fenwyr::Engine {

void StyledWidget::Describe(Fields& fields) {
    Widget::Describe(fields);
    fields.Add("style", _styleName);
    fields.Action("SetStyle", this, &StyledWidget::SetStyle);
}

std::string StyledWidget::StyleName() const {
    return HasOwnStyle() ? _styleName : DefaultStyle();
}

void StyledWidget::SetStyle(std::string name) {
    if (name != _styleName) {
        _styleName = std::move(name);
        // Dropped before OnStyleChanged, so that an override calling GetStyle already sees the new
        // style.
        _style = nullptr;
        OnStyleChanged();
        InvalidateLayout();
    }
}

const Style& StyledWidget::GetStyle() const {
    if (!_style) {
        _style = &Theme::Current().Get(StyleName());
    }
    return *_style;
}

} // namespace Fenwyr::Engine
