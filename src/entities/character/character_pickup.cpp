#include "engine/base/tasks/clock.hpp"
#include "engine/base/text/text.hpp"
#include "entities/character/base_character_entity.hpp"
#include "entities/combat/buffs/skill_and_buff_component.hpp"
#include "game/caches/character_data_cache.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/game_message_handlers.hpp"
#include "gamedata/items/base_item.hpp"
#include "models/base_character_model.hpp"
#include "models/character_model_manager.hpp"
#include "net/client/client_generic_actions.hpp"
#include "records/character_data_extensions.hpp"
#include "world/drops/item_drop_entity.hpp"
#include "world/drops/items_container_entity.hpp"
#include "world/drops/reward_drop_entities.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace Fenwyr {
namespace {

/// Hides a model's weapons while it lives, however the routine that holds it ends.
class HiddenWeapons {
public:
    explicit HiddenWeapons(BaseCharacterModel* model) : _model(model) { SetVisible(false); }
    ~HiddenWeapons() { SetVisible(true); }
    HiddenWeapons(const HiddenWeapons&) = delete;
    HiddenWeapons& operator=(const HiddenWeapons&) = delete;

private:
    void SetVisible(bool isVisible) {
        if (_model) {
            _model->SetWeaponsVisible(isVisible);
        }
    }

    Engine::Ref<BaseCharacterModel> _model;
};

/// How long after a pick-up has asked for its drop that the drop may still be there, while the answer comes.
constexpr float kPickupAnswerSeconds = 1.0f;

/// How a notice names a drop: a dropped item by its item's id, which each player reads in his own language; a placed
/// bush or chest, which holds what it rolls, by its own title.
std::string NameInNotices(const ItemDropEntity& drop) {
    const ItemDropData& data = drop.GetItemDropData();
    return data.putOnPlaceholder ? Engine::Text::ToString(data.characterItem.dataId) : drop.EntityTitle();
}

/// Server: the words, with their numbers, for a drop that stays on the ground because its loot lock keeps it for
/// another or the character's bag has no room for it. Nothing for other refusals, which keep their own words.
std::optional<std::pair<UIFormatKeys, std::vector<std::string>>>
WhyLeftOnTheGround(const BaseCharacterEntity& character, const ItemDropEntity& drop, UITextKeys refusal) {
    const std::string name = NameInNotices(drop);
    if (const LootLock& lock = drop.GetLootLock();
        refusal == UITextKeys::UI_ERROR_NOT_ABLE_TO_LOOT && !lock.Admits(character.Id())) {
        const std::string seconds = Engine::Text::N0(std::ceil(lock.SecondsLeft()));
        if (drop.ItemOwnerName().empty()) {
            return std::pair{UIFormatKeys::UI_FORMAT_DROP_KEPT_FOR_ANOTHER, std::vector{name, seconds}};
        }
        return std::pair{UIFormatKeys::UI_FORMAT_DROP_KEPT_FOR_LOOTER,
                         std::vector{name, drop.ItemOwnerName(), seconds}};
    }
    // A drop may go to another member of a party; only the character's own lack of room is told with its numbers.
    if (refusal != UITextKeys::UI_ERROR_WILL_OVERWHELMING ||
        !IncreasingItemsWillOverwhelming(character, drop.DropItems())) {
        return std::nullopt;
    }
    // The weight is to blame only where the bag's own rule refuses the drop with its slots left out of it.
    const CharacterDataCache& caches = GetCaches(character);
    const InventoryLimits weightOnly{.isLimitWeight =
                                         BaseCharacterEntity::CurrentGameInstance().IsLimitInventoryWeight(),
                                     .weightLimit = caches.LimitItemWeight,
                                     .totalItemWeight = caches.TotalItemWeight};
    if (IncreasingItemsWillOverwhelming(character.NonEquipItems(), drop.DropItems(), weightOnly)) {
        return std::pair{UIFormatKeys::UI_FORMAT_DROP_TOO_HEAVY,
                         std::vector{name, Engine::Text::N2(GetTotalItemWeight(drop.DropItems())),
                                     Engine::Text::N2(caches.TotalItemWeight),
                                     Engine::Text::N2(caches.LimitItemWeight)}};
    }
    return std::pair{UIFormatKeys::UI_FORMAT_NO_ROOM_FOR_DROP,
                     std::vector{name, Engine::Text::N0(caches.LimitItemSlot)}};
}

/// The host has answered the pick-ups that asked: a tap on their drops asks again.
template <typename Pickups>
void ForgetAskedPickups(Pickups& pickups) {
    std::erase_if(pickups, [](const auto& pickup) { return pickup.askedAt.has_value(); });
}

} // namespace

