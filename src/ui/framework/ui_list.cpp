#include "ui/framework/ui_list.hpp"

#include "engine/scene/instantiate.hpp"
#include "gamedata/items/base_item.hpp"
#include "records/character/character_item.hpp"
#include "ui/framework/view_helpers.hpp"

#include <algorithm>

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
            if (Fits(top, height)) {
                for (int row = 0; row < height; ++row) {
                    _isTaken[top + row * _width] = true;
                }
                return top;
            }
        }
        return std::nullopt;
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
        GenerateGrid(fillEmptySlots, newList, gridWidth, gridHeight, callback);
    }
}

void UIList::GenerateNpcSellMarket(const std::vector<GridItem>& newList, int gridWidth, int gridHeight,
                                   const GridCallback& callback) {
    if (uiTemplate && uiContainer) {
        RemoveContainerChildren(Keeping::Entries);
        GenerateGrid(false, newList, gridWidth, gridHeight, callback);
    }
}

void UIList::HideAll() {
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

void UIList::GenerateGrid(bool fillEmptySlots, const std::vector<GridItem>& newList, int gridWidth, int gridHeight,
                          const GridCallback& callback) {
    Occupancy occupancy(gridWidth, gridHeight);
    std::size_t placedCount = 0;
    for (const GridItem& item : newList) {
        const BaseItem* definition = item.second.GetItem();
        const int rows = definition ? definition->slotHeight : 1;
        if (const std::optional<int> cell = occupancy.Take(rows)) {
            Engine::Node& entry = TakeCell(_uis, placedCount++, *cell % gridWidth, *cell / gridWidth, rows);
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
