#pragma once

#include "engine/widgets/controls/selectable.hpp"

#include <array>
#include <vector>

namespace Fenwyr {

/// The controls that each direction should lead to, the most wanted first.
class NeighbourLists {
public:
    /// Whether a direction may lead to a control that is not interactable.
    bool selectDisabledSelectable = false;

    /// Lists `upSelectables` and its three siblings.
    void Describe(Engine::Fields& fields);

    void AddSelectable(Engine::Direction direction, Engine::Selectable& selectable, bool prioritize);
    void Clear() { _lists = {}; }
    /// The first of the direction's list that is shown and usable, or else the fallback.
    Engine::Selectable* GetFirstSelectable(Engine::Direction direction, Engine::Selectable* fallback) const;

private:
    using List = std::vector<Engine::Ref<Engine::Selectable>>;

    /// By direction.
    std::array<List, 4> _lists;
};

} // namespace Fenwyr
