/*
 * Burns a lit fire on the server and converts what lies in its storage. Each frame EntityUpdate
 * reads the storage and either puts the fire out for want of fuel or calls Burn, which runs one
 * timer for each kind of item. Timers that run out queue entries through Prepare, and about once a
 * second Convert sends the queue to the storage handler.
 */
#include "world/buildings/camp_fire_entity.hpp"

#include "engine/base/tasks/clock.hpp"
#include "engine/base/text/text.hpp"
#include "game/game_instance.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/related_data.hpp"
#include "world/drops/item_drop_entity.hpp"

namespace Fenwyr {
namespace {

constexpr int kLitFlag = 255;

bool IsFuelRow(const ConvertItem& row) {
    return row.isFuel && row.item.item;
}

// Searches from the end, so that the later of two rows wins. With `mustBeFuel` other rows are
// passed over, so HasFuel and Burn can pick different rows for one item. The pointer leads into
// `rows`.
const ConvertItem* FindLastRow(const std::vector<ConvertItem>& rows, int dataId, bool mustBeFuel) {
    const auto found = std::find_if(rows.rbegin(), rows.rend(), [=](const ConvertItem& row) {
        return row.item.item && row.item.item->DataId() == dataId && (row.isFuel || !mustBeFuel);
    });
    return found == rows.rend() ? nullptr : &*found;
}

/// The data id and the amount; zeros for an entry that names nothing.
std::pair<int, int> Counted(const ItemAmount& entry) {
    return entry.item && entry.amount > 0 ? std::pair(entry.item->DataId(), entry.amount) : std::pair(0, 0);
}

} // namespace

void ConvertItem::Describe(Engine::Fields& fields) {
    fields.Add("item", item);
    fields.Add("isFuel", isFuel);
    fields.Add("convertInterval", convertInterval);
    fields.Add("convertedItem", convertedItem);
}

void CampFireEntity::Describe(Engine::Fields& fields) {
    StorageEntity::Describe(fields);
    fields.Add("convertItems", convertItems);
    fields.Add("onInitialTurnOn", turnOnEvents.onInitialOn);
    fields.Add("onInitialTurnOff", turnOnEvents.onInitialOff);
    fields.Add("onTurnOn", turnOnEvents.onOn);
    fields.Add("onTurnOff", turnOnEvents.onOff);
}

void CampFireEntity::PrepareRelatesData() {
    StorageEntity::PrepareRelatesData();
    for (const ConvertItem& row : convertItems) {
        RelatedData::Register(row.item, row.convertedItem);
    }
}

std::string CampFireEntity::ExtraData() const {
    return Engine::Text::Format("{0}:{1}", IsTurnOn() ? kLitFlag : 0, TurnOnElapsed());
}

// Each half is applied on its own: a flag that is unreadable or outside 0 to 255 leaves the switch
// as it was, yet the time is still read. Any flag from 1 to 255 means lit.
void CampFireEntity::SetExtraData(std::string_view value) {
    const std::vector<std::string> pieces = Engine::Text::Split(value, ':');
    if (pieces.size() != 2) {
        return;
    }
    if (const std::optional<int> flag = Engine::Text::ParseInt(pieces[0]); flag && *flag >= 0 && *flag <= kLitFlag) {
        _isTurnOn.SetValue(*flag != 0);
    }
    // Older saves have the decimal mark of their machine's language.
    if (const std::optional<float> elapsed = Engine::Text::ParseFloat(Engine::Text::Replace(pieces[1], ",", "."))) {
        _turnOnElapsed.SetValue(*elapsed);
    }
}

void CampFireEntity::OnSetup() {
    StorageEntity::OnSetup();
    _isTurnOn.onChange.Add(this, &CampFireEntity::OnIsTurnOnChange);
}

void CampFireEntity::OnNetworkDestroy(Engine::DestroyReason reason) {
    StorageEntity::OnNetworkDestroy(reason);
    TurnOff();
    // TurnOff leaves the queue and its countdown alone, so they are reset here.
    _prepared.clear();
    _batchCountDown = kBatchInterval;
}

// True without any fuel row, as such a fire needs none. Otherwise one fuel must reach its row's
// amount by itself, summed over its stacks: for an amount of 5, stacks of 3 and 2 are enough, but
// 3 of one fuel and 2 of another are not.
bool CampFireEntity::HasFuel(const std::vector<CharacterItem>& stored) const {
    if (std::ranges::none_of(convertItems, IsFuelRow)) {
        return true;
    }
    std::unordered_map<int, std::int64_t> totals;
    return std::ranges::any_of(stored, [&](const CharacterItem& stack) {
        const ConvertItem* row = FindLastRow(convertItems, stack.dataId, true);
        if (row) {
            totals[stack.dataId] += stack.amount;
        }
        return row && totals[stack.dataId] >= row->item.amount;
    });
}

bool CampFireEntity::CanTurnOn() const {
    return HasFuel(GameInstance::ServerStorageHandlers->GetStorageEntityItems(this));
}

// Does nothing without fuel. On a fire already lit it starts the elapsed time again.
void CampFireEntity::TurnOn() {
    if (CanTurnOn()) {
        _isTurnOn.SetValue(true);
        _turnOnElapsed.SetValue(0.0f);
    }
}

void CampFireEntity::TurnOff() {
    _isTurnOn.SetValue(false);
    _turnOnElapsed.SetValue(0.0f);
    // The next fire starts each item on a full interval.
    _remainingTimes.clear();
}

void CampFireEntity::EntityUpdate() {
    StorageEntity::EntityUpdate();
    if (!IsServer() || !IsTurnOn()) {
        return;
    }
    const std::vector<CharacterItem> stored = GameInstance::ServerStorageHandlers->GetStorageEntityItems(this);
    if (HasFuel(stored)) {
        Burn(stored, Engine::Time::UnscaledDeltaTime());
    } else {
        TurnOff();
    }
}

void CampFireEntity::Burn(const std::vector<CharacterItem>& stored, float deltaTime) {
    _turnOnElapsed.SetValue(TurnOnElapsed() + deltaTime);

    for (auto stack = stored.begin(); stack != stored.end(); ++stack) {
        // Fuel rows are found here too, so fuel is used up by the same timers as the items being
        // converted.
        const ConvertItem* row = FindLastRow(convertItems, stack->dataId, false);
        // Stacks of one item share a timer. Only the first may advance it, or two stacks would
        // make it run twice as fast.
        const bool isFirstOfItsKind = row && std::ranges::find(stored, stack->dataId, &CharacterItem::dataId) == stack;
        if (!isFirstOfItsKind) {
            continue;
        }
        // The timer starts full when the item is first seen. With an interval of 2 seconds and
        // frames of 0.5, the fourth frame brings it to 0 and queues the row. The overshoot is not
        // carried over, so a row is queued at most once a frame.
        float& remaining = _remainingTimes.try_emplace(stack->dataId, row->convertInterval).first->second;
        remaining -= deltaTime;
        if (remaining <= 0.0f) {
            remaining = row->convertInterval;
            Prepare(*row);
        }
    }

    _batchCountDown -= deltaTime;
    if (_batchCountDown <= 0.0f) {
        _batchCountDown = kBatchInterval;
        if (!_prepared.empty()) {
            // The queue is emptied as it is handed over, so later frames fill a new batch and no
            // entry is sent twice.
            Convert(std::exchange(_prepared, {}));
        }
    }
}

// A fuel that turns into nothing still gets an entry, with zeros for the result, so that it is
// consumed. A row with neither side is left out.
void CampFireEntity::Prepare(const ConvertItem& row) {
    const auto [dataId, amount] = Counted(row.item);
    const auto [convertedDataId, convertedAmount] = Counted(row.convertedItem);
    if (amount > 0 || convertedAmount > 0) {
        _prepared.push_back({dataId, amount, convertedDataId, convertedAmount});
    }
}

// Takes the batch by value because the coroutine outlives the call in Burn. What the handler gives
// back is dropped at the fire.
Engine::Task<> CampFireEntity::Convert(std::vector<StorageConvertItemsEntry> batch) {
    const std::vector<CharacterItem> overflow =
        co_await GameInstance::ServerStorageHandlers->ConvertStorageItems(GetStorageId(), std::move(batch));
    for (const CharacterItem& item : overflow) {
        ItemDropEntity::Drop(*this, RewardGivenType::BuildingDrop, item);
    }
}

} // namespace Fenwyr
