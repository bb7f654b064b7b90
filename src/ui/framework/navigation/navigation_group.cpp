/*
 * Steers direction input among a group's children and across its border. Children join when they
 * start, leave when they are destroyed, and mark the group as out of date when their place among
 * their siblings changes. `UpdateChildNavigation` then gives each active child explicit
 * neighbours, falling back on the group's own neighbour where no sibling lies that way. When the
 * group itself is selected, it hands the selection on, after a short delay, to the child last
 * selected or else to the first active one.
 */
#include "ui/framework/navigation/navigation_group.hpp"

#include "engine/base/tasks/wait.hpp"
#include "engine/widgets/canvas.hpp"
#include "ui/framework/view_helpers.hpp"

#include <algorithm>

namespace Fenwyr {

using Engine::Direction;

namespace {

constexpr float kHandOverSeconds = 0.1f;

// True only if the child also has a control, so callers may use `SelectableControl()` without a
// further check.
bool IsActive(const NavigationChild* child) {
    return child && child->IsActiveAndEnabled() && child->SelectableControl();
}

Engine::Selectable* ControlOf(const NavigationChild* child) {
    return child ? child->SelectableControl() : nullptr;
}

} // namespace

void NavigationChild::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, group, shouldBeFirstSelected, vertical, horizontal);
}

void NavigationChild::OnCreate() {
    _control = FindComponent<Engine::Selectable>();
}

void NavigationChild::OnStart() {
    // A nested group is a member of the group above it, not of itself.
    if (const Engine::Node* parent = GetNode().Parent(); parent && !group) {
        group = parent->FindInParents<NavigationGroup>();
    }
    if (group) {
        group->AddChild(*this);
    }
}

void NavigationChild::OnDestroy() {
    if (group) {
        group->RemoveChild(*this);
    }
}

void NavigationChild::Update() {
    if (!group) {
        return;
    }
    // Asked in every update, so the group learns of the selection by whatever means it came about.
    if (Engine::Selection::Current() == &GetNode()) {
        group->SetLastSelectedChild(*this);
    }
    // `exchange` stores the new index and returns the old one, so one move invalidates the group
    // once. Going from 3 to 1, it returns 3, which differs; in the next update it returns 1, which
    // does not.
    if (const int index = GetNode().SiblingIndex(); std::exchange(_dirtySiblingIndex, index) != index) {
        InvalidateGroup();
    }
}

void NavigationChild::InvalidateGroup() const {
    if (group) {
        group->forceUpdateChildNavigation = true;
    }
}

void NavigationGroup::Describe(Engine::Fields& fields) {
    Selectable::Describe(fields);
    neighbours.Describe(fields);
    fields.Action("Clear", this, &NavigationGroup::Clear);
    fields.Action("UpdateChildNavigation", this, &NavigationGroup::UpdateChildNavigation);
}

void NavigationGroup::AddChild(NavigationChild& child) {
    // `RemoveChild` erases a single entry, so a child listed twice would leave one behind.
    if (std::ranges::count(_children, &child, &Engine::Ref<NavigationChild>::Get) > 0) {
        return;
    }
    // If several children ask to be first, the one added last is in front: A and then B gives B,
    // A.
    _children.emplace(child.shouldBeFirstSelected ? _children.begin() : _children.end(), child);
    forceUpdateChildNavigation = true;
    // The group was selected while it was empty, and this child's arrival is the first chance to
    // pass the selection on. The flag is cleared with it, so later children do not draw the
    // selection to themselves.
    if (std::exchange(_selectedOnNoChild, false)) {
        DelaySelect(ControlOf(FirstActiveChild()));
    }
}

void NavigationGroup::RemoveChild(const NavigationChild& child) {
    const auto found = std::ranges::find(_children, &child, &Engine::Ref<NavigationChild>::Address);
    if (found == _children.end()) {
        return;
    }
    const std::ptrdiff_t place = found - _children.begin();
    _children.erase(found);
    forceUpdateChildNavigation = true;
    // A child that neither holds the selection nor was the last to hold it leaves without moving
    // it.
    if (_lastSelectedChild.Address() != &child && Engine::Selection::Current() != &child.GetNode()) {
        return;
    }
    // A node that is being destroyed may have lost the selection already; then nothing else has taken it.
    if (const Engine::Node* selected = Engine::Selection::Current(); selected && selected != &child.GetNode()) {
        return;
    }
    // An emptied group takes the selection itself, or notes the wish if it is disabled. The loop
    // below then starts at -1 and does not run.
    if (_children.empty()) {
        Select();
    }
    // Starts at the child that moved up into the gap and goes towards the front. Removing index 1
    // of four leaves three and starts at min(1, 2) = 1, the former index 2; removing index 3
    // starts at min(3, 2) = 2, the new last child.
    for (std::ptrdiff_t index = std::min(place, std::ssize(_children) - 1); index >= 0; --index) {
        if (IsActive(_children[index])) {
            DelaySelect(_children[index]->SelectableControl());
            return;
        }
    }
}

