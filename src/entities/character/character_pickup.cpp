#include "entities/character/base_character_entity.hpp"
#include "entities/combat/buffs/skill_and_buff_component.hpp"
#include "game/game_instance.hpp"
#include "gamedata/items/base_item.hpp"
#include "models/base_character_model.hpp"
#include "models/character_model_manager.hpp"
#include "records/character_data_extensions.hpp"
#include "world/drops/item_drop_entity.hpp"
#include "world/drops/items_container_entity.hpp"
#include "world/drops/reward_drop_entities.hpp"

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

/// Counts a pick-up as under way while it lives, however the routine that holds it ends.
class PickupUnderWay {
public:
    PickupUnderWay(BaseCharacterEntity& character, int& count) : _character(&character), _count(count) { ++_count; }
    ~PickupUnderWay() {
        if (_character) {
            --_count;
        }
    }
    PickupUnderWay(const PickupUnderWay&) = delete;
    PickupUnderWay& operator=(const PickupUnderWay&) = delete;

private:
    Engine::Ref<BaseCharacterEntity> _character;
    int& _count;
};

} // namespace

bool BaseCharacterEntity::CallCmdPickup(Engine::ObjectId objectId) {
    CallCmdPickupDelay(PICKUP_DELAY, objectId);
    CallRpcPlayPickupAnimation();
    return true;
}

Engine::Routine BaseCharacterEntity::CallCmdPickupDelay(float delay, Engine::ObjectId objectId) {
    const HiddenWeapons hidden(_modelManager->mainTpsModel);
    const PickupUnderWay underWay(*this, _pickupsUnderWay);
    co_await Engine::Seconds(delay);
    _sendPickup(objectId);
}

void BaseCharacterEntity::CmdPickup(Engine::ObjectId objectId) {
    auto* drop = CanPickup() ? FindSpawned<IPickupActivatableEntity>(objectId) : nullptr;
    if (!drop) {
        return;
    }
    if (!IsGameEntityInDistance(drop)) {
        SendGameMessage(UITextKeys::UI_ERROR_CHARACTER_IS_TOO_FAR);
    } else if (UITextKeys refusal{}; drop->ProceedPickingUpAtServer(*this, refusal)) {
        _skillAndBuffComponent->OnPickupItem();
    } else {
        SendGameMessage(refusal);
    }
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