/// Keeps a pick-up listed as under way while it lives, and as asked from then on, however the routine that holds it
/// ends.
class BaseCharacterEntity::PickupUnderWay {
public:
    PickupUnderWay(BaseCharacterEntity& character, Engine::ObjectId drop) : _character(&character), _drop(drop) {
        character._groundPickups.push_back({.drop = drop, .startedAt = Engine::Time::ScaledTime()});
    }
    ~PickupUnderWay() {
        if (BaseCharacterEntity* character = _character) {
            for (GroundPickup& pickup : character->_groundPickups) {
                if (pickup.drop == _drop && !pickup.askedAt) {
                    pickup.askedAt = Engine::Time::UnscaledTime();
                    break;
                }
            }
        }
    }
    PickupUnderWay(const PickupUnderWay&) = delete;
    PickupUnderWay& operator=(const PickupUnderWay&) = delete;

private:
    Engine::Ref<BaseCharacterEntity> _character;
    Engine::ObjectId _drop;
};

bool BaseCharacterEntity::CallCmdPickup(Engine::ObjectId objectId) {
    std::erase_if(_groundPickups, [](const GroundPickup& pickup) {
        return pickup.askedAt && Engine::Time::UnscaledTime() - *pickup.askedAt >= kPickupAnswerSeconds;
    });
    const bool isUnderWay = IsTakingFromTheGround(objectId);
    if (!isUnderWay) {
        CallCmdPickupDelay(PICKUP_DELAY, objectId);
        CallRpcPlayPickupAnimation();
    }
    TellTakingFromTheGround(objectId);
    return !isUnderWay;
}

bool BaseCharacterEntity::IsPickingUp() const {
    return std::ranges::any_of(_groundPickups, [](const GroundPickup& pickup) { return !pickup.askedAt; });
}

void BaseCharacterEntity::HearNoticeAfterPickup(UITextKeys message) {
    // The words by which the host's `CmdPickup` leaves a drop where it lies.
    static constexpr std::array kRefusals{UITextKeys::UI_ERROR_CHARACTER_IS_TOO_FAR,
                                          UITextKeys::UI_ERROR_NOT_ABLE_TO_LOOT, UITextKeys::UI_ERROR_WILL_OVERWHELMING,
                                          UITextKeys::UI_ERROR_NOT_ENOUGH_ITEMS,
                                          UITextKeys::UI_ERROR_INVALID_CURRENCY_DATA};
    if (std::ranges::find(kRefusals, message) != kRefusals.end()) {
        ForgetAskedPickups(_groundPickups);
    }
}

void BaseCharacterEntity::HearNoticeAfterPickup(UIFormatKeys format) {
    // The words of `WhyLeftOnTheGround` and `TellOutOfReach`.
    static constexpr std::array kRefusals{
        UIFormatKeys::UI_FORMAT_DROP_KEPT_FOR_ANOTHER, UIFormatKeys::UI_FORMAT_DROP_KEPT_FOR_LOOTER,
        UIFormatKeys::UI_FORMAT_DROP_TOO_HEAVY, UIFormatKeys::UI_FORMAT_NO_ROOM_FOR_DROP,
        UIFormatKeys::UI_FORMAT_DROP_OUT_OF_REACH};
    if (std::ranges::find(kRefusals, format) != kRefusals.end()) {
        ForgetAskedPickups(_groundPickups);
    }
}

bool BaseCharacterEntity::IsTakingFromTheGround(Engine::ObjectId objectId) const {
    return std::ranges::any_of(_groundPickups, [&](const GroundPickup& pickup) {
        return pickup.drop == objectId &&
               (!pickup.askedAt || (Engine::Time::UnscaledTime() - *pickup.askedAt < kPickupAnswerSeconds &&
                                    FindSpawned<IPickupActivatableEntity>(objectId)));
    });
}

