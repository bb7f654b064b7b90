/*
 * Keeps one ordered list of controls for each direction and answers with the first that can be
 * used now, or else a fallback.
 */
#include "ui/framework/navigation/neighbour_lists.hpp"

#include "engine/base/objects/fields.hpp"

namespace Fenwyr {

using Engine::Direction;
using Engine::ToNumber;

void NeighbourLists::Describe(Engine::Fields& fields) {
    fields.Add("selectDisabledSelectable", selectDisabledSelectable);
    fields.Add("upSelectables", _lists[ToNumber(Direction::Up)]);
    fields.Add("downSelectables", _lists[ToNumber(Direction::Down)]);
    fields.Add("leftSelectables", _lists[ToNumber(Direction::Left)]);
    fields.Add("rightSelectables", _lists[ToNumber(Direction::Right)]);
}

// Position is priority: prioritizing A and then B leaves B, A, so the latest one wins. Duplicates
// are kept.
void NeighbourLists::AddSelectable(Direction direction, Engine::Selectable& selectable, bool prioritize) {
    List& list = _lists[ToNumber(direction)];
    list.emplace(prioritize ? list.begin() : list.end(), selectable);
}

Engine::Selectable* NeighbourLists::GetFirstSelectable(Direction direction, Engine::Selectable* fallback) const {
    for (Engine::Selectable* selectable : _lists[ToNumber(direction)]) {
        if (selectable && selectable->IsInteractable() && selectable->GetNode().IsActive()) {
            return selectable;
        }
    }
    // `selectDisabledSelectable` loosens the test for the fallback only; listed controls must be
    // interactable regardless. The fallback is not checked for being active.
    return fallback && (fallback->IsInteractableSelf() || selectDisabledSelectable) ? fallback : nullptr;
}

} // namespace Fenwyr
