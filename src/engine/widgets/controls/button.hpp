#pragma once

#include "engine/widgets/controls/selectable.hpp"

namespace Fenwyr::Engine {

/// A push button. Its face is its node's image, and its caption the node's label, which the field `text` adds.
class Button : public Selectable {
public:
    /// Raising it directly runs the listeners even while the button cannot be used.
    Event<> onClick;

    void Describe(Fields& fields) override;

    /// Clicks it as a player would: not while it is disabled, switched off or not interactable.
    void Click() { OnSubmit(); }
    void SetText(std::string_view text);

protected:
    std::string DefaultStyle() const override { return "Button"; }
    void BuildParts() override;
    void OnUse() override { onClick.Raise(); }

private:
    std::string _text;
};

} // namespace Fenwyr::Engine