void BaseCharacterEntity::TellTakingFromTheGround(Engine::ObjectId objectId) const {
    const auto* drop = FindSpawned<ItemDropEntity>(objectId);
    if (!drop || !IsOwnerClient()) {
        return;
    }
    // Whole seconds, rounded up, so that the time told is never over before the drop comes; one while the answer to a
    // bow that has ended is on its way.
    const auto secondsLeft = [](const GroundPickup& pickup) {
        return std::max(1.0f, std::ceil(PICKUP_DELAY - (Engine::Time::ScaledTime() - pickup.startedAt)));
    };
    std::optional<float> ownLeft;
    std::optional<float> soonestOtherLeft;
    for (const GroundPickup& pickup : _groundPickups) {
        if (pickup.askedAt) {
            continue;
        }
        if (pickup.drop == objectId) {
            ownLeft = std::max(ownLeft.value_or(0.0f), secondsLeft(pickup));
        } else {
            soonestOtherLeft = std::min(soonestOtherLeft.value_or(PICKUP_DELAY), secondsLeft(pickup));
        }
    }
    const std::string name = NameInNotices(*drop);
    const float left = ownLeft.value_or(1.0f);
    // A bow for another drop that began earlier comes first, and its drop with it.
    if (soonestOtherLeft && left >= PICKUP_DELAY) {
        ClientGenericActions::ClientReceiveGameMessage(
            UIFormatKeys::UI_FORMAT_TAKING_FROM_THE_GROUND_TOO,
            {name, Engine::Text::N0(left), Engine::Text::N0(*soonestOtherLeft)});
        return;
    }
    ClientGenericActions::ClientReceiveGameMessage(UIFormatKeys::UI_FORMAT_TAKING_FROM_THE_GROUND,
                                                   {name, Engine::Text::N0(left)});
}

Engine::Routine BaseCharacterEntity::CallCmdPickupDelay(float delay, Engine::ObjectId objectId) {
    const HiddenWeapons hidden(_modelManager->mainTpsModel);
    const PickupUnderWay underWay(*this, objectId);
    // What is being taken is told again as each whole second goes by, so that the words read the time truly left.
    // Each wait runs to the bow's own end, not from where the last one happened to wake, or every second told would
    // add a frame's lateness to the bow.
    // A wait's goal is kept in single precision, so what is left below a tenth of a millisecond is over.
    constexpr double kOver = 1e-4;
    const double ends = Engine::Time::PreciseScaledTime() + delay;
    for (double left = delay; left > kOver; left = ends - Engine::Time::PreciseScaledTime()) {
        const double toTheNextSecond = left - std::max(std::ceil(left - kOver) - 1.0, 0.0);
        co_await Engine::Seconds(static_cast<float>(toTheNextSecond));
        if (ends - Engine::Time::PreciseScaledTime() > kOver) {
            TellTakingFromTheGround(objectId);
        }
    }
    _sendPickup(objectId);
}

void BaseCharacterEntity::CmdPickup(Engine::ObjectId objectId) {
    auto* drop = CanPickup() ? FindSpawned<IPickupActivatableEntity>(objectId) : nullptr;
    if (!drop) {
        return;
    }
    if (!IsGameEntityInDistance(drop)) {
        TellOutOfReach(*drop);
    } else if (UITextKeys refusal{}; drop->ProceedPickingUpAtServer(*this, refusal)) {
        _skillAndBuffComponent->OnPickupItem();
    } else if (const auto* itemDrop = dynamic_cast<const ItemDropEntity*>(drop);
               const auto why = itemDrop ? WhyLeftOnTheGround(*this, *itemDrop, refusal) : std::nullopt) {
        if (IServerGameMessageHandlers* messages = GameInstance::ServerGameMessageHandlers) {
            messages->SendFormattedGameMessage(GetConnectionId(), why->first, why->second);
        }
    } else {
        SendGameMessage(refusal);
    }
}

void BaseCharacterEntity::TellOutOfReach(const IPickupActivatableEntity& drop) const {
    const auto* itemDrop = dynamic_cast<const ItemDropEntity*>(&drop);
    IServerGameMessageHandlers* messages = GameInstance::ServerGameMessageHandlers;
    if (!itemDrop || !messages) {
        SendGameMessage(UITextKeys::UI_ERROR_CHARACTER_IS_TOO_FAR);
        return;
    }
    // The reach is met by the drop's shape, which lies nearer than its middle: the distance told, rounded up, is always
    // beyond the reach told.
    const float away = Math::Distance(Position(), itemDrop->Position());
    messages->SendFormattedGameMessage(GetConnectionId(), UIFormatKeys::UI_FORMAT_DROP_OUT_OF_REACH,
                                       {NameInNotices(*itemDrop), Engine::Text::N0(std::ceil(away)),
                                        Engine::Text::N0(drop.GetActivatableDistance() + FIND_ENTITY_DISTANCE_BUFFER)});
}

bool BaseCharacterEntity::CallCmdPickupItemFromContainer(Engine::ObjectId objectId, int itemsContainerIndex,
                                                         int amount) {
    if (!CanDoActions()) {
        return false;
    }
    _sendPickupItemFromContainer(objectId, itemsContainerIndex, amount);
    CallRpcPlayPickupAnimation();
    return true;
}

bool BaseCharacterEntity::CallCmdPickupAllItemsFromContainer(Engine::ObjectId objectId) {
    if (!CanDoActions()) {
        return false;
    }
    _sendPickupAllItemsFromContainer(objectId);
    CallRpcPlayPickupAnimation();
    return true;
}

