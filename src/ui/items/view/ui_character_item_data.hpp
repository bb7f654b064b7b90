#pragma once

#include "records/character/character_item.hpp"

#include <utility>

namespace Fenwyr {

/// What an item view shows: a record, the level at which to show it, and where the record lives.
struct UICharacterItemData {
    CharacterItem characterItem;
    int targetLevel = 0;
    InventoryType inventoryType = InventoryType::NonEquipItems;

    UICharacterItemData() = default;
    UICharacterItemData(CharacterItem record, int level, InventoryType type)
        : characterItem(std::move(record)), targetLevel(level), inventoryType(type) {}
    /// At the record's own level.
    UICharacterItemData(const CharacterItem& record, InventoryType type)
        : UICharacterItemData(record, record.level, type) {}
    /// A new record of one such item.
    UICharacterItemData(const BaseItem& item, int level, InventoryType type)
        : UICharacterItemData(CharacterItem::Create(item, level), level, type) {}
};

} // namespace Fenwyr
