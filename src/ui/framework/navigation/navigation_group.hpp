#pragma once

#include "ui/framework/navigation/neighbour_lists.hpp"

#include <vector>

namespace Fenwyr {

class NavigationGroup;

/// Makes the control on its node a member of a navigation group.
class NavigationChild final : public Engine::Component {
public:
    /// The nearest one above it when left empty.
    Engine::Ref<NavigationGroup> group;
    bool shouldBeFirstSelected = false;
    /// Along which axes it gets neighbours.
    bool vertical = true;
    bool horizontal = true;

    void Describe(Engine::Fields& fields) override;

    Engine::Selectable* SelectableControl() const { return _control; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override { InvalidateGroup(); }
    void OnDisable() override { InvalidateGroup(); }
    void OnDestroy() override;
    void Update() override;
    void InvalidateGroup() const;

    Engine::Ref<Engine::Selectable> _control;
    int _dirtySiblingIndex = 0;
};

/// A control that stands for a whole panel: it hands the selection on to a child, and keeps direction keys among the
/// children until they lead out over an edge.
class NavigationGroup final : public Engine::Selectable {
public:
    /// Where the edges lead.
    NeighbourLists neighbours;
    /// Has the children's neighbours worked out again at the end of the frame. Moving children does not set it.
    bool forceUpdateChildNavigation = true;

    /// Lists the actions `Clear` and `UpdateChildNavigation`.
    void Describe(Engine::Fields& fields) override;

    void AddChild(NavigationChild& child);
    /// The selection of a removed child passes to the one that takes its place, or to one before that.
    void RemoveChild(const NavigationChild& child);
    void SetLastSelectedChild(NavigationChild& child);
    /// Empties the four lists of where the edges lead; the children stay.
    void Clear() { neighbours.Clear(); }
    void UpdateChildNavigation();

    /// On a hidden group it takes effect when the group is next shown.
    void Select() override;
    Selectable* FindNeighbour(Engine::Direction direction) override;
    void OnSelect() override;

private:
    void OnEnable() override;
    void LateUpdate() override { UpdateChildNavigation(); }
    NavigationChild* FirstActiveChild() const;
    /// Ends with the group's life or when it is hidden, so that a closed panel takes no selection back.
    Engine::Routine DelaySelect(Engine::Ref<Engine::Selectable> control);
    Engine::NavigationSettings NavigationOf(const NavigationChild& child, std::span<Selectable* const> candidates);

    static inline Engine::Ref<NavigationGroup> s_lastSelectedGroupWhileDisabled;

    std::vector<Engine::Ref<NavigationChild>> _children;
    Engine::Ref<NavigationChild> _lastSelectedChild;
    bool _selectedOnNoChild = false;
};

} // namespace Fenwyr
