#pragma once

#include "engine/widgets/controls/button.hpp"
#include "engine/widgets/controls/dropdown.hpp"
#include "engine/widgets/controls/input_field.hpp"
#include "engine/widgets/controls/scrollbar.hpp"
#include "engine/widgets/controls/toggle.hpp"
#include "ui/framework/navigation/neighbour_lists.hpp"
#include "ui/framework/wrappers.hpp"

namespace Fenwyr {

namespace SelectableNavigationUtils {

/// Scrolls just far enough to show the whole control. Without a scroll view it takes the nearest one above.
void ScrollSnap(const Engine::Selectable& selectable, Engine::ScrollView* scrollRect = nullptr);

} // namespace SelectableNavigationUtils

/// Makes a node swell and shrink while its control is the selected one.
class SelectionPulse {
public:
    /// Seconds from the smallest to the largest.
    float selectedScaleDuration = 1.0f;
    /// Scale gained in each of those seconds.
    float selectedScaling = 0.05f;
    /// The control's own node when left empty.
    NodeRef scalingTransform;

    void Describe(Engine::Fields& fields);

    void Attach(Engine::Node& control);
    void Update(bool isSelected) const;

private:
    Vector3 _defaultLocalScale = Math::kOne;
};

/// A control for gamepad players: it can name its neighbours, scrolls into view, and pulses while it is selected.
template <typename Control>
class Navigable final : public Control {
public:
    NeighbourLists neighbours;
    SelectionPulse pulse;
    Engine::Ref<Engine::ScrollView> scrollRect;

    void Describe(Engine::Fields& fields) override;
    Engine::Selectable* FindNeighbour(Engine::Direction direction) override;
    void OnSelect() override;

private:
    void OnCreate() override;
    void Update() override;
};

using Button001 = Navigable<Engine::Button>;
using Dropdown001 = Navigable<Engine::Dropdown>;
using InputField001 = Navigable<Engine::InputField>;
using Scrollbar001 = Navigable<Engine::Scrollbar>;
using Toggle001 = Navigable<Engine::Toggle>;

} // namespace Fenwyr
