#pragma once

#include "engine/scene/component.hpp"
#include "ui/framework/wrappers.hpp"

namespace Fenwyr {

class BaseItem;
class UIChatHandler;

/// A game master's form that writes the item-creating command, with bonuses and sockets picked from lists.
class UIGMPanel final : public Engine::Component {
public:
    ImageRef itemIcon;
    TextRef itemName;
    InputFieldRef itemDataIdInput;
    InputFieldRef itemNameInput;
    Engine::Ref<UIChatHandler> chatHandler;
    InputFieldRef addItemName;
    InputFieldRef addItemAmount;
    InputFieldRef addItemLevel;
    InputFieldRef addItemBonus;
    DropdownRef bonusList_1;
    DropdownRef bonusList_2;
    DropdownRef bonusList_3;
    DropdownRef bonusList_4;
    DropdownRef bonusList_5;
    DropdownRef socketList_1;
    DropdownRef socketList_2;
    DropdownRef socketList_3;

    /// Lists the actions `SearchByItemDataId`, `SearchByItemName`, `ShowItem`, `AddItem` and `SpawnMonster`.
    void Describe(Engine::Fields& fields) override;

    void SearchByItemDataId();
    void SearchByItemName();
    void ShowItem(const BaseItem* item);
    void AddItem();
    void SpawnMonster() {}

    /// The command that `AddItem` would send now; empty while the key, the amount or the level is empty.
    std::string AddItemCommand() const;

private:
    void OnStart() override;
    /// `ShowItem` as a control calls it with an item of the game's data.
    void ShowAuthoredItem(BaseItem* item) { ShowItem(item); }

    /// The lists in the order of the bonus entries: five bonuses, then three sockets.
    std::array<DropdownWrapper*, 8> Lists() const;

    /// The data id behind each option of the lists, 0 for the empty first one. Titles may repeat, so the text of a
    /// choice cannot tell which item it was made from.
    std::vector<int> _optionDataIds;
};

} // namespace Fenwyr
