#include "ui/framework/ui_list.hpp"

#include "engine/scene/instantiate.hpp"
#include "gamedata/items/base_item.hpp"
#include "records/character/character_item.hpp"
#include "records/extensions/character_relates_data_extensions.hpp"
#include "ui/framework/view_helpers.hpp"

#include <algorithm>
#include <ranges>
#include <string_view>
#include <unordered_map>

namespace Fenwyr {

namespace {

/// Which cells of a grid are taken; they count row by row.
class Occupancy {
public:
    Occupancy(int width, int height) : _width(width), _isTaken(std::max(width, 0) * std::max(height, 0)) {}

    int CellCount() const { return static_cast<int>(_isTaken.size()); }
    bool IsFree(int cell) const { return cell < CellCount() && !_isTaken[cell]; }

    /// Takes the first place with so many free cells one below the other, and gives the top one.
    std::optional<int> Take(int height) {
        for (int top = 0; top < CellCount(); ++top) {
            if (TakeAt(top, height)) {
                return top;
            }
        }
        return std::nullopt;
    }

    /// Takes the cells from this one down, when they are free.
    bool TakeAt(int top, int height) {
        if (!Fits(top, height)) {
            return false;
        }
        for (int row = 0; row < height; ++row) {
            _isTaken[top + row * _width] = true;
        }
        return true;
    }

private:
    bool Fits(int top, int height) const {
        for (int row = 0; row < height; ++row) {
            if (!IsFree(top + row * _width)) {
                return false;
            }
        }
        return true;
    }

    int _width;
    std::vector<bool> _isTaken;
};

void Place(Engine::Node& entry, Vector2 position) {
    if (auto* rect = entry.FindComponent<Engine::RectTransform>()) {
        rect->SetAnchoredPosition(position);
    } else {
        entry.SetLocalPosition(Math::FromXY(position));
    }
}

void Trim(NodeList& pool, std::size_t count) {
    for (; pool.size() > count; pool.pop_back()) {
        UI::SetActive(pool.back(), false);
        Engine::Destroy(pool.back().Get());
    }
}

UIList& Wired(UIList& list, const Engine::Component* entryTemplate, Engine::Node* container) {
    if (entryTemplate) {
        list.uiTemplate = entryTemplate->GetNode();
    }
    if (container) {
        list.uiContainer = container;
    }
    return list;
}

} // namespace

UIList& UIList::Of(const Engine::Component& view, const Engine::Component* entryTemplate, Engine::Node* container) {
    return Wired(view.GetNode().GetOrAddComponent<UIList>(), entryTemplate, container);
}

UIList& UIList::Of(Engine::Ref<UIList>& slot, const Engine::Component& view, const Engine::Component* entryTemplate,
                   Engine::Node* container) {
    if (!slot) {
        slot = view.GetNode().AddComponent<UIList>();
    }
    return Wired(*slot, entryTemplate, container);
}

void UIList::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, uiTemplate, uiContainer, doNotRemoveContainerChildren, cellSize, spacingX, spacingY);
    fields.Action("HideAll", this, &UIList::HideAll);
    fields.Action("RemoveContainerChildren", this, static_cast<void (UIList::*)()>(&UIList::RemoveContainerChildren));
}

void UIList::GenerateInventory(bool fillEmptySlots, const std::vector<GridItem>& newList, int gridWidth, int gridHeight,
                               const GridCallback& callback) {
    if (uiTemplate && uiContainer) {
        GenerateGrid(fillEmptySlots, newList, gridWidth, gridHeight, callback, Placing::WhereTheyStood);
    }
}

void UIList::GenerateNpcSellMarket(const std::vector<GridItem>& newList, int gridWidth, int gridHeight,
                                   const GridCallback& callback) {
    if (uiTemplate && uiContainer) {
        RemoveContainerChildren(Keeping::Entries);
        GenerateGrid(false, newList, gridWidth, gridHeight, callback, Placing::Packed);
    }
}

void UIList::HideAll() {
    _places.clear();
    RemoveContainerChildren();
    UI::SetActive(_uis, false);
    UI::SetActive(_blanks, false);
}

