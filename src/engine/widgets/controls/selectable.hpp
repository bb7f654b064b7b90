#pragma once

#include "engine/widgets/controls/control.hpp"
#include "engine/widgets/events/pointer_event.hpp"
#include "engine/widgets/events/selection.hpp"

#include <span>

namespace Fenwyr::Engine {

class Selectable;

FENWYR_ENUM(SelectionState, int, Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4);

/// The first three search the screen for the nearest control in their directions.
FENWYR_ENUM(NavigationMode, int, None = 0, Horizontal = 1, Vertical = 2, Automatic = 3, Explicit = 4);

/// Where direction keys lead from a control.
struct NavigationSettings {
    NavigationMode mode = NavigationMode::Automatic;
    /// In `Horizontal` and `Vertical` mode, goes round from the last control to the first.
    bool wrapAround = false;
    /// For `Explicit` mode.
    Ref<Selectable> left;
    Ref<Selectable> right;
    Ref<Selectable> up;
    Ref<Selectable> down;

    void Describe(Fields& fields);
    Ref<Selectable>& Toward(Direction direction);
};

/// A control that can be pressed and selected, and shows its state by tinting. By itself it draws nothing.
class Selectable : public Control,
                   public IPressHandler,
                   public IClickHandler,
                   public IHoverHandler,
                   public ISelectHandler {
public:
    NavigationSettings navigation;
    /// What is tinted, besides the graphics on its own node.
    Ref<Graphic> targetGraphic;
    Event<> onSelected;

    void Describe(Fields& fields) override;

    /// Its own switch.
    bool IsInteractableSelf() const { return _isInteractable; }
    /// Also asks the canvas groups above it.
    bool IsInteractable() const;
    void SetInteractable(bool isInteractable);

    SelectionState State() const { return _state; }
    /// Works the state out again, after a change that the control cannot see.
    void RefreshState();

    /// Makes its node the selected one.
    virtual void Select();
    /// Where a direction leads, or null.
    virtual Selectable* FindNeighbour(Direction direction);
    /// The candidate that lies best in a direction, turned with the node: near, and straight ahead of its edge. With
    /// `wrapAround` and none ahead, the furthest behind. Itself and those that cannot be navigated to are skipped.
    Selectable* BestNeighbour(Direction direction, std::span<Selectable* const> candidates, bool wrapAround) const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnMove(Direction direction) override;
    void OnSubmit() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { RefreshState(); }

    /// Tints the graphics; an override calls it first.
    virtual void OnStateChanged(SelectionState state);
    /// A primary click, or "Submit", while it is interactable.
    virtual void OnUse() {}
    /// Whether it should act on an event: one of the primary button, while it is interactable.
    bool Accepts(const PointerEvent& event) const { return event.IsPrimary() && CanBeUsed(); }
    bool CanBeUsed() const { return IsActiveAndEnabled() && IsInteractable(); }

private:
    SelectionState WantedState() const;

    bool _isInteractable = true;
    bool _isPressed = false;
    bool _isHovered = false;
    SelectionState _state = SelectionState::Normal;
};

} // namespace Fenwyr::Engine
