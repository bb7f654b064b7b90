/*
 * Turns a reward into bytes and back, storing the item as its data id and looking it up again on
 * reading.
 */
#include "gamedata/items/rewarded_item.hpp"

#include "engine/base/saving/bytes.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/items/base_item.hpp"

namespace Fenwyr {

void RewardedItem::SetItemByDataId(int dataId) {
    item = GameAccess::FindItem(dataId);
}

void RewardedItem::Serialize(Engine::ByteWriter& writer) const {
    // A null item is written as id 0. Deserialize has to read the fields in this same order.
    writer.Write(item ? item->DataId() : 0, level, amount, randomSeed);
}

void RewardedItem::Deserialize(Engine::ByteReader& reader) {
    SetItemByDataId(reader.ReadPackedInt32());
    reader.Read(level, amount, randomSeed);
}

} // namespace Fenwyr