void NavigationGroup::SetLastSelectedChild(NavigationChild& child) {
    if (std::ranges::count(_children, &child, &Engine::Ref<NavigationChild>::Get) > 0) {
        _lastSelectedChild = child;
    }
}

void NavigationGroup::UpdateChildNavigation() {
    // The flag is cleared as it is read, so further calls return here until a child is added,
    // removed or moved.
    if (!std::exchange(forceUpdateChildNavigation, false)) {
        return;
    }
    // The layout is brought up to date first, so that neighbours are picked by where the controls
    // now stand.
    Engine::Canvas::ForceLayout();
    // Lists keep their spare rows hidden, and a direction that led to one would lead nowhere.
    std::vector<Selectable*> candidates;
    for (const NavigationChild* child : _children) {
        if (IsActive(child) && child->SelectableControl() != this) {
            candidates.push_back(child->SelectableControl());
        }
    }
    for (const NavigationChild* child : _children) {
        if (IsActive(child)) {
            child->SelectableControl()->navigation = NavigationOf(*child, candidates);
        }
    }
}

Engine::NavigationSettings NavigationGroup::NavigationOf(const NavigationChild& child,
                                                         std::span<Selectable* const> candidates) {
    Engine::NavigationSettings settings{.mode = Engine::NavigationMode::Explicit};
    // True only for a child that moves along exactly one axis, as in a plain row or column. With
    // both axes on, as in a grid, or with neither, nothing wraps.
    const bool wraps = navigation.wrapAround && child.vertical != child.horizontal;
    for (const Direction direction : {Direction::Left, Direction::Right, Direction::Up, Direction::Down}) {
        // Left and Right have an x part and so depend on `horizontal`; Up and Down depend on
        // `vertical`. A direction whose axis is off is skipped and gets no target here.
        if (Engine::VectorOf(direction).x != 0.0f ? child.horizontal : child.vertical) {
            Selectable* sibling = child.SelectableControl()->BestNeighbour(direction, candidates, wraps);
            settings.Toward(direction) = sibling ? sibling : FindNeighbour(direction);
        }
    }
    return settings;
}

void NavigationGroup::Select() {
    if (IsActiveAndEnabled()) {
        Selectable::Select();
    } else {
        // One slot serves all groups, so the latest request replaces an earlier one. `OnEnable`
        // makes good on it.
        s_lastSelectedGroupWhileDisabled = this;
    }
}

Engine::Selectable* NavigationGroup::FindNeighbour(Direction direction) {
    return neighbours.GetFirstSelectable(direction, Selectable::FindNeighbour(direction));
}

void NavigationGroup::OnSelect() {
    Selectable::OnSelect();
    // Noted for `AddChild`, because with no children the next line has nothing to select.
    _selectedOnNoChild = _children.empty();
    // The remembered child may have been disabled or destroyed since, so it is checked before it
    // is preferred.
    DelaySelect(ControlOf(IsActive(_lastSelectedChild) ? _lastSelectedChild.Get() : FirstActiveChild()));
}

void NavigationGroup::OnEnable() {
    Selectable::OnEnable();
    if (s_lastSelectedGroupWhileDisabled == this) {
        // Emptied before selecting, so that one request is met once and not again at every later
        // enabling.
        s_lastSelectedGroupWhileDisabled = nullptr;
        Selectable::Select();
    }
}

NavigationChild* NavigationGroup::FirstActiveChild() const {
    const auto found = std::ranges::find_if(_children, IsActive);
    return found == _children.end() ? nullptr : found->Get();
}

// Takes a `Ref` by value, which the routine keeps across the wait and can test again afterwards: a
// control destroyed in the meantime is not selected. A null control, as `ControlOf` gives for no
// child, ends the routine at once.
Engine::Routine NavigationGroup::DelaySelect(Engine::Ref<Engine::Selectable> control) {
    if (!control) {
        co_return;
    }
    co_await Engine::Seconds(kHandOverSeconds);
    if (control) {
        control->Select();
    }
}

} // namespace Fenwyr