ItemsContainerEntity* BaseCharacterEntity::ReachContainer(Engine::ObjectId objectId) const {
    auto* container = CanPickup() ? FindSpawned<ItemsContainerEntity>(objectId) : nullptr;
    if (!container) {
        return nullptr;
    }
    if (!IsGameEntityInDistance(container)) {
        SendGameMessage(UITextKeys::UI_ERROR_CHARACTER_IS_TOO_FAR);
        return nullptr;
    }
    if (!container->IsAbleToLoot(*this)) {
        SendGameMessage(UITextKeys::UI_ERROR_NOT_ABLE_TO_LOOT);
        return nullptr;
    }
    return container;
}

bool BaseCharacterEntity::TakeFromContainer(ItemsContainerEntity& container, int index, int amount) {
    CharacterItem taken = container.Items()[index];
    const bool isWholeStack = amount < 0 || amount >= taken.amount;
    if (!isWholeStack) {
        taken.amount = amount;
    }
    if (IncreasingItemsWillOverwhelming(*this, taken.dataId, taken.amount)) {
        SendGameMessage(UITextKeys::UI_ERROR_WILL_OVERWHELMING);
        return false;
    }
    if (IncreaseItems(*this, taken)) {
        OnRewardItem(container.GivenType(), taken);
    }
    if (isWholeStack) {
        container.Items().RemoveAt(index);
    } else {
        DecreaseItemsByIndex(container.Items(), index, amount, false, true);
    }
    return true;
}

void BaseCharacterEntity::CmdPickupItemFromContainer(Engine::ObjectId objectId, int itemsContainerIndex, int amount) {
    ItemsContainerEntity* container = ReachContainer(objectId);
    if (container && container->Items().HasIndex(itemsContainerIndex) &&
        TakeFromContainer(*container, itemsContainerIndex, amount)) {
        container->PickedUp();
        FillEmptySlots(*this);
    }
}

void BaseCharacterEntity::CmdPickupAllItemsFromContainer(Engine::ObjectId objectId) {
    ItemsContainerEntity* container = ReachContainer(objectId);
    if (!container) {
        return;
    }
    bool hasRoom = true;
    while (hasRoom && !container->Items().IsEmpty()) {
        hasRoom = TakeFromContainer(*container, 0, -1);
    }
    container->PickedUp();
    FillEmptySlots(*this);
}

bool BaseCharacterEntity::CallCmdPickupNearbyItems() {
    _sendPickupNearbyItems();
    CallRpcPlayPickupAnimation();
    return true;
}

template <typename Drop>
void BaseCharacterEntity::PickupNearby() {
    const GameInstance& settings = CurrentGameInstance();
    for (const Drop* drop :
         FindGameEntitiesInDistance<Drop>(settings.pickUpItemDistance, settings.itemDropLayer.Mask())) {
        CmdPickup(drop->GetObjectId());
    }
}

void BaseCharacterEntity::CmdPickupNearbyItems() {
    PickupNearby<ItemDropEntity>();
}
void BaseCharacterEntity::CmdPickupNearbyYangs() {
    PickupNearby<GoldDropEntity>();
}

bool BaseCharacterEntity::CallCmdDropItem(int nonEquipIndex, int amount) {
    return amount >= 1 && CanDoActions() && nonEquipIndex < _nonEquipItems.Count() &&
           _sendDropItem(nonEquipIndex, amount);
}

void BaseCharacterEntity::CmdDropItem(int index, int amount) {
    if (amount < 1 || !CanDoActions() || !CanDropItem() || !_nonEquipItems.HasIndex(index)) {
        return;
    }
    CharacterItem dropped = _nonEquipItems[index];
    if (IsEmptySlot(dropped) || dropped.amount < amount) {
        return;
    }
    if (dropped.GetItem() && dropped.GetItem()->restrictDropping) {
        SendGameMessage(UITextKeys::UI_ERROR_ITEM_DROPPING_RESTRICTED);
        return;
    }
    if (!DecreaseItemsByIndex(*this, index, amount, false)) {
        return;
    }
    FillEmptySlots(*this);

    const GameInstance& settings = CurrentGameInstance();
    if (settings.playerDropItemMode == PlayerDropItemMode::DestroyItem) {
        return;
    }
    dropped.amount = amount;
    std::vector<std::string> looters;
    if (!settings.canPickupItemsWhichDropsByPlayersImmediately) {
        looters.push_back(Id());
    }
    ItemDropEntity::Drop(*this, RewardGivenType::PlayerDrop, std::move(dropped), std::move(looters));
}

} // namespace Fenwyr
