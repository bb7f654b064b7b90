/*
 * Carries out what players ask to do to buildings, with a first check on the owner's side and the
 * deciding ones on the server. Server commands for an existing building find it through `Reach`,
 * which tests that the player can act and is near enough; opening adds the password test, and
 * changes to a lock add the test for the creator. Construction has no building to reach, so it
 * checks the item instead, waits for the prefab to load, checks the item again and only then
 * spends it and creates the building.
 */
#include "entities/player/components/player_character_building_component.hpp"

#include "core/assets/addressable_assets_manager.hpp"
#include "core/generic_utils.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/building_handlers.hpp"
#include "game/rules/base_gameplay_rule.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/items/item_interfaces.hpp"
#include "net/base_game_network_manager.hpp"
#include "net/client/client_generic_actions.hpp"
#include "records/character_data_extensions.hpp"
#include "world/buildings/building_password.hpp"
#include "world/buildings/camp_fire_entity.hpp"
#include "world/buildings/door_entity.hpp"
#include "world/buildings/workbench_entities.hpp"

namespace Fenwyr {

// Every refusal by the gameplay rule is shown as being too far away, whatever the rule's reason
// was.
bool PlayerCharacterBuildingComponent::CanInteract(Engine::ObjectId objectId) const {
    const bool canInteract = GameAccess::Rule().CanInteractEntity(Entity(), objectId);
    if (!canInteract) {
        ClientGenericActions::ClientReceiveGameMessage(UITextKeys::UI_ERROR_CHARACTER_IS_TOO_FAR);
    }
    return canInteract;
}

// Only distance produces a message. A player who cannot act and an object that is not found both
// end in null silently, so callers just do nothing on null.
template <typename Kind>
Kind* PlayerCharacterBuildingComponent::Reach(Engine::ObjectId objectId) const {
    const BasePlayerCharacterEntity& player = Entity();
    Kind* building = player.CanDoActions() ? player.FindSpawned<Kind>(objectId) : nullptr;
    if (building && !player.IsGameEntityInDistance(building)) {
        player.SendGameMessage(UITextKeys::UI_ERROR_CHARACTER_IS_TOO_FAR);
        return nullptr;
    }
    return building;
}

BuildingEntity* PlayerCharacterBuildingComponent::ReachOwnLock(Engine::ObjectId objectId) const {
    auto* building = Reach<BuildingEntity>(objectId);
    // The order matters: `Reach` may return null, and the lock and creator tests need a building.
    // Failing either of them is silent.
    return building && building->Lockable() && building->IsCreator(&Entity()) ? building : nullptr;
}

bool PlayerCharacterBuildingComponent::PassesLock(const BuildingEntity& building, const std::string& password) const {
    // A building that needs no password accepts whatever was sent, even an empty text. Otherwise
    // the typed password is matched against the digest that `CmdSetBuildingPassword` stored.
    const bool passes = !building.NeedsPassword() || BuildingPassword::Matches(password, building.LockPassword());
    if (!passes) {
        Entity().SendGameMessage(UITextKeys::UI_ERROR_WRONG_BUILDING_PASSWORD);
    }
    return passes;
}

// There is no target whose distance could be tested yet, so this asks only whether the player can
// act.
bool PlayerCharacterBuildingComponent::CallCmdConstructBuilding(int itemIndex, const Vector3& position,
                                                                const Vector3& rotation,
                                                                Engine::ObjectId parentObjectId) {
    return Entity().CanDoActions() && _sendConstruct(itemIndex, position, rotation, parentObjectId);
}

// The parameters are taken by value because the coroutine may be suspended while the prefab loads,
// and references to the caller's arguments could dangle by then.
Engine::Task<> PlayerCharacterBuildingComponent::CmdConstructBuildingBody(int itemIndex, Vector3 position,
                                                                          Vector3 rotation,
                                                                          Engine::ObjectId parentObjectId) {
    const BasePlayerCharacterEntity& player = Entity();
    const IList<CharacterItem>& items = player.NonEquipItems();
    // These requests are dropped without a message. The finite test keeps NaN and infinity out of
    // the building's record.
    if (!player.CanDoActions() || !items.HasIndex(itemIndex) || !Math::IsFinite(position) ||
        !Math::IsFinite(rotation)) {
        co_return;
    }
    if (player.IsInSafeArea()) {
        player.SendGameMessage(UITextKeys::UI_ERROR_CHARACTER_IS_IN_SAFE_AREA);
        co_return;
    }
    // This has to be a copy: `items` refers to the live list, and after the wait the slot is
    // compared with what it held at this moment.
    const CharacterItem kit = items[itemIndex];
    const IBuildingItem* item = NotEmptySlot(kit) ? kit.GetBuildingItem() : nullptr;
    if (!item) {
        player.SendGameMessage(UITextKeys::UI_ERROR_INVALID_BUILDING_DATA);
        co_return;
    }

    // Other requests may run while this waits, so nothing learned about the slot before this line
    // can be relied on after it.
    const BuildingEntity* prefab = co_await AddressableAssetsManager::GetOrLoadAssetAsyncOrUsePrefab(
        item->AddressableBuildingEntity(), item->GetBuildingEntity());
    if (!prefab) {
        // The build limit is tested after the load, so buildings finished during the wait are
        // counted. With a limit of 3, a player who has 2 may build and one who has 3 may not; 0 or
        // less means no limit.
        player.SendGameMessage(UITextKeys::UI_ERROR_INVALID_BUILDING_ENTITY);
    } else if (prefab->buildLimit > 0 && GameInstance::ServerBuildingHandlers->CountPlayerBuildings(
                                             player.Id(), prefab->EntityId()) >= prefab->buildLimit) {
        player.SendGameMessage(UITextKeys::UI_ERROR_REACHED_BUILD_LIMIT);
    } else if (items.HasIndex(itemIndex) && !IsDiffer(items[itemIndex], kit)) {
        // Reached only if the slot still holds the same item as before the load. If the stack was
        // moved or partly used meanwhile, the request ends silently.
        Construct(*prefab, itemIndex, position, rotation, parentObjectId);
    }
}

void PlayerCharacterBuildingComponent::Construct(const BuildingEntity& prefab, int itemIndex, const Vector3& position,
                                                 const Vector3& rotation, Engine::ObjectId parentObjectId) {
    BasePlayerCharacterEntity& player = Entity();
    // Copied before the item is taken, because the slot may be empty afterwards and this copy is
    // what a failed construction gives back.
    CharacterItem spent = player.NonEquipItems()[itemIndex];
    spent.amount = 1;
    // The item is paid before the building exists, so a player whose item cannot be taken gets no
    // building.
    if (!DecreaseItemsByIndex(player, itemIndex, spent.amount, false)) {
        return;
    }

    BuildingSaveData record;
    record.SetId(GenericUtils::GetUniqueId());
    // A parent that is not found, as with id 0, leaves the record without one. The record keeps
    // the parent's own `Id`, not the network object id that came with the request.
    if (const auto* parent = player.FindSpawned<BuildingEntity>(parentObjectId)) {
        record.SetParentId(parent->Id());
    }
    record.SetEntityId(prefab.EntityId());
    record.SetCurrentHp(prefab.MaxHp());
    record.SetRemainsLifeTime(prefab.lifeTime);
    record.SetPosition(position);
    record.SetRotation(rotation);
    record.SetCreatorId(player.Id());
    record.SetCreatorName(player.CharacterName());

    if (!BaseGameEntity::CurrentGameManager()->CreateBuildingEntity(record, false)) {
        // Gives back the one item that was taken above, so a failed creation costs nothing.
        IncreaseItems(player, spent);
        player.SendGameMessage(UITextKeys::UI_ERROR_INVALID_BUILDING_ENTITY);
    }
    FillEmptySlots(player);
}

void PlayerCharacterBuildingComponent::CmdRepairBuilding(Engine::ObjectId objectId) {
    auto* building = Reach<BuildingEntity>(objectId);
    // `Repair` reports through `refusal` why it failed, and the reason is sent only in that case.
    if (UITextKeys refusal{}; building && !building->Repair(Entity(), refusal)) {
        Entity().SendGameMessage(refusal);
    }
}

void PlayerCharacterBuildingComponent::CmdDestroyBuilding(Engine::ObjectId objectId) {
    // A player who did not create the building is ignored without a message.
    if (auto* building = Reach<BuildingEntity>(objectId); building && building->IsCreator(&Entity())) {
        building->Destroy();
    }
}

void PlayerCharacterBuildingComponent::CmdOpenStorage(Engine::ObjectId objectId, const std::string& password) {
    // The password is tested after the reach, so a player who is too far away hears only about the
    // distance. It is needed at each opening; nothing here remembers an earlier success.
    if (auto* storage = Reach<StorageEntity>(objectId); storage && PassesLock(*storage, password)) {
        GameInstance::ServerStorageHandlers->OpenStorage(GetConnectionId(), Entity(), storage, storage->GetStorageId());
    }
}

void PlayerCharacterBuildingComponent::CmdOpenDoor(Engine::ObjectId objectId, const std::string& password) {
    if (auto* door = Reach<DoorEntity>(objectId); door && PassesLock(*door, password)) {
        door->SetIsOpen(true);
    }
}

void PlayerCharacterBuildingComponent::CmdCloseDoor(Engine::ObjectId objectId) {
    // Closing asks for no password, unlike opening.
    if (auto* door = Reach<DoorEntity>(objectId)) {
        door->SetIsOpen(false);
    }
}

void PlayerCharacterBuildingComponent::CmdTurnOnCampFire(Engine::ObjectId objectId) {
    if (auto* fire = Reach<CampFireEntity>(objectId)) {
        fire->TurnOn();
    }
}

void PlayerCharacterBuildingComponent::CmdTurnOffCampFire(Engine::ObjectId objectId) {
    if (auto* fire = Reach<CampFireEntity>(objectId)) {
        fire->TurnOff();
    }
}

void PlayerCharacterBuildingComponent::CmdCraftItemByWorkbench(Engine::ObjectId objectId, int craftId) {
    // The owner's side sends this request without `CanInteract`, so this is the first distance
    // test it meets.
    if (auto* workbench = Reach<WorkbenchEntity>(objectId)) {
        workbench->CraftItem(Entity(), craftId);
    }
}

void PlayerCharacterBuildingComponent::CmdSetBuildingPassword(Engine::ObjectId objectId, const std::string& password) {
    if (BuildingEntity* building = ReachOwnLock(objectId)) {
        // The digest is set before the lock, so the building is not locked for a moment under its
        // former password. The plain text is not stored.
        building->SetLockPassword(BuildingPassword::Digest(password));
        building->SetIsLocked(true);
    }
}

void PlayerCharacterBuildingComponent::CmdLockBuilding(Engine::ObjectId objectId) {
    if (BuildingEntity* building = ReachOwnLock(objectId)) {
        building->SetIsLocked(true);
    }
}

void PlayerCharacterBuildingComponent::CmdUnlockBuilding(Engine::ObjectId objectId) {
    // No password is asked for, since `ReachOwnLock` lets only the creator through.
    if (BuildingEntity* building = ReachOwnLock(objectId)) {
        building->SetIsLocked(false);
    }
}

} // namespace Fenwyr