void UIList::RemoveContainerChildren(Keeping keeping) {
    if (!_childTemplatesCount) {
        _childTemplatesCount = uiContainer ? uiContainer->ChildCount() : 0;
    }
    if (doNotRemoveContainerChildren || !uiContainer) {
        return;
    }
    for (Engine::Node* child : uiContainer->Children()) {
        const auto isChild = [child](const NodeRef& entry) { return entry.Address() == child; };
        if (child->IsActiveSelf() && (keeping == Keeping::Nothing || std::ranges::none_of(_uis, isChild))) {
            child->Deactivate();
        }
    }
}

Engine::Node& UIList::MakeEntry() const {
    Engine::Node& entry = Engine::Instantiate(*uiTemplate, {.parent = uiContainer, .active = false});
    entry.SetLocalRotation({});
    entry.SetLocalScale(Math::kOne);
    Place(entry, {});
    return entry;
}

Engine::Node* UIList::TakeRow(int index) {
    _uis.resize(std::max<std::size_t>(_uis.size(), index + 1));
    if (!_uis[index] && uiTemplate && uiContainer) {
        _uis[index] = MakeEntry();
    }
    Engine::Node* entry = _uis[index];
    // An entry that is being dragged hangs elsewhere, and goes back to its place by itself.
    if (entry && entry->Parent() == uiContainer) {
        entry->SetSiblingIndex(index + _childTemplatesCount.value_or(0));
    }
    UI::SetActive(entry, true);
    if (onGenerateEntry) {
        onGenerateEntry(index, entry);
    }
    return entry;
}

void UIList::EndRows(int count) {
    _listCount = count;
    for (std::size_t index = count; index < _uis.size(); ++index) {
        UI::SetActive(_uis[index], false);
    }
}

std::vector<const UIList::Placement*> UIList::PlacementsOf(const std::vector<GridItem>& newList) const {
    std::vector<const Placement*> placements;
    placements.reserve(newList.size());
    if (cellsKeptBy == CellsKeptBy::Key) {
        for (const GridItem& item : newList) {
            const auto stood = _places.find(item.first);
            placements.push_back(stood == _places.end() ? nullptr : &stood->second);
        }
        return placements;
    }
    // Stacks of one id, such as two handfuls dropped from one stack, meet their places in the order they stood.
    std::unordered_map<std::string_view, std::vector<const Placement*>> byId;
    for (const auto& [key, place] : _places) {
        if (!place.id.empty()) {
            byId[place.id].push_back(&place);
        }
    }
    std::unordered_map<std::string_view, std::size_t> met;
    for (const GridItem& item : newList) {
        const auto places = byId.find(item.second.id);
        const std::size_t number = places == byId.end() ? 0 : met[item.second.id]++;
        placements.push_back(places != byId.end() && number < places->second.size() ? places->second[number] : nullptr);
    }
    return placements;
}

bool UIList::KeepsPlacesFor(const std::vector<GridItem>& newList, int gridWidth, int gridHeight) const {
    if (gridWidth != _placesWidth || gridHeight != _placesHeight) {
        return false;
    }
    // A swap moves two stacks; a sort, or a list that closes up behind what it lost, moves more. A list of stacks
    // that were not there before is another list.
    constexpr int kMostMoves = 2;
    int moves = 0;
    bool isSameList = false;
    for (const auto& [key, record] : newList) {
        const auto stood = std::ranges::find(_places, record.id, [](const auto& place) { return place.second.id; });
        if (record.id.empty() || stood == _places.end()) {
            continue;
        }
        isSameList = true;
        if (cellsKeptBy == CellsKeptBy::Key && stood->first != key && ++moves > kMostMoves) {
            return false;
        }
    }
    return isSameList;
}

