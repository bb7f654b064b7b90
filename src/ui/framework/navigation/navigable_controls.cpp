/*
 * Wraps ordinary controls in a template that suits them to gamepad play. Selecting a control
 * scrolls it into view, each update sets its scale by whether it is selected, and a direction is
 * put to its own neighbour lists together with the neighbour that the plain control would choose.
 */
#include "ui/framework/navigation/navigable_controls.hpp"

#include "engine/base/tasks/clock.hpp"
#include "engine/widgets/controls/scroll_view.hpp"
#include "ui/framework/view_helpers.hpp"

#include <cmath>

namespace Fenwyr {

void SelectableNavigationUtils::ScrollSnap(const Engine::Selectable& selectable, Engine::ScrollView* scrollRect) {
    Engine::ScrollView* view = scrollRect ? scrollRect : selectable.FindInParents<Engine::ScrollView>();
    // The view's own scrollbars are below it too, but do not scroll.
    if (view && selectable.GetNode().IsChildOf(view->Content().GetNode())) {
        view->Reveal(selectable.Rectangle());
    }
}

void SelectionPulse::Describe(Engine::Fields& fields) {
    FENWYR_FIELDS(fields, selectedScaleDuration, selectedScaling, scalingTransform);
}

void SelectionPulse::Attach(Engine::Node& control) {
    if (!scalingTransform) {
        scalingTransform = control;
    }
    // The resting scale is read just once. Each update without the selection writes it back, so a
    // scale that other code gives the node later does not last.
    _defaultLocalScale = scalingTransform->LocalScale();
}

void SelectionPulse::Update(bool isSelected) const {
    if (!scalingTransform) {
        return;
    }
    if (!isSelected) {
        scalingTransform->SetLocalScale(_defaultLocalScale);
        return;
    }
    float growth = 0.0f;
    // A duration of zero would make `fmod` return NaN; the growth then stays 0 and the control
    // keeps its size.
    if (selectedScaleDuration > 0.0f) {
        // `phase` runs from 0 to twice the duration, and the next line folds it into a rise and a
        // fall. With a duration of 1 and a scaling of 0.05, the growth is 0 at phase 0, 0.025 at
        // 0.5, 0.05 at 1 and 0.025 again at 1.5.
        const float phase = std::fmod(Engine::Time::ScaledTime(), 2.0f * selectedScaleDuration);
        growth = selectedScaling * (selectedScaleDuration - std::abs(phase - selectedScaleDuration));
    }
    // The depth is left as it is while the control pulses.
    scalingTransform->SetLocalScale(
        {_defaultLocalScale.x + growth, _defaultLocalScale.y + growth, scalingTransform->LocalScale().z});
}

template <typename Control>
void Navigable<Control>::Describe(Engine::Fields& fields) {
    Control::Describe(fields);
    neighbours.Describe(fields);
    pulse.Describe(fields);
    FENWYR_FIELDS(fields, scrollRect);
}

template <typename Control>
Engine::Selectable* Navigable<Control>::FindNeighbour(Engine::Direction direction) {
    return neighbours.GetFirstSelectable(direction, Control::FindNeighbour(direction));
}

template <typename Control>
void Navigable<Control>::OnSelect() {
    Control::OnSelect();
    SelectableNavigationUtils::ScrollSnap(*this, scrollRect);
}

template <typename Control>
void Navigable<Control>::OnCreate() {
    Control::OnCreate();
    pulse.Attach(this->GetNode());
}

template <typename Control>
void Navigable<Control>::Update() {
    pulse.Update(this->State() == Engine::SelectionState::Selected);
}

// The template's members are defined in this source file, out of sight of others that include the
// header, so a control without a line here would fail to link.
template class Navigable<Engine::Button>;
template class Navigable<Engine::Dropdown>;
template class Navigable<Engine::InputField>;
template class Navigable<Engine::Scrollbar>;
template class Navigable<Engine::Toggle>;

} // namespace Fenwyr
