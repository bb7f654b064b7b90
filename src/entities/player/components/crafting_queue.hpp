#pragma once

#include "engine/base/math/math.hpp"
#include "engine/replication/sync/sync_list.hpp"

namespace Fenwyr {

class BaseGameEntity;
class BasePlayerCharacterEntity;
enum class UITextKeys : std::uint16_t;

/// One order in a crafting queue.
struct CraftingQueueItem {
    Engine::ObjectId crafterId = 0;
    /// The formula's.
    int dataId = 0;
    /// The crafts still to make, the present one included.
    int amount = 0;
    /// Seconds.
    float craftRemainsDuration = 0.0f;
    /// The source that the crafter must stay near. It is not sent.
    Engine::ObjectId sourceObjectId = 0;

    void Serialize(Engine::ByteWriter& writer) const { writer.Write(crafterId, dataId, amount, craftRemainsDuration); }
    void Deserialize(Engine::ByteReader& reader) { reader.Read(crafterId, dataId, amount, craftRemainsDuration); }
};

using SyncListCraftingQueueItem = Engine::SyncList<CraftingQueueItem>;

/// Has a crafting queue: a player, or a workbench.
class ICraftingQueueSource {
public:
    virtual ~ICraftingQueueSource() = default;

    virtual SyncListCraftingQueueItem& QueueItems() = 0;
    virtual int MaxQueueSize() const = 0;
    /// 0 or less means no limit.
    virtual float CraftingDistance() const = 0;
    /// Otherwise each crafter's orders wait in that crafter's own queue.
    virtual bool PublicQueue() const = 0;
    virtual bool CanCraft() const = 0;
    /// Seconds that have not yet been counted off the first order.
    virtual float& TimeCounter() = 0;
    /// What the formulas that it offers are registered under.
    virtual int SourceId() const = 0;
    /// Gives its object id and its position.
    virtual BaseGameEntity& SourceEntity() const = 0;
};

/// All but the last work on the server only. Crafters can touch only their own orders.
inline namespace CraftingQueueSourceExtensions {

bool AppendCraftingQueueItem(ICraftingQueueSource& source, BasePlayerCharacterEntity& crafter, int dataId, int amount,
                             UITextKeys& gameMessage);
/// An amount below 1 removes the order.
void ChangeCraftingQueueItem(ICraftingQueueSource& source, BasePlayerCharacterEntity& crafter, int index, int amount);
void CancelCraftingQueueItem(ICraftingQueueSource& source, BasePlayerCharacterEntity& crafter, int index);
/// Works on the first order, in every update.
void UpdateQueue(ICraftingQueueSource& source);
bool IsInCraftDistance(const ICraftingQueueSource& source, const Vector3& crafterPosition);

} // namespace CraftingQueueSourceExtensions
} // namespace Fenwyr
