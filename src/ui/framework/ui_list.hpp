#pragma once

#include "engine/scene/component.hpp"
#include "ui/framework/wrappers.hpp"

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Fenwyr {

struct CharacterItem;

/// Makes one entry node for each value of a sequence, and reuses the nodes the next time.
class UIList final : public Engine::Component {
public:
    /// An item record with a key of the caller's, usually its slot index.
    using GridItem = std::pair<int, CharacterItem>;
    /// `cell` counts row by row from the top left.
    using GridCallback = std::function<void(int cell, const GridItem& item, Engine::Node& entry)>;

    NodeRef uiTemplate;
    NodeRef uiContainer;
    /// Otherwise whatever else is in the container is hidden by a generation.
    bool doNotRemoveContainerChildren = false;
    /// These three lay out the grids, in the container's units.
    int cellSize = 64;
    int spacingX = 0;
    int spacingY = 0;
    /// What an item keeps its cell by from one inventory generation to the next.
    enum class CellsKeptBy : std::uint8_t {
        /// Its key: the cells are slots, as a bag's.
        Key,
        /// Its stack, whatever its key is now: the keys are only places in a list that closes up behind what it loses,
        /// as loot's. A stack that goes leaves its cell empty, and no other slides into it under a finger.
        Stack
    };
    CellsKeptBy cellsKeptBy = CellsKeptBy::Key;
    /// Hears of every entry of `Generate`, before the caller does.
    std::function<void(int index, Engine::Node* entry)> onGenerateEntry;

    /// The list on a view's node, which is added when it is missing. A null template or container keeps the list's own.
    static UIList& Of(const Engine::Component& view, const Engine::Component* entryTemplate, Engine::Node* container);
    /// The same for a view with several lists: `slot` remembers which one this is.
    static UIList& Of(Engine::Ref<UIList>& slot, const Engine::Component& view, const Engine::Component* entryTemplate,
                      Engine::Node* container);

    void Describe(Engine::Fields& fields) override;

    /// The number of values of the last generation, placed or not.
    int ListCount() const { return _listCount; }
    /// How many children the container had when the list was first used.
    std::optional<int> ChildTemplatesCount() const { return _childTemplatesCount; }

    /// Calls `callback(index, value, Node* entry)` for each value. Without a template or container the entry is null.
    template <typename Range, typename Callback>
    void Generate(const Range& values, Callback callback) {
        RemoveContainerChildren(Keeping::Entries);
        int index = 0;
        for (const auto& value : values) {
            callback(index, value, TakeRow(index));
            ++index;
        }
        EndRows(index);
    }

    /// Calls `fill(index, value, View& entry)` for each value that has an entry, and then shows that entry.
    template <typename View, typename Range, typename Fill>
    void GenerateViews(const Range& values, Fill fill) {
        Generate(values, [&](int index, const auto& value, Engine::Node* entry) {
            if (View* view = entry ? entry->FindComponent<View>() : nullptr) {
                fill(index, value, *view);
                view->Show();
            }
        });
    }

    /// Packs items into a grid, first fit, each as many cells tall as its slot height. Entries are placed by their
    /// anchors, so the template hangs at `TopLeft`. A blank cell is a fresh copy of it and gets no callback. An item
    /// whose key (or stack, by `cellsKeptBy`) had a cell in the last generation keeps that cell while it fits there, so
    /// that a change of one slot moves no other item; the first generation, one after the list showed nothing, and one
    /// of a list in another order (of slots, when kept by key) pack it afresh.
    void GenerateInventory(bool fillEmptySlots, const std::vector<GridItem>& newList, int gridWidth, int gridHeight,
                           const GridCallback& callback);
    void GenerateNpcSellMarket(const std::vector<GridItem>& newList, int gridWidth, int gridHeight,
                               const GridCallback& callback);

    void HideAll();
    void RemoveContainerChildren() { RemoveContainerChildren(Keeping::Nothing); }
    /// The next inventory generation packs afresh.
    void ForgetPlaces() { _places.clear(); }

private:
    /// Entries that are about to be used again need not be switched off and on.
    enum class Keeping : std::uint8_t { Nothing, Entries };
    enum class Placing : std::uint8_t { Packed, WhereTheyStood };
    /// Where an item of the last inventory generation stood, and which stack it was.
    struct Placement {
        std::string id;
        int cell = 0;
    };

    void RemoveContainerChildren(Keeping keeping);
    Engine::Node& MakeEntry() const;
    Engine::Node* TakeRow(int index);
    void EndRows(int count);
    void GenerateGrid(bool fillEmptySlots, const std::vector<GridItem>& newList, int gridWidth, int gridHeight,
                      const GridCallback& callback, Placing placing);
    /// Whether the items of the last generation may keep their cells: the grid is the same, and the stacks that are
    /// still there have stayed in their slots, but for a swap (or, kept by stack, some are still there).
    bool KeepsPlacesFor(const std::vector<GridItem>& newList, int gridWidth, int gridHeight) const;
    /// Where each item stood in the last generation, or null where it had no cell.
    std::vector<const Placement*> PlacementsOf(const std::vector<GridItem>& newList) const;
    /// `rows` cells tall, one below the other.
    Engine::Node& TakeCell(NodeList& pool, std::size_t number, int column, int row, int rows) const;

    int _listCount = 0;
    std::optional<int> _childTemplatesCount;
    NodeList _uis;
    /// The cells of a grid that have never held an item.
    NodeList _blanks;
    /// By the items' keys.
    std::map<int, Placement> _places;
    int _placesWidth = 0;
    int _placesHeight = 0;
};

} // namespace Fenwyr
