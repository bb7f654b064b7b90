#pragma once

namespace Fenwyr {
namespace Engine {
class ByteReader;
class ByteWriter;
} // namespace Engine

class BaseItem;

/// One item handed out by a gacha or the cash shop.
struct RewardedItem {
    BaseItem* item = nullptr;
    int level = 0;
    int amount = 0;
    int randomSeed = 0;

    /// Null when no item is registered under that id.
    void SetItemByDataId(int dataId);
    void Serialize(Engine::ByteWriter& writer) const;
    void Deserialize(Engine::ByteReader& reader);
};

} // namespace Fenwyr
