#pragma once

#include "engine/widgets/theme/style.hpp"
#include "engine/widgets/widget.hpp"

namespace Fenwyr::Engine {

/// A widget that takes its look from a named style of the theme.
class StyledWidget : public Widget {
public:
    void Describe(Fields& fields) override;

    /// The authored name, or else the one for its class.
    std::string StyleName() const;
    bool HasOwnStyle() const { return !_styleName.empty(); }
    /// A control passes its style to its parts when it is created, so it must be given before.
    void SetStyle(std::string name);
    const Style& GetStyle() const;

    float ContentWidth() const override { return GetStyle().size.x; }
    float ContentHeight(float width) const override { return GetStyle().size.y; }

protected:
    virtual std::string DefaultStyle() const { return "Default"; }
    virtual void OnStyleChanged() {}

private:
    std::string _styleName;
    mutable const Style* _style = nullptr;
};

} // namespace Fenwyr::Engine
