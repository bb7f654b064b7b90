#pragma once

#include "engine/widgets/events/pointer_event.hpp"
#include "engine/widgets/widget.hpp"

namespace Fenwyr::Engine {

class Button;
class Dropdown;
class ScrollView;

/// The open list of a dropdown. It covers the whole canvas, so that a click beside the options closes it.
class DropdownList final : public Widget, public IClickHandler {
public:
    void Fill(Dropdown& dropdown);

    void OnPointerClick(const PointerEvent& event) override;

private:
    void Update() override;

    Button& AddItem(ScrollView& view, int index);
    /// Below the dropdown, or above it when there is more room there.
    void PlaceBeside(ScrollView& view) const;

    Ref<Dropdown> _dropdown;
};

} // namespace Fenwyr::Engine
