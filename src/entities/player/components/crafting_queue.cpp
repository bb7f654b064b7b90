/*
 * Runs timed crafting orders from a queue that belongs either to a shared source or to the
 * crafter. Adding and changing orders both pick the holding queue first, then check the request
 * against it. UpdateQueue looks at the first order alone: it drops one that can no longer be made,
 * and otherwise passes it to CountDown, which takes off the elapsed time and crafts. The source's
 * time counter carries time from one update to the next.
 */
#include "entities/player/components/crafting_queue.hpp"

#include "engine/base/tasks/clock.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "entities/player/components/player_character_crafting_component.hpp"
#include "game/game_instance.hpp"
#include "gamedata/items/workshop/item_craft.hpp"

namespace Fenwyr {
inline namespace CraftingQueueSourceExtensions {
namespace {

/// The queue is rewritten, and so sent, at most this often.
constexpr float kStepDuration = 1.0f;

/// The source whose queue holds the crafter's orders.
ICraftingQueueSource& QueueHolder(ICraftingQueueSource& source, const BasePlayerCharacterEntity& crafter) {
    return source.PublicQueue() ? source : crafter.Crafting();
}

// Gathers unscaled frame time until a step is full. The queue must not be empty, which UpdateQueue
// has checked. With a craft of 2.5 seconds and steps of exactly 1, the remainder goes 1.5, 0.5,
// -0.5, so the item is made on the third step.
void CountDown(ICraftingQueueSource& source, const ItemCraftFormula& formula, BasePlayerCharacterEntity& crafter) {
    source.TimeCounter() += Engine::Time::UnscaledDeltaTime();
    if (source.TimeCounter() < kStepDuration) {
        return;
    }
    SyncListCraftingQueueItem& queue = source.QueueItems();
    CraftingQueueItem order = queue[0];
    // The whole counter is spent, not just one step: at 1.2 seconds the order loses 1.2.
    order.craftRemainsDuration -= std::exchange(source.TimeCounter(), 0.0f);
    if (order.craftRemainsDuration <= 0.0f) {
        formula.itemCraft.CraftItem(crafter);
        if (order.amount < 2) {
            queue.RemoveAt(0);
            return;
        }
        // The next craft starts from the full duration; time past zero is not carried over.
        order.craftRemainsDuration = formula.craftDuration;
        --order.amount;
    }
    queue.Set(0, order);
}

} // namespace

bool AppendCraftingQueueItem(ICraftingQueueSource& source, BasePlayerCharacterEntity& crafter, int dataId, int amount,
                             UITextKeys& gameMessage) {
    gameMessage = UITextKeys::NONE;
    ICraftingQueueSource& holder = QueueHolder(source, crafter);
    const ItemCraftFormula* formula = GameInstance::ItemCraftFormulas.ValueOr(dataId);
    // The formula must be offered by the source that was asked, even if the order will wait in the
    // crafter's own queue.
    if (!holder.CanCraft() || !formula || !formula->SourceIds.contains(source.SourceId()) ||
        !formula->itemCraft.CanCraft(crafter, gameMessage)) {
        return false;
    }
    gameMessage = UITextKeys::NONE;
    if (holder.QueueItems().Count() >= holder.MaxQueueSize()) {
        return false;
    }
    // The last id is the source's, not the holder's, so UpdateQueue measures the distance from the
    // workbench even for an order in a player's queue.
    holder.QueueItems().Add(
        {crafter.GetObjectId(), dataId, amount, formula->craftDuration, source.SourceEntity().GetObjectId()});
    return true;
}

void ChangeCraftingQueueItem(ICraftingQueueSource& source, BasePlayerCharacterEntity& crafter, int index, int amount) {
    ICraftingQueueSource& holder = QueueHolder(source, crafter);
    SyncListCraftingQueueItem& queue = holder.QueueItems();
    if (!holder.CanCraft() || !queue.HasIndex(index) || queue[index].crafterId != crafter.GetObjectId()) {
        return;
    }
    if (amount < 1) {
        queue.RemoveAt(index);
        return;
    }
    // Only the amount changes, so progress on the present craft is kept.
    CraftingQueueItem order = queue[index];
    order.amount = amount;
    queue.Set(index, order);
}

void CancelCraftingQueueItem(ICraftingQueueSource& source, BasePlayerCharacterEntity& crafter, int index) {
    ChangeCraftingQueueItem(source, crafter, index, 0);
}

void UpdateQueue(ICraftingQueueSource& source) {
    SyncListCraftingQueueItem& queue = source.QueueItems();
    if (queue.IsEmpty()) {
        // Drops a part-filled step, which would otherwise shorten the next order's first craft.
        source.TimeCounter() = 0.0f;
        return;
    }
    if (!source.CanCraft()) {
        queue.Clear();
        return;
    }

    const CraftingQueueItem order = queue[0];
    const ItemCraftFormula* formula = GameInstance::ItemCraftFormulas.ValueOr(order.dataId);
    auto* crafter = source.SourceEntity().FindSpawned<BasePlayerCharacterEntity>(order.crafterId);
    const auto* place = source.SourceEntity().FindSpawned<ICraftingQueueSource>(order.sourceObjectId);
    if (!formula || !crafter || !place || !IsInCraftDistance(*place, crafter->Position())) {
        queue.RemoveAt(0);
    } else if (UITextKeys refusal{}; !formula->itemCraft.CanCraft(*crafter, refusal)) {
        source.TimeCounter() = 0.0f;
        queue.RemoveAt(0);
        crafter->SendGameMessage(refusal);
    } else {
        CountDown(source, *formula, *crafter);
    }
}

bool IsInCraftDistance(const ICraftingQueueSource& source, const Vector3& crafterPosition) {
    const float distance = source.CraftingDistance();
    return distance <= 0.0f || Math::Distance(source.SourceEntity().Position(), crafterPosition) <= distance;
}

} // namespace CraftingQueueSourceExtensions
} // namespace Fenwyr