void UIList::GenerateGrid(bool fillEmptySlots, const std::vector<GridItem>& newList, int gridWidth, int gridHeight,
                          const GridCallback& callback, Placing placing) {
    const auto heightOf = [](const GridItem& item) {
        const BaseItem* definition = item.second.GetItem();
        return definition ? definition->slotHeight : 1;
    };
    Occupancy occupancy(gridWidth, gridHeight);
    std::vector<std::optional<int>> cells(newList.size());
    enum class Where : std::uint8_t { KeptCell, FirstRoom };
    using Wanted = bool (*)(const GridItem& item, const Placement* stood);
    const std::vector<const Placement*> placements = PlacementsOf(newList);
    const auto place = [&](Wanted isWanted, Where where) {
        for (std::size_t number = 0; number < newList.size(); ++number) {
            const GridItem& item = newList[number];
            const Placement* placement = placements[number];
            if (cells[number] || !isWanted(item, placement)) {
                continue;
            }
            if (where == Where::FirstRoom) {
                cells[number] = occupancy.Take(heightOf(item));
            } else if (placement && occupancy.TakeAt(placement->cell, heightOf(item))) {
                cells[number] = placement->cell;
            }
        }
    };
    const Wanted any = [](const GridItem& /*item*/, const Placement* /*stood*/) { return true; };
    if (placing == Placing::WhereTheyStood && KeepsPlacesFor(newList, gridWidth, gridHeight)) {
        // What is put on, taken or stored changes a slot or two: every other stack keeps the cell it stood in, so that
        // a tap where it stood still meets it. A stack new to its slot takes the slot's cell where it fits there, and
        // otherwise the first room; empty slots make room for stacks. Kept by stack, a new one takes the first room,
        // which may be the cell of one that went.
        const Wanted sameStack = [](const GridItem& item, const Placement* stood) {
            return !IsEmptySlot(item.second) && stood && stood->id == item.second.id;
        };
        const Wanted stack = [](const GridItem& item, const Placement* /*stood*/) { return !IsEmptySlot(item.second); };
        place(sameStack, Where::KeptCell);
        place(stack, Where::KeptCell);
        place(stack, Where::FirstRoom);
        // The holes that kept places leave may hold no room for a tall stack that a fresh packing would show.
        const bool isStackLeftOut =
            std::ranges::any_of(std::views::iota(std::size_t{0}, newList.size()), [&](std::size_t number) {
                return !cells[number] && !IsEmptySlot(newList[number].second);
            });
        if (isStackLeftOut) {
            occupancy = Occupancy(gridWidth, gridHeight);
            std::ranges::fill(cells, std::nullopt);
        } else {
            place(any, Where::KeptCell);
        }
    }
    place(any, Where::FirstRoom);
    _places.clear();
    _placesWidth = gridWidth;
    _placesHeight = gridHeight;
    std::size_t placedCount = 0;
    for (std::size_t number = 0; number < newList.size(); ++number) {
        const GridItem& item = newList[number];
        if (const std::optional<int> cell = cells[number]) {
            Engine::Node& entry = TakeCell(_uis, placedCount++, *cell % gridWidth, *cell / gridWidth, heightOf(item));
            _places[item.first] = {.id = item.second.id, .cell = *cell};
            if (callback) {
                callback(*cell, item, entry);
            }
        }
    }
    std::size_t blankCount = 0;
    for (int cell = 0; fillEmptySlots && cell < occupancy.CellCount(); ++cell) {
        if (occupancy.IsFree(cell)) {
            TakeCell(_blanks, blankCount++, cell % gridWidth, cell / gridWidth, 1);
        }
    }
    Trim(_uis, placedCount);
    Trim(_blanks, blankCount);
    _listCount = static_cast<int>(newList.size());
}

Engine::Node& UIList::TakeCell(NodeList& pool, std::size_t number, int column, int row, int rows) const {
    pool.resize(std::max(pool.size(), number + 1));
    if (!pool[number]) {
        pool[number] = MakeEntry();
    }
    Engine::Node& entry = *pool[number];
    if (entry.Parent() == uiContainer) {
        Place(entry, Vector2((cellSize + spacingX) * column, -(cellSize + spacingY) * row));
        // An entry covers all the cells that its item takes, so that what it draws stays in them.
        const auto* shape = uiTemplate->FindComponent<Engine::RectTransform>();
        if (auto* rect = entry.FindComponent<Engine::RectTransform>(); rect && shape) {
            rect->SetHeight(rows > 1 ? static_cast<float>(cellSize * rows + spacingY * (rows - 1)) : shape->Size().y);
        }
    }
    entry.Activate();
    return entry;
}

} // namespace Fenwyr
